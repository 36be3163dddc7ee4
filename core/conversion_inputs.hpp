#pragma once
// Reading the numbers a conversion needs, each with the reading its use
// prescribes, and wording the one message a conversion shows when a number
// is missing or makes the conversion impossible.

#include <optional>
#include <string>
#include <string_view>

#include "projection_parameters.hpp"
#include "quoted_text.hpp"

namespace quorvane {

// A coordinate typed on the worksheet, read with the strict reading. On
// failure `problem` receives e.g.: The Latitude "12a" is not a number. A
// number beyond a double's range is told as such, shortened:
//   The X "123456789012…" is too large to compute with.
// Every text these messages quote is quoted by QuotedText (a long one by its
// two ends and its length), a number too large by QuotedTooLarge.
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
  // Strict reading: fails when the text is not a number or is beyond a
  // double's range (told apart in the message).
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

// The settings the geographic-to-grid conversion reads, as numbers.
struct ForwardSettings {
  double central_meridian = 0;  // degrees
  double semi_minor_axis = 0;   // metres
  double semi_major_axis = 0;   // metres
  double base_parallel = 0;     // degrees
  double scale_factor = 0;
  double false_easting = 0;     // the chosen unit
  double false_northing = 0;    // the chosen unit
  bool feet = false;            // the unit of X, Y and the false origin
};

// Reads them as the geographic-to-grid conversion does: each leniently, in
// the order of the fields above, then refuses an axis that reads as 0. On
// failure `problem` receives the message naming the first setting at fault.
std::optional<ForwardSettings> ReadForwardSettings(const ParameterSource& parameters,
                                                   std::string& problem);

// The message when the series give no finite result for the point.
std::string NoFiniteResultMessage();

}  // namespace quorvane
