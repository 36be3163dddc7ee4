#pragma once
// The worksheet's series beside the exact transverse Mercator for one point,
// both from the same projection parameters, as the point details show them:
// "what the series' X and Y miss at this very point".

#include <optional>
#include <string>
#include <string_view>

#include "core/conversion_inputs.hpp"
#include "core/conversion_outcome.hpp"
#include "core/exact_transverse_mercator.hpp"

namespace quorvane {

struct SeriesExactComparison {
  // The series' X and Y, unrounded, in the chosen unit with the false origin
  // added: what the geographic-to-grid conversion would write before its
  // digit patterns round them.
  double series_x = 0;
  double series_y = 0;
  // The exact X and Y in the same unit and with the same false origin, the
  // convergence (degrees, the bearing of grid north clockwise from true
  // north) and the point scale factor; exact.status says when the exact
  // projection does not cover the point (then only the series' values and
  // the status are meaningful, and every other number is 0).
  ExactGridPoint exact;
  // Series minus exact, in millimetres on the ground (from the metres before
  // any unit change, so also when feet are chosen).
  double difference_x_mm = 0;
  double difference_y_mm = 0;
};

// For a latitude and longitude in decimal degrees (as read from the
// worksheet) and the settings read as the geographic-to-grid conversion
// reads them (ReadForwardSettings). Refused (NoFiniteResult) when the series
// gives no finite result.
Outcome<SeriesExactComparison> CompareSeriesWithExact(const ForwardSettings& settings,
                                                      double latitude, double longitude);

// One sentence for each way the exact projection can refuse, e.g. "The
// latitude lies beyond 90 degrees." (empty for kOk).
std::string_view ExactTmStatusText(ExactTmStatus status);

}  // namespace quorvane
