#pragma once
// The tests' parameter source: every setting's text, starting from the texts
// the parameters window is created with, and the unit; it also keeps the
// order in which it was read, for the point-file header's checks.

#include <map>
#include <string>
#include <vector>

#include "core/projection_parameters.hpp"

namespace quorvane::testing {

class FakeParameters : public ParameterSource {
 public:
  FakeParameters() {
    for (Setting s : {Setting::SpheroidName, Setting::SemiMajorAxis, Setting::SemiMinorAxis,
                      Setting::ScaleFactor, Setting::CentralMeridian, Setting::BaseParallel,
                      Setting::FalseEasting, Setting::FalseNorthing})
      texts[s] = std::string(DefaultSettingText(s));
  }
  std::string SettingText(Setting s) const override {
    reads.emplace_back(SettingCaption(s));
    return texts.at(s);
  }
  bool FeetSelected() const override {
    reads.emplace_back(kUnitRead);
    return feet;
  }

  std::map<Setting, std::string> texts;
  bool feet = false;
  // The caption of each setting read, and kUnitRead for each reading of the
  // unit, in order.
  mutable std::vector<std::string> reads;
  static constexpr const char* kUnitRead = "Unit";
};

}  // namespace quorvane::testing
