#include "core/quoted_text.hpp"

#include <vector>

namespace quorvane {
namespace {

constexpr std::size_t kLongestWhole = 60;  // characters quoted whole
constexpr std::size_t kEndShown = 28;      // characters shown at each end
constexpr std::string_view kEllipsis = "\u2026";

std::string InQuotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// How many bytes the UTF-8 sequence led by `lead` has, or 1 for a byte that
// leads none (a continuation byte, or one that UTF-8 never uses).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 1;
}

// Where each character of `text` begins: a whole UTF-8 sequence is one
// character; any byte that does not belong to one is a character of its own.
std::vector<std::size_t> CharacterStarts(std::string_view text) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < text.size();) {
    starts.push_back(i);
    const std::size_t length = SequenceLength(static_cast<unsigned char>(text[i]));
    std::size_t end = i + 1;
    while (end < i + length && end < text.size() &&
           IsContinuationByte(static_cast<unsigned char>(text[end])))
      ++end;
    i = end - i == length ? end : i + 1;
  }
  return starts;
}

}  // namespace

std::string QuotedText(std::string_view text) {
  const std::vector<std::size_t> starts = CharacterStarts(text);
  if (starts.size() <= kLongestWhole) return InQuotes(text);
  const std::string_view head = text.substr(0, starts[kEndShown]);
  const std::string_view tail = text.substr(starts[starts.size() - kEndShown]);
  return InQuotes(std::string(head) + std::string(kEllipsis) + std::string(tail)) + " (" +
         CountWithThousands(starts.size()) + " characters)";
}

std::string QuotedTooLarge(std::string_view text) {
  constexpr std::size_t kShown = 12;
  if (text.size() <= kShown) return InQuotes(text);
  return InQuotes(std::string(text.substr(0, kShown)) + std::string(kEllipsis));
}

std::string CountWithThousands(std::size_t count) {
  std::string digits = std::to_string(count);
  for (std::size_t i = digits.size(); i > 3; i -= 3) digits.insert(i - 3, ",");
  return digits;
}

}  // namespace quorvane
