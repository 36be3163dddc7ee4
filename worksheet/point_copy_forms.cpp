#include "worksheet/point_copy_forms.hpp"

#include <cmath>
#include <cstdint>

#include "core/number_text.hpp"
#include "core/point_mgrs.hpp"
#include "core/utm_zone.hpp"
#include "worksheet/worksheet_point.hpp"

namespace quorvane::worksheet {
namespace {

struct GridTexts {
  double x = 0;
  double y = 0;
};

std::optional<GridTexts> GridOfFields(const WorksheetFields& fields) {
  const std::optional<double> x = ReadStrict(fields.Text(WorksheetField::X));
  const std::optional<double> y = ReadStrict(fields.Text(WorksheetField::Y));
  if (!x || !y) return std::nullopt;
  return GridTexts{*x, *y};
}

}  // namespace

std::string_view PointFormMenuText(PointForm form) {
  switch (form) {
    case PointForm::DecimalDegrees: return "&Decimal Degrees";
    case PointForm::DegreesMinutesSeconds: return "Degrees, Minutes and &Seconds";
    case PointForm::GridXY: return "&Grid X and Y";
    case PointForm::Utm: return "&UTM";
    case PointForm::Mgrs: return "&MGRS";
  }
  return "";
}

std::string DmsWithHemisphere(double degrees, char positive, char negative) {
  // Whole hundredths of a second, so that rounding carries into the minutes
  // and the degrees instead of showing 60 seconds.
  const auto total = static_cast<std::int64_t>(std::llround(std::fabs(degrees) * 360000.0));
  const std::int64_t whole_degrees = total / 360000;
  const std::int64_t minutes = total / 6000 % 60;
  const double seconds = static_cast<double>(total % 6000) / 100;
  const char hemisphere = degrees < 0 && total != 0 ? negative : positive;
  return std::to_string(whole_degrees) + "\u00B0" +
         FormatPattern(static_cast<double>(minutes), "00") + "'" + FormatPattern(seconds, "00.00") +
         "\"" + hemisphere;
}

std::optional<std::string> PointAs(PointForm form, const WorksheetFields& fields,
                                   const ProjectionSettings& settings) {
  switch (form) {
    case PointForm::DecimalDegrees:
    case PointForm::DegreesMinutesSeconds:
    case PointForm::Mgrs: {
      const std::optional<LatitudeLongitude> point = DecimalDegreePoint(fields);
      if (!point || std::fabs(point->latitude) > 90) return std::nullopt;
      if (form == PointForm::DecimalDegrees)
        return FormatPattern(point->latitude, "0.000000") + ", " +
               FormatPattern(point->longitude, "0.000000");
      if (form == PointForm::DegreesMinutesSeconds)
        return DmsWithHemisphere(point->latitude, 'N', 'S') + " " +
               DmsWithHemisphere(point->longitude, 'E', 'W');
      const std::optional<MgrsReference> mgrs =
          MgrsOfPoint(settings, point->latitude, point->longitude);
      if (!mgrs) return std::nullopt;
      return mgrs->Text();
    }
    case PointForm::GridXY:
    case PointForm::Utm: {
      const std::optional<GridTexts> grid = GridOfFields(fields);
      if (!grid) return std::nullopt;
      if (form == PointForm::GridXY)
        return FormatPattern(grid->x, "0.00") + "\t" + FormatPattern(grid->y, "0.00");
      // A zone is metric: the grid fields are metres.
      const std::optional<UtmZone> zone = UtmZoneOfParameters(settings);
      if (!zone) return std::nullopt;
      return std::to_string(zone->number) + " " + HemisphereName(zone->hemisphere) + " " +
             FormatPattern(grid->x, "0.00") + " " + FormatPattern(grid->y, "0.00");
    }
  }
  return std::nullopt;
}

}  // namespace quorvane::worksheet
