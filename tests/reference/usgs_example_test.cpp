// The published USGS worked example for the ellipsoidal transverse Mercator
// (Snyder, Map Projections - A Working Manual, Professional Paper 1395): on
// Clarke 1866 with k0 0.9996 and central meridian 75 W, 40.5 N 73.5 W lies at
// x 127106.5 m and y 4484124.4 m to the tenth, and those grid values invert
// to 40.5 N 73.5 W. Checked through the pure series and through the
// conversions that the worksheet calls, with no false origin.

#include <gtest/gtest.h>

#include <cmath>

#include "core/geographic_to_grid.hpp"
#include "core/grid_to_geographic.hpp"
#include "core/number_text.hpp"
#include "core/projection_settings.hpp"
#include "core/tm_series.hpp"

namespace quorvane {
namespace {

constexpr double kA = 6378206.4;
constexpr double kB = 6356583.8;

// A length in metres rounded to the tenth, in tenths, as the example prints it.
long long Tenths(double metres) { return std::llround(metres * 10); }

SettingTexts ExampleParameters() {
  SettingTexts p;
  p[Setting::SemiMajorAxis] = "6378206.4";
  p[Setting::SemiMinorAxis] = "6356583.8";
  p[Setting::ScaleFactor] = "0.9996";
  p[Setting::CentralMeridian] = "-75";
  p[Setting::BaseParallel] = "0";
  p[Setting::FalseEasting] = "0";
  p[Setting::FalseNorthing] = "0";
  return p;
}

TEST(UsgsExample, ForwardSeries) {
  const TmSetup setup = MakeTmSetup(kA, kB, 0.9996, 0);
  const GridOffset g = ForwardSeries(setup, 40.5, LongitudeDifference(-73.5, -75));
  EXPECT_EQ(Tenths(g.x), 1271065);
  EXPECT_EQ(Tenths(g.y), 44841244);
}

TEST(UsgsExample, ForwardConversion) {
  const Outcome<GridResult> grid = GeographicToGrid("40.5", "-73.5", ExampleParameters());
  ASSERT_TRUE(grid);
  EXPECT_FALSE(grid->far_from_central_meridian);  // 1.5 degrees from the meridian
  const std::optional<double> x = ReadStrict(grid->x_text);
  const std::optional<double> y = ReadStrict(grid->y_text);
  ASSERT_TRUE(x && y) << grid->x_text << " " << grid->y_text;
  EXPECT_EQ(Tenths(*x), 1271065) << grid->x_text;
  EXPECT_EQ(Tenths(*y), 44841244) << grid->y_text;
}

TEST(UsgsExample, InverseSeries) {
  const TmSetup setup = MakeTmSetup(kA, kB, 0.9996, 0);
  const GeographicPoint p = InverseSeries(setup, 127106.5, 4484124.4, -75);
  // The published grid values are rounded to 0.05 m, under a micro-degree.
  EXPECT_NEAR(p.latitude, 40.5, 1e-6);
  EXPECT_NEAR(p.longitude, -73.5, 1e-6);
}

TEST(UsgsExample, InverseConversion) {
  const Outcome<DecimalDegreesResult> geographic =
      GridToGeographic("127106.5", "4484124.4", ExampleParameters());
  ASSERT_TRUE(geographic);
  EXPECT_EQ(geographic->latitude_text, "40.500000");
  EXPECT_EQ(geographic->longitude_text, "-73.500000");
}

}  // namespace
}  // namespace quorvane
