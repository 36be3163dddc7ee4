#pragma once
// The font of every window heading: "Arial Rounded MT Bold", 12 point, bold,
// falling back to an installed rounded or sans-serif face where it is
// missing (as on most Linux desktops), without a warning on the console.

#include <QFont>

namespace quorvane::ui {

QFont HeadingFont();

}  // namespace quorvane::ui
