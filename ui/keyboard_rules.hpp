#pragma once
// What Alt does in the program's windows beyond the menus, the same in every
// window, box, prompt and file dialog of the program:
//   - a key with Alt or Meta that no access key or shortcut took never types
//     into a field or an editable box (on X11 the field would otherwise
//     insert the letter: Alt+S while "&Save Point" is disabled, Alt+X);
//   - a button's access key (the letter after "&" in its caption, with Alt)
//     presses it at once. Qt's own button animates the press and clicks
//     about 100 ms later, so that what the click does (a line written to a
//     file) would not yet have happened when the key is done.
// Keys without text (Alt with an arrow) and the access keys and shortcuts,
// which are taken before a field sees the key, work as before.

namespace quorvane::ui {

// Puts the rules in force for the whole application, once; later calls do
// nothing. The window kit calls it for every window it sets up, and the
// message seam before every box and prompt it shows.
void ApplyKeyboardRules();

}  // namespace quorvane::ui
