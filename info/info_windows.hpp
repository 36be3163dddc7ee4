#pragma once
// The menu commands of the worksheet's Help menu. Each window exists at most
// once: a command creates it when absent and otherwise brings the existing
// one to the front.

namespace quorvane::info {

class FrmHelp;
class FrmAbout;

FrmHelp& ShowHelpWindow();
FrmAbout& ShowCreditsWindow();

// The windows if they exist, else nullptr. Create nothing.
FrmHelp* ExistingHelpWindow();
FrmAbout* ExistingCreditsWindow();

}  // namespace quorvane::info
