#pragma once
// The two forms of an angle on the worksheet and the routines that connect
// them: degrees, minutes and seconds in three fields (the DMS form) and
// decimal degrees in one field (the DD form). Plain C++: the routines see the
// fields only through AxisFields, so they run without a window.
//
// Sign convention: latitude north and longitude east are positive. In the DMS
// form the sign belongs to the degrees alone; minutes and seconds are
// magnitudes. A degrees value of zero carries its sign through its text: the
// degrees text "-0" means "0 degrees and some minutes, south or west".

#include <optional>
#include <string>

namespace quorvane::worksheet {

enum class Axis { Latitude, Longitude };

// One axis's four fields of the worksheet (TxtLatDD, TxtLatDeg, TxtLatMin,
// TxtLatSec, or the same for longitude). Text() returns what the field holds
// at that moment, so a read that follows a write sees the written text.
class AxisFields {
 public:
  enum class Part { Decimal, Degrees, Minutes, Seconds };

  virtual ~AxisFields() = default;
  virtual Axis WhichAxis() const = 0;
  virtual std::string Text(Part part) const = 0;
  virtual void SetText(Part part, const std::string& text) = 0;
};

// Signed decimal degrees from degrees, minutes and seconds:
//   s * ((|degrees| + minutes / 60) + seconds / 3600), added in that order,
// where s is the sign of `degrees`. Only the degrees' sign is taken off and
// put back, so negative minutes subtract (-45, -30, 0 is -44.5) and minutes
// of 60 or more add whole degrees (10, 90, 0 is 11.5). A degrees value of
// +0 takes the sign +1 and -0 the sign -1 (so -0, 30, 0 is -0.5): zero never
// divides by itself. No range is checked.
double DmsToDecimal(double degrees, double minutes, double seconds);

// DmsToDecimal of a degrees, a minutes and a seconds text, each read
// leniently (see DmsFieldsToDecimal); nothing when the value is not finite
// (a text with more digits than a double can hold).
std::optional<double> DmsTextsToDecimal(const std::string& degrees, const std::string& minutes,
                                        const std::string& seconds);

// Reads the axis's degrees, minutes and seconds texts, in that order, each
// with the lenient reading (an empty or non-numeric text counts as 0,
// "45abc" as 45), and writes DmsToDecimal of them into the decimal-degree
// field: as general number text when `patterned` is false ("10.3416666666667"),
// else with "00.000000" for latitude and "000.000000" for longitude
// ("10.341667", "-117.125000", "005.500000").
//
// It does not test whether the degrees field is empty; callers do. Returns
// false, having written nothing, only when the value is not finite (a text
// with more digits than a double can hold).
bool DmsFieldsToDecimal(AxisFields& fields, bool patterned);

// Rewrites the axis's four fields from its decimal-degree text, every reading
// strict and taken from the field as the previous write left it:
//   DD  <- general text of |v|
//   Deg <- general text of the whole part of DD
//   Min <- whole part of 60 * (DD - Deg), pattern "00"
//   Sec <- 60 * (60 * (DD - Deg) - Min), pattern "00.00"
//   Deg <- general text of Deg * s;  DD <- general text of DD * s
// Minutes are truncated and nothing is carried, so "12.7" splits into "12",
// "41", "60.00". The sign s of v is kept through a whole degrees value of
// zero by the text "-0": "-0.5" splits into "-0", "30", "00.00" and DD "-0.5".
// A value of 0 splits into "0", "00", "00.00" (a negative zero into "-0").
//
// When the decimal-degree text is not a number under the strict reading (an
// empty field, blanks, letters, a literal beyond a double's range), the four
// fields are left as they are and it returns false.
bool DecimalToDmsFields(AxisFields& fields);

}  // namespace quorvane::worksheet
