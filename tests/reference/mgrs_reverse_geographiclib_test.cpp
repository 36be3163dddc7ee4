// MGRS references read back beside GeographicLib's MGRS::Reverse (the centre
// of the square, centerp): for every band and every pair of letters in the
// zones 1 to 6 (the three column sets, even and odd zones' rows) and in
// seeded random other zones, with 1 to 5 random digits, the same squares are
// accepted and refused and the same centres given to the bit. And the
// latitude that decides a UTM band, beside GeographicLib's UTMUPS::Reverse.

#include <gtest/gtest.h>

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>
#include <cmath>
#include <random>
#include <string>

#include "core/mgrs.hpp"
#include "tests/reference/random_mgrs_reference.hpp"

namespace quorvane {
namespace {

using GeographicLib::MGRS;
using GeographicLib::UTMUPS;

constexpr std::string_view kBands = "CDEFGHJKLMNPQRSTUVWX";

struct TheirReading {
  bool read = false;
  int zone = 0;
  bool north = true;
  double easting = 0;
  double northing = 0;
  int digits = 0;
};

TheirReading Theirs(const std::string& text) {
  TheirReading theirs;
  try {
    MGRS::Reverse(text, theirs.zone, theirs.north, theirs.easting, theirs.northing, theirs.digits,
                  true);
    theirs.read = true;
  } catch (const GeographicLib::GeographicErr&) {
  }
  return theirs;
}

std::string RandomDigits(std::mt19937& random, int count) {
  std::string digits;
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < count; ++i) digits += static_cast<char>('0' + digit(random));
  return digits;
}

// Every band and pair of letters of `zone`; returns how many squares both read.
int CompareZone(int zone, std::mt19937& random) {
  std::uniform_int_distribution<int> digit_count(1, 5);
  int read = 0;
  for (char band : kBands) {
    for (char column = 'A'; column <= 'Z'; ++column) {
      for (char row = 'A'; row <= 'Z'; ++row) {
        const int digits = digit_count(random);
        const MgrsReference reference{std::to_string(zone) + band, std::string{column, row},
                                      RandomDigits(random, digits), RandomDigits(random, digits)};
        const std::string text = reference.Text();
        const TheirReading theirs = Theirs(text);
        const MgrsReading ours = UtmFromMgrs(reference);
        EXPECT_EQ(ours.position.has_value(), theirs.read) << text;
        if (!ours.position || !theirs.read) continue;
        ++read;
        EXPECT_EQ(ours.position->zone.number, theirs.zone) << text;
        EXPECT_EQ(ours.position->zone.hemisphere == Hemisphere::North, theirs.north) << text;
        EXPECT_EQ(ours.position->easting, theirs.easting) << text;
        EXPECT_EQ(ours.position->northing, theirs.northing) << text;
        EXPECT_EQ(ours.position->digits, theirs.digits) << text;
      }
    }
  }
  return read;
}

TEST(MgrsReverseBesideGeographicLib, EveryPairOfLettersInSixZones) {
  std::mt19937 random(20240611);
  int read = 0;
  for (int zone = 1; zone <= 6; ++zone) read += CompareZone(zone, random);
  // A sixth or so of the letter pairs name a square in the band given.
  EXPECT_GT(read, 6 * 1000);
}

TEST(MgrsReverseBesideGeographicLib, RandomOtherZones) {
  std::mt19937 random(84);
  std::uniform_int_distribution<int> zone(7, 60);
  for (int i = 0; i < 4; ++i) CompareZone(zone(random), random);
}

// The references GeographicLib writes for random points, to 1 m down to
// 10 km, read back to squares that hold the points.
TEST(MgrsReverseBesideGeographicLib, ReferencesOfRandomPoints) {
  std::mt19937 random(1984);
  std::uniform_int_distribution<int> digits(1, 5);
  for (int i = 0; i < 20000; ++i) {
    const testing::RandomReference point = testing::RandomPointReference(random, digits(random));
    const std::string& text = point.text;
    const std::string numbers = text.substr(point.band + 3);
    const MgrsReading ours =
        UtmFromMgrs({text.substr(0, point.band + 1), text.substr(point.band + 1, 2),
                     numbers.substr(0, numbers.size() / 2), numbers.substr(numbers.size() / 2)});
    ASSERT_TRUE(ours.position.has_value()) << text;
    const TheirReading theirs = Theirs(text);
    EXPECT_EQ(ours.position->easting, theirs.easting) << text;
    EXPECT_EQ(ours.position->northing, theirs.northing) << text;
    const double half = ours.position->square_size / 2;
    EXPECT_LE(std::fabs(ours.position->easting - point.easting), half) << text;
    EXPECT_LE(std::fabs(ours.position->northing - point.northing), half) << text;
  }
}

// The latitude of a UTM point on WGS 1984 (the exact projection against
// GeographicLib's exact-series UTM), within a micro-degree: far finer than
// the 0.1 degree by which a band's edge is allowed to be missed.
TEST(Wgs84LatitudeBesideGeographicLib, RandomUtmPoints) {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> easting(100000, 900000);
  std::uniform_real_distribution<double> north_northing(0, 9500000);
  std::uniform_real_distribution<double> south_northing(1000000, 10000000);
  std::uniform_int_distribution<int> zone(1, 60);
  for (int i = 0; i < 2000; ++i) {
    const bool north = i % 2 == 0;
    const UtmZone utm{zone(random), north ? Hemisphere::North : Hemisphere::South};
    const double x = easting(random);
    const double y = north ? north_northing(random) : south_northing(random);
    double lat = 0, lon = 0;
    UTMUPS::Reverse(utm.number, north, x, y, lat, lon);
    const std::optional<double> ours = Wgs84LatitudeOfUtm(utm, x, y);
    ASSERT_TRUE(ours.has_value()) << x << " " << y;
    EXPECT_NEAR(*ours, lat, 1e-6) << utm.number << " " << x << " " << y;
  }
}

}  // namespace
}  // namespace quorvane
