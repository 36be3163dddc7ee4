#pragma once
// The one way the program turns its UTF-8 texts (the catalogue, the help
// lines, the message texts, file names and point-file lines) into Qt's
// strings. It needs Qt Core only, so that the point file, which has no
// windows, uses it too (through the quorvane_qt_text target).

#include <QString>
#include <string_view>

namespace quorvane::ui {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace quorvane::ui
