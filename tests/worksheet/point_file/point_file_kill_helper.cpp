// A separate process for the kill test: the program's own worksheet window,
// under the offscreen platform, opens the point file named on its command
// line from the "Save Points" item, saves the worked example's point with
// "&Save Point", says "saved" on standard output and then keeps running its
// event loop until it is killed.

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <cstdio>

#include "core_fakes.hpp"
#include "frm_main.hpp"
#include "message_boxes.hpp"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) return 2;

  quorvane::testing::RecordingMessages boxes;
  boxes.prompt_answers.push_back(std::string(argv[1]));
  quorvane::ui::InstallMessages(&boxes);

  FrmMain worksheet;
  worksheet.show();
  worksheet.MnuSave->trigger();
  if (!worksheet.MnuSave->isChecked()) return 1;
  worksheet.TxtLatDeg->setText("49");
  worksheet.TxtLatMin->setText("5");
  worksheet.TxtLatSec->setText("7.5");
  worksheet.TxtLonDeg->setText("-117");
  worksheet.TxtLatDD->setText("49.0854166666667");
  worksheet.TxtLonDD->setText("-117");
  worksheet.TxtX->setText("500000.00");
  worksheet.TxtY->setText("5436732.21");
  worksheet.TxtComments->setText("Fence corner");
  worksheet.Command1->click();

  std::puts(boxes.shown.size() == 1 ? "saved" : "unexpected message");
  std::fflush(stdout);
  return app.exec();  // ended by SIGKILL: no handler runs, nothing is closed
}
