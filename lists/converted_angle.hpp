#pragma once
// One axis of a grid-to-geographic result as the worksheet's fields show it
// after "XY to Geo": the "#.000000" text of the conversion, split into
// degrees, minutes and seconds (DecimalToDmsFields), which leaves the
// decimal-degree field with the general number text of the signed value.
// Computed here from the numbers, without the split's text round trips, to
// the same texts: a test holds the two side by side over many values. For
// the list converter, which writes millions of them. Plain C++.

#include <string>

namespace quorvane::lists {

struct ConvertedAngle {
  std::string decimal;  // the decimal-degree field: "49.5", "-117.123457", "0", "-0"
  double degrees = 0;   // the degrees field's value, signed: -117, or -0 south of the equator
  std::string minutes;  // "07"
  std::string seconds;  // "24.45", "60.00" where the seconds round up
};

// Splits `degrees` (the conversion's unrounded result, finite) into `angle`,
// whose strings keep their storage.
void SplitConvertedAngle(double degrees, ConvertedAngle& angle);

// Appends the angle as the point file writes it: 34°03'08.50", -118°14'37.30"
// (the degrees with "00" for the latitude, "000" for the longitude).
void AppendRecordAngle(std::string& out, const ConvertedAngle& angle, bool longitude);

}  // namespace quorvane::lists
