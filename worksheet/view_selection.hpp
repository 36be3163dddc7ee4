#pragma once
// What happens when the user picks the worksheet's "DMS" or "DD" option: the
// view changes and the fields of the new view are brought up to date from
// the other form.

#include <optional>

#include "ui/message_sink.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace quorvane::worksheet {

// "DMS": shows the six DMS fields, then splits the latitude's decimal-degree
// text into its DMS fields and then the longitude's (DecimalToDmsFields).
// An axis whose decimal-degree text is empty keeps all four of its texts.
//
// A decimal-degree text that is not empty and not a number under the strict
// reading ("49,5") would leave the DMS fields on an older point, which the
// next Enter there would convert over what was typed. So first, latitude
// before longitude, such a text stops the choice: `messages` shows what a
// conversion says of that field (The Latitude "49,5" is not a number.),
// nothing is shown or written, and the field is returned, so that the window
// can keep the DD view selected with that field in front of the user.
std::optional<WorksheetField> SelectDmsView(WorksheetFields& fields, ui::MessageSink& messages);

// "DD": shows the two decimal-degree fields, then, when TxtLonDeg is not
// empty, writes the longitude from its DMS fields with "000.000000", and
// then, when TxtLatDeg is not empty, the latitude with "00.000000". An axis
// whose degrees field is empty keeps its decimal-degree text. When an axis's
// DMS texts are too large to compute with, its decimal-degree text stays and
// `messages` says which text it was.
void SelectDecimalView(WorksheetFields& fields, ui::MessageSink& messages);

}  // namespace quorvane::worksheet
