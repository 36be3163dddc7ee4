#pragma once
// The accuracy report as Markdown: how the errors were measured, what the
// 3-degree warning means on the curve, and a table per spheroid. Numbers go
// through the program's own locale-free number texts.

#include <string>
#include <string_view>
#include <vector>

#include "bench/accuracy_sweep.hpp"

namespace quorvane::bench {

struct SpheroidAccuracy {
  SpheroidAxes spheroid;
  // Largest errors from the central meridian outward, in increasing
  // distance; must hold every distance of the table and 3, 6 and 10 degrees.
  std::vector<ErrorAtDistance> curve;
};

// The distances, in degrees, that the tables list.
inline constexpr double kTableDistances[] = {0.5, 1, 2, 3, 4, 5, 6, 8, 10};

// `reference` names the exact projection ("GeographicLib 2.1.2
// TransverseMercatorExact"); `picture` is the file name of the plot beside
// the report; `command` is how the report is made again.
std::string AccuracyMarkdown(const std::vector<SpheroidAccuracy>& results,
                             std::string_view reference, std::string_view picture,
                             std::string_view command);

}  // namespace quorvane::bench
