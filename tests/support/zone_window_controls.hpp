#pragma once
// The UTM zone window's controls as the tests reach them (find_control.hpp).

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "tests/support/find_control.hpp"

namespace quorvane::testing {

struct ZoneWindowControls {
  explicit ZoneWindowControls(const QObject& w)
      : Heading(FindControl<QLabel>(w, "Heading")),
        ZoneCaption(FindControl<QLabel>(w, "ZoneCaption")),
        ZoneField(FindControl<QLineEdit>(w, "ZoneField")),
        HemisphereFrame(FindControl<QGroupBox>(w, "HemisphereFrame")),
        NorthOption(FindControl<QRadioButton>(w, "NorthOption")),
        SouthOption(FindControl<QRadioButton>(w, "SouthOption")),
        ProposalNote(FindControl<QLabel>(w, "ProposalNote")),
        OkButton(FindControl<QPushButton>(w, "OkButton")),
        CancelButton(FindControl<QPushButton>(w, "CancelButton")) {}

  QLabel* Heading;
  QLabel* ZoneCaption;
  QLineEdit* ZoneField;
  QGroupBox* HemisphereFrame;
  QRadioButton* NorthOption;
  QRadioButton* SouthOption;
  QLabel* ProposalNote;
  QPushButton* OkButton;
  QPushButton* CancelButton;
};

}  // namespace quorvane::testing
