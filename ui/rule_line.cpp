#include "ui/rule_line.hpp"

#include <QPainter>
#include <algorithm>

#include "ui/twips.hpp"

namespace quorvane::ui {

RuleLine::RuleLine(QWidget* parent, int x1, int y1, int x2, int y2, int thickness)
    : QWidget(parent), thickness_(thickness), horizontal_(y1 == y2) {
  const QPoint from = TwipsPoint(std::min(x1, x2), std::min(y1, y2));
  const QPoint to = TwipsPoint(std::max(x1, x2), std::max(y1, y2));
  // The line's own pixels start at its start point and extend right or down.
  if (horizontal_)
    setGeometry(from.x(), from.y(), std::max(1, to.x() - from.x()), thickness_);
  else
    setGeometry(from.x(), from.y(), thickness_, std::max(1, to.y() - from.y()));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void RuleLine::StartAfter(const QWidget& heading) {
  const int start = heading.geometry().right() + 1 + TwipsToPixels(12);
  if (start <= x()) return;
  setGeometry(start, y(), std::max(1, geometry().right() + 1 - start), height());
}

void RuleLine::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::WindowText));
}

}  // namespace quorvane::ui
