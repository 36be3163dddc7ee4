#pragma once
// What happens when the user picks the worksheet's "DMS" or "DD" option: the
// view changes and the fields of the new view are brought up to date from
// the other form.

#include "messages.hpp"
#include "worksheet_fields.hpp"

namespace quorvane::worksheet {

// "DMS": shows the six DMS fields, then splits the latitude's decimal-degree
// text into its DMS fields and then the longitude's (DecimalToDmsFields).
// An axis whose decimal-degree text is empty or not a number keeps all four
// of its texts, without a message.
void SelectDmsView(WorksheetFields& fields);

// "DD": shows the two decimal-degree fields, then, when TxtLonDeg is not
// empty, writes the longitude from its DMS fields with "000.000000", and
// then, when TxtLatDeg is not empty, the latitude with "00.000000". An axis
// whose degrees field is empty keeps its decimal-degree text. When an axis's
// DMS texts are too large to compute with, its decimal-degree text stays and
// `messages` says which text it was.
void SelectDecimalView(WorksheetFields& fields, MessageSink& messages);

}  // namespace quorvane::worksheet
