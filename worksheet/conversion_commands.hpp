#pragma once
// The worksheet's six conversion commands: Enter in a decimal-degree field,
// in a DMS field or in a grid field, and a click on one of the three picture
// buttons. Each tests the fields it needs, reads the parameters once at the
// moment its conversion needs them, runs the conversion of the core, shows
// its warning or its refusal and writes the results into the fields, and
// keeps the DMS and decimal-degree texts in step. Plain C++ over
// WorksheetFields.
//
// Whenever a conversion refuses its input the command shows the one message
// and writes nothing; it then stops (no view change, no split), but a
// picture's border still goes off. A latitude beyond the poles is refused
// too, in the DMS fields before any of them is turned into decimal degrees.

#include <functional>

#include "core/projection_settings.hpp"
#include "ui/message_sink.hpp"
#include "worksheet/angle_texts.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace quorvane::worksheet {

struct CommandContext {
  WorksheetFields& fields;
  ParameterReader parameters;
  ui::MessageSink& messages;
};

// The Enter key as the commands tell it apart. Its key press carries the
// character code 13 (Plain, the Enter key alone) or 10 (WithCtrl, the line
// feed that Ctrl+Enter gives); the window reads which from the key and its
// modifiers and passes nothing else on.
enum class EnterKey { Plain, WithCtrl };

inline constexpr const char* kMissingYMessage = "Please Enter a Y value";
inline constexpr const char* kMissingXMessage = "Please Enter a X value";

// Enter in one of the ten coordinate fields: either Enter in TxtLatDD,
// TxtLonDD, TxtX or TxtY and Plain alone in a DMS field run that field's
// command; WithCtrl does nothing in a DMS field (13 only there, 13 or 10
// elsewhere). The comment field has no command.
void EnterInField(const CommandContext& context, WorksheetField field, EnterKey key);

// Enter in TxtLatDD or TxtLonDD: when both are not empty, converts their
// texts as typed to TxtX and TxtY.
void EnterInDecimalField(const CommandContext& context);

// Enter in a DMS field of `axis`: when that axis's degrees field is not
// empty, writes its decimal degrees as general number text, then the other
// axis's too when both degrees fields are not empty, and converts when the
// other axis's decimal-degree field is not empty (whatever text it holds).
void EnterInDmsField(const CommandContext& context, Axis axis);

// Enter in TxtX or TxtY (`field`): when both are not empty, converts them to
// decimal degrees, shows the DD view and splits both axes into their DMS
// fields. Then, whether or not it converted, reports the other grid field
// when it is empty: "Please Enter a Y value" from TxtX, "Please Enter a X
// value" from TxtY.
void EnterInGridField(const CommandContext& context, WorksheetField field);

// Image4, "Geo to XY": from the DMS fields, in either view. When TxtLatDeg
// is not empty, writes the latitude with "00.000000", the longitude with
// "000.000000" when TxtLonDeg is not empty too, and converts those texts
// when TxtLonDD is not empty.
void ClickGeoToXy(const CommandContext& context);

// Image3, "XY to Geo": as Enter in a grid field, without any message.
void ClickXyToGeo(const CommandContext& context);

// Image1, the globe: converts TxtX and TxtY when both are not empty and
// shows the DD view with the "#.000000" texts of the conversion; the DMS
// fields keep what they held.
void ClickGlobe(const CommandContext& context);

}  // namespace quorvane::worksheet
