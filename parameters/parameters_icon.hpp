#pragma once
// The parameters window's icon: a white question mark on a green disc,
// drawn at whatever size the window frame or task bar asks for.

#include <QIcon>

namespace quorvane::parameters {

QIcon ParametersIcon();

}  // namespace quorvane::parameters
