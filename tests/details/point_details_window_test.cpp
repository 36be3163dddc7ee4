// Options > "Point &Details" as a user works it: opened by its access key,
// a clear line and no number while the worksheet has no point, refreshed
// after every conversion and whenever shown, the Norway and Svalbard zones
// and the southern hemisphere with their MGRS references, "&Copy" putting
// one tab-separated line on the clipboard, and one window at most. The
// values themselves are checked beside GeographicLib in point_details_test.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "details/frm_details.hpp"
#include "parameters/frm_parm.hpp"
#include "parameters/parameter_window.hpp"
#include "tests/support/window_test_support.hpp"
#include "tests/support/worksheet_controls.hpp"
#include "worksheet/frm_main.hpp"

using quorvane::testing::TypeInto;
using quorvane::worksheet::FrmMain;
using quorvane::details::ExistingDetailsWindow;
using quorvane::details::FrmDetails;

namespace {

QStringList Values(const FrmDetails& d) {
  return {d.TxtZone->text(),   d.TxtFromCM->text(), d.TxtOffset->text(), d.TxtConvergence->text(),
          d.TxtScale->text(),  d.TxtExactX->text(), d.TxtExactY->text(), d.TxtDiffX->text(),
          d.TxtDiffY->text(),  d.TxtMgrs->text()};
}

// The parameters of a UTM zone on the parameters window's WGS 1984 axes.
void SetUtmOnWgs84(int zone, bool north) {
  auto& p = quorvane::parameters::GetParameterWindow();
  p.CmbSpher->setEditText("WGS 1984");
  p.TxtSemiMaj->setText("6378137");
  p.TxtSemiMin->setText("6356752.3142");
  p.TxtCM->setText(QString::number(6 * zone - 183));
  p.TxtNorth->setText(north ? "0" : "10000000");
}

}  // namespace

class TestPointDetailsWindow : public QObject {
  Q_OBJECT

 private:
  FrmMain* w = nullptr;
  quorvane::testing::WorksheetControls c;  // the controls of w
  quorvane::testing::RecordingMessages boxes;

