// The grid-to-ground factors' domain: every way a factor or distance is
// refused, each with zeros and never NaN or infinity; the radii of a sphere,
// which are its radius at every latitude; and grid and ground distances
// undoing each other. Their values beside an independent computation are in
// tests/reference/ground_scale_geographiclib_test.cpp.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/ground_scale.hpp"

namespace quorvane {
namespace {

constexpr double kA = 6378137, kB = 6356752.314140347;  // GRS 1980
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct PointRefusal {
  const char* name;
  double a, b, latitude, height, k;
  GroundScaleStatus status;
};

// The first bad argument in the order a, b, latitude, height, k decides.
const PointRefusal kPointRefusals[] = {
    {"zero_axis", 0, kB, 45, 100, 0.9996, GroundScaleStatus::kBadSpheroid},
    {"negative_axis", kA, -kB, 45, 100, 0.9996, GroundScaleStatus::kBadSpheroid},
    {"nan_axis", kNan, kB, 45, 100, 0.9996, GroundScaleStatus::kBadSpheroid},
    {"infinite_axis", kA, kInf, 45, 100, 0.9996, GroundScaleStatus::kBadSpheroid},
    // b / a squared overflows: no radius a double can hold.
    {"axes_beyond_a_double", 1e-200, 1e200, 45, 100, 0.9996, GroundScaleStatus::kBadSpheroid},
    {"latitude_beyond_90", kA, kB, 90.5, 100, 0.9996, GroundScaleStatus::kBadLatitude},
    {"latitude_nan", kA, kB, kNan, 100, 0.9996, GroundScaleStatus::kBadLatitude},
    // On the equator sqrt(M N) = b; a height of -b puts the ground at the
    // centre of curvature.
    {"height_at_minus_r", kA, kB, 0, -kB, 0.9996, GroundScaleStatus::kBadHeight},
    {"height_below_minus_r", kA, kB, 0, -7e6, 0.9996, GroundScaleStatus::kBadHeight},
    {"height_nan", kA, kB, 45, kNan, 0.9996, GroundScaleStatus::kBadHeight},
    {"height_infinite", kA, kB, 45, kInf, 0.9996, GroundScaleStatus::kBadHeight},
    {"k_zero", kA, kB, 45, 100, 0, GroundScaleStatus::kBadFactor},
    {"k_negative", kA, kB, 45, 100, -0.9996, GroundScaleStatus::kBadFactor},
    {"k_nan", kA, kB, 45, 100, kNan, GroundScaleStatus::kBadFactor},
    {"axis_before_latitude", 0, kB, 91, kNan, 0, GroundScaleStatus::kBadSpheroid},
};

class GroundPointRefusals : public ::testing::TestWithParam<PointRefusal> {};

TEST_P(GroundPointRefusals, ReportAndGiveZeros) {
  const PointRefusal& r = GetParam();
  const GroundFactors f = GroundFactorsAt(r.a, r.b, r.latitude, r.height, r.k);
  EXPECT_EQ(f.status, r.status);
  EXPECT_EQ(f.radius, 0);
  EXPECT_EQ(f.elevation_factor, 0);
  EXPECT_EQ(f.combined_factor, 0);
  EXPECT_EQ(f.ground_scale_factor, 0);
  EXPECT_FALSE(GroundScaleStatusText(r.status).empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, GroundPointRefusals, ::testing::ValuesIn(kPointRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// The single factors and the distances, each refused alone.
TEST(GroundValueRefusals, ReportAndGiveZero) {
  const struct {
    const char* name;
    GroundValue value;
    GroundScaleStatus status;
  } rows[] = {
      {"radius_zero", ElevationFactor(0, 100), GroundScaleStatus::kBadRadius},
      {"radius_nan", ElevationFactor(kNan, 100), GroundScaleStatus::kBadRadius},
      {"height_at_minus_radius", ElevationFactor(6372000, -6372000), GroundScaleStatus::kBadHeight},
      {"elevation_factor_zero", CombinedFactor(0.9996, 0), GroundScaleStatus::kBadFactor},
      {"combined_past_a_double", CombinedFactor(1e300, 1e300), GroundScaleStatus::kBadFactor},
      {"ground_scale_of_zero", GroundScaleFactor(0), GroundScaleStatus::kBadFactor},
      {"ground_scale_of_tiny", GroundScaleFactor(1e-310), GroundScaleStatus::kBadFactor},
      {"grid_negative_distance", GridFromGround(-1, 0.9996), GroundScaleStatus::kBadDistance},
      {"grid_nan_distance", GridFromGround(kNan, 0.9996), GroundScaleStatus::kBadDistance},
      {"grid_past_a_double", GridFromGround(1.7e308, 1.5), GroundScaleStatus::kBadDistance},
      {"grid_bad_factor", GridFromGround(100, kInf), GroundScaleStatus::kBadFactor},
      {"ground_infinite_distance", GroundFromGrid(kInf, 0.9996), GroundScaleStatus::kBadDistance},
      {"ground_past_a_double", GroundFromGrid(1.7e308, 0.5), GroundScaleStatus::kBadDistance},
      {"ground_negative_factor", GroundFromGrid(100, -1), GroundScaleStatus::kBadFactor},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.value.status, row.status);
    EXPECT_EQ(row.value.value, 0);
  }
}

// On a sphere both radii of curvature are the radius, whatever the latitude.
TEST(GroundRadii, OfASphereAreItsRadius) {
  for (const double latitude : {-90.0, -33.3, 0.0, 45.0, 84.0, 90.0}) {
    SCOPED_TRACE(latitude);
    const CurvatureRadii r = RadiiOfCurvature(6371000, 6371000, latitude);
    ASSERT_TRUE(r.ok());
    EXPECT_DOUBLE_EQ(r.meridian, 6371000);
    EXPECT_DOUBLE_EQ(r.prime_vertical, 6371000);
    EXPECT_DOUBLE_EQ(r.gaussian_mean, 6371000);
  }
}

// A distance taken to the grid and back is the distance again, in any unit.
TEST(GroundDistances, GridAndGroundUndoEachOther) {
  const GroundFactors f = GroundFactorsAt(kA, kB, 39.5, 1850, 1.000182);
  ASSERT_TRUE(f.ok());
  for (const double ground : {0.0, 0.013, 152.4, 1609.347, 25000.0, 1e7}) {
    SCOPED_TRACE(ground);
    const GroundValue grid = GridFromGround(ground, f.combined_factor);
    ASSERT_TRUE(grid.ok());
    const GroundValue back = GroundFromGrid(grid.value, f.combined_factor);
    ASSERT_TRUE(back.ok());
    EXPECT_DOUBLE_EQ(back.value, ground);
  }
}

}  // namespace
}  // namespace quorvane
