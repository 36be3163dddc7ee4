#include "core/coordinate_reading.hpp"

namespace quorvane {

std::string_view NotationName(CoordinateNotation notation) {
  switch (notation) {
    case CoordinateNotation::DecimalDegrees:
      return "decimal degrees";
    case CoordinateNotation::DegreesDecimalMinutes:
      return "degrees and decimal minutes";
    case CoordinateNotation::DegreesMinutesSeconds:
      return "degrees, minutes and seconds";
    case CoordinateNotation::GridXY:
      return "grid X and Y";
    case CoordinateNotation::Utm:
      return "UTM";
    case CoordinateNotation::Mgrs:
      return "MGRS";
  }
  return "";
}

}  // namespace quorvane
