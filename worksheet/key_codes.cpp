#include "key_codes.hpp"

#include <QKeyEvent>

#include "conversion_commands.hpp"

namespace quorvane {

int CommandCharacterCode(const QKeyEvent& event) {
  if (event.key() != Qt::Key_Return && event.key() != Qt::Key_Enter) return 0;
  // The keypad flag only says where the key is; Shift leaves Enter an Enter.
  const Qt::KeyboardModifiers modifiers =
      event.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  if (modifiers == Qt::NoModifier) return kEnterCode;
  if (modifiers == Qt::ControlModifier) return kLineFeedCode;
  return 0;
}

}  // namespace quorvane
