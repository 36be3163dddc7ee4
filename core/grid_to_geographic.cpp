#include "core/grid_to_geographic.hpp"

#include <cmath>
#include <string>

#include "core/conversion_inputs.hpp"
#include "core/number_text.hpp"
#include "core/tm_series.hpp"
#include "core/units.hpp"

namespace quorvane {

bool GridToGeographic(std::string_view x_text, std::string_view y_text,
                      const ParameterSource& parameters, GeographicFieldSink& geographic,
                      MessageSink& messages) {
  std::string problem;
  const std::optional<double> X = ReadCoordinate("X", x_text, problem);
  const std::optional<double> Y = X ? ReadCoordinate("Y", y_text, problem) : std::nullopt;
  if (!X || !Y) {
    messages.Notify(problem);
    return false;
  }

  // Read in the order the steps use them, so that the message names the
  // first setting that stops the conversion.
  SettingReader settings(parameters);
  const auto false_easting = settings.Strict(Setting::FalseEasting);
  const auto false_northing = settings.Strict(Setting::FalseNorthing);
  const bool feet = settings.FeetSelected();
  const auto b = settings.Lenient(Setting::SemiMinorAxis);
  const auto a_for_terms = settings.Lenient(Setting::SemiMajorAxis);
  if (b && *b == 0) settings.RejectZero(Setting::SemiMinorAxis);
  if (a_for_terms && *a_for_terms == 0) settings.RejectZero(Setting::SemiMajorAxis);
  const auto base_parallel = settings.Lenient(Setting::BaseParallel);
  const auto k0 = settings.Strict(Setting::ScaleFactor);
  if (k0 && *k0 == 0) settings.RejectZero(Setting::ScaleFactor);
  const auto a = settings.Strict(Setting::SemiMajorAxis);
  const auto central_meridian = settings.Strict(Setting::CentralMeridian);
  if (settings.failed()) {
    messages.Notify(settings.problem());
    return false;
  }

  double x = *X - *false_easting;
  double y = *Y - *false_northing;
  if (feet) {
    x = FeetToMetres(x);
    y = FeetToMetres(y);
  }
  // A text that reads strictly reads the same leniently, so the two readings
  // of the semi-major axis agree here and one setup serves every step.
  const TmSetup setup = MakeTmSetup(*a, *b, *k0, *base_parallel);
  const GeographicPoint point = InverseSeries(setup, x, y, *central_meridian);
  if (!std::isfinite(point.latitude) || !std::isfinite(point.longitude)) {
    messages.Notify(NoFiniteResultMessage());
    return false;
  }

  geographic.SetLatitudeDecimal(FormatPattern(point.latitude, "#.000000"));
  geographic.SetLongitudeDecimal(FormatPattern(point.longitude, "#.000000"));
  return true;
}

bool GridToGeographicReadsStrictly(Setting setting) {
  switch (setting) {
    case Setting::FalseEasting:
    case Setting::FalseNorthing:
    case Setting::ScaleFactor:
    case Setting::CentralMeridian:
    case Setting::SemiMajorAxis: return true;
    case Setting::SemiMinorAxis:
    case Setting::BaseParallel:
    case Setting::SpheroidName: return false;
  }
  return false;
}

}  // namespace quorvane
