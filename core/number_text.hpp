#pragma once
// Numbers as text: the two readings of a field and the two ways of writing a
// number back. Every conversion between a number and a text in the program
// goes through here, and none of it depends on the C or C++ locale: "." is
// the decimal point whatever the user's locale says.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// The grammar of a number text (the strict reading's whole text, and the
// lenient reading's longest leading part):
//
//   blanks* [ "+" | "-" ] ( digit+ [ "." digit* ] | "." digit+ ) blanks*
//
// where blanks are spaces and tabs. There is no exponent, no thousands
// separator, no "nan" or "inf" and no hexadecimal form.

// The strict reading: the value of `text` when the whole text (apart from
// surrounding blanks) follows the grammar above and the value is finite,
// otherwise nothing. "1,5", "1.5abc", "-", "." and "" all fail; so does a
// literal too large for a double.
std::optional<double> ReadStrict(std::string_view text);

// The lenient reading: the value of the longest leading part of `text` (after
// leading blanks) that follows the grammar, or 0 when there is none. "45abc"
// is 45, "1,5" is 1, "-x" and "" are 0. A literal too large for a double reads
// as an infinity of its sign; callers that compute with it check finiteness.
double ReadLenient(std::string_view text);

// True when the whole of `text` (apart from surrounding blanks) follows the
// grammar but its value lies beyond a double's range: the one way the strict
// reading fails for a text that is written as a number ("1" and 400 zeros).
bool IsBeyondRange(std::string_view text);

// How many characters of `text` the lenient reading takes: its leading
// blanks and the longest number literal after them, or 0 when there is none
// (and the reading is 0).
std::size_t LenientReadingLength(std::string_view text);

// Writes `value` with a digit pattern such as "000000.00", "#.000000" or "00":
// the value is rounded to as many decimals as the pattern has after its ".",
// and the integer part shows at least as many digits as the pattern has "0"
// placeholders before the "." (filled with leading zeros); with none ("#"),
// an integer part of zero shows no digit (".500000"). A negative value, or a
// negative zero, is written with a leading "-", also when it rounds to zero.
//
// Rounding is to the nearest decimal of the exact binary value; an exact tie
// (0.125 to two decimals, 2.5 to none) rounds away from zero ("0.13", "3").
//
// `value` must be finite; the pattern holds only "0", "#" and at most one ".".
std::string FormatPattern(double value, std::string_view pattern);

// A digit pattern read once, for writing many values with it.
struct DigitPattern {
  int decimals = 0;                        // the digits after the pattern's "."
  std::size_t minimum_integer_digits = 0;  // its "0" placeholders before the "."
  static DigitPattern Of(std::string_view pattern);
};

// Appends FormatPattern(value, pattern) to `out`, the same text to the last
// digit, without its allocations: for a caller that writes numbers by the
// million (the list converter). `value` must be finite.
void AppendPattern(std::string& out, double value, const DigitPattern& pattern);

// General number text: `value` rounded to 15 significant digits (exact ties
// away from zero, as above) and written in its shortest fixed form: no
// exponent, no leading blank, no trailing zeros after the point, no point
// when nothing follows it, and "." as decimal point. A magnitude below 1 has
// a leading "0" ("0.5"); a negative zero is "-0". `value` must be finite.
// The one exception to the rounding: a value that would round up past the
// largest double (1.797693134862315e308 and above) is cut to
// 179769313486231 followed by zeros, so that the text still reads back.
std::string FormatGeneral(double value);

// Appends FormatGeneral(value) to `out`, the same text to the last digit;
// without its allocations for the magnitudes of coordinates (1e-5 up to
// 1e15), as FormatGeneral itself beyond them. `value` must be finite.
void AppendGeneral(std::string& out, double value);

}  // namespace quorvane
