// What a row's cells give: the numbers and the worksheet's texts, or the
// refusal with the worksheet's message.

#include "lists/cell_reading.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quorvane::lists {
namespace {

struct GeographicCase {
  const char* name;
  std::string latitude, longitude;
  // The texts the decimal-degree fields would hold, or the refusal.
  std::string latitude_text, longitude_text, refusal;
};

class GeographicCells : public ::testing::TestWithParam<GeographicCase> {};

TEST_P(GeographicCells, AsTheWorksheetsFieldsWouldHoldThem) {
  const GeographicCase& c = GetParam();
  const Outcome<GeographicReading> read = ReadGeographicCells(c.latitude, c.longitude);
  if (!c.refusal.empty()) {
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.refusal().message, c.refusal);
    return;
  }
  ASSERT_TRUE(read.ok()) << read.refusal().message;
  EXPECT_EQ(read->latitude_text, c.latitude_text);
  EXPECT_EQ(read->longitude_text, c.longitude_text);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, GeographicCells,
    ::testing::Values(
        GeographicCase{"decimal_degrees_as_written", " 49.5", "-115.50", " 49.5", "-115.50", ""},
        // Enter in a DMS field writes the general number text of the sum.
        GeographicCase{"dms_as_the_point_file_writes_it", "34\u00B003'08.50\"",
                       "-118\u00B014'37.30\"", "34.0523611111111", "-118.243694444444", ""},
        GeographicCase{"dms_with_blanks_and_primes", "10\u00B0 20\u2032 30\u2033", "-117\u00B0 7'",
                       "10.3416666666667", "-117.116666666667", ""},
        GeographicCase{"dms_of_a_point_just_south", "-0\u00B030'", "5\u00B0", "-0.5", "5", ""},
        GeographicCase{"empty", "", "-117", "", "", "The Latitude is empty."},
        GeographicCase{"blank_longitude", "49", "  ", "", "", "The Longitude is empty."},
        GeographicCase{"not_a_number", "12a", "-117", "", "",
                       "The Latitude \"12a\" is not a number."},
        GeographicCase{"decimal_comma", "49", "-115,5", "", "",
                       "The Longitude \"-115,5\" is not a number."},
        GeographicCase{"beyond_the_poles", "95", "-117", "", "",
                       "The Latitude \"95\" lies beyond the poles: a latitude runs from -90 to 90 "
                       "degrees."},
        GeographicCase{"dms_beyond_the_poles", "89\u00B075'", "-117", "", "",
                       "The Latitude \"89\u00B075'\" lies beyond the poles: a latitude runs from "
                       "-90 to 90 degrees."},
        GeographicCase{"marks_out_of_place", "34'03\u00B0", "-117", "", "",
                       "The Latitude \"34'03\u00B0\" is not a number."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PairInOneCell, SplitAtItsSeparator) {
  for (const char* cell : {"49.5, -115.5", "49.5;-115.5", "49.5\t-115.5", " 49.5  -115.5 "}) {
    const Outcome<GeographicReading> read = ReadGeographicPair(cell);
    ASSERT_TRUE(read.ok()) << cell;
    EXPECT_EQ(read->latitude, 49.5);
    EXPECT_EQ(read->longitude, -115.5);
  }
  EXPECT_EQ(ReadGeographicPair("49.5").refusal().message,
            "The cell \"49.5\" does not hold a latitude and a longitude.");
  EXPECT_EQ(ReadGridPair("1,2,3").refusal().message, "The cell \"1,2,3\" does not hold an X and a Y.");
  const Outcome<GridReading> grid = ReadGridPair("608612.97;5483903.05");
  ASSERT_TRUE(grid.ok());
  EXPECT_EQ(grid->x_text, "608612.97");
  EXPECT_EQ(grid->y_text, "5483903.05");
  EXPECT_FALSE(grid->zone.has_value());
}

TEST(GridCells, ReadStrictlyXFirst) {
  EXPECT_EQ(ReadGridCells("", "").refusal().message, "The X is empty.");
  EXPECT_EQ(ReadGridCells("500000", "1,5").refusal().message, "The Y \"1,5\" is not a number.");
  EXPECT_EQ(ReadGridCells("5e5", "0").refusal().message, "The X \"5e5\" is not a number.");
}

TEST(Coordinates, ToldApartFromNames) {
  for (const char* cell : {"49.5", "-117", "34\u00B003'08.50\"", " .5 "})
    EXPECT_TRUE(LooksLikeCoordinate(cell)) << cell;
  for (const char* cell : {"lat", "Latitude (deg)", "", "X", "1,5"})
    EXPECT_FALSE(LooksLikeCoordinate(cell)) << cell;
}

}  // namespace
}  // namespace quorvane::lists
