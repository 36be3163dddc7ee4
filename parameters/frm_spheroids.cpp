#include "parameters/frm_spheroids.hpp"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

#include "core/registered_spheroids.hpp"
#include "parameters/parameters_icon.hpp"
#include "ui/font_fit.hpp"
#include "ui/heading_font.hpp"
#include "ui/named_control.hpp"
#include "ui/qt_text.hpp"
#include "ui/rule_line.hpp"
#include "ui/twips.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::parameters {
namespace {

using ui::Named;
using ui::ToQString;
using ui::TwipsRect;
using ui::TwipsToPixels;

// The design size of the client area and its place on the screen, twips:
// right of the parameters window (at 900, 1248, 5892 wide), so that both
// can be seen at once.
constexpr int kClientWidth = 10800;
constexpr int kClientHeight = 5400;
// The narrowest it gets: room for a frame within a screen 640 pixels wide.
constexpr int kMinimumWidth = 8400;
constexpr int kWindowLeft = 7080;
constexpr int kWindowTop = 600;

// The list's design rectangle; it takes up whatever the window grows by.
constexpr int kListLeft = 120;
constexpr int kListTop = 1020;
constexpr int kListWidth = 10560;
constexpr int kListHeight = 3360;

// The rows below the list keep their distance from the window's lower edge,
// the buttons also from its right edge.
constexpr int kStatusTop = 4500;
constexpr int kButtonTop = 4920;
constexpr int kButtonWidth = 1092;
constexpr int kButtonHeight = 372;
constexpr int kChooseLeft = 8400;
constexpr int kCloseLeft = 9588;

enum Column { kName, kCode, kDefinition, kSource, kColumnCount };

// Where an item keeps the index of its entry in the registered spheroids.
constexpr int kEntryRole = Qt::UserRole;

QPointer<FrmSpheroids> spheroids_window;

}  // namespace

FrmSpheroids::FrmSpheroids(ParameterEditor& parameters)
    : QWidget(nullptr, ui::kResizableFrame), parameters_(parameters) {
  setObjectName("FrmSpheroids");
  setWindowTitle("More Spheroids");
  setWindowIcon(parameters::ParametersIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  ui::PlaceOnScreen(*this, kWindowLeft, kWindowTop);
  // It grows, the list with it; it shrinks in width (the list and the line
  // of the last choice narrower, the buttons following the right edge) as
  // far as a small screen needs, but not in height, where the rows below
  // the list have their places.
  ui::FitResizableToScreen(*this, ui::TwipsSize(kClientWidth, kClientHeight),
                           ui::TwipsSize(kMinimumWidth, kClientHeight));

  BuildControls();
  NameControlsForScreenReaders();
  ConnectEvents();
  FillList();
  TxtFilter->setFocus();
}

void FrmSpheroids::BuildControls() {
  Label1 = ui::MakeHeading("Label1", "More Spheroids", this, 120, 120);
  Line1 = Named<ui::RuleLine>("Line1", this, 1920, 360, 10680, 360, 2);
  Line1->StartAfter(*Label1);

  Label2 = Named<QLabel>("Label2", "&Filter", this);
  Label2->move(ui::TwipsPoint(120, 636));
  TxtFilter = Named<QLineEdit>("TxtFilter", this);
  TxtFilter->setGeometry(TwipsRect(840, 600, 3600, 288));
  Label2->setBuddy(TxtFilter);

  LstSpheroids = Named<QTreeWidget>("LstSpheroids", this);
  LstSpheroids->setColumnCount(kColumnCount);
  LstSpheroids->setHeaderLabels({"Spheroid", "Code", "Defining parameters", "Source"});
  LstSpheroids->setRootIsDecorated(false);
  LstSpheroids->setUniformRowHeights(true);
  LstSpheroids->setSelectionMode(QAbstractItemView::SingleSelection);
  LstSpheroids->setEditTriggers(QAbstractItemView::NoEditTriggers);
  LstSpheroids->setAlternatingRowColors(true);
  LstSpheroids->header()->setStretchLastSection(true);
  LstSpheroids->setColumnWidth(kName, TwipsToPixels(2880));
  LstSpheroids->setColumnWidth(kCode, TwipsToPixels(1320));
  LstSpheroids->setColumnWidth(kDefinition, TwipsToPixels(4560));

  Label3 = Named<QLabel>("Label3", this);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Command1 = Named<QPushButton>("Command1", "&Choose", this);
  Command1->setDefault(true);
  Command2 = Named<QPushButton>("Command2", "Close", this);

  // A caption that the desktop's font would run into its field makes the
  // window's texts (not the heading) a little smaller.
  ui::ShrinkFontToFit(*this, ui::CaptionsFit({{Label2, TwipsToPixels(840 - 120) - 2}}));
  Label2->adjustSize();

  QWidget::setTabOrder(TxtFilter, LstSpheroids);
  QWidget::setTabOrder(LstSpheroids, Command1);
  QWidget::setTabOrder(Command1, Command2);
}

void FrmSpheroids::NameControlsForScreenReaders() {
  TxtFilter->setAccessibleName("Filter");
  TxtFilter->setAccessibleDescription(
      "Narrows the list to the spheroids whose name, registry name or code contains the text");
  LstSpheroids->setAccessibleName("Spheroids");
  // A label is read by its text; the description says what the text is.
  Label3->setAccessibleDescription("What the last choice wrote into the projection parameters");
  Command1->setAccessibleName("Choose");
  Command1->setAccessibleDescription(
      "Writes the spheroid's name and axes into the projection parameters");
  Command2->setAccessibleName("Close");
}

void FrmSpheroids::ConnectEvents() {
  connect(TxtFilter, &QLineEdit::textChanged, this, &FrmSpheroids::FillList);
  // Enter in the list activates its entry; a double click chooses it too,
  // whatever the desktop's style says about activating items.
  connect(LstSpheroids, &QTreeWidget::itemActivated, this, &FrmSpheroids::ChooseCurrent);
  connect(LstSpheroids, &QTreeWidget::itemDoubleClicked, this, &FrmSpheroids::ChooseCurrent);
  connect(LstSpheroids, &QTreeWidget::currentItemChanged, this,
          [this] { Command1->setEnabled(CurrentSpheroid() != nullptr); });
  connect(Command1, &QPushButton::clicked, this, &FrmSpheroids::ChooseCurrent);
  connect(Command2, &QPushButton::clicked, this, &FrmSpheroids::close);
  // The filter field passes the keys that move through a list on to it, so
  // that one can type, pick with the arrows and choose with Enter.
  TxtFilter->installEventFilter(this);
}

void FrmSpheroids::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int grow_x = width() - TwipsToPixels(kClientWidth);
  const int grow_y = height() - TwipsToPixels(kClientHeight);
  const auto below = [grow_y](QRect design) { return design.translated(0, grow_y); };
  // The rule beside the heading ends where the list does.
  Line1->setGeometry(Line1->x(), Line1->y(),
                     std::max(1, TwipsToPixels(kListLeft + kListWidth) + grow_x - Line1->x()),
                     Line1->height());
  const QRect list = TwipsRect(kListLeft, kListTop, kListWidth, kListHeight);
  LstSpheroids->setGeometry(list.adjusted(0, 0, grow_x, grow_y));
  // The line of the last choice wraps over up to three rows beside the
  // buttons.
  Label3->setGeometry(
      below(TwipsRect(120, kStatusTop, kChooseLeft - 240, kClientHeight - 60 - kStatusTop))
          .adjusted(0, 0, grow_x, 0));
  Command1->setGeometry(
      below(TwipsRect(kChooseLeft, kButtonTop, kButtonWidth, kButtonHeight)).translated(grow_x, 0));
  Command2->setGeometry(
      below(TwipsRect(kCloseLeft, kButtonTop, kButtonWidth, kButtonHeight)).translated(grow_x, 0));
}

