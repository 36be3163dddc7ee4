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
#include "core/tm_series.hpp"
#include "tests/support/fake_parameters.hpp"
#include "tests/support/recording_fields.hpp"
#include "tests/support/recording_messages.hpp"

namespace quorvane {
namespace {

using testing::FakeParameters;
using testing::RecordingGeographic;
using testing::RecordingGrid;
using testing::RecordingMessages;

constexpr double kA = 6378206.4;
constexpr double kB = 6356583.8;

// A length in metres rounded to the tenth, in tenths, as the example prints it.
long long Tenths(double metres) { return std::llround(metres * 10); }

FakeParameters ExampleParameters() {
  FakeParameters p;
  p.texts[Setting::SemiMajorAxis] = "6378206.4";
  p.texts[Setting::SemiMinorAxis] = "6356583.8";
  p.texts[Setting::ScaleFactor] = "0.9996";
  p.texts[Setting::CentralMeridian] = "-75";
  p.texts[Setting::BaseParallel] = "0";
  p.texts[Setting::FalseEasting] = "0";
  p.texts[Setting::FalseNorthing] = "0";
  return p;
}

TEST(UsgsExample, ForwardSeries) {
  const TmSetup setup = MakeTmSetup(kA, kB, 0.9996, 0);
  const GridOffset g = ForwardSeries(setup, 40.5, LongitudeDifference(-73.5, -75));
  EXPECT_EQ(Tenths(g.x), 1271065);
  EXPECT_EQ(Tenths(g.y), 44841244);
}

TEST(UsgsExample, ForwardConversion) {
  const FakeParameters parameters = ExampleParameters();
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid("40.5", "-73.5", parameters, grid, messages));
  EXPECT_TRUE(messages.shown.empty());  // 1.5 degrees from the meridian: no warning
  const std::optional<double> x = ReadStrict(grid.x);
  const std::optional<double> y = ReadStrict(grid.y);
  ASSERT_TRUE(x && y) << grid.x << " " << grid.y;
  EXPECT_EQ(Tenths(*x), 1271065) << grid.x;
  EXPECT_EQ(Tenths(*y), 44841244) << grid.y;
}

TEST(UsgsExample, InverseSeries) {
  const TmSetup setup = MakeTmSetup(kA, kB, 0.9996, 0);
  const GeographicPoint p = InverseSeries(setup, 127106.5, 4484124.4, -75);
  // The published grid values are rounded to 0.05 m, under a micro-degree.
  EXPECT_NEAR(p.latitude, 40.5, 1e-6);
  EXPECT_NEAR(p.longitude, -73.5, 1e-6);
}

TEST(UsgsExample, InverseConversion) {
  const FakeParameters parameters = ExampleParameters();
  RecordingGeographic geographic;
  RecordingMessages messages;
  ASSERT_TRUE(GridToGeographic("127106.5", "4484124.4", parameters, geographic, messages));
  EXPECT_TRUE(messages.shown.empty());
  EXPECT_EQ(geographic.lat, "40.500000");
  EXPECT_EQ(geographic.lon, "-73.500000");
}

}  // namespace
}  // namespace quorvane
