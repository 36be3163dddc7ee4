#include "lists/cell_reading.hpp"

#include <array>
#include <cmath>

#include "core/conversion_inputs.hpp"
#include "core/geographic_to_grid.hpp"
#include "core/grid_to_geographic.hpp"
#include "core/number_text.hpp"
#include "worksheet/angle_texts.hpp"

namespace quorvane::lists {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// The marks an angle's parts may end with, in UTF-8.
constexpr std::array<std::string_view, 2> kDegreeMarks = {"\u00B0", "\u00BA"};
constexpr std::array<std::string_view, 2> kMinuteMarks = {"'", "\u2032"};
constexpr std::array<std::string_view, 3> kSecondMarks = {"\"", "\u2033", "''"};

template <std::size_t N>
bool TakeMark(std::string_view& text, const std::array<std::string_view, N>& marks) {
  for (const std::string_view mark : marks)
    if (text.substr(0, mark.size()) == mark) {
      text.remove_prefix(mark.size());
      return true;
    }
  return false;
}

// The number text at the start of `text` (a sign only where `signed_part`),
// taken off it; empty when none.
std::string_view TakeNumber(std::string_view& text, bool signed_part) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  std::size_t i = 0;
  if (signed_part && i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  const std::size_t digits_start = i;
  while (i < text.size() && ((text[i] >= '0' && text[i] <= '9') || text[i] == '.')) ++i;
  if (i == digits_start) return {};
  const std::string_view number = text.substr(0, i);
  text.remove_prefix(i);
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  return number;
}

struct DmsTexts {
  std::string degrees, minutes, seconds;
  // Each part read as the worksheet's DMS fields read it: leniently, which
  // for the number each part is gives its strict reading (0 when empty).
  double values[3] = {0, 0, 0};
};

// An angle with a degree mark: degrees, then minutes and seconds each with
// its mark. Nothing for any other text (a plain number among them).
std::optional<DmsTexts> ReadDmsAngle(std::string_view cell) {
  // Every degree mark starts with the byte 0xC2 in UTF-8: a cell without
  // it (a plain number) is no angle, which most cells of a list are not.
  if (cell.find('\xC2') == std::string_view::npos) return std::nullopt;
  std::string_view rest = Trimmed(cell);
  DmsTexts texts;
  const std::string_view degrees = TakeNumber(rest, true);
  if (degrees.empty() || !TakeMark(rest, kDegreeMarks)) return std::nullopt;
  texts.degrees = std::string(degrees);
  std::string_view number = TakeNumber(rest, false);
  if (!number.empty() && TakeMark(rest, kMinuteMarks)) {
    texts.minutes = std::string(number);
    number = TakeNumber(rest, false);
  }
  if (!number.empty()) {
    if (!TakeMark(rest, kSecondMarks)) return std::nullopt;
    texts.seconds = std::string(number);
  }
  if (!Trimmed(rest).empty()) return std::nullopt;
  // Every part must be a number as the worksheet's fields read them.
  const std::string* parts[3] = {&texts.degrees, &texts.minutes, &texts.seconds};
  for (int i = 0; i < 3; ++i) {
    if (parts[i]->empty()) continue;
    const std::optional<double> value = ReadStrict(*parts[i]);
    if (!value) return std::nullopt;
    texts.values[i] = *value;
  }
  return texts;
}

// The decimal degrees of the parts, as DmsTextsToDecimal gives them for
// the same texts; nothing when they are too large to compute with.
std::optional<double> DmsValue(const DmsTexts& dms) {
  const double value = worksheet::DmsToDecimal(dms.values[0], dms.values[1], dms.values[2]);
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

// The text a decimal-degree field would hold for the cell: the cell itself
// for a number (or anything that is no angle, which the strict reading then
// refuses with the worksheet's message), or for an angle the general number
// text Enter in a DMS field writes.
Outcome<std::string> DecimalDegreesText(Coordinate coordinate, std::string_view cell) {
  if (Trimmed(cell).empty())
    return Refusal{"The " + std::string(CoordinateName(coordinate)) + " is empty.", coordinate};
  const std::optional<DmsTexts> dms = ReadDmsAngle(cell);
  if (!dms) return std::string(cell);
  const std::optional<double> value = DmsValue(*dms);
  if (!value)
    return Refusal{"The " + std::string(CoordinateName(coordinate)) + " " +
                       QuotedTooLarge(Trimmed(cell)) + " is too large to compute with.",
                   coordinate};
  // The worksheet refuses such a latitude in its DMS fields, quoting them.
  if (coordinate == Coordinate::Latitude)
    if (std::optional<Refusal> beyond = LatitudeBeyondPoles(*value, Trimmed(cell)))
      return *beyond;
  std::string text;
  AppendGeneral(text, *value);
  return text;
}

Outcome<std::string> GridText(Coordinate coordinate, std::string_view cell) {
  if (Trimmed(cell).empty())
    return Refusal{"The " + std::string(CoordinateName(coordinate)) + " is empty.", coordinate};
  return std::string(cell);
}

struct PairParts {
  std::string_view first, second;
};

// The two parts of a cell that holds a pair: split at its one comma,
// semicolon or tab, else at the blanks between its two words.
std::optional<PairParts> SplitPair(std::string_view cell) {
  const std::string_view text = Trimmed(cell);
  for (const char separator : {',', ';', '\t'}) {
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos) continue;
    if (text.find(separator, at + 1) != std::string_view::npos) return std::nullopt;
    return PairParts{Trimmed(text.substr(0, at)), Trimmed(text.substr(at + 1))};
  }
  std::size_t at = 0;
  while (at < text.size() && !IsBlank(text[at])) ++at;
  if (at == text.size()) return std::nullopt;
  const std::string_view second = Trimmed(text.substr(at));
  for (const char c : second)
    if (IsBlank(c)) return std::nullopt;
  return PairParts{text.substr(0, at), second};
}

Refusal NoPair(std::string_view cell, std::string_view what) {
  return Refusal{"The cell \"" + std::string(Trimmed(cell)) + "\" does not hold " +
                     std::string(what) + ".",
                 std::monostate{}};
}

}  // namespace

