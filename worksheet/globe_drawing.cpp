#include "worksheet/globe_drawing.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace quorvane::worksheet {
namespace {

// Everything is drawn on a 64 x 64 design grid and scaled to the size asked
// for, so that the icon and the button show the same picture.
constexpr double kGrid = 64.0;
constexpr QPointF kCentre(32.0, 32.0);
constexpr double kRadius = 29.5;

QPainterPath NorthAmerica() {
  QPainterPath path(QPointF(9, 17));
  path.cubicTo(QPointF(14, 9), QPointF(24, 7), QPointF(31, 10));
  path.cubicTo(QPointF(34, 12), QPointF(31, 16), QPointF(28, 17));
  path.cubicTo(QPointF(25, 19), QPointF(27, 23), QPointF(24, 26));
  path.cubicTo(QPointF(21, 29), QPointF(22, 33), QPointF(19, 34));
  path.cubicTo(QPointF(16, 31), QPointF(13, 28), QPointF(10, 28));
  path.cubicTo(QPointF(6, 26), QPointF(6, 21), QPointF(9, 17));
  return path;
}

QPainterPath SouthAmerica() {
  QPainterPath path(QPointF(21, 36));
  path.cubicTo(QPointF(25, 35), QPointF(31, 37), QPointF(32, 41));
  path.cubicTo(QPointF(33, 45), QPointF(29, 48), QPointF(27, 52));
  path.cubicTo(QPointF(26, 56), QPointF(24, 59), QPointF(23, 58));
  path.cubicTo(QPointF(21, 53), QPointF(22, 48), QPointF(19, 44));
  path.cubicTo(QPointF(17, 41), QPointF(18, 37), QPointF(21, 36));
  return path;
}

QPainterPath EuropeAndAfrica() {
  QPainterPath path(QPointF(41, 12));
  path.cubicTo(QPointF(46, 10), QPointF(55, 13), QPointF(59, 19));
  path.cubicTo(QPointF(60, 23), QPointF(55, 24), QPointF(53, 27));
  path.cubicTo(QPointF(56, 31), QPointF(58, 36), QPointF(55, 41));
  path.cubicTo(QPointF(52, 46), QPointF(49, 51), QPointF(46, 52));
  path.cubicTo(QPointF(44, 47), QPointF(45, 42), QPointF(42, 38));
  path.cubicTo(QPointF(38, 35), QPointF(38, 29), QPointF(41, 27));
  path.cubicTo(QPointF(43, 24), QPointF(38, 21), QPointF(39, 17));
  path.cubicTo(QPointF(39, 15), QPointF(40, 13), QPointF(41, 12));
  return path;
}

void DrawGlobe(QPainter& painter) {
  QPainterPath sphere;
  sphere.addEllipse(kCentre, kRadius, kRadius);

  // The sea, lit from the upper left.
  QRadialGradient sea(QPointF(24, 22), kRadius * 1.25, QPointF(22, 19));
  sea.setColorAt(0.0, QColor(120, 190, 255));
  sea.setColorAt(0.55, QColor(30, 110, 215));
  sea.setColorAt(1.0, QColor(10, 45, 130));
  painter.setPen(Qt::NoPen);
  painter.setBrush(sea);
  painter.drawPath(sphere);

  // Land stays inside the globe's outline.
  painter.save();
  painter.setClipPath(sphere);
  QRadialGradient land(QPointF(24, 22), kRadius * 1.3, QPointF(22, 19));
  land.setColorAt(0.0, QColor(130, 215, 95));
  land.setColorAt(1.0, QColor(25, 120, 40));
  painter.setBrush(land);
  painter.setPen(QPen(QColor(20, 90, 30), 0.8));
  for (const QPainterPath& continent : {NorthAmerica(), SouthAmerica(), EuropeAndAfrica()})
    painter.drawPath(continent);

  // A few faint parallels and meridians give the ball its roundness.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 0.7));
  for (double half_width : {10.0, 21.0}) painter.drawEllipse(kCentre, half_width, kRadius);
  painter.drawLine(QPointF(kCentre.x(), 2), QPointF(kCentre.x(), 62));
  for (double y : {17.0, 32.0, 47.0}) painter.drawLine(QPointF(0, y), QPointF(kGrid, y));
  painter.restore();

  painter.setPen(QPen(QColor(10, 35, 100), 1.5));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(sphere);
}

}  // namespace

ui::Drawing GlobeDrawing() { return {DrawGlobe, kGrid}; }

}  // namespace quorvane::worksheet
