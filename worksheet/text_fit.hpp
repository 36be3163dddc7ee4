#pragma once
// The worksheet's places are fixed in twips for a small design font, while
// its texts use the platform's default font, which is often wider. A label
// sized to its text could then run under the control that follows it (the
// hint "XY to Geo" under the "Geo to XY" button). This lowers the font of a
// whole area just enough to keep every such text clear of its neighbour, so
// that all texts keep one size, and leaves a font that already fits alone.

#include <vector>

class QWidget;

namespace quorvane {

// A text and the width, in pixels, that it may take from its left edge.
struct TextRoom {
  QWidget* widget;
  int room_pixels;
};

// Lowers the point size of `area`'s font, which its children inherit, half a
// point at a time but not below 6 points, until the size hint of every
// widget in `rooms` is at most its room wide. Geometry stays the caller's.
void ShrinkFontToRooms(QWidget* area, const std::vector<TextRoom>& rooms);

}  // namespace quorvane
