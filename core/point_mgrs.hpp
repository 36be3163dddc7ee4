#pragma once
// The MGRS reference of a geographic point under the projection settings,
// as the program gives it (the point details, Copy Point As): only when the
// settings form a UTM zone (UtmZoneOfParameters) on the axes whose lettering
// MGRS uses (HasMgrsLettering), from the exact transverse Mercator of that
// zone, truncated to the metre (mgrs.hpp).

#include <optional>

#include "core/mgrs.hpp"
#include "core/projection_settings.hpp"

namespace quorvane {

// Latitude and longitude in degrees. Nothing when the settings form no zone
// on those axes, when the exact projection does not cover the point, or when
// the point lies outside the zone's grid squares or the UTM latitudes.
std::optional<MgrsReference> MgrsOfPoint(const ProjectionSettings& settings, double latitude,
                                         double longitude);

}  // namespace quorvane
