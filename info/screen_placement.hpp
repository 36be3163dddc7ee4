#pragma once
// Where the information windows open: a point in twips from the top-left
// corner of the screen, for the window's outer frame.

class QWidget;

namespace quorvane {

void PlaceOnScreen(QWidget& window, int left_twips, int top_twips);

}  // namespace quorvane
