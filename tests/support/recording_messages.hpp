#pragma once
// The tests' message sink: records the text of every box in the order the
// boxes opened and answers each kind of question from a script of its own.
// Plain C++, so that the core tests, the window tests, the fuzz replays and
// the benchmarks can all use it.
//
// A new kind of box adds one override of the same shape: Record() its text,
// then Next(its script, the answer its default button gives), as Ask()
// below does.

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/message_sink.hpp"

namespace quorvane::testing {

class RecordingMessages : public ui::MessageSink {
 public:
  // A message with OK.
  void Notify(std::string_view text) override { Record(text); }
  // The next scripted answer; the default button once none is left.
  bool AskYesNo(std::string_view text, ui::DefaultAnswer default_answer) override {
    Record(text);
    question_defaults.push_back(default_answer);
    return Next(yes_answers, default_answer == ui::DefaultAnswer::Yes);
  }
  // The next scripted line; Cancel once none is left.
  std::optional<std::string> PromptLine(std::string_view text) override {
    Record(text);
    return Next(prompt_answers, std::optional<std::string>());
  }
  // The button of the next scripted caption ("&Replace"); the default
  // button once none is left. A caption the question does not offer
  // presses its escape button and is recorded as "<no button CAPTION>", so
  // that the test sees the mistake. The question is kept whole.
  std::size_t Ask(const ui::Question& question) override {
    Record(question.text);
    questions.push_back(question);
    const std::optional<std::string> caption = Next(choice_answers, std::optional<std::string>());
    if (!caption) return question.default_choice;
    for (std::size_t i = 0; i < question.choices.size(); ++i)
      if (question.choices[i] == *caption) return i;
    Record("<no button " + *caption + ">");
    return question.escape_choice;
  }
  // The next scripted path; Cancel once none is left. The title is recorded
  // as the box's text; the filters are kept.
  std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                              const std::vector<std::string>& filters) override {
    Record(title);
    file_filters.push_back(filters);
    return Next(chosen_files, std::optional<std::string>());
  }

  // The next scripted path; Cancel once none is left. The title is recorded
  // as the box's text; the filters and the name proposed are kept.
  std::optional<std::string> ChooseFileToSave(std::string_view title,
                                              const std::vector<std::string>& filters,
                                              std::string_view suggested) override {
    Record(title);
    save_filters.push_back(filters);
    suggested_names.emplace_back(suggested);
    return Next(chosen_save_files, std::optional<std::string>());
  }

  // Every box's text, in order.
  std::vector<std::string> shown;
  std::deque<bool> yes_answers;
  std::vector<ui::DefaultAnswer> question_defaults;  // one per Yes/No question, in order
  std::deque<std::optional<std::string>> prompt_answers;
  std::vector<ui::Question> questions;  // every question with buttons of its own
  std::deque<std::optional<std::string>> choice_answers;
  std::vector<std::vector<std::string>> file_filters;  // one per file dialog
  std::deque<std::optional<std::string>> chosen_files;
  std::vector<std::vector<std::string>> save_filters;  // one per save dialog
  std::vector<std::string> suggested_names;            // one per save dialog
  std::deque<std::optional<std::string>> chosen_save_files;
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
