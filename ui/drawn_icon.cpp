#include "drawn_icon.hpp"

#include <QIconEngine>
#include <QPainter>
#include <map>
#include <memory>
#include <utility>

namespace quorvane::ui {
namespace {

// The sizes a window frame is told about. X11 window managers take every
// offered size when the window is created; a larger picture, which costs
// as much to paint as all of these together, waits until someone asks.
const QList<QSize> kOfferedSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};

class DrawnIconEngine : public QIconEngine {
 public:
  explicit DrawnIconEngine(Drawing drawing)
      : drawing_(std::make_shared<const Drawing>(std::move(drawing))) {}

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
    QPixmap& picture = painted_[side];
    if (picture.isNull()) picture = DrawnPicture(*drawing_, side);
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
  std::shared_ptr<const Drawing> drawing_;
  std::map<int, QPixmap> painted_;  // by side in device pixels
};

}  // namespace

QPixmap DrawnPicture(const Drawing& drawing, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / drawing.grid, size / drawing.grid);
  drawing.paint(painter);
  return pixmap;
}

QIcon DrawnIcon(Drawing drawing) { return QIcon(new DrawnIconEngine(std::move(drawing))); }

}  // namespace quorvane::ui
