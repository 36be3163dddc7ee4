#pragma once
// The program's one way of talking to the user: modal boxes with the caption
// "Quorvane Worksheet". The program shows real boxes (message_boxes.hpp);
// tests record the texts and give the answers. Plain C++, so that the rules
// that ask and tell (the worksheet's commands, the point file) are tested
// without a window.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvane::ui {

inline constexpr std::string_view kMessageCaption = "Quorvane Worksheet";

// The button of a Yes/No question that Enter presses. A question whose Yes
// would change something the user may not want changed has No as default.
enum class DefaultAnswer { Yes, No };

// A question answered by one of its own buttons.
struct Question {
  std::string text;
  // The buttons' captions in the order shown, "&" before each access key.
  std::vector<std::string> choices;
  // The index of the button that Enter presses, and of the one that Escape
  // and the frame's close control press.
  std::size_t default_choice = 0;
  std::size_t escape_choice = 0;
};

class MessageSink {
 public:
  virtual ~MessageSink() = default;
  // A message with a single OK button; returns when the user closes it.
  virtual void Notify(std::string_view text) = 0;
  // A Yes/No question with `default_answer` as the default button; true for
  // Yes.
  virtual bool AskYesNo(std::string_view text, DefaultAnswer default_answer) = 0;
  // A one-line prompt with OK and Cancel, starting empty; nothing on Cancel.
  virtual std::optional<std::string> PromptLine(std::string_view text) = 0;
  // `question` with its buttons; the index of the button chosen.
  virtual std::size_t Ask(const Question& question) = 0;
  // The desktop's dialog for choosing an existing file, titled `title`,
  // offering the name filters `filters` ("Text files (*.txt)") in order, the
  // first one selected. The absolute path chosen (UTF-8); nothing on Cancel.
  virtual std::optional<std::string> ChooseFileToOpen(std::string_view title,
                                                      const std::vector<std::string>& filters) = 0;
  // The desktop's dialog for choosing where to save a file, titled `title`,
  // offering `filters` in order (the first selected) and proposing
  // `suggested` (a path, or a name in the dialog's folder). The absolute
  // path chosen (UTF-8); nothing on Cancel. It does not ask about a file
  // that exists already: the caller asks, through this sink.
  virtual std::optional<std::string> ChooseFileToSave(std::string_view title,
                                                      const std::vector<std::string>& filters,
                                                      std::string_view suggested) = 0;
};

}  // namespace quorvane::ui
