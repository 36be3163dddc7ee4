#pragma once
// A secondary window that exists at most once: a menu command creates it
// when absent and otherwise brings the existing one to the front; closing
// it destroys it, and the next command makes a new one.

#include <QPointer>
#include <QWidget>
#include <utility>

#include "ui/window_frame.hpp"

namespace quorvane::ui {

template <typename Window>
class OneWindow {
 public:
  // The window if it exists and is not being closed, else nullptr. A window
  // that has accepted its close is destroyed only later, by the event loop;
  // from the close on it no longer counts (Qt takes away its
  // destroy-on-close attribute as it schedules the deletion).
  Window* Existing() const {
    Window* window = window_.data();
    return window && window->testAttribute(Qt::WA_DeleteOnClose) ? window : nullptr;
  }

  // The window, created from `arguments` when absent; not shown.
  template <typename... Arguments>
  Window& Get(Arguments&&... arguments) {
    if (!Existing()) window_ = new Window(std::forward<Arguments>(arguments)...);
    return *window_;
  }

  // The menu command: Get, then shown in front (restored if minimized).
  template <typename... Arguments>
  Window& Show(Arguments&&... arguments) {
    Window& window = Get(std::forward<Arguments>(arguments)...);
    ShowInFront(window);
    return window;
  }

 private:
  QPointer<Window> window_;
};

}  // namespace quorvane::ui
