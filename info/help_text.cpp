#include "help_text.hpp"

namespace quorvane {
namespace {

QString FromUtf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString HelpText() {
  QString text;
  for (std::string_view line : kHelpLines) text += FromUtf8(line) + "\r\n";
  text += FromUtf8(kHelpClosingParagraph);
  return text;
}

}  // namespace quorvane
