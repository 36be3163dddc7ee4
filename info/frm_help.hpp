#pragma once
// The help window: the heading "Help", a rule beside it and the fixed help
// text in a disabled box that shows all of it at once and can be neither
// edited, selected nor focused. Modeless; it deletes itself when closed.
// Resizing it leaves its controls where they are.

#include <QWidget>

class QLabel;
class QTextEdit;

namespace quorvane::ui {
class RuleLine;
}

namespace quorvane::info {

class FrmHelp : public QWidget {
  Q_OBJECT

 public:
  explicit FrmHelp(QWidget* parent = nullptr);

  QLabel* Label1;                 // the heading
  ui::RuleLine* Line1;            // the rule to the right of the heading
  QTextEdit* Text1;               // the help text

 private:
  void CreateControls();
};

}  // namespace quorvane::info
