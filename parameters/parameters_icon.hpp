#pragma once
// The parameters window's icon: a white question mark on a green disc,
// drawn at the sizes window frames and task bars ask for.

#include <QIcon>

namespace quorvane::parameters {

QIcon ParametersIcon();

}  // namespace quorvane::parameters
