#include "details/frm_details.hpp"

#include <QClipboard>
#include <QCloseEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <utility>
#include <vector>

#include "details/point_details.hpp"
#include "ui/font_fit.hpp"
#include "ui/heading_font.hpp"
#include "ui/named_control.hpp"
#include "ui/qt_text.hpp"
#include "ui/rule_line.hpp"
#include "ui/twips.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::details {
namespace {

using ui::Named;
using ui::ToQString;
using ui::TwipsRect;
using ui::TwipsToPixels;

// The design size of the client area and its place on the screen, twips:
// right of the worksheet (at 1032, 2868), below the spheroids' place.
constexpr int kClientWidth = 5880;
constexpr int kClientHeight = 4800;
constexpr int kWindowLeft = 7080;
constexpr int kWindowTop = 6480;

// One row a value: its caption from the left edge, its field from here.
constexpr int kCaptionLeft = 120;
constexpr int kFieldLeft = 2280;
constexpr int kFieldWidth = 3480;
constexpr int kFirstRowTop = 600;
constexpr int kRowPitch = 360;

struct Row {
  const char* caption_name;
  const char* caption;
  const char* field_name;
  const char* accessible_name;
};

constexpr Row kRows[] = {
    {"Label2", "UTM zone", "TxtZone", "UTM zone of the parameters"},
    {"Label3", "From central meridian", "TxtFromCM", "Longitude from the central meridian"},
    {"Label4", "Grid offset", "TxtOffset", "Grid offset from the central meridian"},
    {"Label5", "Grid convergence", "TxtConvergence", "Grid convergence"},
    {"Label6", "Point scale factor", "TxtScale", "Point scale factor"},
    {"Label7", "Exact X", "TxtExactX", "Exact X"},
    {"Label8", "Exact Y", "TxtExactY", "Exact Y"},
    {"Label10", "Series minus exact X", "TxtDiffX", "Series minus exact X"},
    {"Label11", "Series minus exact Y", "TxtDiffY", "Series minus exact Y"},
    {"Label12", "MGRS", "TxtMgrs", "MGRS reference"},
};

// The one window. It closes with its frame's close control and then deletes
// itself; the pointer lets go of it as soon as the close is accepted, so the
// next command makes a new one rather than showing one about to go.
QPointer<FrmDetails> details_window;

}  // namespace

FrmDetails::FrmDetails(const worksheet::WorksheetFields& worksheet, ParameterReader parameters,
                       QWidget* parent)
    : QWidget(parent, ui::kFixedFrame), worksheet_(worksheet), parameters_(std::move(parameters)) {
  setObjectName("FrmDetails");
  setWindowTitle("Point Details");
  setWindowIcon(parent ? parent->windowIcon() : QIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ui::TwipsSize(kClientWidth, kClientHeight));
  ui::PlaceOnScreen(*this, kWindowLeft, kWindowTop);
  BuildControls();
}

void FrmDetails::BuildControls() {
  Label1 = ui::MakeHeading("Label1", "Point Details", this, 120, 120);
  Line1 = Named<ui::RuleLine>("Line1", this, 1800, 360, 5760, 360, 2);
  Line1->StartAfter(*Label1);

  std::vector<QLineEdit*> fields;
  std::vector<ui::CaptionRoom> rooms;
  std::vector<QLabel*> captions;
  int top = kFirstRowTop;
  for (const Row& row : kRows) {
    auto* caption = Named<QLabel>(row.caption_name, row.caption, this);
    caption->move(ui::TwipsPoint(kCaptionLeft, top + 36));
    auto* field = Named<QLineEdit>(row.field_name, this);
    field->setGeometry(TwipsRect(kFieldLeft, top, kFieldWidth, 288));
    field->setReadOnly(true);
    field->setAccessibleName(row.accessible_name);
    caption->setBuddy(field);
    rooms.push_back({caption, TwipsToPixels(kFieldLeft - kCaptionLeft) - 4});
    captions.push_back(caption);
    fields.push_back(field);
    top += kRowPitch;
  }
  TxtZone = fields[0];
  TxtFromCM = fields[1];
  TxtOffset = fields[2];
  TxtConvergence = fields[3];
  TxtScale = fields[4];
  TxtExactX = fields[5];
  TxtExactY = fields[6];
  TxtDiffX = fields[7];
  TxtDiffY = fields[8];
  TxtMgrs = fields[9];

  LblStatus = Named<QLabel>("LblStatus", this);
  LblStatus->setGeometry(TwipsRect(120, 4260, 4440, 432));
  LblStatus->setWordWrap(true);
  LblStatus->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // A label is read by its text; the description says what the text is.
  LblStatus->setAccessibleDescription("Why values are missing, or what was copied");

  Command1 = Named<QPushButton>("Command1", "&Copy", this);
  Command1->setGeometry(TwipsRect(4668, 4260, 1092, 372));
  Command1->setAccessibleDescription(
      "Puts latitude, longitude, X, Y, convergence, scale factor, zone and MGRS on the "
      "clipboard as one tab-separated line");
  connect(Command1, &QPushButton::clicked, this, &FrmDetails::CopyLine);

  ui::ShrinkFontToFit(*this, ui::CaptionsFit(rooms));
  for (QLabel* caption : captions) caption->adjustSize();

  for (std::size_t i = 0; i + 1 < fields.size(); ++i)
    QWidget::setTabOrder(fields[i], fields[i + 1]);
  QWidget::setTabOrder(fields.back(), Command1);
}

void FrmDetails::Refresh() {
  const PointDetails details = DetailsOfPoint(worksheet_, parameters_());
  const std::pair<QLineEdit*, const std::string*> values[] = {
      {TxtZone, &details.zone},
      {TxtFromCM, &details.from_meridian},
      {TxtOffset, &details.grid_offset},
      {TxtConvergence, &details.convergence},
      {TxtScale, &details.scale},
      {TxtExactX, &details.exact_x},
      {TxtExactY, &details.exact_y},
      {TxtDiffX, &details.series_minus_exact_x},
      {TxtDiffY, &details.series_minus_exact_y},
      {TxtMgrs, &details.mgrs},
  };
  for (const auto& [field, text] : values) {
    field->setText(ToQString(*text));
    field->setCursorPosition(0);
  }
  LblStatus->setText(ToQString(details.status));
  copy_line_ = ToQString(details.copy_line);
  Command1->setEnabled(!copy_line_.isEmpty());
}

void FrmDetails::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  Refresh();
}

void FrmDetails::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && details_window == this) details_window.clear();
}

void FrmDetails::CopyLine() {
  if (copy_line_.isEmpty()) return;
  QGuiApplication::clipboard()->setText(copy_line_);
  LblStatus->setText("Copied to the clipboard as one line.");
}

FrmDetails* ExistingDetailsWindow() { return details_window.data(); }

FrmDetails& ShowDetailsWindow(QWidget& worksheet, const worksheet::WorksheetFields& fields,
                              ParameterReader parameters) {
  // A child of the worksheet, whose fields it reads: it goes with it.
  if (!details_window) details_window = new FrmDetails(fields, std::move(parameters), &worksheet);
  ui::ShowInFront(*details_window);
  details_window->Refresh();
  return *details_window;
}

}  // namespace quorvane::details
