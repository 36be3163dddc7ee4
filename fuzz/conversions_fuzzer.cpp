// Fuzz target: both conversions with arbitrary texts in both coordinate
// fields and in every setting, through the interfaces the windows use.
//
// Input: lines separated by "\n". Line 1 holds flags ("f" anywhere selects
// feet); lines 2 and 3 are the two coordinate texts; lines 4 to 10 are the
// semi-major axis, semi-minor axis, scale factor, central meridian, base
// parallel, false easting and false northing. A setting whose line is
// missing keeps its default text. The coordinate texts go to the forward
// conversion as latitude and longitude and to the inverse as X and Y; the
// texts each conversion writes are then converted back the other way, as a
// user would press the other command.
//
// Properties of every call:
// - it either writes both of its fields, in order, each a text that the
//   strict reading takes as a finite number and that has the shape of its
//   digit pattern, or it writes nothing and shows exactly one message;
// - the forward conversion shows the far-from-meridian warning exactly when
//   the adjusted longitude difference exceeds 3 degrees and it writes its
//   fields, and then nothing else; the inverse shows nothing when it writes;
// - its return value says whether it wrote.

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/geographic_to_grid.hpp"
#include "core/grid_to_geographic.hpp"
#include "core/number_text.hpp"
#include "support/fuzz_check.hpp"
#include "support/input_lines.hpp"
#include "support/written_shapes.hpp"
#include "tests/support/fake_parameters.hpp"
#include "tests/support/recording_fields.hpp"
#include "tests/support/recording_messages.hpp"

