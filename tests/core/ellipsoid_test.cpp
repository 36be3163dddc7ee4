// The unit conversions, the eccentricity terms and the meridional arc,
// against the published figures for the default and the WGS 1984 spheroid.

#include "core/ellipsoid.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "core/units.hpp"

namespace quorvane {
namespace {

TEST(Units, FifteenDigitPi) {
  EXPECT_EQ(DegToRad(180), 3.14159265358979);
  // With the 15-digit pi the round trip does not return the same double.
  EXPECT_EQ(RadToDeg(DegToRad(-117)), -117.00000000000001);
}

TEST(Units, TwoSurveyFootConstants) {
  EXPECT_EQ(FeetToMetres(3.280833333333), 1.0);
  EXPECT_EQ(MetresToFeet(1), 3.280833333);
  EXPECT_NEAR(MetresToFeet(FeetToMetres(1000000)), 999999.9998985, 5e-8);
}

TEST(Ellipsoid, DefaultSpheroidTerms) {
  const EllipsoidTerms t = MakeEllipsoidTerms(6378206.4, 6356583.8);
  EXPECT_NEAR(t.e2, 0.0067686580, 5e-11);
  EXPECT_NEAR(t.ep2, 0.0068147849, 5e-11);
  EXPECT_NEAR(t.e1, 0.0016979157, 5e-11);
  EXPECT_EQ(t.e4, t.e2 * t.e2);
  EXPECT_EQ(t.e6, t.e2 * t.e4);
}

struct ArcCase {
  const char* name;
  double a, b, latitude, arc;
};

class Arc : public ::testing::TestWithParam<ArcCase> {};

TEST_P(Arc, PublishedValue) {
  const ArcCase& c = GetParam();
  const ArcCoefficients m = MakeArcCoefficients(MakeEllipsoidTerms(c.a, c.b));
  const double M = MeridionalArc(DegToRad(c.latitude), c.a, m);
  EXPECT_NEAR(M, c.arc, 5e-5);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Arc,
    ::testing::Values(ArcCase{"clarke1866_49", 6378206.4, 6356583.8, 49, 5429408.5346},
                      ArcCase{"clarke1866_90", 6378206.4, 6356583.8, 90, 10001888.0432},
                      ArcCase{"clarke1866_south_is_odd", 6378206.4, 6356583.8, -49, -5429408.5346},
                      ArcCase{"wgs1984_90", 6378137, 6356752.3142, 90, 10001965.7295}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Arc, ZeroAtTheEquator) {
  const ArcCoefficients m = MakeArcCoefficients(MakeEllipsoidTerms(6378206.4, 6356583.8));
  EXPECT_EQ(MeridionalArc(0, 6378206.4, m), 0.0);
}

TEST(Arc, SphereIsRadiusTimesLatitude) {
  const EllipsoidTerms t = MakeEllipsoidTerms(6371000, 6371000);
  EXPECT_EQ(t.e2, 0.0);
  EXPECT_EQ(t.ep2, 0.0);
  EXPECT_EQ(t.e1, 0.0);
  const ArcCoefficients m = MakeArcCoefficients(t);
  EXPECT_EQ(m.m1, 1.0);
  EXPECT_EQ(m.m2, 0.0);
  EXPECT_EQ(MeridionalArc(0.7, 6371000, m), 6371000 * 0.7);
}

TEST(Ellipsoid, PolarAxisLongerThanEquatorial) {
  // b > a is accepted and gives a negative e2, computed like any other value.
  const EllipsoidTerms t = MakeEllipsoidTerms(6356583.8, 6378206.4);
  EXPECT_LT(t.e2, 0);
  EXPECT_TRUE(std::isfinite(MeridionalArc(1.0, 6356583.8, MakeArcCoefficients(t))));
}

}  // namespace
}  // namespace quorvane
