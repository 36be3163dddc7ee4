#pragma once
// Pictures and window icons that the program draws itself, from painter
// calls on a square design grid, so that every size shows the same shape
// sharply rather than as a blurred copy of one size.

#include <QIcon>
#include <QPixmap>
#include <functional>

class QPainter;

namespace quorvane::ui {

// Paints a picture on a `grid` x `grid` square of design units.
struct Drawing {
  std::function<void(QPainter&)> paint;
  double grid;
};

// `drawing` painted, antialiased, into a transparent square of `size` pixels.
QPixmap DrawnPicture(const Drawing& drawing, int size);

// An icon that paints `drawing` at whatever size is asked of it, when it is
// asked (and keeps what it painted). It offers the sizes of title bars, task
// bars and window switchers (16 to 64 pixels); a larger picture is painted
// only for whoever asks for one.
QIcon DrawnIcon(Drawing drawing);

}  // namespace quorvane::ui
