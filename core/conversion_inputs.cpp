#include "conversion_inputs.hpp"

#include <cmath>

#include "number_text.hpp"

namespace quorvane {
namespace {

std::string ParameterName(Setting setting) {
  return "The " + std::string(SettingCaption(setting));
}

constexpr std::string_view kInParameters = " in the projection parameters";
constexpr std::string_view kTooLarge = " is too large to compute with.";

}  // namespace

std::optional<double> ReadCoordinate(std::string_view field_name, std::string_view text,
                                     std::string& problem) {
  std::optional<double> value = ReadStrict(text);
  if (value) return value;
  const std::string name = "The " + std::string(field_name) + " ";
  if (IsBeyondRange(text))
    problem = name + QuotedTooLarge(text) + std::string(kTooLarge);
  else
    problem = name + QuotedText(text) + " is not a number.";
  return value;
}

void SettingReader::Fail(std::string message) {
  if (problem_.empty()) problem_ = std::move(message);
}

std::optional<double> SettingReader::Lenient(Setting setting) {
  const std::string text = source_.SettingText(setting);
  const double value = ReadLenient(text);
  if (std::isfinite(value)) return value;
  Fail(ParameterName(setting) + " " + QuotedTooLarge(text) + std::string(kInParameters) +
       std::string(kTooLarge));
  return std::nullopt;
}

std::optional<double> SettingReader::Strict(Setting setting) {
  const std::string text = source_.SettingText(setting);
  std::optional<double> value = ReadStrict(text);
  if (value) return value;
  if (text.empty())
    Fail(ParameterName(setting) + std::string(kInParameters) + " is empty.");
  else if (IsBeyondRange(text))
    Fail(ParameterName(setting) + " " + QuotedTooLarge(text) + std::string(kInParameters) +
         std::string(kTooLarge));
  else
    Fail(ParameterName(setting) + " " + QuotedText(text) + std::string(kInParameters) +
         " is not a number.");
  return std::nullopt;
}

void SettingReader::RejectZero(Setting setting) {
  const std::string text = source_.SettingText(setting);
  if (text.empty())
    Fail(ParameterName(setting) + std::string(kInParameters) +
         " is empty, which reads as 0 and makes this conversion impossible.");
  else
    Fail(ParameterName(setting) + " " + QuotedText(text) + std::string(kInParameters) +
         " reads as 0, which makes this conversion impossible.");
}

std::optional<ForwardSettings> ReadForwardSettings(const ParameterSource& parameters,
                                                   std::string& problem) {
  SettingReader settings(parameters);
  const auto central_meridian = settings.Lenient(Setting::CentralMeridian);
  const auto b = settings.Lenient(Setting::SemiMinorAxis);
  const auto a = settings.Lenient(Setting::SemiMajorAxis);
  const auto base_parallel = settings.Lenient(Setting::BaseParallel);
  const auto k0 = settings.Lenient(Setting::ScaleFactor);
  const auto false_easting = settings.Lenient(Setting::FalseEasting);
  const auto false_northing = settings.Lenient(Setting::FalseNorthing);
  // Either axis at 0 divides by zero in the eccentricity terms.
  if (a && *a == 0) settings.RejectZero(Setting::SemiMajorAxis);
  if (b && *b == 0) settings.RejectZero(Setting::SemiMinorAxis);
  if (settings.failed()) {
    problem = settings.problem();
    return std::nullopt;
  }
  return ForwardSettings{*central_meridian, *b,               *a,
                         *base_parallel,    *k0,              *false_easting,
                         *false_northing,   settings.FeetSelected()};
}

std::string NoFiniteResultMessage() {
  return "This point cannot be converted: with these values and projection parameters the "
         "projection gives no finite result.";
}

}  // namespace quorvane
