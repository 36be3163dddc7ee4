#pragma once
// The worksheet joined to the windows drawn above it. The worksheet knows
// only its own menus and tells, by its signals, when one of them asks for a
// window it does not know (the UTM zone, the point details, the point-file
// viewer, the list converter) or when something those windows show has changed; this joins each
// signal to its window. The program and the tests of the whole program
// start the worksheet this way.

namespace quorvane::worksheet {
class FrmMain;
}

namespace quorvane::app {

// From now on `worksheet`'s menus open the zone, details, viewer and list
// converter windows, and those windows follow the worksheet: the details
// after each command, the viewer after each point-file command, the list
// converter's preview after each parameter edit. While a list is being
// converted, closing the worksheet asks first.
void ConnectWindowsAbove(worksheet::FrmMain& worksheet);

}  // namespace quorvane::app
