#include "info_windows.hpp"

#include <QPointer>

#include "frm_about.hpp"
#include "frm_help.hpp"

namespace quorvane {
namespace {

// Each window deletes itself when closed; the guarded pointer then reads null.
QPointer<FrmHelp> help_window;
QPointer<FrmAbout> credits_window;

template <typename Window>
Window& ShowOnce(QPointer<Window>& window) {
  if (!window) window = new Window;
  window->show();
  window->raise();
  window->activateWindow();
  return *window;
}

}  // namespace

FrmHelp& ShowHelpWindow() { return ShowOnce(help_window); }
FrmAbout& ShowCreditsWindow() { return ShowOnce(credits_window); }
FrmHelp* ExistingHelpWindow() { return help_window.data(); }
FrmAbout* ExistingCreditsWindow() { return credits_window.data(); }

}  // namespace quorvane
