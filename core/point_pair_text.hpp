#pragma once
// A point written as two coordinates, for the coordinate-text reader
// (coordinate_text.hpp gives the rules): where the pair splits, which is the
// latitude, and whether two plain numbers are geographic or grid.

#include <string_view>

#include "core/coordinate_reading.hpp"

namespace quorvane::coordinate_text {

// Reads `text` (without blanks at its ends) as a pair; `mgrs_lettering` only
// words the message for a text that is no point at all.
PointTextReading ReadPairText(std::string_view text, bool mgrs_lettering);

}  // namespace quorvane::coordinate_text
