#include "ui/drawn_icon.hpp"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <map>
#include <tuple>

namespace quorvane::ui {
namespace {

// The sizes a window frame is told about. X11 window managers take every
// offered size when the window is created; a larger picture, which costs
// as much to paint as all of these together, waits until someone asks.
const QList<QSize> kOfferedSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};

class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing drawing) : drawing_(drawing) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const int side = std::min(rect.width(), rect.height());
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QPixmap picture = scaledPixmap(QSize(side, side), mode, state, ratio);
    const QRect square(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2,
                       side, side);
    painter->drawPixmap(square, picture);
  }

  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::min(size.width(), size.height());
    return {side, side};
  }

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return scaledPixmap(size, mode, state, 1.0);
  }

  QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                       qreal scale) override {
    const int side = static_cast<int>(std::min(size.width(), size.height()) * scale + 0.5);
    if (side <= 0) return {};
    const QPixmap picture = DrawnPicture(drawing_, side);
    // Greyed and selected looks come from Qt's own treatment of a plain
    // picture, as for any other icon.
    if (mode == QIcon::Normal || mode == QIcon::Active) return picture;
    return QIcon(picture).pixmap(QSize(side, side), mode, state);
  }

  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return kOfferedSizes; }
  QString key() const override { return QStringLiteral("quorvane-drawn"); }
  QIconEngine* clone() const override { return new DrawnIconEngine(*this); }
  bool isNull() override { return false; }

 private:
  Drawing drawing_;
};

}  // namespace

QPixmap DrawnPicture(const Drawing& drawing, int size) {
  // Kept as images, which need no application object, so that they may
  // outlive it at exit.
  static std::map<std::tuple<void (*)(QPainter&), double, int>, QImage> painted;
  QImage& image = painted[{drawing.paint, drawing.grid, size}];
  if (image.isNull()) {
    image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / drawing.grid, size / drawing.grid);
    drawing.paint(painter);
  }
  return QPixmap::fromImage(image);
}

QIcon DrawnIcon(Drawing drawing) { return QIcon(new DrawnIconEngine(drawing)); }

}  // namespace quorvane::ui
