#pragma once
// The "Point Details" window: for the worksheet's current point, the UTM
// zone the parameters form, the distance from the central meridian, the grid
// convergence and point scale factor, the exact transverse Mercator's X and
// Y beside the worksheet's series, and the MGRS reference (point_details.hpp
// forms every text). "&Copy" puts one tab-separated line of the values on
// the clipboard.
//
// Modeless and at most one; it follows the worksheet: it is
// refreshed after every conversion command and whenever it is shown, and
// goes when the worksheet goes. Fixed size; every value is a read-only
// field, so the keyboard and screen readers reach each one.

#include <QWidget>

#include "core/projection_settings.hpp"
#include "worksheet/worksheet_fields.hpp"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvane::ui {
class RuleLine;
}

namespace quorvane::details {

class FrmDetails : public QWidget {
  Q_OBJECT

 public:
  FrmDetails(const worksheet::WorksheetFields& worksheet, ParameterReader parameters, QWidget* parent);

  // Reads the worksheet and the parameters afresh and shows what they give.
  void Refresh();

  QLabel* Label1;  // heading "Point Details"
  ui::RuleLine* Line1;
  QLineEdit* TxtZone;
  QLineEdit* TxtFromCM;
  QLineEdit* TxtOffset;
  QLineEdit* TxtConvergence;
  QLineEdit* TxtScale;
  QLineEdit* TxtExactX;
  QLineEdit* TxtExactY;
  QLineEdit* TxtDiffX;
  QLineEdit* TxtDiffY;
  QLineEdit* TxtMgrs;
  QLabel* LblStatus;      // why values are missing, if they are
  QPushButton* Command1;  // "&Copy"

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void CopyLine();

  const worksheet::WorksheetFields& worksheet_;
  ParameterReader parameters_;
  QString copy_line_;
};

// The menu command: creates the window for `worksheet` when it has none,
// shows it modeless in front (restoring it when minimized) and refreshes it.
FrmDetails& ShowDetailsWindow(QWidget& worksheet, const worksheet::WorksheetFields& fields,
                              ParameterReader parameters);

// The window if it exists, else nullptr. Creates nothing.
FrmDetails* ExistingDetailsWindow();

}  // namespace quorvane::details
