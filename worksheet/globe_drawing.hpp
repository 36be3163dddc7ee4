#pragma once
// The globe as a drawing: a blue globe with green continents on a
// transparent ground, painted on a 64 x 64 grid (globe_picture.hpp shows
// it). The build paints the sizes a window frame takes of it beforehand
// (make_globe_sizes.cpp).

#include <span>

#include "ui/drawn_icon.hpp"

namespace quorvane::worksheet {

// The drawing, without sizes painted beforehand.
ui::Drawing GlobeDrawing();

// The sizes the build painted: the icon sizes of a window frame (16 to 64
// pixels; 64 is also the picture of the globe button). Defined in the
// build's globe_painted.cpp.
std::span<const ui::PaintedSize> GlobePaintedAtBuild();

}  // namespace quorvane::worksheet
