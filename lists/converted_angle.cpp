#include "lists/converted_angle.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "core/number_text.hpp"

namespace quorvane::lists {
namespace {

const DigitPattern kSixDecimals = DigitPattern::Of("#.000000");
const DigitPattern kSeconds = DigitPattern::Of("00.00");

// The general number text of a value read from a "#.000000" text: that text
// without its trailing zeros, with a "0" before a bare point. A value of at
// most 15 significant digits reads back from its own digits, so general
// number text writes exactly them.
void GeneralFromSixDecimals(std::string& text) {
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  const bool negative = !text.empty() && text[0] == '-';
  const std::size_t first = negative ? 1 : 0;
  if (text.size() == first)
    text += '0';
  else if (text[first] == '.')
    text.insert(first, 1, '0');
}

// A whole number of at most 15 digits (the degrees, the minutes) as a
// digit pattern without decimals writes it: its digits, at least `digits`
// of them, after a "-" when it is negative (a negative zero included).
void AppendWhole(std::string& out, double whole, std::size_t digits) {
  if (!(std::fabs(whole) < 1e15)) {
    AppendPattern(out, whole, DigitPattern{0, digits});
    return;
  }
  char text[24];
  const char* end =
      std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(std::fabs(whole))).ptr;
  const auto length = static_cast<std::size_t>(end - text);
  if (std::signbit(whole)) out += '-';
  if (length < digits) out.append(digits - length, '0');
  out.append(text, length);
}

}  // namespace

void SplitConvertedAngle(double degrees, ConvertedAngle& angle) {
  // The field's text, and the value the split reads from it.
  angle.decimal.clear();
  AppendPattern(angle.decimal, degrees, kSixDecimals);
  double v = 0;
  const char* begin = angle.decimal.data();
  // from_chars takes no "+" and wants a digit before the point only as
  // strtod does: ".5" and "-.5" read.
  std::from_chars(begin, begin + angle.decimal.size(), v, std::chars_format::fixed);
  // DecimalToDmsFields step by step, on the numbers its texts hold.
  const double s = std::signbit(v) ? -1.0 : 1.0;
  const double a = std::fabs(v);
  const double whole = std::trunc(a);
  const double f = a - whole;
  const double m = std::trunc(60 * f);
  const double r = 60 * f - m;
  angle.minutes.clear();
  AppendWhole(angle.minutes, m, 2);
  angle.seconds.clear();
  AppendPattern(angle.seconds, 60 * r, kSeconds);
  angle.degrees = whole * s;
  GeneralFromSixDecimals(angle.decimal);
}

void AppendRecordAngle(std::string& out, const ConvertedAngle& angle, bool longitude) {
  AppendWhole(out, angle.degrees, longitude ? 3 : 2);
  out += "\u00B0";
  out += angle.minutes;
  out += '\'';
  out += angle.seconds;
  out += '"';
}

}  // namespace quorvane::lists
