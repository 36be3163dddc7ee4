#include "worksheet_axis.hpp"

#include <cmath>

#include "number_text.hpp"

namespace quorvane {

CoordinateField FieldOf(Axis axis, AxisFields::Part part) {
  using Part = AxisFields::Part;
  const bool latitude = axis == Axis::Latitude;
  switch (part) {
    case Part::Decimal: return latitude ? CoordinateField::LatDD : CoordinateField::LonDD;
    case Part::Degrees: return latitude ? CoordinateField::LatDeg : CoordinateField::LonDeg;
    case Part::Minutes: return latitude ? CoordinateField::LatMin : CoordinateField::LonMin;
    case Part::Seconds: return latitude ? CoordinateField::LatSec : CoordinateField::LonSec;
  }
  return CoordinateField::LatDD;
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
      return "The " + axis_name + " " + named.name + " \"" + text +
             "\" is too large to compute with.";
  }
  return "The " + axis_name + " in degrees, minutes and seconds is too large to compute with.";
}

}  // namespace quorvane
