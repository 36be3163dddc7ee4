#include "worksheet_point_file.hpp"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

#include "frm_main.hpp"
#include "message_boxes.hpp"

namespace quorvane::worksheet {
namespace {

// The worksheet field behind each piece of a record line.
QLineEdit* FieldFor(const FrmMain& window, PointField field) {
  switch (field) {
    case PointField::LatDeg: return window.TxtLatDeg;
    case PointField::LatMin: return window.TxtLatMin;
    case PointField::LatSec: return window.TxtLatSec;
    case PointField::LonDeg: return window.TxtLonDeg;
    case PointField::LonMin: return window.TxtLonMin;
    case PointField::LonSec: return window.TxtLonSec;
    case PointField::LatDD: return window.TxtLatDD;
    case PointField::LonDD: return window.TxtLonDD;
    case PointField::X: return window.TxtX;
    case PointField::Y: return window.TxtY;
    case PointField::Comments: return window.TxtComments;
  }
  return window.TxtComments;
}

}  // namespace

WorksheetPointFile::WorksheetPointFile(FrmMain& window, ParameterGetter parameters)
    : QObject(&window), window_(window), parameters_(std::move(parameters)) {
  connect(window_.MnuSave, &QAction::triggered, this, &WorksheetPointFile::OnSavePoints);
  connect(window_.Command1, &QPushButton::clicked, this, &WorksheetPointFile::OnSavePoint);
  connect(&window_, &FrmMain::closingOpenFiles, this, &WorksheetPointFile::OnProgramEnding);
  window_.Command1->setEnabled(false);
}

void WorksheetPointFile::ShowPointFileOpen(bool open) {
  window_.MnuSave->setChecked(open);
  window_.SetOuterHeightTwips(open ? kOpenWorksheetHeightTwips : kClosedWorksheetHeightTwips);
  // Disabled while no file is open, so that neither Alt+S nor Tab reaches it.
  window_.Command1->setEnabled(open);
}

std::string WorksheetPointFile::PointFieldText(PointField field) const {
  return FieldFor(window_, field)->text().toStdString();
}

void WorksheetPointFile::SetPointFieldText(PointField field, const std::string& text) {
  FieldFor(window_, field)->setText(QString::fromStdString(text));
}

void WorksheetPointFile::OnSavePoints() {
  ToggleSavePoints(session_, *this, ui::Messages(), parameters_);
  // A checkable item ticks itself before it is triggered; whatever the
  // answers were, the check mark tells whether a file is open.
  window_.MnuSave->setChecked(session_.IsOpen());
}

void WorksheetPointFile::OnSavePoint() { SavePoint(session_, *this, *this, ui::Messages()); }

void WorksheetPointFile::OnProgramEnding() { session_.Close(ui::Messages()); }

}  // namespace quorvane::worksheet
