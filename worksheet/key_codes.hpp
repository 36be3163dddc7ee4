#pragma once
// The character code a key press carries for the worksheet's commands. It is
// taken from the key and its modifiers, never from the event's text: Qt gives
// Ctrl+Return the text "\r", not a line feed.

class QKeyEvent;

namespace quorvane {

// 13 (kEnterCode) for Return or the keypad's Enter, alone or with Shift;
// 10 (kLineFeedCode) for either of them with Ctrl; 0 for every other press,
// Alt or Meta combinations of Enter included.
int CommandCharacterCode(const QKeyEvent& event);

}  // namespace quorvane
