#pragma once
// What the coordinate-text reader (coordinate_text.hpp) gives back: the
// notation it took, the point or coordinate read with the texts as written,
// the notes to show, the question to ask, or the refusal.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/utm_zone.hpp"

namespace quorvane {

enum class CoordinateNotation {
  DecimalDegrees,
  DegreesDecimalMinutes,
  DegreesMinutesSeconds,
  GridXY,
  Utm,
  Mgrs,
};

// The notation's name as a user reads it: "decimal degrees", "degrees and
// decimal minutes", "degrees, minutes and seconds", "grid X and Y", "UTM",
// "MGRS".
std::string_view NotationName(CoordinateNotation notation);

// Degrees, minutes and seconds as they were written, for the worksheet's
// three fields: the digits as typed ("06" stays "06"), "." for a decimal
// comma, and the sign of the coordinate (from a sign or a hemisphere letter)
// on the degrees: "S 0 30 00" gives "-0", "30", "00". Seconds are empty
// when only degrees and minutes were written. Each text reads back, with the
// strict reading, as the number written.
struct DmsAsWritten {
  std::string degrees;
  std::string minutes;
  std::string seconds;
  friend bool operator==(const DmsAsWritten&, const DmsAsWritten&) = default;
};

struct GeographicCoordinate {
  // Signed decimal degrees, north and east positive: for degrees, minutes
  // and seconds ((d + m / 60) + s / 3600) with the sign put on after, as the
  // worksheet's own DMS fields give it.
  double degrees = 0;
  CoordinateNotation notation = CoordinateNotation::DecimalDegrees;  // DD, DDM or DMS
  std::optional<DmsAsWritten> as_written;                            // DDM and DMS only
};

struct GeographicPointRead {
  GeographicCoordinate latitude;   // within +-90
  GeographicCoordinate longitude;  // within +-180
};

struct GridPointRead {
  double x = 0;  // the parameters' unit, false easting included
  double y = 0;
};

struct UtmPointRead {
  UtmZone zone;
  double easting = 0;        // metres, false easting 500000 included
  double northing = 0;       // metres, false northing (10000000 in the South) included
  std::optional<char> band;  // the latitude band written (UTM with a band letter, MGRS)
  int mgrs_digits = 0;       // MGRS: digits each of easting and northing, 1 to 5
  double mgrs_square = 0;    // MGRS: the side of the square named, metres (10000 to 1)
};

// A text read. `notation` tells which alternative `point` holds: a
// GeographicPointRead for DD, DDM and DMS (DMS when either coordinate was written
// with seconds, else DDM when either had minutes), a GridPointRead for grid X and
// Y, a UtmPointRead for UTM and MGRS.
struct PointRead {
  CoordinateNotation notation = CoordinateNotation::DecimalDegrees;
  std::variant<GeographicPointRead, GridPointRead, UtmPointRead> point;
  std::vector<std::string> notes;  // to show the user, e.g. the decimal comma
};

// The two answers to the letter S question, to be offered as they are, with
// no default.
inline constexpr std::string_view kSouthernHemisphereAnswer = "southern hemisphere";
inline constexpr std::string_view kBandSAnswer = "latitude band S, 32\u00B0N to 40\u00B0N";

// UTM text whose letter is S, with a point that fits both readings.
struct LetterSQuestion {
  std::string question;           // e.g. The letter S in the UTM text "..." ...
  PointRead southern_hemisphere;  // for kSouthernHemisphereAnswer
  PointRead band_s;               // for kBandSAnswer
};

struct TextRefused {
  std::string message;
  // The text is in none of the notations read, as opposed to one of them
  // written wrongly (a minute of 75, a letter of the other axis): a caller
  // with a plainer message for such a text (a field's "is not a number")
  // may show that instead.
  bool in_no_notation = false;
};

using PointTextReading = std::variant<PointRead, LetterSQuestion, TextRefused>;

// One geographic coordinate alone, for a column of latitudes or longitudes.
enum class CoordinateAxis { Latitude, Longitude, Either };

struct CoordinateRead {
  // The axis its hemisphere letter names, or the one asked for; Either when
  // Either was asked for and no letter was written.
  CoordinateAxis axis = CoordinateAxis::Either;
  GeographicCoordinate coordinate;
  std::vector<std::string> notes;
};

using CoordinateTextReading = std::variant<CoordinateRead, TextRefused>;

}  // namespace quorvane
