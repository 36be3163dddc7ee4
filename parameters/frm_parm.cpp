#include "frm_parm.hpp"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "heading_font.hpp"
#include "parameters_icon.hpp"
#include "rule_line.hpp"
#include "twips.hpp"

using quorvane::Setting;
using quorvane::ui::TwipsRect;

namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

FrmParm::FrmParm() : QWidget(nullptr) {
  setObjectName("FrmParm");
  setWindowTitle("Parameters");
  setWindowIcon(quorvane::parameters::ParametersIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(quorvane::ui::TwipsSize(5892, 3696));
  BuildControls();
}

void FrmParm::BuildControls() {
  Label9 = Named(new QLabel("Projection Parameters", this), "Label9");
  Label9->setFont(quorvane::ui::HeadingFont());
  Label9->setGeometry(TwipsRect(120, 0, 2628, 276));
  Line1 = Named(new quorvane::ui::RuleLine(this, 2760, 240, 5880, 240, 2), "Line1");

  auto field = [this](const char* name, Setting setting, int left, int top, int width) {
    QLineEdit* edit = Named(new QLineEdit(Text(quorvane::DefaultSettingText(setting)), this), name);
    edit->setGeometry(TwipsRect(left, top, width, 288));
    return edit;
  };
  auto label = [this](const char* name, const char* caption, int left, int top, int width,
                      int height) {
    QLabel* l = Named(new QLabel(caption, this), name);
    l->setGeometry(TwipsRect(left, top, width, height));
    return l;
  };

  Label1 = label("Label1", "Spheroid", 1440, 600, 660, 192);
  CmbSpher = Named(new QComboBox(this), "CmbSpher");
  CmbSpher->setEditable(true);
  CmbSpher->setEditText(Text(quorvane::DefaultSettingText(Setting::SpheroidName)));
  CmbSpher->setGeometry(TwipsRect(2160, 600, 2172, 288));
  Label2 = label("Label2", "Semi-Major Axis", 240, 960, 1164, 192);
  TxtSemiMaj = field("TxtSemiMaj", Setting::SemiMajorAxis, 1440, 960, 1452);
  Label3 = label("Label3", "Semi-Minor Axis", 3000, 960, 1152, 192);
  TxtSemiMin = field("TxtSemiMin", Setting::SemiMinorAxis, 4200, 960, 1452);
  Label4 = label("Label4", "Scale Factor", 1620, 1440, 912, 192);
  TxtScale = field("TxtScale", Setting::ScaleFactor, 2640, 1440, 1332);
  Label5 = label("Label5", "Base Parallel", 1560, 1800, 972, 192);
  TxtBP = field("TxtBP", Setting::BaseParallel, 2640, 1800, 1332);
  Label6 = label("Label6", "False Northing", 288, 2280, 1044, 192);
  TxtNorth = field("TxtNorth", Setting::FalseNorthing, 1440, 2280, 1452);
  Label7 = label("Label7", "False Easting", 3000, 2280, 1092, 252);
  TxtEast = field("TxtEast", Setting::FalseEasting, 4200, 2280, 1452);
  Label8 = label("Label8", "Central Meridian", 1368, 2880, 1164, 192);
  TxtCM = field("TxtCM", Setting::CentralMeridian, 2640, 2880, 1332);

  Units = Named(new QGroupBox("Units", this), "Units");
  Units->setGeometry(TwipsRect(4560, 2640, 1212, 852));
  Metres = Named(new QRadioButton("Metres", Units), "Metres");
  Metres->setGeometry(TwipsRect(120, 240, 852, 252));
  Metres->setChecked(true);
  Feet = Named(new QRadioButton("Feet", Units), "Feet");
  Feet->setGeometry(TwipsRect(120, 480, 852, 252));

  Command1 = Named(new QPushButton("&Save", this), "Command1");
  Command1->setGeometry(TwipsRect(120, 3240, 972, 372));
}

QLineEdit* FrmParm::FieldOf(Setting setting) const {
  switch (setting) {
    case Setting::SemiMajorAxis: return TxtSemiMaj;
    case Setting::SemiMinorAxis: return TxtSemiMin;
    case Setting::ScaleFactor: return TxtScale;
    case Setting::CentralMeridian: return TxtCM;
    case Setting::BaseParallel: return TxtBP;
    case Setting::FalseEasting: return TxtEast;
    case Setting::FalseNorthing: return TxtNorth;
    case Setting::SpheroidName: break;
  }
  return nullptr;
}

std::string FrmParm::SettingText(Setting setting) const {
  if (setting == Setting::SpheroidName) return CmbSpher->currentText().toStdString();
  const QLineEdit* field = FieldOf(setting);
  return field ? field->text().toStdString() : std::string();
}

bool FrmParm::FeetSelected() const { return Feet->isChecked(); }
