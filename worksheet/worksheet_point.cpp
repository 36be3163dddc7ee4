#include "worksheet/worksheet_point.hpp"

#include "core/number_text.hpp"
#include "worksheet/angle_texts.hpp"

namespace quorvane::worksheet {
namespace {

// One axis's DMS fields as DmsFieldsToDecimal reads them.
std::optional<double> DmsValue(const WorksheetFields& fields, WorksheetField degrees,
                               WorksheetField minutes, WorksheetField seconds) {
  const std::string degrees_text = fields.Text(degrees);
  if (degrees_text.empty()) return std::nullopt;
  return DmsTextsToDecimal(degrees_text, fields.Text(minutes), fields.Text(seconds));
}

}  // namespace

std::optional<LatitudeLongitude> PointInView(const WorksheetFields& fields, GeographicView view) {
  if (view == GeographicView::Decimal) return DecimalDegreePoint(fields);
  const auto latitude =
      DmsValue(fields, WorksheetField::LatDeg, WorksheetField::LatMin, WorksheetField::LatSec);
  const auto longitude =
      DmsValue(fields, WorksheetField::LonDeg, WorksheetField::LonMin, WorksheetField::LonSec);
  if (!latitude || !longitude) return std::nullopt;
  return LatitudeLongitude{*latitude, *longitude};
}

std::optional<LatitudeLongitude> DecimalDegreePoint(const WorksheetFields& fields) {
  const auto latitude = ReadStrict(fields.Text(WorksheetField::LatDD));
  const auto longitude = ReadStrict(fields.Text(WorksheetField::LonDD));
  if (!latitude || !longitude) return std::nullopt;
  return LatitudeLongitude{*latitude, *longitude};
}

}  // namespace quorvane::worksheet
