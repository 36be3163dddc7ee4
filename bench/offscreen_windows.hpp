#pragma once
// What the window benchmarks share: Qt's offscreen platform (unless
// QT_QPA_PLATFORM names another) without the notes it prints for every
// raise() and keyboard grab it cannot carry out, which are its own affair,
// not the program's, and would bury the report; and letting a window's
// events through between two timed steps.

namespace quorvane::bench {

// Call before the QApplication is made.
void UseQuietOffscreenPlatform();

// Lets a shown window take its expose and paint, and a closed or deleted
// one go.
void Settle();

}  // namespace quorvane::bench
