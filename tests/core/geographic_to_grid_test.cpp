// The forward conversion through the same interfaces the worksheet uses:
// the worked examples, feet, a far central meridian, the poles, and every way
// a conversion can be refused.

#include "geographic_to_grid.hpp"

#include <gtest/gtest.h>

#include "core_fakes.hpp"
#include "tm_series.hpp"

namespace quorvane {
namespace {

using testing::FakeParameters;
using testing::RecordingGrid;
using testing::RecordingMessages;

const std::string kWarning = "Warning...Longitude is more than 3\u00B0 from the Central Meridian";

struct ForwardCase {
  const char* name;
  const char* latitude;
  const char* longitude;
  bool warns;
  const char* x;
  const char* y;
};

class ForwardDefaults : public ::testing::TestWithParam<ForwardCase> {};

TEST_P(ForwardDefaults, WorkedExample) {
  const ForwardCase& c = GetParam();
  FakeParameters parameters;
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid(c.latitude, c.longitude, parameters, grid, messages));
  EXPECT_EQ(grid.writes, (std::vector<std::string>{std::string("X=") + c.x, std::string("Y=") + c.y}));
  EXPECT_EQ(messages.shown, c.warns ? std::vector<std::string>{kWarning} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Table, ForwardDefaults,
    ::testing::Values(
        ForwardCase{"central_meridian", "49", "-117", false, "500000.00", "5427236.77"},
        ForwardCase{"east_of_cm", "49.5", "-115.5", false, "608612.97", "5483903.05"},
        ForwardCase{"beyond_three_degrees", "52", "-121", true, "225442.39", "5768377.71"},
        ForwardCase{"north_pole", "90", "-117", false, "500000.00", "9997887.29"},
        ForwardCase{"south_pole_far_longitude", "-90", "10", true, "500000.00", "-9997887.29"},
        ForwardCase{"equator", "0", "-117", false, "500000.00", "0000000.00"},
        ForwardCase{"near_origin", "0.25", "-116.75", false, "527818.87", "0027631.01"},
        ForwardCase{"southern", "-33.75", "-114.25", false, "754741.51", "-3737641.36"},
        ForwardCase{"pattern_texts_read", "49.500000", "-115.500000", false, "608612.97",
                    "5483903.05"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Forward, FeetConvertSeriesNotFalseOrigin) {
  FakeParameters parameters;
  parameters.feet = true;
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid("49.5", "-115.5", parameters, grid, messages));
  EXPECT_EQ(grid.x, "856341.05");
  EXPECT_EQ(grid.y, "17991771.91");
}

TEST(Forward, CentralMeridian177WrapsOnce) {
  FakeParameters parameters;
  parameters.texts[Setting::CentralMeridian] = "177";
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid("-41.25", "-178.5", parameters, grid, messages));
  EXPECT_EQ(messages.shown, std::vector<std::string>{kWarning});
  EXPECT_EQ(grid.x, "877084.61");
  EXPECT_EQ(grid.y, "-4576072.13");
}

TEST(Forward, LongitudeDifferenceAdjustedOnce) {
  // d = -180 becomes 180, 180 stays, and two turns are reduced by one only.
  EXPECT_EQ(LongitudeDifference(-297, -117), 180);
  EXPECT_EQ(LongitudeDifference(63, -117), 180);
  EXPECT_EQ(LongitudeDifference(603, -117), 360);
}

TEST(Forward, ExactlyThreeDegreesGivesNoWarning) {
  FakeParameters parameters;
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid("49", "-114", parameters, grid, messages));
  ASSERT_TRUE(GeographicToGrid("49", "-120", parameters, grid, messages));
  EXPECT_TRUE(messages.shown.empty());
}

TEST(Forward, EmptyOrTextSettingsCountAsZero) {
  FakeParameters parameters;
  parameters.texts[Setting::FalseEasting] = "";
  parameters.texts[Setting::FalseNorthing] = "north";
  RecordingGrid grid;
  RecordingMessages messages;
  ASSERT_TRUE(GeographicToGrid("49", "-117", parameters, grid, messages));
  EXPECT_EQ(grid.x, "000000.00");
  EXPECT_EQ(grid.y, "5427236.77");
  EXPECT_TRUE(messages.shown.empty());
}

struct RefusalCase {
  std::string name;
  std::string latitude;
  std::string longitude;
  Setting setting;
  std::string setting_text;
  std::string message;
};

class ForwardRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(ForwardRefusals, WriteNothingAndSayWhy) {
  const RefusalCase& c = GetParam();
  FakeParameters parameters;
  parameters.texts[c.setting] = c.setting_text;
  RecordingGrid grid;
  RecordingMessages messages;
  EXPECT_FALSE(GeographicToGrid(c.latitude, c.longitude, parameters, grid, messages));
  EXPECT_TRUE(grid.writes.empty());
  EXPECT_EQ(messages.shown, std::vector<std::string>{c.message});
}

const std::string kHuge(400, '9');

INSTANTIATE_TEST_SUITE_P(
    Table, ForwardRefusals,
    ::testing::Values(
        RefusalCase{"latitude_letters", "abc", "-117", Setting::SpheroidName, "",
                    "The Latitude \"abc\" is not a number."},
        RefusalCase{"longitude_minus_alone", "49", "-", Setting::SpheroidName, "",
                    "The Longitude \"-\" is not a number."},
        RefusalCase{"latitude_blanks", "  ", "-117", Setting::SpheroidName, "",
                    "The Latitude \"  \" is not a number."},
        // Far from the central meridian: still only one box, the refusal.
        RefusalCase{"far_point_bad_latitude", "4x", "10", Setting::SpheroidName, "",
                    "The Latitude \"4x\" is not a number."},
        RefusalCase{"zero_semi_major", "49", "-117", Setting::SemiMajorAxis, "0",
                    "The Semi-Major Axis \"0\" in the projection parameters reads as 0, which "
                    "makes this conversion impossible."},
        RefusalCase{"empty_semi_major", "49", "-117", Setting::SemiMajorAxis, "",
                    "The Semi-Major Axis in the projection parameters is empty, which reads as "
                    "0 and makes this conversion impossible."},
        RefusalCase{"zero_semi_minor_far_point", "49", "10", Setting::SemiMinorAxis, "0.0",
                    "The Semi-Minor Axis \"0.0\" in the projection parameters reads as 0, which "
                    "makes this conversion impossible."},
        RefusalCase{"setting_beyond_double", "49", "-117", Setting::FalseEasting, kHuge,
                    "The False Easting \"" + kHuge +
                        "\" in the projection parameters is too large to compute with."}),
    [](const auto& info) { return info.param.name; });

TEST(Forward, NonFiniteResultIsRefused) {
  FakeParameters parameters;
  // x = k0 N A overflows: finite settings, no finite result.
  parameters.texts[Setting::ScaleFactor] = "1" + std::string(305, '0');
  RecordingGrid grid;
  RecordingMessages messages;
  EXPECT_FALSE(GeographicToGrid("49", "-100", parameters, grid, messages));
  EXPECT_TRUE(grid.writes.empty());
  ASSERT_EQ(messages.shown.size(), 1U);
  EXPECT_EQ(messages.shown[0],
            "This point cannot be converted: with these values and projection parameters the "
            "projection gives no finite result.");
}

}  // namespace
}  // namespace quorvane
