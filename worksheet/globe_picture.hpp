#pragma once
// The worksheet's globe: a blue globe with green continents on a transparent
// ground. It is the window's icon and the picture of the globe button.

#include <QIcon>
#include <QPixmap>

namespace quorvane::worksheet {

// The globe drawn into a square of `size` pixels.
QPixmap GlobePicture(int size);

// The globe as the window's icon, drawn at whatever size the window frame,
// the task bar or the icon theme's files ask for.
QIcon GlobeIcon();

}  // namespace quorvane::worksheet
