#pragma once
// The parameters window: the one store of the projection parameters. The
// conversions and the point file read its fields as they stand; an edit takes
// effect at once, and the window validates nothing.

#include <QWidget>

#include "projection_parameters.hpp"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvane::ui {
class RuleLine;
}

class FrmParm : public QWidget, public quorvane::ParameterSource {
  Q_OBJECT

 public:
  FrmParm();

  // ParameterSource: the live text of a field (the spheroid box's text part
  // for the name), and whether the Feet option is selected.
  std::string SettingText(quorvane::Setting setting) const override;
  bool FeetSelected() const override;

  QLabel* Label9;  // heading
  quorvane::ui::RuleLine* Line1;
  QLabel* Label1;
  QComboBox* CmbSpher;
  QLabel* Label2;
  QLineEdit* TxtSemiMaj;
  QLabel* Label3;
  QLineEdit* TxtSemiMin;
  QLabel* Label4;
  QLineEdit* TxtScale;
  QLabel* Label5;
  QLineEdit* TxtBP;
  QLabel* Label6;
  QLineEdit* TxtNorth;
  QLabel* Label7;
  QLineEdit* TxtEast;
  QLabel* Label8;
  QLineEdit* TxtCM;
  QGroupBox* Units;
  QRadioButton* Metres;
  QRadioButton* Feet;
  QPushButton* Command1;

 private:
  void BuildControls();
  QLineEdit* FieldOf(quorvane::Setting setting) const;
};
