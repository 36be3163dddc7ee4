#pragma once
// Window layouts are designed in twips (1/1440 inch). These turn them into
// device-independent pixels by the screen's logical DPI: 15 twips a pixel at
// 96 dpi. A rectangle is converted by its edges, so that controls whose
// edges meet in twips also meet in pixels.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace quorvane::ui {

int TwipsToPixels(int twips);
QPoint TwipsPoint(int left, int top);
QSize TwipsSize(int width, int height);
QRect TwipsRect(int left, int top, int width, int height);

}  // namespace quorvane::ui
