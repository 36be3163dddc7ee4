// Fuzz target: the coordinate-text reader on arbitrary texts, as a point
// and as one coordinate.
//
// Input: a first line of flags ("m" anywhere: MGRS lettering applies; "a":
// the coordinate is asked for as a latitude, "o" as a longitude, else
// either), then the text: everything after the first "\n".
//
// Properties, for every text:
// - no crash and no undefined behaviour;
// - no NaN or infinity in anything read;
// - a point read is what its notation says: a latitude within 90 degrees
//   and a longitude within 180; degrees, minutes and seconds as written
//   only for the notations that have them, each reading back with the
//   strict reading, minutes and seconds from 0 to 60, the sign on the
//   degrees text that of the value, and the value the worksheet's sum of
//   the parts ((d + m / 60) + s / 3600, signed) to the bit; a UTM zone from
//   1 to 60, eastings from 100 to 900 km, northings within the hemisphere's
//   range, a band on the side of the equator of its hemisphere; an MGRS
//   centre half a square from the square's corner, for 1 to 5 digits;
// - the letter S question offers the same zone, easting and northing in the
//   southern hemisphere and in band S;
// - a refusal has a message, valid UTF-8 when the text is, and short: every
//   quoted text is shortened, so no message exceeds 1,000 bytes;
// - what was read, written back out, reads back the same: a geographic
//   point as general number text (within its 15 digits), its degrees,
//   minutes and seconds as written (to the bit), UTM with the hemisphere
//   spelled out or the band letter (to the bit), an MGRS centre through the
//   reference to 1 m that the program writes for it (within half a metre);
//   one coordinate as general number text with its letter.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/coordinate_text.hpp"
#include "core/mgrs.hpp"
#include "core/number_text.hpp"
#include "support/fuzz_check.hpp"

