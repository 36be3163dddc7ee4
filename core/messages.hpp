#pragma once
// The program's one way of talking to the user: modal boxes with the caption
// "Quorvane Worksheet". The program shows real boxes; tests record the texts
// and give the answers.

#include <optional>
#include <string>
#include <string_view>

namespace quorvane {

inline constexpr std::string_view kMessageCaption = "Quorvane Worksheet";

// The button of a Yes/No question that Enter presses. A question whose Yes
// would change something the user may not want changed has No as default.
enum class DefaultAnswer { Yes, No };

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
};

}  // namespace quorvane
