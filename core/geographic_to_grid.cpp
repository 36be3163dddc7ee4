#include "core/geographic_to_grid.hpp"

#include <cmath>
#include <string>

#include "core/conversion_inputs.hpp"
#include "core/number_text.hpp"
#include "core/tm_series.hpp"
#include "core/units.hpp"

namespace quorvane {

SeriesGridPoint SeriesGrid(const ForwardSettings& settings, double latitude, double longitude) {
  const double d = LongitudeDifference(longitude, settings.central_meridian);
  const TmSetup setup = MakeTmSetup(settings.semi_major_axis, settings.semi_minor_axis,
                                    settings.scale_factor, settings.base_parallel);
  const GridOffset metres = ForwardSeries(setup, latitude, d);
  GridOffset offset = metres;
  if (settings.feet) {
    offset.y = MetresToFeet(offset.y);
    offset.x = MetresToFeet(offset.x);
  }
  return {offset.x + settings.false_easting, offset.y + settings.false_northing, metres, d};
}

bool GeographicToGrid(std::string_view latitude_text, std::string_view longitude_text,
                      const ParameterSource& parameters, GridFieldSink& grid,
                      MessageSink& messages) {
  std::string problem;
  const std::optional<double> latitude = ReadCoordinate("Latitude", latitude_text, problem);
  const std::optional<double> longitude =
      latitude ? ReadCoordinate("Longitude", longitude_text, problem) : std::nullopt;
  if (!latitude || !longitude) {
    messages.Notify(problem);
    return false;
  }

  const std::optional<ForwardSettings> settings = ReadForwardSettings(parameters, problem);
  if (!settings) {
    messages.Notify(problem);
    return false;
  }

  // The result is computed before the warning so that a point that cannot be
  // converted shows its one message and no warning.
  const SeriesGridPoint point = SeriesGrid(*settings, *latitude, *longitude);
  if (!std::isfinite(point.x) || !std::isfinite(point.y)) {
    messages.Notify(NoFiniteResultMessage());
    return false;
  }

  const double d = point.longitude_difference;
  if (std::fabs(d) > 3) messages.Notify(kFarFromCentralMeridianWarning);
  grid.SetGridX(FormatPattern(point.x, "000000.00"));
  grid.SetGridY(FormatPattern(point.y, "0000000.00"));
  return true;
}

}  // namespace quorvane
