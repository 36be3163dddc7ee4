#include "zone/frm_zone.hpp"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <utility>

#include "core/utm_zone.hpp"
#include "ui/caption_frame.hpp"
#include "ui/font_fit.hpp"
#include "ui/heading_font.hpp"
#include "ui/message_boxes.hpp"
#include "ui/named_control.hpp"
#include "ui/option_pair.hpp"
#include "ui/qt_text.hpp"
#include "ui/rule_line.hpp"
#include "ui/twips.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::zone {
namespace {

using ui::Named;
using ui::TwipsRect;
using ui::TwipsToPixels;

// The design size of the client area, twips.
constexpr int kClientWidth = 4320;
constexpr int kClientHeight = 3000;

}  // namespace

FrmZone::FrmZone(const ZoneProposal& proposal, std::function<bool()> point_file_open,
                 parameters::ParameterEditor& parameters, QWidget* parent)
    : QDialog(parent, ui::kFixedFrame),
      point_file_open_(std::move(point_file_open)),
      parameters_(parameters) {
  setObjectName("FrmZone");
  setWindowTitle("UTM Zone");
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(ui::TwipsSize(kClientWidth, kClientHeight));
  BuildControls();
  NameControlsForScreenReaders();

  TxtZone->setText(ui::ToQString(proposal.zone_text));
  (proposal.hemisphere == Hemisphere::North ? North : South)->setChecked(true);
  Label3->setText(ui::ToQString(proposal.note));
  TxtZone->selectAll();
  TxtZone->setFocus();
}

void FrmZone::BuildControls() {
  Label1 = ui::MakeHeading("Label1", "UTM Zone", this, 120, 120);
  Line1 = Named<ui::RuleLine>("Line1", this, 1440, 360, 4200, 360, 2);
  Line1->StartAfter(*Label1);

  Label2 = Named<QLabel>("Label2", "&Zone", this);
  Label2->move(ui::TwipsPoint(120, 636));
  TxtZone = Named<QLineEdit>("TxtZone", this);
  TxtZone->setGeometry(TwipsRect(720, 600, 612, 288));
  Label2->setBuddy(TxtZone);

  Frame1 = Named<ui::CaptionFrame>("Frame1", "Hemisphere", this);
  Frame1->setGeometry(TwipsRect(1560, 480, 2640, 552));
  North = Named<QRadioButton>("North", "&North", Frame1);
  North->setGeometry(TwipsRect(120, 240, 972, 252));
  South = Named<QRadioButton>("South", "&South", Frame1);
  South->setGeometry(TwipsRect(1320, 240, 972, 252));
  // One stop of the tab order for the pair, as the parameters window's units.
  ui::KeepOneTabStop(*North, *South);

  Label3 = Named<QLabel>("Label3", this);
  Label3->setGeometry(TwipsRect(120, 1140, 4080, 1260));
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  Command1 = Named<QPushButton>("Command1", "OK", this);
  Command1->setGeometry(TwipsRect(1920, 2520, 1092, 372));
  Command1->setDefault(true);
  Command2 = Named<QPushButton>("Command2", "Cancel", this);
  Command2->setGeometry(TwipsRect(3108, 2520, 1092, 372));
  connect(Command1, &QPushButton::clicked, this, &FrmZone::Choose);
  connect(Command2, &QPushButton::clicked, this, &FrmZone::reject);

  // A caption that the desktop's font would run into its neighbour makes the
  // window's texts (not the heading) a little smaller.
  const int option_room = TwipsToPixels(1200) - 2;
  ui::ShrinkFontToFit(*this, ui::CaptionsFit({{Label2, TwipsToPixels(720 - 120) - 2},
                                              {North, option_room},
                                              {South, option_room}}));
  Label2->adjustSize();

  QWidget::setTabOrder(TxtZone, North);
  QWidget::setTabOrder(North, South);
  QWidget::setTabOrder(South, Command1);
  QWidget::setTabOrder(Command1, Command2);
}

void FrmZone::NameControlsForScreenReaders() {
  TxtZone->setAccessibleName("UTM zone number");
  TxtZone->setAccessibleDescription("A whole number from 1 to 60");
  North->setAccessibleName("Northern hemisphere");
  South->setAccessibleName("Southern hemisphere");
  // A label is read by its text; the description says what the text is.
  Label3->setAccessibleDescription("Where the proposed zone comes from");
  Command1->setAccessibleDescription(
      "Writes the zone's central meridian, scale factor, false easting and northing, base "
      "parallel and Metres into the projection parameters");
  Command2->setAccessibleDescription("Closes this window and changes nothing");
}

void FrmZone::Choose() {
  auto& messages = ui::Messages();
  const auto zone =
      ReadChosenZone(TxtZone->text().toStdString(),
                     South->isChecked() ? Hemisphere::South : Hemisphere::North, messages);
  if (!zone) {
    TxtZone->selectAll();
    TxtZone->setFocus();
    return;
  }
  if (!MayChangeParameters(point_file_open_ && point_file_open_(), *zone, messages)) {
    reject();
    return;
  }
  // Every text is formed before the first is written, so the parameters
  // change all at once.
  const UtmParameterTexts texts = UtmParameters(*zone);
  parameters_.SetSettingText(Setting::ScaleFactor, texts.scale_factor);
  parameters_.SetSettingText(Setting::BaseParallel, texts.base_parallel);
  parameters_.SetSettingText(Setting::FalseNorthing, texts.false_northing);
  parameters_.SetSettingText(Setting::FalseEasting, texts.false_easting);
  parameters_.SetSettingText(Setting::CentralMeridian, texts.central_meridian);
  parameters_.SelectFeet(texts.feet);
  accept();
}

FrmZone& OpenZoneWindow(QWidget& worksheet, const ZoneProposal& proposal,
                        std::function<bool()> point_file_open,
                        parameters::ParameterEditor& parameters) {
  auto* window = new FrmZone(proposal, std::move(point_file_open), parameters, &worksheet);
  // Modal for the whole program: the parameters it writes are in another
  // window, which must not change while this one is open.
  window->setWindowModality(Qt::ApplicationModal);
  window->show();
  window->activateWindow();
  return *window;
}

}  // namespace quorvane::zone
