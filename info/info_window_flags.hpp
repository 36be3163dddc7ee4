#pragma once
// The frame of the help and credits windows: a resizable top-level window
// with a title, a close control and minimize and maximize buttons.

#include <Qt>

namespace quorvane {

inline constexpr Qt::WindowFlags kInfoWindowFlags = Qt::Window | Qt::WindowTitleHint |
                                                     Qt::WindowSystemMenuHint |
                                                     Qt::WindowMinMaxButtonsHint |
                                                     Qt::WindowCloseButtonHint;

}  // namespace quorvane
