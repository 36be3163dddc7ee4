#pragma once
// One geographic coordinate read from its tokens, for the coordinate-text
// reader (coordinate_text.hpp): the grammar of a latitude or a longitude
// written alone, its value and how it was written. The pair, the grid and
// the axes are the reader's.
//
//   coordinate  [ letter blank? ] [ sign ] angle [ blank? letter ]
//   angle       number                                      decimal degrees
//             | number blank number [ blank number ]        degrees and minutes [and seconds]
//             | number ":" number [ ":" number ]
//             | number mark { blank? number mark } [ blank? number ]
//
// (the tokens of coordinate_tokens.hpp). The parts are degrees, then
// minutes, then seconds, in that order and none left out; marks name their
// part, and a last part without a mark is the one after the part before it
// ("49°30.25" is 49°30.25'). Only the last part may have decimals; minutes
// and seconds are below 60, or exactly 60 written with a decimal point (a
// value rounded up, as the worksheet's own seconds "60.00"). The sign goes
// directly before the first number; a hemisphere letter may stand before or
// after the coordinate, not both, and not beside a minus sign ("-123W" is
// refused rather than guessed: a double negative, or a redundant sign?).
// Ranges (90, 180) are the reader's to check, once it knows the axis.

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/coordinate_reading.hpp"
#include "core/coordinate_tokens.hpp"

namespace quorvane::coordinate_text {

enum class HemisphereLetter { None, NorthSouth, EastWest };

struct ParsedCoordinate {
  GeographicCoordinate coordinate;  // degrees signed by the sign or the letter
  HemisphereLetter letter = HemisphereLetter::None;
  bool plain = false;          // one number and a sign at most: maybe a grid value
  bool decimal_comma = false;  // a number was written with a decimal comma
  std::string_view text;       // as written, for the messages
};

// Why a text is no coordinate. A problem that names what is wrong with a
// coordinate that is otherwise plain (its minutes, a sign beside a letter)
// is `specific`; one that only says it cannot be read is not, and the
// reader then words its own message.
struct CoordinateProblem {
  bool specific = false;
  std::string message;
};

using ParsedOrProblem = std::variant<ParsedCoordinate, CoordinateProblem>;

// Reads the tokens [begin, end) of `tokens`, read from `text`; neither end is
// a blank.
ParsedOrProblem ParseCoordinate(std::string_view text, const std::vector<Token>& tokens,
                                std::size_t begin, std::size_t end);

}  // namespace quorvane::coordinate_text
