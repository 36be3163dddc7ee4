#include "info/info_windows.hpp"

#include <QPointer>

#include "info/frm_about.hpp"
#include "info/frm_help.hpp"
#include "ui/window_frame.hpp"

namespace quorvane::info {
namespace {

// Each window deletes itself when closed; the guarded pointer then reads null.
QPointer<FrmHelp> help_window;
QPointer<FrmAbout> credits_window;

// Creates the window when absent, shows it and brings it to the front. A
// window the user had minimized comes back at the size it had (normal or
// maximized): asking for it means wanting to see it.
template <typename Window>
Window& ShowOnce(QPointer<Window>& window) {
  if (!window) window = new Window;
  ui::ShowInFront(*window);
  return *window;
}

}  // namespace

FrmHelp& ShowHelpWindow() { return ShowOnce(help_window); }
FrmAbout& ShowCreditsWindow() { return ShowOnce(credits_window); }
FrmHelp* ExistingHelpWindow() { return help_window.data(); }
FrmAbout* ExistingCreditsWindow() { return credits_window.data(); }

}  // namespace quorvane::info
