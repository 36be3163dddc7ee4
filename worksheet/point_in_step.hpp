#pragma once
// Whether the worksheet's ten coordinate fields hold one point: the DMS
// fields and the decimal degrees of each axis, and the grid X and Y, each
// computed from the others since the user last changed any of them. A
// conversion that was refused half-way (the decimal degrees written, the grid
// refused), a coordinate typed and not converted, or a command that rewrote
// one form and left another as it was (the globe keeps the DMS fields) leaves
// the fields out of step, and "&Save Point" would record a mixed point.
// Plain C++: the window tells it what the user edited and what the commands
// rewrote (WorksheetFields::Rewrote).

#include <string_view>

#include "ui/message_sink.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace quorvane::worksheet {

inline constexpr std::string_view kUnconvertedPointQuestion =
    "The point on the worksheet has not been converted since it was changed. Save it anyway?";

class PointInStep {
 public:
  // The user changed the text of `field` (typing, pasting, undoing); the
  // program's own writes are not edits. The comment is not a coordinate and
  // does not count.
  void Edited(WorksheetField field);
  // A command's step has written the form it rewrites from its source.
  void Rewrote(Rewrite step);
  // True at the start (every field empty, nothing typed) and whenever every
  // form has been computed from the others since the last edit.
  bool InStep() const;

 private:
  // Each form carries a version: an edit gives its form a new one, a rewrite
  // hands its source's version on to the form it wrote. The grid keeps the
  // versions of the two decimal-degree fields it was computed from (an edit
  // of X or Y gives it a version no decimal-degree field has).
  unsigned lat_dms_ = 0;
  unsigned lat_decimal_ = 0;
  unsigned lon_dms_ = 0;
  unsigned lon_decimal_ = 0;
  unsigned grid_lat_ = 0;
  unsigned grid_lon_ = 0;
  unsigned next_version_ = 1;
};

// Asked by "&Save Point" before it saves a point that is not in step: true
// when the user answers Yes; No is the default button.
bool ConfirmSavingUnconvertedPoint(ui::MessageSink& messages);

}  // namespace quorvane::worksheet
