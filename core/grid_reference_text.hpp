#pragma once
// UTM text and MGRS references, for the coordinate-text reader
// (coordinate_text.hpp gives their grammar): recognised by their shape, then
// read or refused with the reason.
//
// A UTM letter other than N and S is a latitude band and gives the
// hemisphere; the point must then lie in that band: its latitude, worked
// out on WGS 1984 by the exact transverse Mercator from its easting and
// northing, within the band or less than 0.1 degree (about 11 km) beyond
// its edges. That allows for a band letter found on another spheroid or
// datum (their northings differ by a few hundred metres) and catches the
// letter that belongs to another band or a mistyped northing. Bands C and X
// reach on beyond 80 S and 84 N, as MGRS's do.

#include <optional>
#include <string_view>

#include "core/coordinate_reading.hpp"

namespace quorvane::coordinate_text {

// The reading of `text` (without blanks at its ends) when it has the shape
// of an MGRS reference, else nothing.
std::optional<PointTextReading> ReadMgrsText(std::string_view text, bool mgrs_lettering);

// The reading of `text` (without blanks at its ends) when it has the shape
// of UTM text, else nothing. The reading may be a refusal; the caller tries
// the text as a pair then, since "49N 123 6" has the shape too.
std::optional<PointTextReading> ReadUtmText(std::string_view text);

}  // namespace quorvane::coordinate_text
