#pragma once
// What every top-level window shares about its frame: the two kinds of
// frame the windows have, where a window opens on the screen, and how a
// menu command brings an existing window back to the user.

#include <Qt>

class QWidget;

namespace quorvane::ui {

// A fixed frame with a title and a close control, and neither a minimize
// nor a maximize button (the worksheet and the parameters window). The
// window also fixes its own size.
inline constexpr Qt::WindowFlags kFixedFrame =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
    Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// A resizable frame with a title, a close control and minimize and maximize
// buttons (the help and credits windows).
inline constexpr Qt::WindowFlags kResizableFrame = Qt::Window | Qt::WindowTitleHint |
                                                   Qt::WindowSystemMenuHint |
                                                   Qt::WindowMinMaxButtonsHint |
                                                   Qt::WindowCloseButtonHint;

// Moves `window`'s outer frame to its design place: `left` and `top` twips
// from the top-left corner of the primary screen (which need not be the
// desktop's origin when several screens are joined). Where that place would
// put any part of the window off the screen's free area (a small screen, a
// large scale factor, a panel), the window is moved just enough to bring it
// in when it is shown; its size stays. A window larger than the free area
// shows its top-left corner. Called once for each window.
void PlaceOnScreen(QWidget& window, int left_twips, int top_twips);

// After a shown window has changed its size: moves it just enough to bring
// it back inside its screen's free area, as PlaceOnScreen does at showing.
void KeepOnScreen(QWidget& window);

// The menu command's way of showing a window: shows it modeless, brings it
// to the front and gives it the focus, and after that restores it if it
// was minimized, so that it comes back at the size it had (normal or
// maximized). Showing comes first and restoring second.
void ShowInFront(QWidget& window);

}  // namespace quorvane::ui
