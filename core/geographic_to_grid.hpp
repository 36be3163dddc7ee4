#pragma once
// The forward conversion: latitude and longitude texts in decimal degrees to
// the grid texts X and Y.

#include <string_view>

#include "core/conversion_inputs.hpp"
#include "core/field_sinks.hpp"
#include "core/messages.hpp"
#include "core/projection_parameters.hpp"
#include "core/tm_series.hpp"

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

// The conversion's numbers before any text: the series' X and Y unrounded,
// in the chosen unit with the false easting and northing added, as the
// conversion would write them before its digit patterns round them.
struct SeriesGridPoint {
  double x = 0;
  double y = 0;
  GridOffset metres;                // the series' offset in metres, before unit and false origin
  double longitude_difference = 0;  // degrees, as the series took it
};
// No check here: the result may be infinite or NaN where the conversion
// refuses the point.
SeriesGridPoint SeriesGrid(const ForwardSettings& settings, double latitude, double longitude);

inline constexpr std::string_view kFarFromCentralMeridianWarning =
    "Warning...Longitude is more than 3\u00B0 from the Central Meridian";

}  // namespace quorvane
