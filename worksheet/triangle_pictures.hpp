#pragma once
// The pictures of the two direction buttons: a raised grey square with a
// black triangle pointing up ("XY to Geo") or down ("Geo to XY").

#include <QPixmap>

namespace quorvane::worksheet {

enum class TriangleDirection { Up, Down };

// The button face drawn into a square of `size` pixels.
QPixmap TriangleButtonPicture(TriangleDirection direction, int size);

}  // namespace quorvane::worksheet
