#include "info/sunken_picture.hpp"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cstring>

namespace quorvane::info {
namespace {

// Whether `style` draws a sunken panel as Qt's common styles do
// (qDrawShadePanel): a bevel of lines in the palette's dark and light.
bool DrawsTheCommonPanel(const QStyle& style) {
  const char* name = style.metaObject()->className();
  return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0;
}

// The sunken bevel in device pixels, `lines` deep, over `width` x `height`
// from the painter's origin: first the dark top and left edges, then the
// light bottom and right edges over them, each line a row or a column of
// the pixels that qDrawShadePanel's lines cover.
void FillSunkenBevel(QPainter& painter, int width, int height, int lines, const QColor& shade,
                     const QColor& light) {
  for (int i = 0; i < lines; ++i)  // top
    painter.fillRect(QRect(QPoint(0, i), QPoint(width - 2 - i, i)), shade);
  for (int i = 0; i < lines; ++i)  // left
    painter.fillRect(QRect(QPoint(i, lines - i), QPoint(i, height - 2)), shade);
  for (int i = 0; i < lines; ++i)  // bottom
    painter.fillRect(QRect(QPoint(i, height - 1 - i), QPoint(width - 1, height - 1 - i)), light);
  for (int i = 0; i < lines; ++i)  // right
    painter.fillRect(QRect(QPoint(width - 1 - i, i), QPoint(width - 1 - i, height - lines - 1)),
                     light);
}

}  // namespace

SunkenPicture::SunkenPicture(QWidget* parent) : QLabel(parent) {
  // No frame of QFrame's own: the border is painted here, in the margin it
  // would take, so that the picture keeps its place inside it.
  setContentsMargins(kBorder, kBorder, kBorder, kBorder);
}

void SunkenPicture::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  // The frame QFrame would draw: Panel | Sunken, kBorder wide.
  QStyleOptionFrame option;
  option.initFrom(this);
  option.rect = rect();
  option.frameShape = QFrame::Panel;
  option.lineWidth = kBorder;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  QPainter painter(this);
  const qreal ratio = devicePixelRatioF();
  const int width = qRound(option.rect.width() * ratio);
  const int height = qRound(option.rect.height() * ratio);
  const int lines = qRound(kBorder * ratio);
  // (A box too small for its bevel is left to the style.)
  if (!DrawsTheCommonPanel(*style()) || width < 4 * lines || height < 4 * lines) {
    style()->drawControl(QStyle::CE_ShapedFrame, &option, &painter, this);
    return;
  }
  // In device pixels, as qDrawShadePanel draws at a scale factor.
  painter.scale(1.0 / ratio, 1.0 / ratio);
  FillSunkenBevel(painter, width, height, lines, option.palette.dark().color(),
                  option.palette.light().color());
}

}  // namespace quorvane::info
