#include "view_selection.hpp"

#include "angle_texts.hpp"
#include "worksheet_axis.hpp"

namespace quorvane::worksheet {

void SelectDmsView(WorksheetFields& fields) {
  fields.ShowView(GeographicView::Dms);
  WorksheetAxis latitude(fields, Axis::Latitude);
  WorksheetAxis longitude(fields, Axis::Longitude);
  DecimalToDmsFields(latitude);
  DecimalToDmsFields(longitude);
}

void SelectDecimalView(WorksheetFields& fields, MessageSink& messages) {
  fields.ShowView(GeographicView::Decimal);
  // Longitude before latitude, each tested on its own degrees field only.
  for (Axis axis : {Axis::Longitude, Axis::Latitude}) {
    if (fields.Text(FieldOf(axis, AxisFields::Part::Degrees)).empty()) continue;
    WorksheetAxis fields_of_axis(fields, axis);
    if (!DmsFieldsToDecimal(fields_of_axis, /*patterned=*/true))
      messages.Notify(DmsTooLargeMessage(fields, axis));
  }
}

}  // namespace quorvane::worksheet
