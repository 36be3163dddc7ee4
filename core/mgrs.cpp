#include "core/mgrs.hpp"

#include <cmath>
#include <string_view>

#include "core/number_text.hpp"

namespace quorvane {
namespace {

constexpr double kSquare = 100000;                 // a 100 km square, metres
constexpr std::string_view kBandLetters = "CDEFGHJKLMNPQRSTUVWX";
// Column letters of the zones 1, 2, 3 (and 4, 5, 6, ...), eastings 100 km to 900 km.
constexpr std::string_view kColumnLetters[3] = {"ABCDEFGH", "JKLMNPQR", "STUVWXYZ"};
// Row letters from the equator northward, repeating every 2000 km.
constexpr std::string_view kRowLetters = "ABCDEFGHJKLMNPQRSTUV";
constexpr int kEvenZoneRowShift = 5;

// Where the letters of the scheme reach, in metres; the lower end belongs to
// the range, the upper end does not, except that a value exactly on it is
// moved just inside.
struct Range {
  double low;
  double high;
};
constexpr Range kEastings{1 * kSquare, 9 * kSquare};
constexpr Range kNorthNorthings{-90 * kSquare, 95 * kSquare};
constexpr Range kSouthNorthings{10 * kSquare, 195 * kSquare};

// `value` checked against `range`; a value on the upper end becomes the next
// double below it (some nanometres), which lies in the last square.
std::optional<double> WithinRange(double value, Range range) {
  if (value == range.high) return std::nextafter(value, range.low);
  if (value >= range.low && value < range.high) return value;
  return std::nullopt;
}

// The smallest latitude step at 90 degrees; a latitude closer to the equator
// than this may have come out on the wrong side of it by rounding, so the
// hemisphere decides the band there.
const double kEquatorFuzz = std::ldexp(1.0, -46);

int BandIndex(double latitude, Hemisphere hemisphere) {
  if (std::fabs(latitude) < kEquatorFuzz) return hemisphere == Hemisphere::North ? 10 : 9;
  // Bands include their southern edge: floor first. From 80 N the 8-degree
  // count gives 20, past the last band: band X is 12 degrees high and takes
  // 80 N to 84 N, 84 N itself included.
  const int index = (static_cast<int>(std::floor(latitude)) + 80) / 8;
  return index > 19 ? 19 : index;
}

std::string FiveDigits(long long metres) {
  std::string digits(5, '0');
  for (int i = 4; i >= 0 && metres > 0; --i, metres /= 10)
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + metres % 10);
  return digits;
}

// Whole metres of a coordinate, truncated. (Taking floor(10^6 x) first, as
// GeographicLib does for its finer precisions, gives the same metres for every
// double: a double below a whole number stays below it when multiplied by
// 10^6.)
long long WholeMetres(double value) { return static_cast<long long>(std::floor(value)); }

}  // namespace

std::optional<MgrsReference> MgrsFromUtm(const UtmZone& zone, double easting, double northing,
                                         double latitude) {
  if (zone.number < kFirstUtmZone || zone.number > kLastUtmZone) return std::nullopt;
  if (!std::isfinite(easting) || !std::isfinite(northing) || !std::isfinite(latitude))
    return std::nullopt;
  if (!WithinUtmLatitudes(latitude)) return std::nullopt;

  const std::optional<double> x = WithinRange(easting, kEastings);
  std::optional<double> y = WithinRange(
      northing, zone.hemisphere == Hemisphere::North ? kNorthNorthings : kSouthNorthings);
  if (!x || !y) return std::nullopt;

  // A northing continued across the equator is taken in the other
  // hemisphere's numbering; the letters do not change (10000 km is a whole
  // number of row periods), only the side the equator fuzz falls on. A
  // southern northing on the equator itself stays southern.
  Hemisphere hemisphere = zone.hemisphere;
  if (hemisphere == Hemisphere::North && *y < 0) {
    hemisphere = Hemisphere::South;
    *y += kUtmSouthFalseNorthing;
  } else if (hemisphere == Hemisphere::South && *y >= kUtmSouthFalseNorthing) {
    if (*y == kUtmSouthFalseNorthing) {
      *y = std::nextafter(*y, 0.0);
    } else {
      hemisphere = Hemisphere::North;
      *y -= kUtmSouthFalseNorthing;
    }
  }

  const long long x_metres = WholeMetres(*x);
  const long long y_metres = WholeMetres(*y);
  const long long square = static_cast<long long>(kSquare);
  const auto column = static_cast<std::size_t>(x_metres / square - 1);
  std::size_t row = static_cast<std::size_t>((y_metres / square) % 20);
  if (zone.number % 2 == 0) row = (row + kEvenZoneRowShift) % 20;

  MgrsReference reference;
  reference.grid_zone = FiveDigits(zone.number).substr(3);
  reference.grid_zone += kBandLetters[static_cast<std::size_t>(BandIndex(latitude, hemisphere))];
  reference.square += kColumnLetters[(zone.number - 1) % 3][column];
  reference.square += kRowLetters[row];
  reference.easting = FiveDigits(x_metres % square);
  reference.northing = FiveDigits(y_metres % square);
  return reference;
}

bool HasMgrsLettering(const ProjectionSettings& settings) {
  const std::optional<double> a = settings.Lenient(Setting::SemiMajorAxis);
  const std::optional<double> b = settings.Lenient(Setting::SemiMinorAxis);
  return a && b && *a == 6378137 && std::fabs(*b - 6356752.3142) <= 0.001;
}

}  // namespace quorvane
