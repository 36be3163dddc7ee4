#pragma once
// What a field read with the lenient reading tells its user while its text
// is not a whole number: the value it is read as, and why the rest of it is
// not, so that "0,9996" as the scale factor is not silently 0. The windows
// show the note beside the field (a tinted frame with the note as its tool
// tip and, for screen readers, its description); the conversions do not
// change.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

// Where else a field's text is read: some settings the grid-to-geographic
// conversion reads with the strict reading, and there it refuses a text
// that is not a whole number.
enum class StrictElsewhere { No, XyToGeo };

// The note for a field read leniently that holds `text`; nothing for an
// empty text or one that the strict reading takes whole. The notes:
//
//   Read as 0.                               no number at its start ("abc", "-", blanks)
//   Read as 45.                              a number followed by more ("45abc", "500 000")
//   Read as 7: the decimal point is ".".     a comma after the number ("7,5")
//   Too large to compute with.               a number beyond a double's range
//
// and for a field that `StrictElsewhere::XyToGeo` reads, " XY to Geo
// refuses it." after the first three.
std::optional<std::string> LenientReadingNote(std::string_view text,
                                              StrictElsewhere elsewhere = StrictElsewhere::No);

}  // namespace quorvane
