// The series beside the exact projection from the parameters as they stand:
// the series' numbers are those the geographic-to-grid conversion writes,
// the exact ones GeographicLib's TransverseMercatorExact on the same
// spheroid, scale factor, central meridian, base parallel, unit and false
// origin, and the differences are in millimetres whatever the unit.

#include <gtest/gtest.h>

#include <GeographicLib/TransverseMercatorExact.hpp>
#include <map>
#include <string>

#include "core/geographic_to_grid.hpp"
#include "core/number_text.hpp"
#include "core/series_exact_comparison.hpp"
#include "tests/support/fake_parameters.hpp"
#include "tests/support/recording_fields.hpp"
#include "tests/support/recording_messages.hpp"

namespace quorvane {
namespace {

using testing::FakeParameters;

constexpr double kMetre = 1, kFoot = 1 / 3.280833333;  // metres per unit of the grid

struct Case {
  const char* name;
  std::map<Setting, std::string> texts;  // changed from the defaults
  bool feet;
  double latitude, longitude;
};
// The defaults: Clarke 1866, k0 0.9996, central meridian -117, false easting
// 500000, false northing 0, base parallel 0, metres.
const Case kCases[] = {
    {"defaults", {}, false, 40.5, -115.25},
    {"far", {}, false, 47.25, -109},
    {"south_feet",
     {{Setting::SemiMajorAxis, "6378137"}, {Setting::SemiMinorAxis, "6356752.3142"},
      {Setting::CentralMeridian, "27"}, {Setting::FalseNorthing, "10000000"}},
     true, -33.9, 18.4},
    {"base_parallel",
     {{Setting::BaseParallel, "30"}, {Setting::ScaleFactor, "0.9999"},
      {Setting::FalseEasting, "200000"}, {Setting::FalseNorthing, "100000"}},
     false, 31.5, -118},
};

class SeriesExactCases : public ::testing::TestWithParam<Case> {};

TEST_P(SeriesExactCases, SeriesAsWrittenExactAsGeographicLib) {
  const Case& c = GetParam();
  FakeParameters parameters;
  for (const auto& [setting, text] : c.texts) parameters.texts[setting] = text;
  parameters.feet = c.feet;
  std::string problem;
  const auto comparison = CompareSeriesWithExact(parameters, c.latitude, c.longitude, problem);
  ASSERT_TRUE(comparison.has_value()) << problem;
  ASSERT_TRUE(comparison->exact.ok());

  // The series: what the conversion writes is these numbers rounded.
  testing::RecordingGrid grid;
  testing::RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid(FormatGeneral(c.latitude), FormatGeneral(c.longitude), parameters,
                               grid, messages));
  EXPECT_EQ(FormatPattern(comparison->series_x, "000000.00"), grid.x);
  EXPECT_EQ(FormatPattern(comparison->series_y, "0000000.00"), grid.y);

  // The exact projection, in the same unit and with the same false origin.
  const double a = ReadLenient(parameters.texts.at(Setting::SemiMajorAxis));
  const double b = ReadLenient(parameters.texts.at(Setting::SemiMinorAxis));
  const double k0 = ReadLenient(parameters.texts.at(Setting::ScaleFactor));
  const double cm = ReadLenient(parameters.texts.at(Setting::CentralMeridian));
  const double base = ReadLenient(parameters.texts.at(Setting::BaseParallel));
  const double fe = ReadLenient(parameters.texts.at(Setting::FalseEasting));
  const double fn = ReadLenient(parameters.texts.at(Setting::FalseNorthing));
  const GeographicLib::TransverseMercatorExact exact(a, (a - b) / a, k0);
  double x, y, x0, y0, gamma, k;
  exact.Forward(cm, base, cm, x0, y0, gamma, k);
  exact.Forward(cm, c.latitude, c.longitude, x, y, gamma, k);
  const double unit = c.feet ? kFoot : kMetre;
  EXPECT_NEAR(comparison->exact.x, fe + x / unit, 1e-8);
  EXPECT_NEAR(comparison->exact.y, fn + (y - y0) / unit, 2e-8);
  EXPECT_NEAR(comparison->exact.convergence, gamma, 1e-9);
  EXPECT_NEAR(comparison->exact.scale, k, 1e-12);

  // Series minus exact, millimetres on the ground.
  EXPECT_NEAR(comparison->difference_x_mm, (comparison->series_x - comparison->exact.x) * unit * 1000,
              1e-4);
  EXPECT_NEAR(comparison->difference_y_mm, (comparison->series_y - comparison->exact.y) * unit * 1000,
              1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, SeriesExactCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SeriesExactRefusals, SettingsTheConversionRefuses) {
  FakeParameters parameters;
  parameters.texts[Setting::SemiMinorAxis] = "0";
  std::string problem;
  EXPECT_FALSE(CompareSeriesWithExact(parameters, 40.5, -115.25, problem).has_value());
  testing::RecordingGrid grid;
  testing::RecordingMessages messages;
  EXPECT_FALSE(GeographicToGrid("40.5", "-115.25", parameters, grid, messages));
  ASSERT_EQ(messages.shown.size(), 1u);
  EXPECT_EQ(problem, messages.shown[0]);
}

TEST(SeriesExactRefusals, PointTheExactProjectionDoesNotCover) {
  FakeParameters parameters;
  std::string problem;
  // 95 degrees from the central meridian: the series still gives numbers.
  const auto comparison = CompareSeriesWithExact(parameters, 10, -22, problem);
  ASSERT_TRUE(comparison.has_value());
  EXPECT_EQ(comparison->exact.status, ExactTmStatus::kBadLongitude);
  EXPECT_EQ(ExactTmStatusText(comparison->exact.status),
            "The point lies more than 90 degrees from the central meridian.");
  EXPECT_EQ(comparison->exact.x, 0);
  EXPECT_EQ(comparison->difference_x_mm, 0);
}

}  // namespace
}  // namespace quorvane