namespace {

using quorvane::Setting;
using quorvane::testing::FakeParameters;
using quorvane::testing::RecordingGeographic;
using quorvane::testing::RecordingGrid;
using quorvane::testing::RecordingMessages;
using quorvane::fuzz::HasPatternShape;
using quorvane::fuzz::Visible;

constexpr Setting kSettingLines[] = {
    Setting::SemiMajorAxis,   Setting::SemiMinorAxis, Setting::ScaleFactor,
    Setting::CentralMeridian, Setting::BaseParallel,  Setting::FalseEasting,
    Setting::FalseNorthing,
};

// The situation a call ran in, for reports.
std::string Situation(std::string_view direction, std::string_view first, std::string_view second,
                      const FakeParameters& parameters) {
  std::string text = std::string(direction) + "(" + Visible(first) + ", " + Visible(second) + ")";
  for (Setting setting : kSettingLines)
    text += " " + std::string(quorvane::SettingCaption(setting)) + "=" +
            Visible(parameters.SettingText(setting));
  return text + (parameters.FeetSelected() ? " feet" : " metres");
}

struct Expected {
  std::size_t integer_digits[2];
  std::size_t decimals;
};

constexpr Expected kGridFields{{6, 7}, 2};
constexpr Expected kGeographicFields{{0, 0}, 6};

// The two texts a sink holds, in the order they are written.
std::pair<std::string, std::string> Written(const RecordingGrid& grid) { return {grid.x, grid.y}; }
std::pair<std::string, std::string> Written(const RecordingGeographic& geographic) {
  return {geographic.lat, geographic.lon};
}
// The writes a successful call makes: both fields, each once, in order.
std::vector<std::string> ExpectedWrites(const RecordingGrid& grid) {
  return {"X=" + grid.x, "Y=" + grid.y};
}
std::vector<std::string> ExpectedWrites(const RecordingGeographic& geographic) {
  return {"Lat=" + geographic.lat, "Lon=" + geographic.lon};
}

// What a call wrote and showed, for reports.
template <typename Fields>
std::string Record(const std::string& situation, const Fields& fields,
                   const RecordingMessages& messages) {
  std::string record = situation + " wrote";
  for (const auto& write : fields.writes) record += " " + Visible(write);
  record += "; messages";
  for (const auto& message : messages.shown) record += " " + Visible(message);
  return record;
}

// `situation` gives the report text; it is called only when a check fails.
template <typename Fields, typename DescribeSituation>
void CheckOutcome(bool wrote, const Fields& fields, const RecordingMessages& messages,
                  const Expected& expected, const DescribeSituation& situation) {
  const auto record = [&] { return Record(situation(), fields, messages); };

  if (!wrote) {
    FUZZ_CHECK(fields.writes.empty(), record() + " (wrote although it failed)");
    FUZZ_CHECK(messages.shown.size() == 1, record() + " (a failure shows exactly one message)");
    FUZZ_CHECK(!messages.shown[0].empty(), record() + " (empty message)");
    FUZZ_CHECK(messages.shown[0] != quorvane::kFarFromCentralMeridianWarning,
               record() + " (the warning is not a failure message)");
    return;
  }
  FUZZ_CHECK(fields.writes == ExpectedWrites(fields),
             record() + " (not the two fields, each once, in order)");
  const auto [first, second] = Written(fields);
  for (std::size_t i = 0; i < 2; ++i) {
    const std::string& text = i == 0 ? first : second;
    const std::optional<double> back = quorvane::ReadStrict(text);
    FUZZ_CHECK(back && std::isfinite(*back), record() + " (a written text is not a number)");
    FUZZ_CHECK(HasPatternShape(text, expected.integer_digits[i], expected.decimals),
               record() + " (a written text does not have its pattern's shape)");
  }
}

// The longitude difference brought once toward (-180, 180], as the warning
// tests it.
double AdjustedDifference(double longitude, double central_meridian) {
  double d = longitude - central_meridian;
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

// Runs the forward conversion and checks it; the written X and Y, if any.
std::optional<std::pair<std::string, std::string>> Forward(std::string_view latitude,
                                                           std::string_view longitude,
                                                           const FakeParameters& parameters) {
  RecordingGrid fields;
  RecordingMessages messages;
  const bool wrote =
      quorvane::GeographicToGrid(latitude, longitude, parameters, fields, messages);
  const auto situation = [&] {
    return Situation("GeographicToGrid", latitude, longitude, parameters);
  };
  CheckOutcome(wrote, fields, messages, kGridFields, situation);
  if (!wrote) return std::nullopt;

  const double d =
      AdjustedDifference(*quorvane::ReadStrict(longitude),
                         quorvane::ReadLenient(parameters.SettingText(Setting::CentralMeridian)));
  const bool warned = messages.shown.size() == 1 &&
                      messages.shown[0] == quorvane::kFarFromCentralMeridianWarning;
  FUZZ_CHECK(messages.shown.size() <= 1, situation() + " (more than one message)");
  FUZZ_CHECK(warned == (std::fabs(d) > 3),
             situation() + " (warning shown: " + (warned ? "yes" : "no") + ")");
  return Written(fields);
}

std::optional<std::pair<std::string, std::string>> Inverse(std::string_view x,
                                                           std::string_view y,
                                                           const FakeParameters& parameters) {
  RecordingGeographic fields;
  RecordingMessages messages;
  const bool wrote = quorvane::GridToGeographic(x, y, parameters, fields, messages);
  const auto situation = [&] { return Situation("GridToGeographic", x, y, parameters); };
  CheckOutcome(wrote, fields, messages, kGeographicFields, situation);
  if (!wrote) return std::nullopt;
  FUZZ_CHECK(messages.shown.empty(), situation() + " (a message with written fields)");
  return Written(fields);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::vector<std::string> lines =
      quorvane::fuzz::InputLines(data, size);
  FakeParameters parameters;
  parameters.feet = lines[0].find('f') != std::string::npos;
  for (std::size_t i = 0; i < std::size(kSettingLines) && i + 3 < lines.size(); ++i)
    parameters.texts[kSettingLines[i]] = lines[i + 3];
  const std::string first = lines.size() > 1 ? lines[1] : "";
  const std::string second = lines.size() > 2 ? lines[2] : "";

  if (const auto grid = Forward(first, second, parameters))
    Inverse(grid->first, grid->second, parameters);
  if (const auto geographic = Inverse(first, second, parameters))
    Forward(geographic->first, geographic->second, parameters);
  return 0;
}
