#pragma once
// A pair of options (units, hemispheres) as one stop of the tab order.

class QRadioButton;

namespace quorvane::ui {

// From now on the two options, children of one parent so that Qt keeps one
// of them selected, are one stop of the tab order, at the selected one, as
// desktop users expect of a group of options; the arrow keys move between
// them and select as they go. (Left alone, Qt would keep the stop at
// whichever option last had the focus.)
void KeepOneTabStop(QRadioButton& first, QRadioButton& second);

}  // namespace quorvane::ui
