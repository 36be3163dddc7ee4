// The inverse conversion: the worked examples, the poles, feet, a far central
// meridian, round trips with the forward texts, and the refusals of every
// setting that must be a number.

#include "grid_to_geographic.hpp"

#include <gtest/gtest.h>

#include "core_fakes.hpp"
#include "geographic_to_grid.hpp"

namespace quorvane {
namespace {

using testing::FakeParameters;
using testing::RecordingGeographic;
using testing::RecordingGrid;
using testing::RecordingMessages;

struct InverseCase {
  const char* name;
  const char* x;
  const char* y;
  const char* latitude;
  const char* longitude;
};

class InverseDefaults : public ::testing::TestWithParam<InverseCase> {};

TEST_P(InverseDefaults, WorkedExample) {
  const InverseCase& c = GetParam();
  FakeParameters parameters;
  RecordingGeographic geographic;
  RecordingMessages messages;
  ASSERT_TRUE(GridToGeographic(c.x, c.y, parameters, geographic, messages));
  EXPECT_EQ(geographic.writes, (std::vector<std::string>{std::string("Lat=") + c.latitude,
                                                          std::string("Lon=") + c.longitude}));
  EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InverseDefaults,
    ::testing::Values(
        InverseCase{"on_cm", "500000", "5429000", "49.015861", "-117.000000"},
        InverseCase{"forward_text_back", "608612.97", "5483903.05", "49.500000", "-115.500000"},
        InverseCase{"southern_back", "754741.51", "-3737641.36", "-33.750000", "-114.250000"},
        InverseCase{"off_grid_text", "610000", "5484000", "49.500622", "-115.480824"},
        InverseCase{"origin_hash_pattern", "500000", "0", ".000000", "-117.000000"},
        InverseCase{"north_pole_case", "500000", "10005000", "90.000000", "-117.000000"},
        InverseCase{"south_pole_case", "500000", "-10005000", "-90.000000", "-117.000000"},
        InverseCase{"forward_pole_text", "500000", "9997887.29", "90.000000", "-117.000000"},
        InverseCase{"blanks_around", " 608612.97 ", "5483903.05\t", "49.500000", "-115.500000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Inverse, Feet) {
  FakeParameters parameters;
  parameters.feet = true;
  RecordingGeographic geographic;
  RecordingMessages messages;
  ASSERT_TRUE(GridToGeographic("856341.05", "17991771.91", parameters, geographic, messages));
  EXPECT_EQ(geographic.lat, "49.500000");
  EXPECT_EQ(geographic.lon, "-115.500000");
}

TEST(Inverse, LongitudeBeyond180Adjusted) {
  FakeParameters parameters;
  parameters.texts[Setting::CentralMeridian] = "177";
  RecordingGeographic geographic;
  RecordingMessages messages;
  ASSERT_TRUE(GridToGeographic("877084.61", "-4576072.13", parameters, geographic, messages));
  EXPECT_EQ(geographic.lat, "-41.250000");
  EXPECT_EQ(geographic.lon, "-178.500000");
}

TEST(Inverse, FalseEastingGivesCentralMeridian) {
  FakeParameters parameters;
  RecordingGeographic geographic;
  RecordingMessages messages;
  for (const char* y : {"1000", "-4000000.5", "9000000"}) {
    ASSERT_TRUE(GridToGeographic("500000", y, parameters, geographic, messages));
    EXPECT_EQ(geographic.lon, "-117.000000") << y;
  }
}

TEST(RoundTrip, ForwardThenInverseGivesSameSixDecimalTexts) {
  FakeParameters parameters;
  RecordingMessages messages;
  struct Point {
    const char* latitude;
    const char* longitude;
  };
  for (const Point p : {Point{"49.500000", "-115.500000"}, Point{"-33.750000", "-114.250000"},
                        Point{"10.341667", "-117.125000"}, Point{".250000", "-116.750000"}}) {
    RecordingGrid grid;
    ASSERT_TRUE(GeographicToGrid(p.latitude, p.longitude, parameters, grid, messages));
    RecordingGeographic geographic;
    ASSERT_TRUE(GridToGeographic(grid.x, grid.y, parameters, geographic, messages));
    EXPECT_EQ(geographic.lat, p.latitude);
    EXPECT_EQ(geographic.lon, p.longitude);
  }
}

struct InverseRefusal {
  std::string name;
  std::string x;
  std::string y;
  Setting setting;
  std::string setting_text;
  std::string message;
};

class InverseRefusals : public ::testing::TestWithParam<InverseRefusal> {};

TEST_P(InverseRefusals, WriteNothingAndSayWhy) {
  const InverseRefusal& c = GetParam();
  FakeParameters parameters;
  parameters.texts[c.setting] = c.setting_text;
  RecordingGeographic geographic;
  RecordingMessages messages;
  EXPECT_FALSE(GridToGeographic(c.x, c.y, parameters, geographic, messages));
  EXPECT_TRUE(geographic.writes.empty());
  EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
}

INSTANTIATE_TEST_SUITE_P(
    Table, InverseRefusals,
    ::testing::Values(
        InverseRefusal{"x_letters", "5000x", "0", Setting::SpheroidName, "",
                       "The X \"5000x\" is not a number."},
        InverseRefusal{"y_comma", "500000", "5,4", Setting::SpheroidName, "",
                       "The Y \"5,4\" is not a number."},
        InverseRefusal{"empty_false_easting", "500000", "0", Setting::FalseEasting, "",
                       "The False Easting in the projection parameters is empty."},
        InverseRefusal{"false_northing_letters", "500000", "0", Setting::FalseNorthing, "n/a",
                       "The False Northing \"n/a\" in the projection parameters is not a "
                       "number."},
        InverseRefusal{"zero_scale", "500000", "0", Setting::ScaleFactor, "0",
                       "The Scale Factor \"0\" in the projection parameters reads as 0, which "
                       "makes this conversion impossible."},
        InverseRefusal{"scale_letters", "500000", "0", Setting::ScaleFactor, "0.9996k",
                       "The Scale Factor \"0.9996k\" in the projection parameters is not a "
                       "number."},
        InverseRefusal{"empty_central_meridian", "500000", "0", Setting::CentralMeridian, "",
                       "The Central Meridian in the projection parameters is empty."},
        InverseRefusal{"semi_major_trailing_text", "500000", "0", Setting::SemiMajorAxis,
                       "6378206.4 m",
                       "The Semi-Major Axis \"6378206.4 m\" in the projection parameters is "
                       "not a number."},
        InverseRefusal{"zero_semi_major", "500000", "0", Setting::SemiMajorAxis, "0",
                       "The Semi-Major Axis \"0\" in the projection parameters reads as 0, "
                       "which makes this conversion impossible."},
        InverseRefusal{"empty_semi_minor", "500000", "0", Setting::SemiMinorAxis, "",
                       "The Semi-Minor Axis in the projection parameters is empty, which reads "
                       "as 0 and makes this conversion impossible."}),
    [](const auto& info) { return info.param.name; });

TEST(Inverse, LenientBaseParallelCountsAsZero) {
  FakeParameters parameters;
  parameters.texts[Setting::BaseParallel] = "";
  RecordingGeographic geographic;
  RecordingMessages messages;
  ASSERT_TRUE(GridToGeographic("608612.97", "5483903.05", parameters, geographic, messages));
  EXPECT_EQ(geographic.lat, "49.500000");
}

}  // namespace
}  // namespace quorvane
