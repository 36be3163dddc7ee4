#pragma once
// Plain stand-ins for the windows behind the core's interfaces: parameters
// held in a map with their defaults, field sinks that keep what was written,
// and a message sink that records every box and answers from a script.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "field_sinks.hpp"
#include "messages.hpp"
#include "projection_parameters.hpp"

namespace quorvane::testing {

class FakeParameters : public ParameterSource {
 public:
  FakeParameters() {
    for (Setting s : {Setting::SpheroidName, Setting::SemiMajorAxis, Setting::SemiMinorAxis,
                      Setting::ScaleFactor, Setting::CentralMeridian, Setting::BaseParallel,
                      Setting::FalseEasting, Setting::FalseNorthing})
      texts[s] = std::string(DefaultSettingText(s));
  }
  std::string SettingText(Setting s) const override { return texts.at(s); }
  bool FeetSelected() const override { return feet; }

  std::map<Setting, std::string> texts;
  bool feet = false;
};

struct RecordingGrid : GridFieldSink {
  void SetGridX(const std::string& t) override { writes.push_back("X=" + t); x = t; }
  void SetGridY(const std::string& t) override { writes.push_back("Y=" + t); y = t; }
  std::string x, y;
  std::vector<std::string> writes;
};

struct RecordingGeographic : GeographicFieldSink {
  void SetLatitudeDecimal(const std::string& t) override { writes.push_back("Lat=" + t); lat = t; }
  void SetLongitudeDecimal(const std::string& t) override { writes.push_back("Lon=" + t); lon = t; }
  std::string lat, lon;
  std::vector<std::string> writes;
};

struct RecordingMessages : MessageSink {
  void Notify(std::string_view text) override { shown.emplace_back(text); }
  // Answers the next scripted answer, or the default button when none is left.
  bool AskYesNo(std::string_view text, DefaultAnswer default_answer) override {
    shown.emplace_back(text);
    question_defaults.push_back(default_answer);
    if (yes_answers.empty()) return default_answer == DefaultAnswer::Yes;
    return Pop(yes_answers);
  }
  std::optional<std::string> PromptLine(std::string_view text) override {
    shown.emplace_back(text);
    return prompt_answers.empty() ? std::nullopt : Pop(prompt_answers);
  }
  template <typename T>
  static T Pop(std::deque<T>& queue) {
    T front = queue.front();
    queue.pop_front();
    return front;
  }
  std::vector<std::string> shown;
  std::vector<DefaultAnswer> question_defaults;  // one per question, in order
  std::deque<bool> yes_answers;
  std::deque<std::optional<std::string>> prompt_answers;
};

}  // namespace quorvane::testing
