#pragma once
// The worksheet, the program's main window: latitude and longitude in two
// interchangeable views (degrees-minutes-seconds or decimal degrees), the
// grid X and Y, the picture buttons and Enter keys that convert between them,
// the comment row of the point file, and the menus.
//
// The window only builds its controls, adapts them to WorksheetFields and
// passes each event to the routines that hold the rules (view_selection.hpp,
// conversion_commands.hpp).

#include <QMainWindow>
#include <array>

#include "conversion_commands.hpp"
#include "worksheet_fields.hpp"

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace quorvane {
class ClickablePicture;
namespace worksheet {
class WorksheetPointFile;
}
namespace ui {
class RuleLine;
}
}  // namespace quorvane

class FrmMain : public QMainWindow, public quorvane::WorksheetFields {
  Q_OBJECT

 public:
  // `parameters` hands out the projection parameters when a conversion reads
  // them; without one, the conversions read the parameters window, which is
  // created hidden at that moment if it does not exist.
  explicit FrmMain(quorvane::ParameterGetter parameters = {});
  ~FrmMain() override;

  // WorksheetFields over the ten coordinate fields, the views and pictures.
  std::string Text(quorvane::CoordinateField field) const override;
  void SetText(quorvane::CoordinateField field, const std::string& text) override;
  void ShowView(quorvane::GeographicView view) override;
  void SetPictureBorder(quorvane::PictureButton picture, bool on) override;

  quorvane::GeographicView ShownView() const { return view_; }
  QLineEdit* FieldControl(quorvane::CoordinateField field) const;

  // Sets the window's whole height, frame included, in twips; the width and
  // the position stay. The client area grows or shrinks at its bottom edge,
  // which brings the comment row into view or out of it.
  void SetOuterHeightTwips(int twips);

  // The heading and the rules.
  QLabel* Label9;
  quorvane::ui::RuleLine* Line1;
  quorvane::ui::RuleLine* Line2;
  quorvane::ui::RuleLine* Line3;

  // Latitude and longitude: three DMS fields per axis, and the
  // decimal-degree field lying exactly over them.
  QLabel* Label1;
  QLineEdit* TxtLatDeg;
  QLineEdit* TxtLatMin;
  QLineEdit* TxtLatSec;
  QLineEdit* TxtLatDD;
  QLabel* Label2;
  QLineEdit* TxtLonDeg;
  QLineEdit* TxtLonMin;
  QLineEdit* TxtLonSec;
  QLineEdit* TxtLonDD;

  // The direction buttons and their hints.
  QGroupBox* Frame1;
  quorvane::ClickablePicture* Image3;  // "XY to Geo"
  QLabel* Label7;
  quorvane::ClickablePicture* Image4;  // "Geo to XY"
  QLabel* Label8;

  QRadioButton* Option1;  // "DMS"
  QRadioButton* Option2;  // "DD"
  quorvane::ClickablePicture* Image1;  // the globe

  // The grid coordinates.
  QLabel* Label3;
  QLineEdit* TxtX;
  QLabel* Label4;
  QLineEdit* TxtY;

  // The comment row, below the client area until a point file is open.
  QLabel* Label5;
  QLineEdit* TxtComments;
  QPushButton* Command1;  // "&Save Point"

  QMenu* MnuFile;
  QAction* MnuSave;  // "Save Points", checked while a point file is open
  QAction* MnuExit;
  QMenu* MnuOps;
  QAction* MnuParm;
  QMenu* MnuHelp;
  QAction* MnuHelpMe;
  QAction* MnuAbout;

 signals:
  // "E&xit" and the frame's close control: emitted once, before any window
  // closes. Whatever keeps a file open closes it here, with every line.
  void closingOpenFiles();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void FitTextsToPlaces();
  void NameControlsForScreenReaders();
  void BuildMenus();
  void SetTabOrder();
  void ConnectEvents();
  void SizeWindow();

  quorvane::CommandContext Commands();
  void ShowDirectionHints(quorvane::CoordinateField focused);
  void OnOptionToggled(quorvane::GeographicView view, bool checked);
  void EndProgram();

  quorvane::ParameterGetter parameters_;
  quorvane::worksheet::WorksheetPointFile* point_file_ = nullptr;  // a child QObject
  quorvane::GeographicView view_ = quorvane::GeographicView::Dms;
  bool ending_ = false;
  // The ten fields in the order of quorvane::CoordinateField.
  std::array<QLineEdit*, 10> fields_{};
};
