#pragma once
// The parameters window's settings as the user sees them, for tests that
// check what a window wrote into it, or that it wrote nothing.

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QStringList>

#include "parameters/frm_parm.hpp"

namespace quorvane::testing {

// Every setting but the spheroid's name and axes: scale factor, base
// parallel, false northing, false easting, central meridian, and the unit.
inline QStringList SettingsBesideTheSpheroid(const parameters::FrmParm& p) {
  return {p.TxtScale->text(), p.TxtBP->text(), p.TxtNorth->text(), p.TxtEast->text(),
          p.TxtCM->text(),    p.Feet->isChecked() ? "Feet" : "Metres"};
}

// Every setting: the spheroid's name and axes, then the others as above.
inline QStringList EverySetting(const parameters::FrmParm& p) {
  return QStringList{p.CmbSpher->currentText(), p.TxtSemiMaj->text(), p.TxtSemiMin->text()} +
         SettingsBesideTheSpheroid(p);
}

}  // namespace quorvane::testing
