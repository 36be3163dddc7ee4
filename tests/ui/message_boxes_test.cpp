// The real boxes of the message seam: the caption, and which button of a
// Yes/No question the Enter key presses.

#include <QApplication>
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

QTEST_MAIN(TestMessageBoxes)
#include "message_boxes_test.moc"
