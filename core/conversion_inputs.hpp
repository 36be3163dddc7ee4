#pragma once
// Reading the numbers a conversion needs, each with the reading its use
// prescribes, and wording the one message a conversion shows when a number
// is missing or makes the conversion impossible.

#include <optional>
#include <string>
#include <string_view>

#include "projection_parameters.hpp"

namespace quorvane {

// A coordinate typed on the worksheet, read with the strict reading. On
// failure `problem` receives e.g.: The Latitude "12a" is not a number.
std::optional<double> ReadCoordinate(std::string_view field_name, std::string_view text,
                                     std::string& problem);

// Reads settings from a ParameterSource; each call reads the field afresh.
// The first failure is kept in problem(); later calls still work but do not
// replace it, so the message names the first setting in the order of use.
class SettingReader {
 public:
  explicit SettingReader(const ParameterSource& source) : source_(source) {}

  // Lenient reading: fails only when the literal is beyond a double's range.
  std::optional<double> Lenient(Setting setting);
  // Strict reading: fails when the text is not a number.
  std::optional<double> Strict(Setting setting);
  // Records that `setting` (already read as 0) makes the conversion impossible.
  void RejectZero(Setting setting);

  bool FeetSelected() const { return source_.FeetSelected(); }
  bool failed() const { return !problem_.empty(); }
  const std::string& problem() const { return problem_; }

 private:
  void Fail(std::string message);

  const ParameterSource& source_;
  std::string problem_;
};

// The message when the series give no finite result for the point.
std::string NoFiniteResultMessage();

}  // namespace quorvane
