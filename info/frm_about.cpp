#include "frm_about.hpp"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "eagle_picture.hpp"
#include "info_icons.hpp"
#include "info_window_flags.hpp"
#include "screen_placement.hpp"
#include "twips.hpp"

using quorvane::ui::TwipsPoint;
using quorvane::ui::TwipsRect;
using quorvane::ui::TwipsSize;

namespace {

// A label at its designed top-left corner, as wide and high as its text.
QLabel* TextLabel(QWidget* parent, const char* name, const QString& text, int left, int top) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  label->move(TwipsPoint(left, top));
  label->adjustSize();
  return label;
}

}  // namespace

FrmAbout::FrmAbout(QWidget* parent) : QWidget(parent, quorvane::kInfoWindowFlags) {
  setObjectName("FrmAbout");
  setWindowTitle("Credits");
  setWindowIcon(quorvane::CheckMarkIcon());
  setAttribute(Qt::WA_DeleteOnClose);
  resize(TwipsSize(2976, 4188));
  quorvane::PlaceOnScreen(*this, 912, 1236);
  CreateControls();
}

void FrmAbout::CreateControls() {
  // The box has the designed size, which holds the 200 x 166 picture and
  // its border exactly at 120 dpi; at other densities the eagle is drawn
  // afresh at the size of the box's inside, so that it stays two-coloured
  // and never spills past the window's edge.
  Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setAccessibleName("Picture of an eagle with spread wings");
  Picture1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Picture1->setLineWidth(2);
  Picture1->setGeometry(TwipsRect(240, 240, 2448, 2040));
  Picture1->setAlignment(Qt::AlignCenter);
  Picture1->setFocusPolicy(Qt::NoFocus);
  // Drawn with the screen's own pixels, so that at a scale factor of 1.5 or
  // 2 its lines stay as even as at 1 rather than being stretched.
  const qreal pixel_ratio = devicePixelRatioF();
  QPixmap eagle = QPixmap::fromImage(
      quorvane::EaglePicture(Picture1->contentsRect().size() * pixel_ratio));
  eagle.setDevicePixelRatio(pixel_ratio);
  Picture1->setPixmap(eagle);

  Label1 = TextLabel(this, "Label1", "", 240, 2400);
  Label2 = TextLabel(this, "Label2", "Programmed : February 1996", 240, 2760);
  Label3 = TextLabel(this, "Label3", "Version : 1.0", 240, 3120);

  Close = new QPushButton("Close", this);
  Close->setObjectName("Close");
  Close->setGeometry(TwipsRect(1680, 3600, 1092, 372));
  connect(Close, &QPushButton::clicked, this, &QWidget::close);
}
