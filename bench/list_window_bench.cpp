// The list converter through its window, from the click on "Convert..." to
// the summary: the window is opened on the offscreen platform as the File
// menu opens it, the list is opened with the file dialog answered by the
// tests' message sink, and the time from the click to the window's end of
// run is printed with the summary. list_speed.sh runs it beside the other
// contenders.
//
//   list_window_bench IN OUT

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "lists/list_converter.hpp"
#include "lists/list_converter_window.hpp"
#include "parameters/parameter_window.hpp"
#include "tests/support/recording_messages.hpp"
#include "ui/message_boxes.hpp"

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: list_window_bench IN OUT\n");
    return 2;
  }
  std::filesystem::remove(argv[2]);
  quorvane::testing::RecordingMessages boxes;
  quorvane::ui::InstallMessages(&boxes);
  quorvane::lists::ListConverterWindow* list =
      quorvane::lists::ShowListConverter(quorvane::parameters::ReadParameterWindow);
  boxes.chosen_files.push_back(argv[1]);
  QTest::mouseClick(list->findChild<QPushButton*>("OpenButton"), Qt::LeftButton);
  boxes.chosen_save_files.push_back(argv[2]);
  QEventLoop loop;
  QObject::connect(list, &quorvane::lists::ListConverterWindow::runEnded, &loop, &QEventLoop::quit);
  QElapsedTimer timer;
  timer.start();
  QTest::mouseClick(list->findChild<QPushButton*>("ConvertButton"), Qt::LeftButton);
  loop.exec();
  const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  std::printf("%s in %.3f s from the click to the summary\n",
              list->findChild<QLabel*>("SummaryNote")->text().toUtf8().constData(), seconds);
  delete list;
  return 0;
}
