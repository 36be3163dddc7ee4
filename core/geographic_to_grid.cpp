#include "geographic_to_grid.hpp"

#include <cmath>
#include <string>

#include "conversion_inputs.hpp"
#include "number_text.hpp"
#include "tm_series.hpp"
#include "units.hpp"

namespace quorvane {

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

  SettingReader settings(parameters);
  const auto central_meridian = settings.Lenient(Setting::CentralMeridian);
  const auto b = settings.Lenient(Setting::SemiMinorAxis);
  const auto a = settings.Lenient(Setting::SemiMajorAxis);
  const auto base_parallel = settings.Lenient(Setting::BaseParallel);
  const auto k0 = settings.Lenient(Setting::ScaleFactor);
  const auto false_easting = settings.Lenient(Setting::FalseEasting);
  const auto false_northing = settings.Lenient(Setting::FalseNorthing);
  // Either axis at 0 divides by zero in the eccentricity terms.
  if (a && *a == 0) settings.RejectZero(Setting::SemiMajorAxis);
  if (b && *b == 0) settings.RejectZero(Setting::SemiMinorAxis);
  if (settings.failed()) {
    messages.Notify(settings.problem());
    return false;
  }

  // The result is computed before the warning so that a point that cannot be
  // converted shows its one message and no warning.
  const double d = LongitudeDifference(*longitude, *central_meridian);
  const TmSetup setup = MakeTmSetup(*a, *b, *k0, *base_parallel);
  GridOffset offset = ForwardSeries(setup, *latitude, d);
  if (settings.FeetSelected()) {
    offset.y = MetresToFeet(offset.y);
    offset.x = MetresToFeet(offset.x);
  }
  const double X = offset.x + *false_easting;
  const double Y = offset.y + *false_northing;
  if (!std::isfinite(X) || !std::isfinite(Y)) {
    messages.Notify(NoFiniteResultMessage());
    return false;
  }

  if (std::fabs(d) > 3) messages.Notify(kFarFromCentralMeridianWarning);
  grid.SetGridX(FormatPattern(X, "000000.00"));
  grid.SetGridY(FormatPattern(Y, "0000000.00"));
  return true;
}

}  // namespace quorvane
