#include "caption_fit.hpp"

#include <QWidget>
#include <algorithm>

namespace quorvane::parameters {
namespace {

bool EveryCaptionFits(const std::vector<CaptionRoom>& rooms) {
  return std::all_of(rooms.begin(), rooms.end(), [](const CaptionRoom& room) {
    return room.control->sizeHint().width() <= room.right - room.left;
  });
}

}  // namespace

QFont FitWindowFont(QWidget& window, const QFont& base, const std::vector<CaptionRoom>& rooms,
                    qreal smallest_points) {
  // The window already shows `base`; it is set only when it has to change,
  // so that a window whose captions fit keeps following the platform's font.
  QFont font = base;
  if (EveryCaptionFits(rooms)) return font;
  // A font given in pixels is stepped in pixels; the usual point-sized
  // default in half points.
  if (base.pointSizeF() <= 0) {
    const int smallest_pixels = std::max(1, static_cast<int>(smallest_points * 4 / 3));
    for (int pixels = base.pixelSize() - 1; pixels >= smallest_pixels; --pixels) {
      font.setPixelSize(pixels);
      window.setFont(font);
      if (EveryCaptionFits(rooms)) break;
    }
    return font;
  }
  for (qreal points = base.pointSizeF() - 0.5; points >= smallest_points; points -= 0.5) {
    font.setPointSizeF(points);
    window.setFont(font);
    if (EveryCaptionFits(rooms)) break;
  }
  return font;
}

}  // namespace quorvane::parameters
