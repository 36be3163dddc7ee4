#include "parameters_icon.hpp"

#include <QPainter>
#include <QPixmap>

namespace quorvane::parameters {

QIcon ParametersIcon() {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 128, 0));
    painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace quorvane::parameters
