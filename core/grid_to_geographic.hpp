#pragma once
// The inverse conversion: the grid texts X and Y to the decimal-degree texts
// of the latitude and the longitude.

#include <string_view>

#include "core/field_sinks.hpp"
#include "core/messages.hpp"
#include "core/projection_parameters.hpp"

namespace quorvane {

// Reads X and Y (the chosen unit, false origin included) once with the strict
// reading, then the settings as each use prescribes: false easting, false
// northing, scale factor, central meridian and the semi-major axis (for the
// rectifying latitude and radii) with the strict reading; the semi-minor
// axis, the base parallel and the semi-major axis (for the eccentricity and
// the base arc) with the lenient reading. Writes the latitude, then the
// longitude, with the pattern "#.000000" (".500000", "-117.000000").
//
// When a text read strictly is not a number, when an axis or the scale factor
// is 0, or when the result is not finite, it writes nothing and shows one
// message naming the field or setting. No other message is ever shown.
// Returns true when the fields were written.
bool GridToGeographic(std::string_view x_text, std::string_view y_text,
                      const ParameterSource& parameters, GeographicFieldSink& geographic,
                      MessageSink& messages);

// Whether GridToGeographic reads `setting` with the strict reading in any of
// its uses (the false easting and northing, the scale factor, the central
// meridian and the semi-major axis), so that a text that is not a whole
// number stops it there.
bool GridToGeographicReadsStrictly(Setting setting);

}  // namespace quorvane
