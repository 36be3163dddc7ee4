#pragma once
// The tests' message sink: records the text of every box in the order the
// boxes opened and answers each kind of question from a script of its own.
// Plain C++, so that the core tests, the window tests, the fuzz replays and
// the benchmarks can all use it.
//
// A new kind of box adds one override of the same shape: Record() its text,
// then Next(its script, the answer its default button gives). A three-way
// choice, for instance, keeps a std::deque of its answers and returns
// `Next(choice_answers, <its default button>)`.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages.hpp"

namespace quorvane::testing {

class RecordingMessages : public MessageSink {
 public:
  // A message with OK.
  void Notify(std::string_view text) override { Record(text); }
  // The next scripted answer; the default button once none is left.
  bool AskYesNo(std::string_view text, DefaultAnswer default_answer) override {
    Record(text);
    question_defaults.push_back(default_answer);
    return Next(yes_answers, default_answer == DefaultAnswer::Yes);
  }
  // The next scripted line; Cancel once none is left.
  std::optional<std::string> PromptLine(std::string_view text) override {
    Record(text);
    return Next(prompt_answers, std::optional<std::string>());
  }

  // Every box's text, in order.
  std::vector<std::string> shown;
  std::deque<bool> yes_answers;
  std::vector<DefaultAnswer> question_defaults;  // one per Yes/No question, in order
  std::deque<std::optional<std::string>> prompt_answers;
  // Called as each box opens, after its text is recorded, so that a test can
  // note what else it sees at that moment (a picture's border, the order of
  // the box among the field changes).
  std::function<void(std::string_view text)> on_show;

 protected:
  void Record(std::string_view text) {
    shown.emplace_back(text);
    if (on_show) on_show(text);
  }
  // Takes the front of `script`, or `when_empty` once it has run out.
  template <typename Answer>
  static Answer Next(std::deque<Answer>& script, Answer when_empty) {
    if (script.empty()) return when_empty;
    Answer answer = std::move(script.front());
    script.pop_front();
    return answer;
  }
};

}  // namespace quorvane::testing
