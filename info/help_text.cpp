#include "info/help_text.hpp"

#include "ui/qt_text.hpp"

namespace quorvane::info {
using ui::ToQString;

QString HelpText() {
  QString text;
  for (std::string_view line : kHelpLines) text += ToQString(line) + "\r\n";
  text += ToQString(kHelpClosingParagraph);
  return text;
}

}  // namespace quorvane::info
