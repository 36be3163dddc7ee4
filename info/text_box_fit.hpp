#pragma once
// Keeps the whole text of a box without scroll bars in view. The box keeps
// its designed size; when its text, wrapped at the box's width, would be
// taller than the box in the current font (a large desktop font), the font
// is made smaller, half a point at a time, until all of it fits.

#include <QFont>
#include <QString>

class QTextEdit;

namespace quorvane {

// The height in pixels that `text` takes in `box` (its margins included),
// laid out as the box lays it out at its current width, in `font`.
int LaidOutTextHeight(const QTextEdit& box, const QString& text, const QFont& font);

// Sets the text of `box` and the largest font, up to the box's own, in
// which all of it fits the box's current size. Below kSmallestFitPoints the
// font gets no smaller (the box then shows as much as it can).
void SetTextToFit(QTextEdit& box, const QString& text);

inline constexpr double kSmallestFitPoints = 6.0;

}  // namespace quorvane
