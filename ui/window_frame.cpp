#include "window_frame.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "twips.hpp"

namespace quorvane::ui {
namespace {

// Where a window of the design place goes on `screen`. The one place that
// decides a window's position, so that a rule about the screen's free area
// belongs here.
QPoint DesignPosition(const QScreen* screen, int left_twips, int top_twips) {
  const QPoint origin = screen ? screen->geometry().topLeft() : QPoint();
  return origin + TwipsPoint(left_twips, top_twips);
}

}  // namespace

void PlaceOnScreen(QWidget& window, int left_twips, int top_twips) {
  // move() places a top-level window by its frame, as the layout means.
  window.move(DesignPosition(QGuiApplication::primaryScreen(), left_twips, top_twips));
}

void ShowInFront(QWidget& window) {
  window.show();
  window.raise();
  window.activateWindow();
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

}  // namespace quorvane::ui
