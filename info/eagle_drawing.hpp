#pragma once
// The credits window's eagle as a drawing: paths on a 200 x 166 grid,
// painted without smoothing and reduced to two colours. The program shows
// it through eagle_picture.hpp; this is also what the build paints the
// eagle's usual sizes from (make_eagle_runs.cpp).

#include <QImage>
#include <QSize>

namespace quorvane::info {

// The grid the drawing is laid out on, and the picture's own size.
inline constexpr QSize kEagleDesignSize{200, 166};

// The eagle painted afresh to fill `size`: a one-bit image whose two
// colours are white and black.
QImage DrawnEagle(QSize size);

}  // namespace quorvane::info
