#pragma once
// The exact decimal expansion of a double and its rounding, for checking the
// program's formatter against an independent route: glibc's printf writes
// the exact binary value in full when asked for enough decimals (every
// double's expansion ends within 1074 decimals), and the rounding here works
// on those digits by hand.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace quorvane::fuzz {

// A non-negative decimal number: integer digits (no leading zeros; "0" for
// none) and fraction digits.
struct Decimal {
  std::string integer = "0";
  std::string fraction;
};

inline constexpr int kExactDecimals = 1100;

// |value| written out exactly, with kExactDecimals fraction digits.
inline Decimal ExactMagnitude(double value) {
  std::vector<char> buffer(400 + kExactDecimals);
  std::snprintf(buffer.data(), buffer.size(), "%.*f", kExactDecimals, std::fabs(value));
  const std::string text(buffer.data());
  const std::size_t point = text.find('.');
  return Decimal{text.substr(0, point), text.substr(point + 1)};
}

// Adds one to a string of decimal digits, carrying to the left.
inline void IncrementDigits(std::string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != '9') {
      ++*it;
      return;
    }
    *it = '0';
  }
  digits.insert(digits.begin(), '1');
}

// `exact` rounded to `places` decimals, an exact half going away from zero:
// only the first dropped digit decides (5 to 9 round up), since for a tie it
// is a 5 followed by zeros. `places` must not exceed kExactDecimals - 1.
inline Decimal RoundHalfAway(const Decimal& exact, int places) {
  std::string digits = exact.integer + exact.fraction.substr(0, places);
  const char first_dropped = exact.fraction[places];
  if (first_dropped >= '5') IncrementDigits(digits);
  const std::size_t integer_length = digits.size() - static_cast<std::size_t>(places);
  Decimal rounded{digits.substr(0, integer_length), digits.substr(integer_length)};
  const std::size_t first_nonzero = rounded.integer.find_first_not_of('0');
  rounded.integer =
      first_nonzero == std::string::npos ? "0" : rounded.integer.substr(first_nonzero);
  return rounded;
}

// A positive decimal number as significant digits and the decimal exponent
// of the first of them: value = 0.d1d2d3... * 10^(exponent + 1).
struct Significand {
  std::string digits;
  int exponent = 0;
};

// The significant digits of a non-zero exact expansion.
inline Significand SignificantDigitsOf(const Decimal& exact) {
  const std::string all = exact.integer + exact.fraction;
  const std::size_t first = all.find_first_not_of('0');
  Significand s;
  s.digits = all.substr(first);
  s.exponent = static_cast<int>(exact.integer.size()) - 1 - static_cast<int>(first);
  const std::size_t last = s.digits.find_last_not_of('0');
  s.digits.erase(last + 1);
  return s;
}

// `s` rounded to `count` significant digits, an exact half going away from
// zero; trailing zeros removed.
inline Significand RoundSignificant(Significand s, std::size_t count) {
  if (s.digits.size() > count) {
    const char first_dropped = s.digits[count];
    s.digits.erase(count);
    if (first_dropped >= '5') {
      IncrementDigits(s.digits);
      if (s.digits.size() > count) {
        s.digits.erase(count);
        ++s.exponent;
      }
    }
  }
  const std::size_t last = s.digits.find_last_not_of('0');
  s.digits.erase(last + 1);
  return s;
}

// `s` cut (not rounded) to `count` significant digits; trailing zeros removed.
inline Significand TruncateSignificant(Significand s, std::size_t count) {
  if (s.digits.size() > count) s.digits.erase(count);
  const std::size_t last = s.digits.find_last_not_of('0');
  s.digits.erase(last + 1);
  return s;
}

// Plain fixed notation of `s`, without exponent and without trailing zeros
// after the point: "0.00123", "120", "1.5".
inline std::string FixedText(const Significand& s) {
  if (s.exponent < 0)
    return "0." + std::string(static_cast<std::size_t>(-s.exponent - 1), '0') + s.digits;
  const auto integer_length = static_cast<std::size_t>(s.exponent) + 1;
  if (s.digits.size() <= integer_length)
    return s.digits + std::string(integer_length - s.digits.size(), '0');
  return s.digits.substr(0, integer_length) + "." + s.digits.substr(integer_length);
}

}  // namespace quorvane::fuzz
