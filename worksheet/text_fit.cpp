#include "text_fit.hpp"

#include <QFont>
#include <QWidget>
#include <algorithm>

namespace quorvane {

void ShrinkFontToRooms(QWidget* area, const std::vector<TextRoom>& rooms) {
  constexpr double kSmallestPointSize = 6.0;
  auto all_fit = [&rooms] {
    return std::all_of(rooms.begin(), rooms.end(), [](const TextRoom& room) {
      return room.widget->sizeHint().width() <= room.room_pixels;
    });
  };
  QFont font = area->font();
  // A font given in pixels has no point size to step down; leave it.
  if (font.pointSizeF() <= 0) return;
  while (!all_fit() && font.pointSizeF() > kSmallestPointSize) {
    font.setPointSizeF(font.pointSizeF() - 0.5);
    area->setFont(font);
  }
}

}  // namespace quorvane
