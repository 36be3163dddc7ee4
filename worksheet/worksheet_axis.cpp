#include "worksheet_axis.hpp"

#include <cmath>

#include "number_text.hpp"

namespace quorvane::worksheet {
namespace {

// Such a text has hundreds of digits; the message shows how it begins. Its
// first characters are blanks, a sign and digits, so the cut never falls
// inside a multi-byte character.
std::string Shortened(const std::string& text) {
  constexpr std::size_t kShown = 12;
  return text.size() <= kShown ? text : text.substr(0, kShown) + "\u2026";
}

}  // namespace

WorksheetField FieldOf(Axis axis, AxisFields::Part part) {
  using Part = AxisFields::Part;
  const bool latitude = axis == Axis::Latitude;
  switch (part) {
    case Part::Decimal: return latitude ? WorksheetField::LatDD : WorksheetField::LonDD;
    case Part::Degrees: return latitude ? WorksheetField::LatDeg : WorksheetField::LonDeg;
    case Part::Minutes: return latitude ? WorksheetField::LatMin : WorksheetField::LonMin;
    case Part::Seconds: return latitude ? WorksheetField::LatSec : WorksheetField::LonSec;
  }
  return WorksheetField::LatDD;
}

std::string DmsTooLargeMessage(const WorksheetFields& fields, Axis axis) {
  using Part = AxisFields::Part;
  struct Named {
    Part part;
    const char* name;
  };
  const std::string axis_name = axis == Axis::Latitude ? "Latitude" : "Longitude";
  for (const Named named : {Named{Part::Degrees, "degrees"}, Named{Part::Minutes, "minutes"},
                            Named{Part::Seconds, "seconds"}}) {
    const std::string text = fields.Text(FieldOf(axis, named.part));
    if (!std::isfinite(ReadLenient(text)))
      return "The " + axis_name + " " + named.name + " \"" + Shortened(text) +
             "\" is too large to compute with.";
  }
  return "The " + axis_name + " in degrees, minutes and seconds is too large to compute with.";
}

}  // namespace quorvane::worksheet
