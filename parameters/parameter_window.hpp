#pragma once
// Access to the one parameters window, which is the one store of the
// projection parameters. At most one exists; closing it with its frame's
// close control destroys it with every edit.

#include <QObject>

#include "core/projection_settings.hpp"
#include "parameters/parameter_editor.hpp"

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

// One reading of the settings as they stand now, the way the worksheet's
// commands and the point file read them: the window is created (hidden,
// with the defaults) when absent.
ProjectionSettings ReadParameterWindow();

// The settings' texts as they stand now without creating anything: the
// window's, or, while there is none, the defaults that its creation would
// give. For windows that only show what the parameters are.
SettingTexts ParameterTextsNow();

// Writes into the one window's fields, creating it hidden when absent.
ParameterEditor& ParameterWindowEditor();

// Tells when the settings change: a field or the unit edited in the window
// (by the user, or by a window through the editor), or the window closed,
// which brings the defaults back. One object for the whole run, whichever
// window holds the settings.
class ParameterEdits : public QObject {
  Q_OBJECT

 signals:
  void edited();
};
ParameterEdits& ParameterEditsOfTheRun();

}  // namespace quorvane::parameters
