#include "zone/utm_zone_choice.hpp"

#include <cmath>

#include "core/number_text.hpp"
#include "core/quoted_text.hpp"

namespace quorvane::zone {
namespace {

std::string ZoneAndHemisphere(const UtmZone& zone) {
  return "zone " + std::to_string(zone.number) + ", " + HemisphereName(zone.hemisphere);
}

std::string PointText(const worksheet::LatitudeLongitude& point) {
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

ZoneProposal FromCentralMeridian(const ProjectionSettings& parameters) {
  const UtmZone zone = UtmZoneOfCentralMeridian(parameters);
  return {std::to_string(zone.number), zone.hemisphere,
          "No point on the worksheet yet: zone " + std::to_string(zone.number) +
              " holds the central meridian " +
              QuotedText(parameters.Text(Setting::CentralMeridian)) + "; North is assumed."};
}

}  // namespace

ZoneProposal ProposeUtmZone(const std::optional<worksheet::LatitudeLongitude>& point,
                            const ProjectionSettings& parameters) {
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
                                      ui::MessageSink& messages) {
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

}  // namespace quorvane::zone
