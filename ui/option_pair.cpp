#include "ui/option_pair.hpp"

#include <QRadioButton>

namespace quorvane::ui {

void KeepOneTabStop(QRadioButton& first, QRadioButton& second) {
  const auto move_stop = [&first, &second] {
    for (QRadioButton* option : {&first, &second})
      option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
  };
  move_stop();
  // Either option's change: a pair whose first selection is the second
  // option never toggles the first. Each connection ends with either option.
  QObject::connect(&first, &QRadioButton::toggled, &second, move_stop);
  QObject::connect(&second, &QRadioButton::toggled, &first, move_stop);
}

}  // namespace quorvane::ui
