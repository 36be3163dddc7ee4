#pragma once
// The window icons of the help and credits windows, drawn here rather than
// loaded: a yellow question mark (help) and a black check mark (credits).

#include <QIcon>

namespace quorvane::info {

QIcon QuestionMarkIcon();
QIcon CheckMarkIcon();

}  // namespace quorvane::info
