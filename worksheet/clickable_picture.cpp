#include "clickable_picture.hpp"

#include <QMouseEvent>
#include <QPainter>

namespace quorvane {

ClickablePicture::ClickablePicture(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void ClickablePicture::SetBorder(bool on) {
  if (border_ == on) return;
  border_ = on;
  update();
}

void ClickablePicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // With its border the picture is stretched to the inside of the line.
  const QRect area = border_ ? rect().adjusted(1, 1, -1, -1) : rect();
  painter.drawPixmap(area, picture_);
  if (border_) {
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
  }
}

void ClickablePicture::mousePressEvent(QMouseEvent* event) {
  pressed_ = event->button() == Qt::LeftButton;
  event->accept();
}

void ClickablePicture::mouseReleaseEvent(QMouseEvent* event) {
  const bool click = pressed_ && event->button() == Qt::LeftButton &&
                     rect().contains(event->position().toPoint());
  pressed_ = false;
  event->accept();
  if (click) emit clicked();
}

}  // namespace quorvane
