#pragma once
// What the "Point Details" window shows for the worksheet's current point,
// as texts, in plain C++. The point is that of TxtLatDD and TxtLonDD as
// they stand (strictly read); the settings are those of one reading, taken
// as the geographic-to-grid conversion takes them (leniently).
//
//   zone             the UTM zone and hemisphere the parameters form, "11
//                    North", or that they form none;
//   from_meridian    the longitude minus the central meridian, degrees;
//   grid_offset      TxtX minus the false easting, in kilometres;
//   convergence      the bearing of grid north clockwise from true north, in
//                    degrees and in degrees, minutes and seconds;
//   scale            the point scale factor k;
//   exact_x/_y       X and Y of the exact transverse Mercator on the same
//                    spheroid and parameters, in the grid unit;
//   series_minus_exact_x/_y  the worksheet's series (unrounded, from the same
//                    decimal degrees) minus the exact projection, millimetres;
//   mgrs             the MGRS reference to 1 m from the exact projection,
//                    when the parameters form a UTM zone on the WGS 1984 or
//                    GRS 1980 axes; otherwise a line saying where it is given.
//
// When a value cannot be formed, its text is empty and `status` says why
// ("No point on the worksheet yet", a setting that cannot be read, a point
// beyond the exact projection's reach); no text ever holds "nan" or "inf".

#include <string>

#include "core/projection_settings.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace quorvane::details {

struct PointDetails {
  std::string status;  // empty when every value could be formed
  std::string zone;
  std::string from_meridian;
  std::string grid_offset;
  std::string convergence;
  std::string scale;
  std::string exact_x;
  std::string exact_y;
  std::string series_minus_exact_x;
  std::string series_minus_exact_y;
  std::string mgrs;
  // One line for a spreadsheet: latitude, longitude, X, Y (the worksheet's
  // texts as they stand), convergence in degrees, k, zone and MGRS (empty
  // where there is none), separated by tabs. Empty without a point.
  std::string copy_line;
};

inline constexpr const char* kNoPointYet = "No point on the worksheet yet";

PointDetails DetailsOfPoint(const worksheet::WorksheetFields& fields, const ProjectionSettings& settings);

// Degrees as degrees, minutes and seconds to 1/10000 second, the sign on the
// degrees: -0.712345 is -0°42'44.4420".
std::string DegreesMinutesSeconds(double degrees);

}  // namespace quorvane::details
