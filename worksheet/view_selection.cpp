#include "worksheet/view_selection.hpp"

#include <string>

#include "core/conversion_inputs.hpp"
#include "worksheet/angle_texts.hpp"
#include "worksheet/worksheet_axis.hpp"

namespace quorvane::worksheet {

std::optional<WorksheetField> SelectDmsView(WorksheetFields& fields, ui::MessageSink& messages) {
  for (Axis axis : {Axis::Latitude, Axis::Longitude}) {
    const WorksheetField decimal = FieldOf(axis, AxisFields::Part::Decimal);
    const std::string text = fields.Text(decimal);
    if (text.empty()) continue;
    const Outcome<double> value =
        ReadCoordinate(axis == Axis::Latitude ? Coordinate::Latitude : Coordinate::Longitude, text);
    if (!value) {
      messages.Notify(value.refusal().message);
      return decimal;
    }
  }
  fields.ShowView(GeographicView::Dms);
  DecimalToDmsFields(fields, Axis::Latitude);
  DecimalToDmsFields(fields, Axis::Longitude);
  return std::nullopt;
}

void SelectDecimalView(WorksheetFields& fields, ui::MessageSink& messages) {
  fields.ShowView(GeographicView::Decimal);
  // Longitude before latitude, each tested on its own degrees field only.
  for (Axis axis : {Axis::Longitude, Axis::Latitude}) {
    if (fields.Text(FieldOf(axis, AxisFields::Part::Degrees)).empty()) continue;
    if (!DmsFieldsToDecimal(fields, axis, /*patterned=*/true))
      messages.Notify(DmsTooLargeMessage(fields, axis));
  }
}

}  // namespace quorvane::worksheet
