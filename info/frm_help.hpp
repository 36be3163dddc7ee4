#pragma once
// The help window: a heading, a rule and the fixed help text in a disabled
// box that shows all of it at once.

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace quorvane::ui {
class RuleLine;
}

class FrmHelp : public QWidget {
  Q_OBJECT

 public:
  explicit FrmHelp(QWidget* parent = nullptr);

  QLabel* Label1;
  quorvane::ui::RuleLine* Line1;
  QPlainTextEdit* Text1;
};
