// Every window on a screen of 640 x 480 pixels, which CTest gives this
// program through the offscreen platform's screen configuration, once as it
// is and once at a scale factor of 2 (320 x 240 device-independent pixels).
// A window whose design place would put any part of it off the screen is
// moved just enough to bring it in, keeping its size; one larger than the
// screen shows its top-left corner. A window that fits stays at its design
// place (the other window tests check that on a larger screen).

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "tests/support/window_test_support.hpp"
#include "tests/support/worksheet_controls.hpp"
#include "ui/twips.hpp"

using quorvane::ui::TwipsPoint;

namespace {

// Where a window of frame `frame` at the design place `design` belongs on
// the free area `free`: as near the design place as it can be while inside,
// and at the free area's top or left edge when it is larger.
QPoint Expected(QPoint design, QSize frame, QRect free) {
  auto along = [](int place, int length, int free_start, int free_length) {
    if (place + length > free_start + free_length) place = free_start + free_length - length;
    return std::max(place, free_start);
  };
  return {along(design.x(), frame.width(), free.left(), free.width()),
          along(design.y(), frame.height(), free.top(), free.height())};
}

}  // namespace

class TestSmallScreen : public QObject {
  Q_OBJECT

 private:
  quorvane::worksheet::FrmMain* w = nullptr;
  quorvane::testing::RecordingMessages boxes;
  QTemporaryDir folder;

  // The window is brought in just after it has been shown, once the
  // platform has placed its frame.
  void VerifyPlaced(const QWidget* window, QPoint design_twips, QSize design_size) {
    const QRect free = window->screen()->availableGeometry();
    const QPoint design = TwipsPoint(design_twips.x(), design_twips.y());
    QTRY_COMPARE(window->frameGeometry().topLeft(),
                 Expected(design, window->frameGeometry().size(), free));
    const QRect frame = window->frameGeometry();
    const QString name = window->objectName();
    QCOMPARE(window->size(), design_size);
    if (frame.width() <= free.width())
      QVERIFY2(free.left() <= frame.left() && frame.right() <= free.right(),
               qPrintable(name + " reaches past a side of the screen"));
    if (frame.height() <= free.height())
      QVERIFY2(free.top() <= frame.top() && frame.bottom() <= free.bottom(),
               qPrintable(name + " reaches past the top or bottom of the screen"));
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();
    QCOMPARE(screen, QSize(qRound(640 / factor), qRound(480 / factor)));
  }
  void init() {
    w = quorvane::testing::ShowWorksheet(boxes);
    QVERIFY(QTest::qWaitForWindowExposed(w));
  }
  void cleanup() { quorvane::testing::EndWorksheet(w); }

  void worksheet() {
    const QSize closed = w->size();
    VerifyPlaced(w, {1032, 2868}, closed);
    // A point file opened from the menu makes the window taller; it moves
    // up as far as the new height needs, and stays there when it shrinks.
    boxes.prompt_answers.push_back(folder.filePath("points.txt").toStdString());
    quorvane::testing::WorksheetControls(*w).MnuSave->trigger();
    QVERIFY(quorvane::testing::WorksheetControls(*w).MnuSave->isChecked());
    const QSize open = w->size();
    QVERIFY(open.height() > closed.height());
    VerifyPlaced(w, {1032, 2868}, open);
    const QPoint place = w->frameGeometry().topLeft();
    boxes.yes_answers.push_back(true);
    quorvane::testing::WorksheetControls(*w).MnuSave->trigger();
    QVERIFY(!quorvane::testing::WorksheetControls(*w).MnuSave->isChecked());
    QCOMPARE(w->frameGeometry().topLeft(), place);
  }

  void secondaryWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QPoint>("design_twips");
    QTest::addColumn<QSize>("size_twips");
    QTest::newRow("parameters") << "FrmParm" << QPoint(900, 1248) << QSize(5892, 3696);
    QTest::newRow("help") << "FrmHelp" << QPoint(912, 1236) << QSize(4944, 7320);
    QTest::newRow("credits") << "FrmAbout" << QPoint(912, 1236) << QSize(2976, 4188);
  }
  void secondaryWindows() {
    QFETCH(QString, window);
    QFETCH(QPoint, design_twips);
    QFETCH(QSize, size_twips);
    const std::map<QString, std::function<QWidget*()>> show = {
        {"FrmParm", [] { return &quorvane::parameters::ShowParameterWindow(); }},
        {"FrmHelp", [] { return &quorvane::info::ShowHelpWindow(); }},
        {"FrmAbout", [] { return &quorvane::info::ShowCreditsWindow(); }},
    };
    QWidget* shown = show.at(window)();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    VerifyPlaced(shown, design_twips, quorvane::ui::TwipsSize(size_twips.width(), size_twips.height()));
  }

  void pointFileViewer() {
    const QString path = folder.filePath("viewed.txt");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Quorvane Worksheet\r\n");
    file.close();
    QWidget* viewer = quorvane::viewer::ShowPointFileViewer(path.toStdString());
    QVERIFY(viewer);
    QVERIFY(QTest::qWaitForWindowExposed(viewer));
    const QSize size = viewer->size();
    VerifyPlaced(viewer, {7140, 2868}, size);
  }
};

QTEST_MAIN(TestSmallScreen)
#include "small_screen_test.moc"
