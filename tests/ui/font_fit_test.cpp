// The one font-fitting routine as the windows use it: a caption that is too
// wide for its room makes the area's font smaller, to the largest half-point
// size at which it fits (checked with Qt's own size hints at that size and
// the next one up), whether the starting font is given in points or in
// pixels; a text box gets the largest font at which its whole text is in
// view; a font that fits is left alone; nothing gets smaller than 6 points.

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include "font_fit.hpp"

namespace {

// Each case its own window name, so that no case meets the font remembered
// for another.
QString UniqueName() {
  static int count = 0;
  return QString("FitCase%1").arg(++count);
}

// Whether `label`, at `font` applied to its area, is at most `room` wide, by
// Qt's own size hint.
bool CaptionFitsAt(QWidget& area, QLabel& label, const QFont& font, int room) {
  const QFont before = area.font();
  area.setFont(font);
  const bool fits = label.sizeHint().width() <= room;
  area.setFont(before);
  return fits;
}

QFont HalfPointLarger(QFont font) {
  font.setPointSizeF(font.pointSizeF() + 0.5);
  return font;
}

}  // namespace

class TestFontFit : public QObject {
  Q_OBJECT

 private slots:
  void captionGetsTheLargestFittingSize_data();
  void captionGetsTheLargestFittingSize();
  void aFittingFontIsLeftAlone();
  void nothingGetsSmallerThanSixPoints();
  void textBoxGetsTheLargestFontThatShowsAllOfIt();
};

void TestFontFit::captionGetsTheLargestFittingSize_data() {
  QTest::addColumn<bool>("in_pixels");
  QTest::addColumn<double>("size");
  QTest::addColumn<int>("room");
  QTest::newRow("12 pt into 95 px") << false << 12.0 << 95;
  QTest::newRow("10 pt into 85 px") << false << 10.0 << 85;
  QTest::newRow("9.5 pt into 80 px") << false << 9.5 << 80;
  // A desktop font given in pixels is fitted too (it once was left as it
  // was, and the worksheet's captions ran into their fields).
  QTest::newRow("18 px into 90 px") << true << 18.0 << 90;
  QTest::newRow("15 px into 85 px") << true << 15.0 << 85;
}

void TestFontFit::captionGetsTheLargestFittingSize() {
  QFETCH(bool, in_pixels);
  QFETCH(double, size);
  QFETCH(int, room);
  QWidget area;
  area.setObjectName(UniqueName());
  QFont start = area.font();
  if (in_pixels)
    start.setPixelSize(static_cast<int>(size));
  else
    start.setPointSizeF(size);
  area.setFont(start);
  QLabel label("Central Meridian", &area);
  QVERIFY(label.sizeHint().width() > room);

  const QFont found = quorvane::ui::ShrinkFontToFit(area, quorvane::ui::CaptionsFit({{&label, room}}));
  QCOMPARE(area.font(), found);
  QCOMPARE(label.font().pointSizeF(), found.pointSizeF());
  QVERIFY(found.pointSizeF() > quorvane::ui::kSmallestFitPoints);  // a size between, not the floor
  QCOMPARE(std::fmod(found.pointSizeF() * 2, 1.0), 0.0);  // a half-point size
  QVERIFY2(label.sizeHint().width() <= room, qPrintable(QString::number(found.pointSizeF())));
  QVERIFY2(!CaptionFitsAt(area, label, HalfPointLarger(found), room),
           qPrintable(QString::number(found.pointSizeF())));
}

void TestFontFit::aFittingFontIsLeftAlone() {
  QWidget area;
  area.setObjectName(UniqueName());
  QLabel label("Spheroid", &area);
  quorvane::ui::ShrinkFontToFit(area, quorvane::ui::CaptionsFit({{&label, 500}}));
  // Not even set to the same font: the area keeps following the desktop's.
  QVERIFY(!area.testAttribute(Qt::WA_SetFont));
}

void TestFontFit::nothingGetsSmallerThanSixPoints() {
  QWidget area;
  area.setObjectName(UniqueName());
  QLabel label("Semi-Major Axis", &area);
  const QFont found = quorvane::ui::ShrinkFontToFit(area, quorvane::ui::CaptionsFit({{&label, 5}}));
  QCOMPARE(found.pointSizeF(), 6.0);
}

void TestFontFit::textBoxGetsTheLargestFontThatShowsAllOfIt() {
  QWidget window;
  window.setObjectName(UniqueName());
  QTextEdit box(&window);
  box.setObjectName("Text1");
  box.setGeometry(0, 0, 200, 120);
  box.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  box.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont start = box.font();
  start.setPointSizeF(14);
  box.setFont(start);
  QString text;
  for (int line = 0; line < 8; ++line) text += "The quick brown fox jumps over the lazy dog.\r\n";

  const QFont found = quorvane::ui::ShrinkFontToFit(box, quorvane::ui::TextFitsBox(box, text));
  box.setPlainText(text);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  auto shown_height = [&box] { return box.document()->documentLayout()->documentSize().height(); };
  QVERIFY2(shown_height() <= box.viewport()->height(), qPrintable(QString::number(found.pointSizeF())));
  box.setFont(HalfPointLarger(found));
  QVERIFY2(shown_height() > box.viewport()->height(), qPrintable(QString::number(found.pointSizeF())));
}

QTEST_MAIN(TestFontFit)
#include "font_fit_test.moc"
