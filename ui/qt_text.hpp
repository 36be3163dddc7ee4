#pragma once
// The one way the windows turn the program's UTF-8 texts (the catalogue, the
// help lines, the message texts) into Qt's strings.

#include <QString>
#include <string_view>

namespace quorvane::ui {

QString ToQString(std::string_view utf8);

}  // namespace quorvane::ui
