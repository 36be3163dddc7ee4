#include "core/reading_note.hpp"

#include <cmath>

#include "core/number_text.hpp"

namespace quorvane {

std::optional<std::string> LenientReadingNote(std::string_view text, StrictElsewhere elsewhere) {
  if (text.empty() || ReadStrict(text)) return std::nullopt;
  const double value = ReadLenient(text);
  if (!std::isfinite(value)) return "Too large to compute with.";
  std::string note = "Read as " + FormatGeneral(value);
  const std::size_t taken = LenientReadingLength(text);
  // A comma right after the digits is most often a decimal comma, the one
  // misreading that changes a value without looking wrong.
  if (taken > 0 && taken < text.size() && text[taken] == ',')
    note += ": the decimal point is \".\".";
  else
    note += '.';
  if (elsewhere == StrictElsewhere::XyToGeo) note += " XY to Geo refuses it.";
  return note;
}

}  // namespace quorvane
