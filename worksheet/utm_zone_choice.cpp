#include "utm_zone_choice.hpp"

#include <cmath>

#include "number_text.hpp"
#include "quoted_text.hpp"

namespace quorvane::worksheet {
namespace {

std::string HemisphereName(Hemisphere hemisphere) {
  return hemisphere == Hemisphere::North ? "North" : "South";
}

std::string ZoneAndHemisphere(const UtmZone& zone) {
  return "zone " + std::to_string(zone.number) + ", " + HemisphereName(zone.hemisphere);
}

std::string PointText(const LatitudeLongitude& point) {
  return "latitude " + FormatPattern(point.latitude, "0.000000") + ", longitude " +
         FormatPattern(point.longitude, "0.000000");
}

std::string RuleText(ZoneRule rule) {
  switch (rule) {
    case ZoneRule::Norway:
      return ", by the Norway exception: zone 32 reaches west to 3\u00B0E between 56\u00B0N "
             "and 64\u00B0N.";
    case ZoneRule::Svalbard:
      return ", by the Svalbard exception: zones 31, 33, 35 and 37 cover 0\u00B0E to 42\u00B0E "
             "between 72\u00B0N and 84\u00B0N.";
    case ZoneRule::Standard:
      break;
  }
  return ".";
}

ZoneProposal FromCentralMeridian(const ParameterSource& parameters) {
  const UtmZone zone = UtmZoneOfCentralMeridian(parameters);
  return {std::to_string(zone.number), zone.hemisphere,
          "No point on the worksheet yet: zone " + std::to_string(zone.number) +
              " holds the central meridian " +
              QuotedText(parameters.SettingText(Setting::CentralMeridian)) + "; North is assumed."};
}

}  // namespace

std::string ZoneText(const UtmZone& zone) {
  return std::to_string(zone.number) + " " + HemisphereName(zone.hemisphere);
}

ZoneProposal ProposeUtmZone(const std::optional<LatitudeLongitude>& point,
                            const ParameterSource& parameters) {
  const auto found = point ? UtmZoneOfPoint(point->latitude, point->longitude) : std::nullopt;
  if (!found) return FromCentralMeridian(parameters);
  ZoneProposal proposal{std::to_string(found->zone.number), found->zone.hemisphere, ""};
  if (found->within_utm) {
    proposal.note = "The point at " + PointText(*point) + " lies in " +
                    ZoneAndHemisphere(found->zone) + RuleText(found->rule);
  } else {
    proposal.note = "The point at " + PointText(*point) +
                    " is outside the UTM range (80\u00B0S to 84\u00B0N), where the polar "
                    "grids apply; " +
                    ZoneAndHemisphere(found->zone) +
                    " is that of its longitude. Choose a zone by hand if you need one.";
  }
  return proposal;
}

std::optional<UtmZone> ReadChosenZone(std::string_view zone_text, Hemisphere hemisphere,
                                      MessageSink& messages) {
  const std::optional<double> number = ReadStrict(zone_text);
  if (number && *number >= kFirstUtmZone && *number <= kLastUtmZone &&
      *number == std::floor(*number))
    return UtmZone{static_cast<int>(*number), hemisphere};
  if (zone_text.empty())
    messages.Notify("The zone is empty: type a whole number from 1 to 60.");
  else
    messages.Notify("The zone " + QuotedText(zone_text) + " is not a whole number from 1 to 60.");
  return std::nullopt;
}

bool MayChangeParameters(bool point_file_open, const UtmZone& zone, MessageSink& messages) {
  if (!point_file_open) return true;
  return messages.AskYesNo(PointFileChangeQuestion(zone), DefaultAnswer::No);
}

std::string PointFileChangeQuestion(const UtmZone& zone) {
  return "A point file is open, and its header records the projection parameters it was "
         "opened with: points saved after the change will not match the file's header. "
         "Change the parameters to UTM zone " +
         ZoneText(zone) + " all the same?";
}

}  // namespace quorvane::worksheet
