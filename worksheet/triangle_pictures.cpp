#include "worksheet/triangle_pictures.hpp"

#include <QPainter>
#include <QPolygonF>

namespace quorvane::worksheet {
namespace {

// Drawn on a 32 x 32 design grid and scaled to the size asked for.
constexpr double kGrid = 32.0;

void DrawRaisedSquare(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.fillRect(QRectF(0, 0, kGrid, kGrid), QColor(192, 192, 192));
  // A raised face: light from the upper left, shadow on the lower right,
  // two steps deep like a classic push button.
  const QColor light(255, 255, 255), mid_light(223, 223, 223);
  const QColor shadow(128, 128, 128), dark(64, 64, 64);
  auto band = [&painter](double inset, const QColor& top_left, const QColor& bottom_right) {
    const double far = kGrid - inset - 2;
    painter.fillRect(QRectF(inset, inset, far - inset + 2, 2), top_left);
    painter.fillRect(QRectF(inset, inset, 2, far - inset + 2), top_left);
    painter.fillRect(QRectF(inset, far, far - inset + 2, 2), bottom_right);
    painter.fillRect(QRectF(far, inset, 2, far - inset + 2), bottom_right);
  };
  band(0, light, dark);
  band(2, mid_light, shadow);
}

QPolygonF Triangle(TriangleDirection direction) {
  if (direction == TriangleDirection::Up)
    return QPolygonF({QPointF(16, 8), QPointF(25, 23), QPointF(7, 23)});
  return QPolygonF({QPointF(7, 9), QPointF(25, 9), QPointF(16, 24)});
}

}  // namespace

QPixmap TriangleButtonPicture(TriangleDirection direction, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.scale(size / kGrid, size / kGrid);
  DrawRaisedSquare(painter);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawPolygon(Triangle(direction));
  return pixmap;
}

}  // namespace quorvane::worksheet
