#pragma once
// The point-file viewer: the heading "Point File" with its rule, the file's
// full path, and the file's lines in a fixed-pitch, read-only box whose text
// can be selected and copied. "&Print..." (and Ctrl+P) prints the lines
// through the desktop's print dialog, "Print Pre&view..." shows the pages
// first. Modeless and resizable: the box takes whatever room the window
// gives it. It deletes itself when closed.
//
// Which file it shows, and when it reads it again, is decided by
// point_file_viewer.hpp; the window reads, shows and prints.

#include <QPrinter>
#include <QString>
#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorvane::ui {
class RuleLine;
}

namespace quorvane::viewer {

class FrmPointFile : public QWidget {
  Q_OBJECT

 public:
  explicit FrmPointFile(QWidget* parent = nullptr);
  ~FrmPointFile() override;

  // Reads the file at `path` (absolute) and shows it from its last line.
  // When it cannot be read, one message names it and gives the system's
  // reason, and the window keeps what it showed; false then.
  bool ShowFile(const QString& path);

  // Reads the shown file again. Lines added at its end are added to the box
  // (a selection stays) and the last line is scrolled into view; a file
  // that changed otherwise is shown afresh. False, with the message of
  // ShowFile, when it cannot be read.
  bool FollowFile();

  // The absolute path of the file shown; empty before the first.
  const QString& FilePath() const { return path_; }

  // Prints the shown lines onto `printer`, which the caller has set up,
  // each page headed by the path and its page number. False, with a
  // message, when the printer cannot start.
  bool Print(QPrinter& printer);

  QLabel* Label1;                 // the heading "Point File"
  quorvane::ui::RuleLine* Line1;  // the rule to the right of the heading
  QLabel* Label2;                 // the file's full path
  QPlainTextEdit* TxtPoints;      // the file's lines
  QPushButton* Command1;          // "&Print..."
  QPushButton* Command2;          // "Print Pre&view..."

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void PlaceControls();
  void ShowText(const QString& text);
  void ShowPath();
  void ScrollToLastLine();
  void OnPrint();
  void OnPreview();

  QString path_;
  // Kept for the window's life, so a second print starts from the choices
  // made in the first.
  std::unique_ptr<QPrinter> printer_;
};

// The font of the printed lines: the viewer's fixed-pitch face at 9 points,
// which holds a whole point line across a page of A4 or Letter.
QFont PrintedLinesFont();

}  // namespace quorvane::viewer
