#pragma once
// The cue beside a field that is read with the lenient reading: while its
// text is not a whole number (and not empty), the field shows a tinted frame,
// its tool tip says how the text is read ("Read as 0: the decimal point is
// "."."), and screen readers hear the same as its description. The note
// itself comes from LenientReadingNote; reading and converting do not
// change.

#include <QColor>

#include "core/reading_note.hpp"

class QLineEdit;

namespace quorvane::ui {

// The colour of the cue's frame.
inline const QColor kLenientCueColour(204, 122, 0);

// From now on `field` shows the cue whenever its text changes, by the user
// or by the program, and at once for the text it has.
void ShowLenientReading(QLineEdit& field, StrictElsewhere elsewhere = StrictElsewhere::No);

}  // namespace quorvane::ui
