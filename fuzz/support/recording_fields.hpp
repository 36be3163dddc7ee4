#pragma once
// The fuzz side of the conversions' interfaces: a parameter store that holds
// arbitrary setting texts, field sinks that keep every write in order, and a
// message sink that keeps every box shown.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "field_sinks.hpp"
#include "messages.hpp"
#include "projection_parameters.hpp"

namespace quorvane::fuzz {

class FuzzParameters : public ParameterSource {
 public:
  FuzzParameters() {
    for (std::size_t i = 0; i < texts_.size(); ++i)
      texts_[i] = std::string(DefaultSettingText(static_cast<Setting>(i)));
  }
  void Set(Setting setting, std::string text) {
    texts_[static_cast<std::size_t>(setting)] = std::move(text);
  }
  std::string SettingText(Setting setting) const override {
    return texts_[static_cast<std::size_t>(setting)];
  }
  bool FeetSelected() const override { return feet; }

  bool feet = false;

 private:
  // Indexed by Setting, SpheroidName to FalseNorthing.
  std::array<std::string, 8> texts_;
};

// One field write: which field, and the text.
struct FieldWrite {
  std::string field;
  std::string text;
};

struct RecordingFields : GridFieldSink, GeographicFieldSink {
  void SetGridX(const std::string& text) override { writes.push_back({"X", text}); }
  void SetGridY(const std::string& text) override { writes.push_back({"Y", text}); }
  void SetLatitudeDecimal(const std::string& text) override { writes.push_back({"LatDD", text}); }
  void SetLongitudeDecimal(const std::string& text) override {
    writes.push_back({"LonDD", text});
  }
  std::vector<FieldWrite> writes;
};

struct RecordingMessages : MessageSink {
  void Notify(std::string_view text) override { shown.emplace_back(text); }
  // The conversions never ask; an answer is given all the same.
  bool AskYesNo(std::string_view text, DefaultAnswer) override {
    shown.emplace_back(text);
    return true;
  }
  std::optional<std::string> PromptLine(std::string_view text) override {
    shown.emplace_back(text);
    return std::nullopt;
  }
  std::vector<std::string> shown;
};

}  // namespace quorvane::fuzz
