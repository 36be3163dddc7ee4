#include "viewer/point_file_viewer.hpp"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QString>
#include <optional>

#include "ui/message_boxes.hpp"
#include "ui/qt_text.hpp"
#include "ui/window_frame.hpp"
#include "viewer/frm_point_file.hpp"

namespace quorvane::viewer {
namespace {

// The viewer deletes itself when closed; the guarded pointer then reads null.
QPointer<FrmPointFile> viewer;

// The file the user picks in the file dialog, or nothing when cancelled.
std::optional<QString> AskForFile() {
  const std::optional<std::string> chosen =
      ui::Messages().ChooseFileToOpen(kViewedFileDialogTitle, kViewedFileFilters);
  if (!chosen || chosen->empty()) return std::nullopt;
  return ui::ToQString(*chosen);
}

}  // namespace

FrmPointFile* ShowPointFileViewer(const std::string& file_name) {
  QString path = ui::ToQString(file_name);
  if (path.isEmpty() && viewer) path = viewer->FilePath();
  if (path.isEmpty()) {
    const std::optional<QString> chosen = AskForFile();
    if (!chosen) return nullptr;
    path = *chosen;
  }
  path = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
  const bool created = !viewer;
  if (created) viewer = new FrmPointFile;
  if (!viewer->ShowFile(path)) {
    if (created) delete viewer.data();
    return nullptr;
  }
  ui::ShowInFront(*viewer);
  return viewer.data();
}

void FollowPointFile(const std::string& file_name) {
  if (!viewer) return;
  const QString path = ui::ToQString(file_name);
  if (viewer->FilePath() == path)
    viewer->FollowFile();
  else
    viewer->ShowFile(path);
}

FrmPointFile* ExistingPointFileViewer() { return viewer.data(); }

}  // namespace quorvane::viewer
