#pragma once
// Access to the one parameters window, which is the one store of the
// projection parameters. At most one exists; closing it with its frame's
// close control destroys it with every edit.

namespace quorvane::parameters {

class FrmParm;

// The window for every reader of the parameters. Created hidden, with the
// defaults, when absent; never changes whether it is shown, hidden or
// minimized.
FrmParm& GetParameterWindow();

// The menu command: creates the window when absent, shows it modeless,
// brings it to the front, and then restores it if it was minimized.
FrmParm& ShowParameterWindow();

// The window if it exists, else nullptr. Creates nothing.
FrmParm* ExistingParameterWindow();

}  // namespace quorvane::parameters
