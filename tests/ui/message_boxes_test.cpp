// The real boxes of the message seam: the caption, which button of a
// Yes/No question the Enter key presses, and the window a box belongs to.

#include <QApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "message_boxes.hpp"

using quorvane::DefaultAnswer;

class TestMessageBoxes : public QObject {
  Q_OBJECT

 private slots:
  void enterPressesTheDefaultAnswer_data();
  void enterPressesTheDefaultAnswer();
  void aBoxAfterThePromptBelongsToThePromptsWindow();
};

void TestMessageBoxes::enterPressesTheDefaultAnswer_data() {
  QTest::addColumn<DefaultAnswer>("default_answer");
  QTest::addColumn<bool>("answer");
  QTest::newRow("Yes") << DefaultAnswer::Yes << true;
  QTest::newRow("No") << DefaultAnswer::No << false;
}

void TestMessageBoxes::enterPressesTheDefaultAnswer() {
  QFETCH(DefaultAnswer, default_answer);
  QFETCH(bool, answer);
  QString caption;
  QString text;
  QString default_button;
  // The box blocks in its own loop; it is read and answered from there.
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    caption = box->windowTitle();
    text = box->text();
    default_button = box->defaultButton() ? box->defaultButton()->text() : QString();
    QTest::keyClick(box, Qt::Key_Return);
  });
  const bool yes = quorvane::ui::Messages().AskYesNo("Change it?", default_answer);
  QCOMPARE(caption, QString("Quorvane Worksheet"));
  QCOMPARE(text, QString("Change it?"));
  QCOMPARE(default_button.remove('&'), answer ? QString("Yes") : QString("No"));
  QCOMPARE(yes, answer);
}

// Right after the prompt has closed no window is active, and a box that
// took the active window as its parent came up in the middle of the screen
// with a generic icon, apart from the window it belongs to.
void TestMessageBoxes::aBoxAfterThePromptBelongsToThePromptsWindow() {
  QWidget window;
  window.show();
  QVERIFY(QTest::qWaitForWindowActive(&window));
  QWidget* prompt_parent = nullptr;
  QTimer::singleShot(0, [&] {
    auto* prompt = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(prompt);
    prompt_parent = prompt->parentWidget();
    QTest::keyClicks(prompt->findChild<QLineEdit*>(), "points.txt");
    QTest::keyClick(prompt, Qt::Key_Return);
  });
  QCOMPARE(quorvane::ui::Messages().PromptLine("Enter the filename"),
           std::optional<std::string>("points.txt"));

  QWidget* box_parent = nullptr;
  QTimer::singleShot(0, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QVERIFY(box);
    box_parent = box->parentWidget();
    QTest::keyClick(box, Qt::Key_Return);
  });
  quorvane::ui::Messages().Notify("The point file cannot be opened.");
  QCOMPARE(prompt_parent, &window);
  QCOMPARE(box_parent, &window);
}

QTEST_MAIN(TestMessageBoxes)
#include "message_boxes_test.moc"
