// The MGRS references' limits: where the scheme's letters end, the UTM
// latitudes, values that are not numbers, and the spheroids that the
// lettering belongs to. The references themselves are checked beside
// GeographicLib in the reference tests.

#include <gtest/gtest.h>

#include <limits>

#include "core/mgrs.hpp"
#include "core/projection_settings.hpp"

namespace quorvane {
namespace {

constexpr UtmZone k38North{38, Hemisphere::North};
constexpr UtmZone k38South{38, Hemisphere::South};

// GeographicLib's documented example: in zone 38 north, eastings from 444 km
// and northings from 3688 km (Khulani Square, Baghdad, 33.3 N) are the
// square 38SMB4488 at 1 km; to 1 m the digits are truncated, not rounded.
TEST(MgrsReference, BaghdadToOneMetre) {
  const std::optional<MgrsReference> reference =
      MgrsFromUtm(k38North, 444321.9, 3688765.99, 33.3);
  ASSERT_TRUE(reference.has_value());
  EXPECT_EQ(reference->grid_zone, "38S");
  EXPECT_EQ(reference->square, "MB");
  EXPECT_EQ(reference->easting, "44321");
  EXPECT_EQ(reference->northing, "88765");
  EXPECT_EQ(reference->Text(), "38SMB4432188765");
}

TEST(MgrsReference, ZoneBelowTenHasTwoDigits) {
  const std::optional<MgrsReference> reference =
      MgrsFromUtm({4, Hemisphere::North}, 500000, 2000000, 18.08);
  ASSERT_TRUE(reference.has_value());
  EXPECT_EQ(reference->grid_zone.substr(0, 2), "04");
}

struct OutsideCase {
  const char* name;
  UtmZone zone;
  double easting;
  double northing;
  double latitude;
};

TEST(MgrsReference, NothingOutsideTheScheme) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const OutsideCase& c : {
           OutsideCase{"Zone0", {0, Hemisphere::North}, 500000, 3688765, 33.3},
           OutsideCase{"Zone61", {61, Hemisphere::North}, 500000, 3688765, 33.3},
           OutsideCase{"WestOfColumns", k38North, 99999.99, 3688765, 33.3},
           OutsideCase{"EastOfColumns", k38North, 900000.01, 3688765, 33.3},
           OutsideCase{"NorthOfRowsN", k38North, 500000, 9500000.01, 83.9},
           OutsideCase{"SouthOfRowsN", k38North, 500000, -9000000.01, -79.9},
           OutsideCase{"SouthOfRowsS", k38South, 500000, 999999.99, -79.9},
           OutsideCase{"NorthOfRowsS", k38South, 500000, 19500000.01, 83.9},
           OutsideCase{"NorthOf84", k38North, 500000, 9330000, 84.000001},
           OutsideCase{"SouthOf80", k38South, 500000, 1110000, -80.000001},
           OutsideCase{"EastingNaN", k38North, nan, 3688765, 33.3},
           OutsideCase{"NorthingInf", k38North, 500000, inf, 33.3},
           OutsideCase{"LatitudeNaN", k38North, 500000, 3688765, nan},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MgrsFromUtm(c.zone, c.easting, c.northing, c.latitude), std::nullopt);
  }
}

struct LetteringCase {
  const char* name;
  const char* semi_major_axis;
  const char* semi_minor_axis;
  bool lettered;
};

TEST(MgrsLettering, WgsAndGrsAxesOnly) {
  for (const LetteringCase& c : {
           LetteringCase{"ParametersWindowWgs84", "6378137", "6356752.3142", true},
           LetteringCase{"Wgs84", "6378137", "6356752.31424518", true},
           LetteringCase{"Grs80", "6378137", "6356752.31414036", true},
           LetteringCase{"Clarke1866", "6378206.4", "6356583.8", false},
           LetteringCase{"OtherMajorAxis", "6378137.5", "6356752.3142", false},
           LetteringCase{"MinorAxisOffBy2mm", "6378137", "6356752.3162", false},
           LetteringCase{"Empty", "", "", false},
       }) {
    SCOPED_TRACE(c.name);
    SettingTexts parameters;
    parameters[Setting::SemiMajorAxis] = c.semi_major_axis;
    parameters[Setting::SemiMinorAxis] = c.semi_minor_axis;
    EXPECT_EQ(HasMgrsLettering(parameters), c.lettered);
  }
}

}  // namespace
}  // namespace quorvane