namespace {

using namespace quorvane;
using quorvane::fuzz::SameDouble;
using quorvane::fuzz::Visible;

constexpr std::size_t kLongestMessage = 1000;

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80                    ? 1
                               : lead >= 0xC2 && lead <= 0xDF ? 2
                               : lead >= 0xE0 && lead <= 0xEF ? 3
                               : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                              : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

// Every digit of a double of the size of a UTM coordinate: below 2^24 it
// has at most 29 binary places after the point, so 40 decimals hold it
// exactly and the strict reading gives it back to the bit.
std::string ExactText(double value) { return FormatPattern(value, "0." + std::string(40, '0')); }

bool IsGeographic(CoordinateNotation notation) {
  return notation == CoordinateNotation::DecimalDegrees ||
         notation == CoordinateNotation::DegreesDecimalMinutes ||
         notation == CoordinateNotation::DegreesMinutesSeconds;
}

void CheckRefusal(std::string_view text, const TextRefused& refused) {
  FUZZ_CHECK(!refused.message.empty(), "empty message for " + Visible(text));
  FUZZ_CHECK(
      refused.message.size() <= kLongestMessage,
      "message of " + std::to_string(refused.message.size()) + " bytes for " + Visible(text));
  FUZZ_CHECK(!IsUtf8(text) || IsUtf8(refused.message),
             "message not UTF-8: " + Visible(refused.message));
}

// One geographic coordinate: finite, within `limit`, its parts as written.
void CheckCoordinate(std::string_view text, const GeographicCoordinate& c, double limit) {
  const std::string shown = Visible(text) + " gave " + FormatPattern(c.degrees, "0.000000000");
  FUZZ_CHECK(std::isfinite(c.degrees) && std::fabs(c.degrees) <= limit, shown);
  FUZZ_CHECK(IsGeographic(c.notation), shown);
  const bool parts = c.notation != CoordinateNotation::DecimalDegrees;
  FUZZ_CHECK(c.as_written.has_value() == parts, shown + " (parts as written)");
  if (!parts) return;
  const DmsAsWritten& w = *c.as_written;
  const std::optional<double> d = ReadStrict(w.degrees);
  const std::optional<double> m = ReadStrict(w.minutes);
  const bool seconds = c.notation == CoordinateNotation::DegreesMinutesSeconds;
  FUZZ_CHECK(seconds != w.seconds.empty(), shown + " (seconds as written)");
  const std::optional<double> s = seconds ? ReadStrict(w.seconds) : std::optional<double>(0);
  FUZZ_CHECK(d && m && s,
             shown + " parts " + Visible(w.degrees + "|" + w.minutes + "|" + w.seconds));
  FUZZ_CHECK(*m >= 0 && *m <= 60 && *s >= 0 && *s <= 60 && !std::signbit(*m), shown);
  FUZZ_CHECK(std::signbit(*d) == std::signbit(c.degrees), shown + " (sign of the degrees)");
  double magnitude = std::fabs(*d) + *m / 60;
  if (seconds) magnitude = magnitude + *s / 3600;
  FUZZ_CHECK(SameDouble(std::signbit(*d) ? -magnitude : magnitude, c.degrees),
             shown + " is not the sum of its parts");
}

// Degrees, minutes and seconds as written, in the writing with blanks.
std::string PartsText(const DmsAsWritten& w) {
  return w.degrees + " " + w.minutes + (w.seconds.empty() ? "" : " " + w.seconds);
}

void CheckUtm(std::string_view text, const UtmPointRead& p, CoordinateNotation notation) {
  const std::string shown = Visible(text) + " gave zone " + std::to_string(p.zone.number) + " " +
                            ExactText(p.easting) + " " + ExactText(p.northing);
  FUZZ_CHECK(p.zone.number >= 1 && p.zone.number <= 60, shown);
  FUZZ_CHECK(std::isfinite(p.easting) && p.easting >= 100000 && p.easting <= 900000, shown);
  const bool north = p.zone.hemisphere == Hemisphere::North;
  FUZZ_CHECK(std::isfinite(p.northing) && (north ? p.northing >= 0 && p.northing <= 9500000
                                                 : p.northing >= 1000000 && p.northing <= 10000000),
             shown);
  if (p.band) {
    const std::optional<LatitudeBand> band = LatitudeBandOfLetter(*p.band);
    FUZZ_CHECK(band && band->hemisphere == p.zone.hemisphere, shown + " band " + *p.band);
  }
  if (notation == CoordinateNotation::Utm) {
    FUZZ_CHECK(p.mgrs_digits == 0 && p.mgrs_square == 0, shown);
    return;
  }
  FUZZ_CHECK(p.band && p.mgrs_digits >= 1 && p.mgrs_digits <= 5 &&
                 p.mgrs_square == std::pow(10.0, 5 - p.mgrs_digits),
             shown);
  // A centre: half a square from a corner of the square's grid.
  const double half = p.mgrs_square / 2;
  FUZZ_CHECK(std::fmod(p.easting - half, p.mgrs_square) == 0 &&
                 std::fmod(p.northing - half, p.mgrs_square) == 0,
             shown + " is no centre");
}

void CheckReadBack(std::string_view text, const PointRead& read, bool mgrs_lettering) {
  if (const auto* point = std::get_if<GeographicPointRead>(&read.point)) {
    const std::string general =
        FormatGeneral(point->latitude.degrees) + ", " + FormatGeneral(point->longitude.degrees);
    const PointTextReading again = ReadPointText(general, {});
    const auto* back = std::get_if<PointRead>(&again);
    FUZZ_CHECK(back && std::holds_alternative<GeographicPointRead>(back->point),
               Visible(text) + " written as " + Visible(general) + " does not read back");
    const auto& p = std::get<GeographicPointRead>(back->point);
    FUZZ_CHECK(std::fabs(p.latitude.degrees - point->latitude.degrees) <= 1e-12 &&
                   std::fabs(p.longitude.degrees - point->longitude.degrees) <= 1e-12,
               Visible(text) + " written as " + Visible(general) + " reads otherwise");
    // The parts as written, and a coordinate without parts in every digit
    // of its double (1074 decimals reach the smallest).
    const auto written = [](const GeographicCoordinate& c) {
      return c.as_written ? PartsText(*c.as_written)
                          : FormatPattern(c.degrees, "0." + std::string(1074, '0'));
    };
    const std::string parts = written(point->latitude) + "; " + written(point->longitude);
    const PointTextReading parts_again = ReadPointText(parts, {});
    const auto* parts_back = std::get_if<PointRead>(&parts_again);
    FUZZ_CHECK(parts_back && std::holds_alternative<GeographicPointRead>(parts_back->point),
               Visible(text) + " written as " + Visible(parts) + " does not read back");
    const auto& q = std::get<GeographicPointRead>(parts_back->point);
    FUZZ_CHECK(SameDouble(q.latitude.degrees, point->latitude.degrees) &&
                   SameDouble(q.longitude.degrees, point->longitude.degrees),
               Visible(text) + " written as " + Visible(parts) + " reads otherwise");
    return;
  }
  if (const auto* point = std::get_if<UtmPointRead>(&read.point)) {
    if (read.notation == CoordinateNotation::Mgrs) {
      const std::optional<double> latitude =
          Wgs84LatitudeOfUtm(point->zone, point->easting, point->northing);
      if (!latitude) return;
      const std::optional<MgrsReference> reference =
          MgrsFromUtm(point->zone, point->easting, point->northing, *latitude);
      if (!reference) return;  // beyond 80 S or 84 N, where the program writes no MGRS
      const PointTextReading again = ReadPointText(reference->Text(), {mgrs_lettering});
      const auto* back = std::get_if<PointRead>(&again);
      FUZZ_CHECK(back && back->notation == CoordinateNotation::Mgrs,
                 Visible(text) + " written as " + reference->Text() + " does not read back");
      const auto& p = std::get<UtmPointRead>(back->point);
      FUZZ_CHECK(p.zone == point->zone && std::fabs(p.easting - point->easting) <= 0.5 &&
                     std::fabs(p.northing - point->northing) <= 0.5,
                 Visible(text) + " written as " + reference->Text() + " reads otherwise");
      return;
    }
    const std::string letter = point->band ? std::string(1, *point->band)
                               : point->zone.hemisphere == Hemisphere::North ? "north"
                                                                             : "south";
    const std::string utm = std::to_string(point->zone.number) + letter + " " +
                            ExactText(point->easting) + " " + ExactText(point->northing);
    const PointTextReading again = ReadPointText(utm, {});
    const auto* back = std::get_if<PointRead>(&again);
    const bool question = std::holds_alternative<LetterSQuestion>(again);
    FUZZ_CHECK(back || question,
               Visible(text) + " written as " + Visible(utm) + " does not read back");
    // Band S asks again; the band's answer is the point read.
    const UtmPointRead& p =
        std::get<UtmPointRead>(back ? back->point : std::get<LetterSQuestion>(again).band_s.point);
    FUZZ_CHECK(p.zone == point->zone && SameDouble(p.easting, point->easting) &&
                   SameDouble(p.northing, point->northing) && p.band == point->band,
               Visible(text) + " written as " + Visible(utm) + " reads otherwise");
  }
}

void CheckPointText(std::string_view text, bool mgrs_lettering) {
  const PointTextReading reading = ReadPointText(text, {mgrs_lettering});
  if (const auto* refused = std::get_if<TextRefused>(&reading)) {
    CheckRefusal(text, *refused);
    return;
  }
  if (const auto* question = std::get_if<LetterSQuestion>(&reading)) {
    FUZZ_CHECK(!question->question.empty() && question->question.size() <= kLongestMessage,
               Visible(text));
    const auto* south = std::get_if<UtmPointRead>(&question->southern_hemisphere.point);
    const auto* band = std::get_if<UtmPointRead>(&question->band_s.point);
    FUZZ_CHECK(south && band, Visible(text));
    CheckUtm(text, *south, question->southern_hemisphere.notation);
    CheckUtm(text, *band, question->band_s.notation);
    FUZZ_CHECK(south->zone.number == band->zone.number &&
                   south->zone.hemisphere == Hemisphere::South &&
                   band->zone.hemisphere == Hemisphere::North && !south->band &&
                   band->band == 'S' && SameDouble(south->easting, band->easting) &&
                   SameDouble(south->northing, band->northing),
               Visible(text) + " asks between other points");
    return;
  }
  const PointRead& read = std::get<PointRead>(reading);
  for (const std::string& note : read.notes)
    FUZZ_CHECK(!note.empty() && note.size() <= kLongestMessage, Visible(text));
  switch (read.point.index()) {
    case 0: {
      FUZZ_CHECK(IsGeographic(read.notation), Visible(text));
      const auto& point = std::get<GeographicPointRead>(read.point);
      CheckCoordinate(text, point.latitude, 90);
      CheckCoordinate(text, point.longitude, 180);
      break;
    }
    case 1: {
      FUZZ_CHECK(read.notation == CoordinateNotation::GridXY, Visible(text));
      const auto& point = std::get<GridPointRead>(read.point);
      FUZZ_CHECK(std::isfinite(point.x) && std::isfinite(point.y), Visible(text));
      FUZZ_CHECK(!(std::fabs(point.x) <= 90 && std::fabs(point.y) <= 180),
                 Visible(text) + " is grid though it would be geographic");
      break;
    }
    default:
      FUZZ_CHECK(
          read.notation == CoordinateNotation::Utm || read.notation == CoordinateNotation::Mgrs,
          Visible(text));
      CheckUtm(text, std::get<UtmPointRead>(read.point), read.notation);
  }
  CheckReadBack(text, read, mgrs_lettering);
}

void CheckCoordinateText(std::string_view text, CoordinateAxis axis) {
  const CoordinateTextReading reading = ReadCoordinateText(text, axis);
  if (const auto* refused = std::get_if<TextRefused>(&reading)) {
    CheckRefusal(text, *refused);
    return;
  }
  const CoordinateRead& read = std::get<CoordinateRead>(reading);
  FUZZ_CHECK(axis == CoordinateAxis::Either || read.axis == axis, Visible(text));
  CheckCoordinate(text, read.coordinate, read.axis == CoordinateAxis::Latitude ? 90 : 180);
  // Written back with the letter its axis takes, it reads the same.
  const double degrees = read.coordinate.degrees;
  std::string again = FormatGeneral(std::fabs(degrees));
  if (read.axis == CoordinateAxis::Latitude)
    again += std::signbit(degrees) ? "S" : "N";
  else if (read.axis == CoordinateAxis::Longitude)
    again += std::signbit(degrees) ? "W" : "E";
  else
    again = FormatGeneral(degrees);
  const CoordinateTextReading back = ReadCoordinateText(again, axis);
  const auto* read_back = std::get_if<CoordinateRead>(&back);
  FUZZ_CHECK(read_back && read_back->axis == read.axis &&
                 std::fabs(read_back->coordinate.degrees - degrees) <= 1e-12,
             Visible(text) + " written as " + Visible(again) + " reads otherwise");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t newline = input.find('\n');
  const std::string_view flags = input.substr(0, newline);
  const std::string_view text =
      newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  const bool mgrs_lettering = flags.find('m') != std::string_view::npos;
  const CoordinateAxis axis = flags.find('a') != std::string_view::npos ? CoordinateAxis::Latitude
                              : flags.find('o') != std::string_view::npos
                                  ? CoordinateAxis::Longitude
                                  : CoordinateAxis::Either;
  CheckPointText(text, mgrs_lettering);
  CheckCoordinateText(text, axis);
  return 0;
}
