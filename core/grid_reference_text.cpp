#include "core/grid_reference_text.hpp"

#include <string>

#include "core/coordinate_text_messages.hpp"
#include "core/coordinate_tokens.hpp"
#include "core/mgrs.hpp"
#include "core/number_text.hpp"

namespace quorvane::coordinate_text {
namespace {

constexpr double kBandTolerance = 0.1;  // degrees of latitude beyond a band's edges
// UTM text is read within the eastings and northings the MGRS letters reach
// (mgrs.hpp): beyond them lie points far outside any zone, and a pair such
// as "49N 123 6" is no UTM text.
constexpr double kLowestEasting = 100000;
constexpr double kHighestEasting = 900000;
constexpr double kHighestNorthNorthing = 9500000;
constexpr double kLowestSouthNorthing = 1000000;
constexpr std::string_view kPolarBands = "ABYZ";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Steps through a text: runs of digits, of letters, of blanks.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) {}
  bool AtEnd() const { return at_ == text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  // Skips blanks; how many characters of blanks were skipped.
  std::size_t Blanks() {
    std::size_t count = 0;
    std::size_t length = 0;
    while (!AtEnd() && BlankAt(text_, at_, length)) {
      at_ += length;
      ++count;
    }
    return count;
  }
  std::string_view Run(bool (*in_run)(char)) {
    const std::size_t begin = at_;
    while (!AtEnd() && in_run(text_[at_])) ++at_;
    return text_.substr(begin, at_ - begin);
  }
  bool Take(char c) {
    if (Peek() != c) return false;
    ++at_;
    return true;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

bool IsNumberCharacter(char c) { return IsDigit(c) || c == '.' || c == '+' || c == '-'; }

std::string UpperText(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = Upper(c);
  return upper;
}

bool WithinBand(const std::optional<double>& latitude, const LatitudeBand& band) {
  if (!latitude) return false;
  // The outermost bands reach on to the ends of the northings read.
  const double south = band.letter == 'C' ? -90 : band.south - kBandTolerance;
  const double north = band.letter == 'X' ? 90 : band.north + kBandTolerance;
  return *latitude >= south && *latitude <= north;
}

bool NorthingFits(double northing, Hemisphere hemisphere) {
  return hemisphere == Hemisphere::North
             ? northing >= 0 && northing <= kHighestNorthNorthing
             : northing >= kLowestSouthNorthing && northing <= kUtmSouthFalseNorthing;
}

PointRead UtmRead(UtmZone zone, double easting, double northing, std::optional<char> band) {
  UtmPointRead point;
  point.zone = zone;
  point.easting = easting;
  point.northing = northing;
  point.band = band;
  return PointRead{CoordinateNotation::Utm, point, {}};
}

// The parts of UTM text as written.
struct UtmParts {
  std::string_view zone;
  std::string_view letter;  // one letter, or the word north or south
  std::string_view easting;
  std::string_view northing;
};

std::optional<UtmParts> UtmShape(std::string_view text) {
  Scanner scan(text);
  UtmParts parts;
  parts.zone = scan.Run(IsDigit);
  if (parts.zone.empty() || parts.zone.size() > 3) return std::nullopt;
  scan.Blanks();
  parts.letter = scan.Run(IsLetter);
  const std::string word = UpperText(parts.letter);
  if (word.size() != 1 && word != "NORTH" && word != "SOUTH") return std::nullopt;
  if (scan.Blanks() == 0) return std::nullopt;
  parts.easting = scan.Run(IsNumberCharacter);
  const bool blanks = scan.Blanks() > 0;
  if (scan.Take(',') || scan.Take(';') || scan.Take('/'))
    scan.Blanks();
  else if (!blanks)
    return std::nullopt;
  parts.northing = scan.Run(IsNumberCharacter);
  if (!scan.AtEnd() || parts.easting.empty() || parts.northing.empty()) return std::nullopt;
  // Both must be numbers as the strict reading has them (or be too large).
  for (std::string_view number : {parts.easting, parts.northing})
    if (!ReadStrict(number) && !IsBeyondRange(number)) return std::nullopt;
  return parts;
}

// The parts of an MGRS reference as written, blanks left out.
struct MgrsParts {
  std::string zone;
  std::string band;
  std::string square;
  std::string easting;
  std::string northing;
};

std::optional<MgrsParts> MgrsShape(std::string_view text) {
  Scanner scan(text);
  MgrsParts parts;
  // A reference of the polar grids has no zone ("ZAH1234"): it is taken
  // here to be refused by its band.
  parts.zone = std::string(scan.Run(IsDigit));
  if (parts.zone.size() > 3) return std::nullopt;
  scan.Blanks();
  const std::string_view band = scan.Run(IsLetter);
  std::string letters = UpperText(band);
  if (parts.zone.empty() && (letters.empty() || kPolarBands.find(letters[0]) == std::string::npos))
    return std::nullopt;
  if (letters.size() == 1) {
    scan.Blanks();
    letters += UpperText(scan.Run(IsLetter));
  }
  if (letters.size() != 3) return std::nullopt;
  parts.band = letters.substr(0, 1);
  parts.square = letters.substr(1);
  scan.Blanks();
  const std::string_view first = scan.Run(IsDigit);
  const bool blanks = scan.Blanks() > 0;
  const std::string_view second = scan.Run(IsDigit);
  if (!scan.AtEnd()) return std::nullopt;
  if (parts.zone.empty() && first.empty()) return std::nullopt;  // "abc" is no reference
  if (!second.empty()) {
    if (!blanks) return std::nullopt;
    parts.easting = first;
    parts.northing = second;
  } else if (first.size() % 2 == 0) {
    parts.easting = first.substr(0, first.size() / 2);
    parts.northing = first.substr(first.size() / 2);
  } else {
    parts.easting = first;  // an odd count: refused as such below
  }
  return parts;
}

}  // namespace

std::optional<PointTextReading> ReadMgrsText(std::string_view text, bool mgrs_lettering) {
  const std::optional<MgrsParts> parts = MgrsShape(text);
  if (!parts) return std::nullopt;
  if (!mgrs_lettering) return TextRefused{MgrsLetteringMessage(text)};
  if (parts->zone.empty()) return TextRefused{MgrsBandMessage(parts->band, text)};
  const MgrsReading reading =
      UtmFromMgrs({parts->zone + parts->band, parts->square, parts->easting, parts->northing});
  if (!reading.position) {
    switch (reading.problem) {
      case MgrsProblem::kZone:
        return TextRefused{ZoneMessage("MGRS reference", parts->zone, text)};
      case MgrsProblem::kBand:
        return TextRefused{MgrsBandMessage(parts->band, text)};
      case MgrsProblem::kColumn:
        return TextRefused{MgrsColumnMessage(parts->square, text, std::stoi(parts->zone))};
      case MgrsProblem::kRow:
        return TextRefused{MgrsRowMessage(parts->square, text)};
      case MgrsProblem::kSquareOutsideBand:
        return TextRefused{MgrsSquareOutsideBandMessage(parts->square, text,
                                                        *LatitudeBandOfLetter(parts->band[0]))};
      case MgrsProblem::kDigits:
        return TextRefused{MgrsDigitsMessage(text)};
    }
  }
  const MgrsPosition& position = *reading.position;
  PointRead read =
      UtmRead(position.zone, position.easting, position.northing, position.band.letter);
  read.notation = CoordinateNotation::Mgrs;
  UtmPointRead& point = std::get<UtmPointRead>(read.point);
  point.mgrs_digits = position.digits;
  point.mgrs_square = position.square_size;
  return read;
}

std::optional<PointTextReading> ReadUtmText(std::string_view text) {
  const std::optional<UtmParts> parts = UtmShape(text);
  if (!parts) return std::nullopt;
  const int zone = std::stoi(std::string(parts->zone));
  if (zone < kFirstUtmZone || zone > kLastUtmZone)
    return TextRefused{ZoneMessage("UTM text", parts->zone, text)};
  if (IsBeyondRange(parts->easting))
    return TextRefused{UtmTooLargeMessage("easting", parts->easting, text)};
  if (IsBeyondRange(parts->northing))
    return TextRefused{UtmTooLargeMessage("northing", parts->northing, text)};
  const double easting = *ReadStrict(parts->easting);
  const double northing = *ReadStrict(parts->northing);

  const std::string letter = UpperText(parts->letter);
  std::optional<LatitudeBand> band;
  Hemisphere hemisphere = Hemisphere::North;
  if (letter == "NORTH" || letter == "N") {
    hemisphere = Hemisphere::North;  // N is north as hemisphere and as band alike
  } else if (letter == "SOUTH") {
    hemisphere = Hemisphere::South;
  } else if (letter != "S") {
    band = LatitudeBandOfLetter(letter[0]);
    if (!band) return TextRefused{UtmLetterMessage(parts->letter, text)};
    hemisphere = band->hemisphere;
  }
  if (!(easting >= kLowestEasting && easting <= kHighestEasting))
    return TextRefused{UtmEastingMessage(parts->easting, text)};

  if (letter == "S") {
    // The southern hemisphere, or band S north of the equator: the same
    // northing, 10000 km apart.
    const LatitudeBand band_s = *LatitudeBandOfLetter('S');
    const bool south = NorthingFits(northing, Hemisphere::South);
    const bool in_band_s =
        NorthingFits(northing, Hemisphere::North) &&
        WithinBand(Wgs84LatitudeOfUtm({zone, Hemisphere::North}, easting, northing), band_s);
    const PointRead southern = UtmRead({zone, Hemisphere::South}, easting, northing, std::nullopt);
    const PointRead northern = UtmRead({zone, Hemisphere::North}, easting, northing, 'S');
    if (south && in_band_s) return LetterSQuestion{LetterSQuestionText(text), southern, northern};
    if (in_band_s) return northern;
    if (!south) return TextRefused{NeitherSouthNorBandSMessage(parts->northing, text)};
    PointRead read = southern;
    read.notes.push_back(SouthernHemisphereNote());
    return read;
  }

  if (!NorthingFits(northing, hemisphere))
    return TextRefused{UtmNorthingMessage(parts->northing, text, hemisphere == Hemisphere::North)};
  if (band) {
    const std::optional<double> latitude =
        Wgs84LatitudeOfUtm({zone, hemisphere}, easting, northing);
    if (!WithinBand(latitude, *band))
      return TextRefused{
          OutsideBandMessage(parts->northing, text, *band, latitude ? &*latitude : nullptr)};
  }
  return UtmRead({zone, hemisphere}, easting, northing,
                 band ? std::optional<char>(band->letter) : std::nullopt);
}

}  // namespace quorvane::coordinate_text
