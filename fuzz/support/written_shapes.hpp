#pragma once
// The shapes of the texts the program writes into its fields, stated plainly
// so that the fuzz targets can check a written text without reading it back
// through the program's own routines.

#include <cstddef>
#include <string_view>

namespace quorvane::fuzz {

// "-"? digits+ ( "." digits+ )?: the plain fixed form of general number text.
inline bool IsGeneralForm(std::string_view text) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  const std::string_view integer = text.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  if (integer.empty() || (point != std::string_view::npos && fraction.empty())) return false;
  for (std::string_view digits : {integer, fraction})
    for (char c : digits)
      if (c < '0' || c > '9') return false;
  return true;
}

// True when `text` is "-"?, at least `integer_digits` digits, ".", then
// exactly `decimals` digits: what a digit pattern such as "000000.00" (six
// and two) or "#.000000" (none and six) writes.
inline bool HasPatternShape(std::string_view text, std::size_t integer_digits,
                            std::size_t decimals) {
  if (!text.empty() && text.front() == '-') text.remove_prefix(1);
  const std::size_t point = text.find('.');
  if (point == std::string_view::npos || point < integer_digits) return false;
  if (text.size() - point - 1 != decimals) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (i != point && (text[i] < '0' || text[i] > '9')) return false;
  return true;
}

}  // namespace quorvane::fuzz
