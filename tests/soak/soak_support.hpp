#pragma once
// What the soak tests share: a message sink that records every box and
// answers from a script, the count of live top-level windows, the strict
// reading of a field's text, and the end of the secondary windows between
// test functions.

#include <QApplication>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <deque>
#include <optional>
#include <string>

#include "frm_about.hpp"
#include "frm_help.hpp"
#include "frm_parm.hpp"
#include "info_windows.hpp"
#include "messages.hpp"
#include "number_text.hpp"
#include "parameter_window.hpp"

namespace quorvane::soak {

// Records each box's text; the Yes/No question takes the next scripted
// answer (Yes when none is left), the prompt the next scripted name
// (Cancel when none is left).
class ScriptedMessages : public MessageSink {
 public:
  void Notify(std::string_view text) override {
    shown << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  }
  bool AskYesNo(std::string_view text) override {
    Notify(text);
    if (answers.empty()) return true;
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
  std::deque<bool> answers;
  std::deque<std::optional<std::string>> file_names;
};

// Top-level widgets still alive once every deferred deletion has run: the
// windows a cycle leaves behind, shown or hidden, menus included.
inline qsizetype LiveTopLevelWindows() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return QApplication::topLevelWidgets().size();
}

// The field's value under the strict reading, which is what every text the
// program writes into a coordinate field must pass.
inline std::optional<double> StrictValue(const QLineEdit* field) {
  return ReadStrict(field->text().toStdString());
}

// Destroys whichever secondary windows exist, so that the next test function
// starts as the program does.
inline void DestroySecondaryWindows() {
  delete ExistingParameterWindow();
  delete ExistingHelpWindow();
  delete ExistingCreditsWindow();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace quorvane::soak

// QVERIFY2 builds its description even when the check passes, which in a
// loop of a hundred thousand checks costs more than the conversions; this
// builds it (any QString expression) only on failure.
#define SOAK_VERIFY(condition, description)                \
  do {                                                     \
    if (!(condition)) QFAIL(qPrintable(description));      \
  } while (false)
