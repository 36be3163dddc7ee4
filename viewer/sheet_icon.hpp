#pragma once
// The point-file viewer's icon: a sheet of paper with a folded corner and
// ruled lines of text, the point lines.

#include <QIcon>

namespace quorvane::viewer {

QIcon SheetIcon();

}  // namespace quorvane::viewer
