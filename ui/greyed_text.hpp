#pragma once
// The text of a disabled box that is there to be read (the help text): the
// platform's disabled grey is often too light for that (on Fusion's light
// palette about 2.5:1 against the box), so the box keeps its greyed look in
// a grey mixed from the palette's own text and base colours that reads at
// a contrast of at least 4.5:1, the least that WCAG asks of body text.

#include <QColor>

class QPalette;
class QWidget;

namespace quorvane::ui {

inline constexpr double kReadableContrast = 4.5;

// WCAG's contrast ratio of two colours: (L1 + 0.05) / (L2 + 0.05) of their
// relative luminances, the lighter over the darker; 1 to 21.
double ContrastRatio(const QColor& one, const QColor& other);

// The lightest mix of the palette's text colour into the background of a
// disabled box (its disabled base) that still reads at kReadableContrast
// against that background: as grey as it can be while readable, never
// lighter than half way. Where even the text colour itself reads worse
// (a theme of little contrast), the text colour.
QColor ReadableGreyedText(const QPalette& palette);

// Sets `box`'s disabled text colour to ReadableGreyedText of its palette.
// Called again when the palette changes (a theme switched while the
// program runs).
void ShowGreyedTextReadably(QWidget& box);

}  // namespace quorvane::ui