  FrmDetails* OpenDetails() {
    w->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == w; })) return nullptr;
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    if (!QTest::qWaitFor([&] { return c.MnuOps->isVisible(); })) return nullptr;
    QTest::keyClick(c.MnuOps, Qt::Key_D);
    FrmDetails* details = ExistingDetailsWindow();
    if (details && !QTest::qWaitForWindowExposed(details)) return nullptr;
    return details;
  }
  // Types the point into the DD view and converts it with Enter.
  void ConvertDecimal(const QString& latitude, const QString& longitude) {
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    if (!c.TxtLatDD->isVisible()) QTest::mouseClick(c.Option2, Qt::LeftButton);
    TypeInto(c.TxtLatDD, latitude);
    TypeInto(c.TxtLonDD, longitude);
    QTest::keyClick(c.TxtLonDD, Qt::Key_Return);
  }

 private slots:
  void init() {
    QVERIFY(quorvane::testing::StartWorksheet(w, c, boxes));
  }
  void cleanup() { quorvane::testing::EndWorksheet(w); }

  void withoutAPointItSaysSoAndShowsNoNumber() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    QCOMPARE(details->windowTitle(), QString("Point Details"));
    QCOMPARE(details->LblStatus->text(), QString("No point on the worksheet yet"));
    // The zone is that of the parameters, which need no point.
    QCOMPARE(Values(*details),
             (QStringList{"11 North", "", "", "", "", "", "", "", "", ""}));
    QVERIFY(!details->Command1->isEnabled());
    // Letters in the decimal-degree fields are no point either.
    ConvertDecimal("north", "west");
    QCOMPARE(details->LblStatus->text(), QString("No point on the worksheet yet"));
    for (const QString& value : Values(*details)) QVERIFY(!value.contains("nan"));
  }

  void refreshedAfterEveryConversion() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    // DMS fields and Enter, as the worksheet is mostly used.
    QVERIFY(quorvane::testing::Activate(w));
    TypeInto(c.TxtLatDeg, "34");
    TypeInto(c.TxtLatMin, "3");
    TypeInto(c.TxtLatSec, "8.5");
    TypeInto(c.TxtLonDeg, "-118");
    TypeInto(c.TxtLonMin, "14");
    TypeInto(c.TxtLonSec, "37.3");
    QTest::keyClick(c.TxtLonSec, Qt::Key_Return);
    QCOMPARE(details->LblStatus->text(), QString());
    QCOMPARE(details->TxtZone->text(), QString("11 North"));
    QCOMPARE(details->TxtFromCM->text(), QString("-1.243694\u00B0"));
    QVERIFY(details->TxtOffset->text().endsWith(" km"));
    QVERIFY(details->TxtConvergence->text().startsWith("-0.69"));
    QVERIFY(details->TxtExactX->text().startsWith("385212."));
    QVERIFY(details->TxtDiffX->text().endsWith(" mm"));
    // Clarke 1866 axes: no MGRS.
    QCOMPARE(details->TxtMgrs->text(),
             QString("Given for a UTM zone on the WGS 1984 or GRS 1980 axes only"));
    QVERIFY(details->Command1->isEnabled());

    // XY to Geo: the worksheet's DD texts change, and so do the details.
    const QString before = details->TxtFromCM->text();
    TypeInto(c.TxtX, "500000");
    TypeInto(c.TxtY, "4000000");
    QTest::keyClick(c.TxtY, Qt::Key_Return);
    QCOMPARE(details->TxtFromCM->text(), QString("0.000000\u00B0"));
    QVERIFY(details->TxtFromCM->text() != before);
  }

  void refreshedWhenShownAgain() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    ConvertDecimal("34", "-117");
    details->hide();
    // Typed but not converted: the window shows the texts as they stand
    // once it is asked for again.
    TypeInto(c.TxtLonDD, "-116");
    QCOMPARE(OpenDetails(), details);
    QCOMPARE(details->TxtFromCM->text(), QString("1.000000\u00B0"));
  }

  void exceptionsAndTheSouthGetTheirMgrs_data() {
    QTest::addColumn<int>("zone");
    QTest::addColumn<bool>("north");
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<QString>("longitude");
    QTest::addColumn<QString>("mgrs_start");
    QTest::newRow("Norway") << 32 << true << "60.5" << "5.25" << "32V";
    QTest::newRow("Svalbard") << 33 << true << "78.2" << "20" << "33X";
    QTest::newRow("south") << 34 << false << "-33.925" << "18.4239" << "34H";
    QTest::newRow("180") << 60 << false << "-16.5" << "180" << "60K";
  }
  void exceptionsAndTheSouthGetTheirMgrs() {
    QFETCH(int, zone);
    QFETCH(bool, north);
    QFETCH(QString, latitude);
    QFETCH(QString, longitude);
    QFETCH(QString, mgrs_start);
    SetUtmOnWgs84(zone, north);
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    ConvertDecimal(latitude, longitude);
    QCOMPARE(details->TxtZone->text(), QString("%1 %2").arg(zone).arg(north ? "North" : "South"));
    QVERIFY2(details->TxtMgrs->text().startsWith(mgrs_start), qPrintable(details->TxtMgrs->text()));
    QCOMPARE(details->TxtMgrs->text().size(), 15);
  }

  void aZoneChosenShowsAtOnce() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    ConvertDecimal("60.5", "5.25");
    QCOMPARE(details->TxtZone->text(), QString("11 North"));
    w->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), w);
    QTest::keyClick(w, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(c.MnuOps->isVisible());
    QTest::keyClick(c.MnuOps, Qt::Key_Z);
    QWidget* zone = QApplication::activeModalWidget();
    QVERIFY(zone);
    zone->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), zone);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // OK: zone 32 North
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(details->TxtZone->text(), QString("32 North"));
    QCOMPARE(details->TxtFromCM->text(), QString("-3.750000\u00B0"));
  }

  // The details showed parameters edited by hand only after the next
  // worksheet command; they follow each edit now, and the defaults again
  // when the parameters window is closed with its edits.
  void anEditOfTheParametersShowsAtOnce() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    ConvertDecimal("34", "-117");
    QCOMPARE(details->TxtFromCM->text(), QString("0.000000\u00B0"));
    auto& parameters = quorvane::parameters::ShowParameterWindow();
    QVERIFY(quorvane::testing::Activate(&parameters));
    TypeInto(parameters.TxtCM, "-120");
    QCOMPARE(details->TxtFromCM->text(), QString("3.000000\u00B0"));
    QCOMPARE(details->TxtZone->text(), QString("None: the parameters form no UTM zone"));
    QTest::mouseClick(parameters.Feet, Qt::LeftButton);
    QVERIFY(details->TxtExactX->text().endsWith(" ft"));
    parameters.close();
    QCOMPARE(details->TxtZone->text(), QString("11 North"));
    QCOMPARE(details->TxtFromCM->text(), QString("0.000000\u00B0"));
  }

  void copyPutsOneTabSeparatedLineOnTheClipboard() {
    SetUtmOnWgs84(33, true);
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    ConvertDecimal("52.5163", "13.3777");
    QGuiApplication::clipboard()->clear();
    details->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), details);
    QTest::keyClick(details, Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!QGuiApplication::clipboard()->text().isEmpty());
    const QStringList parts = QGuiApplication::clipboard()->text().split('\t');
    QCOMPARE(parts.size(), 8);
    QCOMPARE(parts[0], QString("52.5163"));
    QCOMPARE(parts[1], QString("13.3777"));
    QCOMPARE(parts[2], c.TxtX->text());
    QCOMPARE(parts[3], c.TxtY->text());
    QVERIFY(details->TxtConvergence->text().startsWith(parts[4] + "\u00B0"));
    QCOMPARE(parts[5], details->TxtScale->text());
    QCOMPARE(parts[6], QString("33 North"));
    QCOMPARE(parts[7], details->TxtMgrs->text());
    QVERIFY(!QGuiApplication::clipboard()->text().contains('\n'));
  }

  void oneWindowAtMostAndANewOneAfterClosing() {
    FrmDetails* first = OpenDetails();
    QVERIFY(first);
    QCOMPARE(OpenDetails(), first);
    QCOMPARE(w->findChildren<FrmDetails*>().size(), 1);
    first->close();
    QVERIFY(!ExistingDetailsWindow());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FrmDetails* second = OpenDetails();
    QVERIFY(second);
    QCOMPARE(w->findChildren<FrmDetails*>().size(), 1);
    QVERIFY(second->isVisible());
  }

  void everyValueIsANamedReadOnlyField() {
    FrmDetails* details = OpenDetails();
    QVERIFY(details);
    for (QLineEdit* field : details->findChildren<QLineEdit*>()) {
      QVERIFY(field->isReadOnly());
      QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
    }
    QCOMPARE(details->findChildren<QLineEdit*>().size(), 10);
    // Tab walks the values in their order.
    details->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), details);
    details->TxtZone->setFocus();
    QTest::keyClick(details->TxtZone, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), details->TxtFromCM);
  }
};

QTEST_MAIN(TestPointDetailsWindow)
#include "point_details_window_test.moc"
