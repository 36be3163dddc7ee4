#pragma once
// What the window tests share: a message sink that records every box and
// answers the Yes/No question and the file-name prompt from a script, and
// taking down the secondary windows between test functions.

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "frm_about.hpp"
#include "frm_main.hpp"
#include "frm_help.hpp"
#include "frm_parm.hpp"
#include "info_windows.hpp"
#include "message_boxes.hpp"
#include "messages.hpp"
#include "parameter_window.hpp"

namespace quorvane::testing {

// Records each box's text; a Yes/No question takes the next scripted
// answer (its default button when none is left) and records its default,
// the prompt the next scripted name (Cancel when none is left).
class ScriptedMessages : public MessageSink {
 public:
  void Notify(std::string_view text) override {
    shown << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  bool AskYesNo(std::string_view text, DefaultAnswer default_answer) override {
    Notify(text);
    question_defaults.push_back(default_answer);
    if (answers.empty()) return default_answer == DefaultAnswer::Yes;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  std::optional<std::string> PromptLine(std::string_view text) override {
    Notify(text);
    if (file_names.empty()) return std::nullopt;
    std::optional<std::string> name = file_names.front();
    file_names.pop_front();
    return name;
  }

  QStringList shown;
  std::vector<DefaultAnswer> question_defaults;  // one per question, in order
  std::deque<bool> answers;
  std::deque<std::optional<std::string>> file_names;
};

// Destroys whichever secondary windows exist, so that the next test function
// starts as the program does.
inline void DestroySecondaryWindows() {
  delete parameters::ExistingParameterWindow();
  delete info::ExistingHelpWindow();
  delete info::ExistingCreditsWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Box texts joined for a failure report.
inline QString Joined(const std::vector<std::string>& texts) {
  QStringList list;
  for (const std::string& text : texts) list << QString::fromStdString(text);
  return list.join(" | ");
}

// A fresh worksheet on screen whose boxes go to `boxes`, as a window test
// function starts; the caller waits for it to become active.
template <typename Sink>
worksheet::FrmMain* ShowWorksheet(Sink& boxes) {
  boxes = Sink();
  ui::InstallMessages(&boxes);
  auto* worksheet = new worksheet::FrmMain;
  worksheet->show();
  return worksheet;
}

// The end of a test function: the worksheet, the seam and every secondary
// window go.
inline void EndWorksheet(worksheet::FrmMain*& worksheet) {
  delete worksheet;
  worksheet = nullptr;
  ui::InstallMessages(nullptr);
  DestroySecondaryWindows();
}

}  // namespace quorvane::testing
