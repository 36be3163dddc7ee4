#pragma once
// The More Spheroids window's controls as the tests reach them
// (find_control.hpp).

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "tests/support/find_control.hpp"

namespace quorvane::testing {

struct SpheroidsWindowControls {
  explicit SpheroidsWindowControls(const QObject& w)
      : Heading(FindControl<QLabel>(w, "Heading")),
        HeadingRule(FindControl<QWidget>(w, "HeadingRule")),
        FilterCaption(FindControl<QLabel>(w, "FilterCaption")),
        FilterField(FindControl<QLineEdit>(w, "FilterField")),
        SpheroidList(FindControl<QTreeWidget>(w, "SpheroidList")),
        ChoiceNote(FindControl<QLabel>(w, "ChoiceNote")),
        ChooseButton(FindControl<QPushButton>(w, "ChooseButton")),
        CloseButton(FindControl<QPushButton>(w, "CloseButton")) {}

  QLabel* Heading;
  QWidget* HeadingRule;
  QLabel* FilterCaption;
  QLineEdit* FilterField;
  QTreeWidget* SpheroidList;
  QLabel* ChoiceNote;
  QPushButton* ChooseButton;
  QPushButton* CloseButton;
};

}  // namespace quorvane::testing
