// The zone of a point beside GeographicLib's standard UTM zone
// (UTMUPS::StandardZone) wherever both say UTM: latitudes from 80 S up to,
// not including, 84 N and longitudes from 180 W up to, not including, 180 E.
// (GeographicLib gives 84 N to the polar grid and counts 180 E as 180 W; the
// program keeps 84 N in UTM and 180 E in zone 60, tested in the core tests.)
// The points sit on and just beside every zone edge, every band edge that
// the Norway and Svalbard exceptions use, and at random.

#include <gtest/gtest.h>

#include <GeographicLib/UTMUPS.hpp>
#include <cmath>
#include <random>
#include <sstream>
#include <vector>

#include "core/utm_zone.hpp"

namespace quorvane {
namespace {

// Nanodegrees: small enough to test the side of an edge a point is on,
// large enough not to vanish in a longitude of 180.
constexpr double kNudge = 1e-9;

void ExpectSameZone(double latitude, double longitude) {
  std::ostringstream where;
  where.precision(17);
  where << "latitude " << latitude << ", longitude " << longitude;
  SCOPED_TRACE(where.str());
  const std::optional<ZoneOfPoint> ours = UtmZoneOfPoint(latitude, longitude);
  ASSERT_TRUE(ours.has_value());
  EXPECT_TRUE(ours->within_utm);
  EXPECT_EQ(ours->zone.number, GeographicLib::UTMUPS::StandardZone(latitude, longitude));
  EXPECT_EQ(ours->zone.hemisphere, latitude >= 0 ? Hemisphere::North : Hemisphere::South);
}

TEST(UtmZoneBesideGeographicLib, OnAndBesideEveryEdge) {
  std::vector<double> latitudes;
  for (double edge : {-80.0, -72.0, -8.0, 0.0, 56.0, 64.0, 72.0})
    for (double nudge : {-kNudge, 0.0, kNudge}) latitudes.push_back(edge + nudge);
  latitudes.erase(latitudes.begin());  // -80 - nudge is outside UTM
  latitudes.push_back(84 - kNudge);
  for (double latitude : {-45.5, 12.25, 60.0, 78.0}) latitudes.push_back(latitude);

  for (double latitude : latitudes)
    for (int degrees = -180; degrees < 180; ++degrees)
      for (double nudge : {-kNudge, 0.0, kNudge}) {
        const double longitude = degrees + nudge;
        if (longitude < -180) continue;
        ExpectSameZone(latitude, longitude);
      }
}

TEST(UtmZoneBesideGeographicLib, RandomPoints) {
  std::mt19937_64 random(20261220);
  std::uniform_real_distribution<double> latitude(-80, 84);
  std::uniform_real_distribution<double> longitude(-180, 180);
  for (int i = 0; i < 20000; ++i) ExpectSameZone(latitude(random), longitude(random));
}

}  // namespace
}  // namespace quorvane
