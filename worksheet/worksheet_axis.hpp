#pragma once
// One axis of the worksheet seen as the four fields the angle texts work on,
// and the message shown when an axis's DMS texts cannot be turned into
// decimal degrees.

#include <optional>
#include <string>

#include "core/conversion_outcome.hpp"
#include "worksheet/angle_texts.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace quorvane::worksheet {

// "Latitude" or "Longitude": the name the conversions' messages give the
// axis's field.
const char* AxisName(Axis axis);

// The worksheet field that holds `part` of `axis` (TxtLatDD for the latitude's
// decimal part, TxtLonSec for the longitude's seconds, ...).
WorksheetField FieldOf(Axis axis, AxisFields::Part part);

// The latitude or longitude fields of a worksheet, read and written live.
class WorksheetAxis : public AxisFields {
 public:
  WorksheetAxis(WorksheetFields& fields, Axis axis) : fields_(fields), axis_(axis) {}

  Axis WhichAxis() const override { return axis_; }
  std::string Text(Part part) const override { return fields_.Text(FieldOf(axis_, part)); }
  void SetText(Part part, const std::string& text) override {
    fields_.SetText(FieldOf(axis_, part), text);
  }

 private:
  WorksheetFields& fields_;
  Axis axis_;
};

// DmsFieldsToDecimal and DecimalToDmsFields on one axis of the worksheet,
// which is told of the rewrite (WorksheetFields::Rewrote) whenever the
// routine wrote its results; each returns what the routine returned.
bool DmsFieldsToDecimal(WorksheetFields& fields, Axis axis, bool patterned);
bool DecimalToDmsFields(WorksheetFields& fields, Axis axis);

// Shown when DmsFieldsToDecimal refused the axis because a DMS text has more
// digits than a double can hold; names that text by its first twelve
// characters, e.g.
//   The Latitude degrees "100000000000…" is too large to compute with.
std::string DmsTooLargeMessage(const WorksheetFields& fields, Axis axis);

// A latitude beyond the poles as its three DMS fields give it (95 0 0, and
// 89 75 0 too, which is 90.25 degrees), refused before anything is written:
// the refusal quotes the degrees, minutes and seconds texts as typed,
// separated by blanks ("89 75 0"; minutes and seconds left empty at the end
// are left out). Nothing when the latitude lies within +-90 or cannot be
// computed (DmsFieldsToDecimal then refuses it).
std::optional<Refusal> DmsLatitudeBeyondPoles(const WorksheetFields& fields);

}  // namespace quorvane::worksheet
