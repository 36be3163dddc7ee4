#include "worksheet/angle_texts.hpp"

#include <cmath>
#include <optional>
#include <string_view>

#include "core/number_text.hpp"

namespace quorvane::worksheet {
namespace {

using Part = AxisFields::Part;

// The sign of a degrees value as +1 or -1. For every non-zero value this is
// |value| / value; a zero takes the sign of its sign bit instead of dividing
// zero by zero, so that a degrees text "-0" keeps the minus of the point.
double SignOf(double value) { return std::signbit(value) ? -1.0 : 1.0; }

std::string_view PatternFor(Axis axis) {
  return axis == Axis::Latitude ? "00.000000" : "000.000000";
}

// A field read strictly that was written by this routine just before; the
// caller has made sure such a text reads back.
double ReadWritten(const AxisFields& fields, Part part) {
  return ReadStrict(fields.Text(part)).value_or(0.0);
}

}  // namespace

double DmsToDecimal(double degrees, double minutes, double seconds) {
  const double s = SignOf(degrees);
  return s * ((std::fabs(degrees) + minutes / 60) + seconds / 3600);
}

std::optional<double> DmsTextsToDecimal(const std::string& degrees, const std::string& minutes,
                                        const std::string& seconds) {
  const double value =
      DmsToDecimal(ReadLenient(degrees), ReadLenient(minutes), ReadLenient(seconds));
  // A literal beyond a double's range reads as an infinity; no field may
  // ever show "inf" or "nan".
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

bool DmsFieldsToDecimal(AxisFields& fields, bool patterned) {
  const std::string degrees = fields.Text(Part::Degrees);
  const std::string minutes = fields.Text(Part::Minutes);
  const std::string seconds = fields.Text(Part::Seconds);
  const std::optional<double> value = DmsTextsToDecimal(degrees, minutes, seconds);
  if (!value) return false;
  fields.SetText(Part::Decimal, patterned ? FormatPattern(*value, PatternFor(fields.WhichAxis()))
                                          : FormatGeneral(*value));
  return true;
}

bool DecimalToDmsFields(AxisFields& fields) {
  const std::optional<double> v = ReadStrict(fields.Text(Part::Decimal));
  if (!v) return false;
  // Every later step reads back what an earlier one wrote. Should the text
  // of |v| not read back, the split is refused before anything is written,
  // so that the four fields stay whole rather than half rewritten.
  if (!ReadStrict(FormatGeneral(std::fabs(*v)))) return false;
  const double s = SignOf(*v);

  fields.SetText(Part::Decimal, FormatGeneral(std::fabs(*v)));
  fields.SetText(Part::Degrees, FormatGeneral(std::trunc(ReadWritten(fields, Part::Decimal))));
  const double f = ReadWritten(fields, Part::Decimal) - ReadWritten(fields, Part::Degrees);
  fields.SetText(Part::Minutes, FormatPattern(std::trunc(60 * f), "00"));
  const double r = 60 * f - ReadWritten(fields, Part::Minutes);
  fields.SetText(Part::Seconds, FormatPattern(60 * r, "00.00"));
  // Multiplying by s rather than negating keeps the order of the arithmetic;
  // 0 * -1 is -0, whose general text "-0" carries the sign of a point less
  // than one degree south or west.
  fields.SetText(Part::Degrees, FormatGeneral(ReadWritten(fields, Part::Degrees) * s));
  fields.SetText(Part::Decimal, FormatGeneral(ReadWritten(fields, Part::Decimal) * s));
  return true;
}

}  // namespace quorvane::worksheet
