#pragma once
// What Alt does in the program's windows beyond the menus: a button's access
// key presses it at once, and a key with Alt or Meta that no access key or
// shortcut took never types into a field.

#include <QPushButton>

class QWidget;

namespace quorvane::ui {

// A push button whose access key (the letter after "&" in its caption, with
// Alt) clicks it before the key press returns. Qt's own button animates the
// press and clicks about 100 ms later, so that what the click does (a line
// written to a file) would not yet have happened when the key is done.
class AccessKeyButton : public QPushButton {
 public:
  using QPushButton::QPushButton;

 protected:
  bool event(QEvent* event) override;
};

// From now on a key press in `field` that carries Alt or Meta and a printable
// text inserts nothing: a letter whose access key is disabled or does not
// exist (Alt+S while "&Save Point" is disabled, Alt+X) would otherwise be
// typed into the field on X11. Keys without text (Alt with an arrow) and the
// access keys and shortcuts, which are taken before the field sees the key,
// work as before.
void KeepAltKeysFromTyping(QWidget& field);

}  // namespace quorvane::ui
