#include "core/projection_settings.hpp"

#include <cmath>
#include <utility>

#include "core/number_text.hpp"

namespace quorvane {

ProjectionSettings::ProjectionSettings(SettingTexts texts) : texts_(std::move(texts)) {
  for (Setting setting : kSettings) {
    if (setting == Setting::SpheroidName) continue;
    const std::string& text = texts_[setting];
    const double lenient = ReadLenient(text);
    if (std::isfinite(lenient)) lenient_[Index(setting)] = lenient;
    strict_[Index(setting)] = ReadStrict(text);
  }
}

}  // namespace quorvane
