#pragma once
// The one seam through which every message box and the file-name prompt
// passes. The program shows real modal Qt boxes with the caption
// "Quorvane Worksheet", each over the window it belongs to: the active one,
// or while none is active (right after the file-name prompt has closed) the
// window of the last box or prompt. When a box closes, that window is
// activated again and the focus returns to the control that had it. A test
// installs its own sink to read the texts and give the answers.

#include "ui/message_sink.hpp"

namespace quorvane::ui {

// The sink in use: the installed one, or the real modal boxes.
MessageSink& Messages();

// Installs `sink` (not owned) in place of the real boxes; nullptr restores them.
void InstallMessages(MessageSink* sink);

}  // namespace quorvane::ui
