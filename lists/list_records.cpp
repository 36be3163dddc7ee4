#include "lists/list_records.hpp"

#include <cstring>

namespace quorvane::lists {
namespace {

bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool IsSeparator(char c, Separator separator) {
  switch (separator) {
    case Separator::Comma: return c == ',';
    case Separator::Semicolon: return c == ';';
    case Separator::Tab: return c == '\t';
    case Separator::Blanks: return IsBlank(c);
  }
  return false;
}

// The length of the line end at `i` (1 or 2 for CR LF), 0 when none.
std::size_t LineEndLength(std::string_view text, std::size_t i) {
  if (i >= text.size()) return 0;
  if (text[i] == '\n') return 1;
  if (text[i] == '\r') return i + 1 < text.size() && text[i + 1] == '\n' ? 2 : 1;
  return 0;
}

}  // namespace

std::string_view SeparatorName(Separator separator) {
  switch (separator) {
    case Separator::Comma: return "Comma";
    case Separator::Semicolon: return "Semicolon";
    case Separator::Tab: return "Tab";
    case Separator::Blanks: return "Blanks";
  }
  return "";
}

char SeparatorChar(Separator separator) {
  switch (separator) {
    case Separator::Comma: return ',';
    case Separator::Semicolon: return ';';
    case Separator::Tab: return '\t';
    case Separator::Blanks: return ' ';
  }
  return ',';
}

RecordReader::RecordReader(std::string_view text, Separator separator)
    : text_(text), separator_(separator) {}

bool RecordReader::Next(Record& record) {
  record.fields.clear();
  record.clean = true;
  record.line_end = {};
  if (position_ >= text_.size()) return false;
  const std::size_t start = position_;
  std::size_t i = start;
  const bool blanks = separator_ == Separator::Blanks;
  // The values of quoted fields go here; room for the whole rest of the
  // text is kept first, so that the views into it stay valid.
  unquoted_.clear();
  bool reserved = false;

  if (blanks)
    while (i < text_.size() && IsBlank(text_[i])) ++i;
  // One field per turn; the loop ends at the record's line end.
  while (true) {
    if (i < text_.size() && text_[i] == '"') {
      if (!reserved) {
        unquoted_.reserve(text_.size() - start);
        reserved = true;
      }
      const std::size_t value_start = unquoted_.size();
      ++i;
      bool closed = false;
      while (i < text_.size()) {
        const char* quote =
            static_cast<const char*>(std::memchr(text_.data() + i, '"', text_.size() - i));
        const std::size_t end = quote ? static_cast<std::size_t>(quote - text_.data()) : text_.size();
        unquoted_.append(text_.substr(i, end - i));
        i = end;
        if (!quote) break;
        if (i + 1 < text_.size() && text_[i + 1] == '"') {
          unquoted_ += '"';
          i += 2;
          continue;
        }
        ++i;
        closed = true;
        break;
      }
      if (!closed) record.clean = false;
      // Text after the closing quote belongs to the field, as it stands.
      while (i < text_.size() && !IsLineEnd(text_[i]) && !IsSeparator(text_[i], separator_)) {
        unquoted_ += text_[i++];
        record.clean = false;
      }
      record.fields.emplace_back(unquoted_.data() + value_start, unquoted_.size() - value_start);
    } else {
      const std::size_t value_start = i;
      // The common field: one pass to the first character that ends it or
      // marks a quote, with the separator a plain character (a blank or a
      // tab for blank-separated columns).
      const char separator = SeparatorChar(separator_);
      const char second = blanks ? '\t' : separator;
      const char* p = text_.data() + i;
      const char* end = text_.data() + text_.size();
      while (p < end) {
        const char c = *p;
        if (c == separator || c == second || c == '\n' || c == '\r') break;
        if (c == '"') record.clean = false;
        ++p;
      }
      i = static_cast<std::size_t>(p - text_.data());
      record.fields.push_back(text_.substr(value_start, i - value_start));
    }
    if (i >= text_.size() || IsLineEnd(text_[i])) break;
    // A separator: in blank-separated columns a run of blanks is one, and
    // blanks before the line end separate nothing.
    ++i;
    if (blanks) {
      while (i < text_.size() && IsBlank(text_[i])) ++i;
      if (i >= text_.size() || IsLineEnd(text_[i])) break;
    }
  }
  record.raw = text_.substr(start, i - start);
  const std::size_t end_length = LineEndLength(text_, i);
  record.line_end = text_.substr(i, end_length);
  position_ = i + end_length;
  // A blank line holds no field in blank-separated columns, and one empty
  // field otherwise.
  if (blanks && record.fields.size() == 1 && record.fields[0].empty() &&
      record.raw.find('"') == std::string_view::npos)
    record.fields.clear();
  return true;
}

std::size_t WholeRecordsLength(std::string_view bytes, Separator separator, bool at_end) {
  if (at_end) return bytes.size();
  // Without a quote the last line end closes the last whole record.
  if (std::memchr(bytes.data(), '"', bytes.size()) == nullptr) {
    std::size_t i = bytes.size();
    while (i > 0 && !IsLineEnd(bytes[i - 1])) --i;
    if (i == 0) return 0;
    if (i == bytes.size() && bytes[i - 1] == '\r') {
      // The LF of a CR LF may follow in the next bytes.
      --i;
      while (i > 0 && !IsLineEnd(bytes[i - 1])) --i;
      if (i > 0 && bytes[i - 1] == '\r' && i < bytes.size() && bytes[i] == '\n') ++i;
    }
    return i;
  }
  // With quotes, the fields are followed as the reader follows them.
  enum class State { FieldStart, Unquoted, Quoted, AfterQuote };
  State state = State::FieldStart;
  const bool blanks = separator == Separator::Blanks;
  std::size_t whole = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    switch (state) {
      case State::Quoted:
        if (c == '"') state = State::AfterQuote;
        continue;
      case State::AfterQuote:
        if (c == '"') {
          state = State::Quoted;
          continue;
        }
        break;
      case State::FieldStart:
        if (c == '"') {
          state = State::Quoted;
          continue;
        }
        break;
      case State::Unquoted: break;
    }
    if (IsLineEnd(c)) {
      if (c == '\r') {
        if (i + 1 == bytes.size()) break;  // an LF may follow
        if (bytes[i + 1] == '\n') ++i;
      }
      whole = i + 1;
      state = State::FieldStart;
    } else if (IsSeparator(c, separator)) {
      state = State::FieldStart;
    } else if (!(blanks && state == State::FieldStart && IsBlank(c))) {
      state = State::Unquoted;
    }
  }
  return whole;
}

void AppendCsvField(std::string& out, std::string_view value, char separator) {
  bool quote = false;
  for (const char c : value)
    if (c == separator || c == '"' || c == '\r' || c == '\n') {
      quote = true;
      break;
    }
  if (!quote) {
    out += value;
    return;
  }
  out += '"';
  for (std::size_t quote; (quote = value.find('"')) != std::string_view::npos;) {
    out.append(value.substr(0, quote + 1));
    out += '"';
    value.remove_prefix(quote + 1);
  }
  out += value;
  out += '"';
}

}  // namespace quorvane::lists
