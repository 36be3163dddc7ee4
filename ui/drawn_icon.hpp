#pragma once
// Pictures and window icons that the program draws itself, from painter
// calls on a square design grid, so that every size shows the same shape
// sharply rather than as a blurred copy of one size.

#include <QIcon>
#include <QPixmap>

class QPainter;

namespace quorvane::ui {

// Paints a picture on a `grid` x `grid` square of design units.
struct Drawing {
  void (*paint)(QPainter&);
  double grid;
};

// `drawing` painted, antialiased, into a transparent square of `size` pixels.
// Each drawing is painted once a run at each size, and the icon and the
// pictures share it: the drawings never change, and painting a gradient
// hands its spans to the raster engine's worker threads, which costs more
// than building the window that shows it.
QPixmap DrawnPicture(const Drawing& drawing, int size);

// An icon that paints `drawing` at whatever size is asked of it, when it is
// asked. It offers the sizes of title bars, task
// bars and window switchers (16 to 64 pixels); a larger picture is painted
// only for whoever asks for one.
QIcon DrawnIcon(Drawing drawing);

}  // namespace quorvane::ui
