#pragma once
// Links the worksheet window to the point file: the "Save Points" menu item
// opens and closes it, "&Save Point" adds a line, and the end of the program
// closes it with every line. The rules live in point_file_commands.hpp; this
// only adapts FrmMain's controls to them.

#include <QObject>

#include "conversion_commands.hpp"
#include "point_file_commands.hpp"
#include "point_file_session.hpp"

class FrmMain;

namespace quorvane::worksheet {

class WorksheetPointFile : public QObject, public PointFileWindow, public PointFields {
 public:
  WorksheetPointFile(FrmMain& window, ParameterGetter parameters);

  bool IsOpen() const { return session_.IsOpen(); }

  // PointFileWindow: the check mark, the outer height and "&Save Point".
  void ShowPointFileOpen(bool open) override;
  // PointFields over the worksheet's text fields, as UTF-8.
  std::string PointFieldText(PointField field) const override;
  void SetPointFieldText(PointField field, const std::string& text) override;

 private:
  void OnSavePoints();
  void OnSavePoint();
  void OnProgramEnding();

  FrmMain& window_;
  ParameterGetter parameters_;
  PointFileSession session_;
};

}  // namespace quorvane::worksheet