bool FrmSpheroids::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TxtFilter && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        QCoreApplication::sendEvent(LstSpheroids, event);
        return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
        ChooseCurrent();
        return true;
      default:
        break;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void FrmSpheroids::FillList() {
  const std::string typed = TxtFilter->text().toStdString();
  const auto entries = RegisteredSpheroids();
  const RegisteredSpheroid* kept = CurrentSpheroid();
  LstSpheroids->clear();
  QTreeWidgetItem* current = nullptr;
  for (const RegisteredSpheroid* spheroid : FilterRegisteredSpheroids(typed)) {
    auto* item = new QTreeWidgetItem(LstSpheroids);
    item->setText(kName, ToQString(spheroid->name));
    item->setText(kCode, ToQString(RegistryReference(*spheroid)));
    item->setText(kDefinition, ToQString(DefiningParametersText(*spheroid)));
    item->setText(kSource, ToQString(spheroid->source));
    item->setToolTip(kSource, ToQString(spheroid->source));
    item->setData(kName, kEntryRole, static_cast<int>(spheroid - entries.data()));
    if (spheroid == kept || !current) current = item;
    if (spheroid == kept) kept = nullptr;  // found: later items do not replace it
  }
  // The entry chosen last stays current while the filter keeps it; else the
  // first one listed is.
  LstSpheroids->setCurrentItem(current);
  Command1->setEnabled(current != nullptr);
  if (!current)
    Label3->setText(QString("No spheroid's name or code contains \"%1\".").arg(TxtFilter->text()));
  else if (Label3->text().startsWith("No spheroid"))
    Label3->clear();
}

const RegisteredSpheroid* FrmSpheroids::CurrentSpheroid() const {
  const QTreeWidgetItem* item = LstSpheroids->currentItem();
  if (!item) return nullptr;
  const auto entries = RegisteredSpheroids();
  const int index = item->data(kName, kEntryRole).toInt();
  return index >= 0 && static_cast<std::size_t>(index) < entries.size() ? &entries[index] : nullptr;
}

void FrmSpheroids::ChooseCurrent() {
  const RegisteredSpheroid* spheroid = CurrentSpheroid();
  if (!spheroid) return;
  // Every text is formed before the first is written, so the parameters
  // change all at once.
  const std::string name(spheroid->name);
  const std::string a = SemiMajorAxisText(*spheroid);
  const std::string b = SemiMinorAxisText(*spheroid);
  parameters_.SetSettingText(Setting::SpheroidName, name);
  parameters_.SetSettingText(Setting::SemiMajorAxis, a);
  parameters_.SetSettingText(Setting::SemiMinorAxis, b);
  Label3->setText(QString("The projection parameters now have the spheroid \"%1\", with "
                          "semi-major axis %2 and semi-minor axis %3.")
                      .arg(ToQString(name), ToQString(a), ToQString(b)));
}

FrmSpheroids& ShowSpheroidsWindow(ParameterEditor& parameters) {
  if (!spheroids_window) spheroids_window = new FrmSpheroids(parameters);
  ui::ShowInFront(*spheroids_window);
  return *spheroids_window;
}

FrmSpheroids* ExistingSpheroidsWindow() { return spheroids_window.data(); }

}  // namespace quorvane::parameters