Outcome<GeographicReading> ReadGeographicCells(std::string_view latitude_cell,
                                               std::string_view longitude_cell) {
  Outcome<std::string> latitude = DecimalDegreesText(Coordinate::Latitude, latitude_cell);
  if (!latitude) return latitude.refusal();
  Outcome<std::string> longitude = DecimalDegreesText(Coordinate::Longitude, longitude_cell);
  if (!longitude) return longitude.refusal();
  // The texts are then read as the worksheet reads its decimal-degree fields.
  const Outcome<LatitudeLongitudeInput> point = ReadGeographicTexts(*latitude, *longitude);
  if (!point) return point.refusal();
  return GeographicReading{point->latitude, point->longitude, *latitude, *longitude};
}

Outcome<GeographicReading> ReadGeographicPair(std::string_view cell) {
  const std::optional<PairParts> parts = SplitPair(cell);
  if (!parts) return NoPair(cell, "a latitude and a longitude");
  return ReadGeographicCells(parts->first, parts->second);
}

Outcome<GridReading> ReadGridCells(std::string_view x_cell, std::string_view y_cell) {
  Outcome<std::string> x = GridText(Coordinate::X, x_cell);
  if (!x) return x.refusal();
  Outcome<std::string> y = GridText(Coordinate::Y, y_cell);
  if (!y) return y.refusal();
  const Outcome<GridInput> grid = ReadGridTexts(*x, *y);
  if (!grid) return grid.refusal();
  return GridReading{grid->x, grid->y, *x, *y, std::nullopt};
}

Outcome<GridReading> ReadGridPair(std::string_view cell) {
  const std::optional<PairParts> parts = SplitPair(cell);
  if (!parts) return NoPair(cell, "an X and a Y");
  return ReadGridCells(parts->first, parts->second);
}

std::optional<double> CoordinateValue(std::string_view cell) {
  if (const std::optional<double> number = ReadStrict(cell)) return number;
  const std::optional<DmsTexts> dms = ReadDmsAngle(cell);
  if (!dms) return std::nullopt;
  return DmsValue(*dms);
}

bool LooksLikeCoordinate(std::string_view cell) { return CoordinateValue(cell).has_value(); }

}  // namespace quorvane::lists
