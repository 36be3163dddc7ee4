#pragma once
// The forward conversion: latitude and longitude texts in decimal degrees to
// the grid texts X and Y.

#include <string_view>

#include "field_sinks.hpp"
#include "messages.hpp"
#include "projection_parameters.hpp"

namespace quorvane {

// Reads the two texts with the strict reading and every setting with the
// lenient reading (an empty or non-numeric setting counts as 0) at the moment
// of the call. When the longitude lies more than 3 degrees from the central
// meridian it shows the warning
//   "Warning...Longitude is more than 3° from the Central Meridian"
// and then goes on unchanged. It writes X with the pattern "000000.00" to
// SetGridX, then Y with "0000000.00" to SetGridY, in the chosen unit with the
// false easting and northing added.
//
// When a text is not a number, when an axis reads as 0, or when the result is
// not finite, it writes nothing and shows one message naming the field or
// setting instead (no warning then). Returns true when the fields were written.
bool GeographicToGrid(std::string_view latitude_text, std::string_view longitude_text,
                      const ParameterSource& parameters, GridFieldSink& grid,
                      MessageSink& messages);

inline constexpr std::string_view kFarFromCentralMeridianWarning =
    "Warning...Longitude is more than 3\u00B0 from the Central Meridian";

}  // namespace quorvane
