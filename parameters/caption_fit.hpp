#pragma once
// The window's controls are placed in twips drawn for a narrow 8-point
// face. The platform's default font is often wider, and at full size some
// captions would run into the neighbouring field or past the window's edge.
// These find the largest size of the default font at which every caption
// fits the room it has, so that the window keeps its design and shows every
// caption whole.

#include <QFont>
#include <vector>

class QWidget;

namespace quorvane::parameters {

// The horizontal room, in the parent's pixels, that a control's caption may
// take: its size hint at the font must be no wider than right - left.
struct CaptionRoom {
  QWidget* control;
  int left;
  int right;
};

// Finds the largest size of `base`, the font `window` shows now, at which
// every control in `rooms` fits its room (in half-point steps, never below
// `smallest_points`), sets it on `window` when it is smaller than `base`, and
// returns it. Controls with a font of their own keep it.
QFont FitWindowFont(QWidget& window, const QFont& base, const std::vector<CaptionRoom>& rooms,
                    qreal smallest_points = 7.0);

}  // namespace quorvane::parameters
