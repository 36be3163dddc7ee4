#pragma once
// The worksheet's current point as the windows that describe it read it,
// without changing any field. Plain C++ over WorksheetFields.

#include <optional>

#include "worksheet/worksheet_fields.hpp"

namespace quorvane::worksheet {

struct LatitudeLongitude {
  double latitude = 0;   // degrees, north positive
  double longitude = 0;  // degrees, east positive
};

// The point as the conversion commands read it in `view`: in the DMS view
// from the degrees, minutes and seconds of both axes as the angle texts
// read them (each part leniently, so empty minutes count as 0), when both
// degrees fields are not empty; in the DD view from TxtLatDD and TxtLonDD
// with the strict reading. Nothing when an axis gives no finite value.
std::optional<LatitudeLongitude> PointInView(const WorksheetFields& fields, GeographicView view);

// The point of TxtLatDD and TxtLonDD as they stand, strictly read: the
// decimal degrees every conversion leaves behind, in either view.
std::optional<LatitudeLongitude> DecimalDegreePoint(const WorksheetFields& fields);

}  // namespace quorvane::worksheet
