#include "screen_placement.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "twips.hpp"

namespace quorvane {

void PlaceOnScreen(QWidget& window, int left_twips, int top_twips) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
  // move() places a top-level window by its frame, as the layout means.
  window.move(origin + ui::TwipsPoint(left_twips, top_twips));
}

}  // namespace quorvane
