#include "info/info_windows.hpp"

#include "info/frm_about.hpp"
#include "info/frm_help.hpp"
#include "ui/one_window.hpp"

namespace quorvane::info {
namespace {

// A window the user had minimized comes back at the size it had (normal or
// maximized): asking for it means wanting to see it.
ui::OneWindow<FrmHelp> help_window;
ui::OneWindow<FrmAbout> credits_window;

}  // namespace

FrmHelp& ShowHelpWindow() { return help_window.Show(); }
FrmAbout& ShowCreditsWindow() { return credits_window.Show(); }
FrmHelp* ExistingHelpWindow() { return help_window.Existing(); }
FrmAbout* ExistingCreditsWindow() { return credits_window.Existing(); }

}  // namespace quorvane::info
