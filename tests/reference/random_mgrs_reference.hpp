#pragma once
// A random point from 80 S to 84 N in its standard UTM zone, and the MGRS
// reference GeographicLib writes for it: the reference tests read such
// references back, through MGRS alone and through the coordinate-text
// reader.

#include <GeographicLib/MGRS.hpp>
#include <GeographicLib/UTMUPS.hpp>
#include <random>
#include <string>

namespace quorvane::testing {

struct RandomReference {
  int zone = 0;
  bool north = true;
  double easting = 0;  // metres, the point's own
  double northing = 0;
  std::string text;      // e.g. "11SLT8521268464"
  std::size_t band = 0;  // where the band letter stands in `text`
};

// `digits` per coordinate, 1 to 5.
inline RandomReference RandomPointReference(std::mt19937& random, int digits) {
  const double latitude = std::uniform_real_distribution<double>(-80, 84)(random);
  const double longitude = std::uniform_real_distribution<double>(-180, 180)(random);
  RandomReference reference;
  GeographicLib::UTMUPS::Forward(latitude, longitude, reference.zone, reference.north,
                                 reference.easting, reference.northing);
  GeographicLib::MGRS::Forward(reference.zone, reference.north, reference.easting,
                               reference.northing, latitude, digits, reference.text);
  reference.band = reference.text.find_first_not_of("0123456789");
  return reference;
}

}  // namespace quorvane::testing
