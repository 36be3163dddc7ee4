#pragma once
// The "UTM Zone" window: a small modal window with the zone number (1 to
// 60) and North or South, filled in from a proposal for the worksheet's
// point, and a line that says where the proposal comes from (the standard
// zones, the Norway or Svalbard exception, a point outside the UTM range,
// or no point at all). The user may change either before choosing.
//
// OK (Enter) reads the zone; a zone that is not a whole number from 1 to 60
// is said so and the window stays, with nothing changed. Then, while a
// point file is open, it asks first (No is the default; No changes nothing
// and closes the window). Then it writes the zone's settings into the
// parameters window's fields as a user would type them and selects Metres;
// the spheroid and its axes stay. Cancel (Escape) changes nothing.
// It writes the parameters through the editor it is handed.

#include <QDialog>
#include <functional>

#include "parameters/parameter_editor.hpp"
#include "zone/utm_zone_choice.hpp"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvane::ui {
class RuleLine;
}

namespace quorvane::zone {

class ZoneWindow : public QDialog {
  Q_OBJECT

 public:
  // `point_file_open` is asked at OK, when the answer counts; the zone's
  // settings are written through `parameters`.
  ZoneWindow(const ZoneProposal& proposal, std::function<bool()> point_file_open,
             parameters::ParameterEditor& parameters, QWidget* parent);

 private:
  void BuildControls();
  void NameControlsForScreenReaders();
  void Choose();

  // The controls, each named (objectName) as its member.
  QLabel* Heading;  // "UTM Zone"
  ui::RuleLine* HeadingRule;
  QLabel* ZoneCaption;  // "&Zone"
  QLineEdit* ZoneField;
  QGroupBox* HemisphereFrame;  // "Hemisphere"
  QRadioButton* NorthOption;
  QRadioButton* SouthOption;
  QLabel* ProposalNote;  // where the proposal comes from
  QPushButton* OkButton;
  QPushButton* CancelButton;

  std::function<bool()> point_file_open_;
  parameters::ParameterEditor& parameters_;
};

// The menu command: opens the window, modal, over `worksheet`, with the
// proposal for `point`. It returns at once; the window deletes itself when
// it closes.
ZoneWindow& OpenZoneWindow(QWidget& worksheet, const ZoneProposal& proposal,
                        std::function<bool()> point_file_open,
                        parameters::ParameterEditor& parameters);

}  // namespace quorvane::zone
