#include "core/grid_to_geographic.hpp"

#include <cmath>
#include <string>

#include "core/number_text.hpp"
#include "core/units.hpp"

namespace quorvane {

Outcome<InverseConversion> InverseConversion::Prepare(const ProjectionSettings& settings) {
  SettingCheck check(settings);
  const auto false_easting = check.Strict(Setting::FalseEasting);
  const auto false_northing = check.Strict(Setting::FalseNorthing);
  const auto b = check.Lenient(Setting::SemiMinorAxis);
  const auto a_for_terms = check.Lenient(Setting::SemiMajorAxis);
  if (b && *b == 0) check.RejectZero(Setting::SemiMinorAxis);
  if (a_for_terms && *a_for_terms == 0) check.RejectZero(Setting::SemiMajorAxis);
  const auto base_parallel = check.Lenient(Setting::BaseParallel);
  const auto k0 = check.Strict(Setting::ScaleFactor);
  if (k0 && *k0 == 0) check.RejectZero(Setting::ScaleFactor);
  const auto a = check.Strict(Setting::SemiMajorAxis);
  const auto central_meridian = check.Strict(Setting::CentralMeridian);
  if (check.failed()) return check.refusal();
  // A text that reads strictly reads the same leniently, so the two readings
  // of the semi-major axis agree here and one setup serves every step.
  return InverseConversion(MakeTmSetup(*a, *b, *k0, *base_parallel), *false_easting,
                           *false_northing, *central_meridian, check.feet());
}

InverseConversion::InverseConversion(const TmSetup& setup, double false_easting,
                                     double false_northing, double central_meridian, bool feet)
    : setup_(setup),
      false_easting_(false_easting),
      false_northing_(false_northing),
      central_meridian_(central_meridian),
      feet_(feet) {}

Outcome<GeographicPoint> InverseConversion::ConvertNumbers(double X, double Y) const {
  double x = X - false_easting_;
  double y = Y - false_northing_;
  if (feet_) {
    x = FeetToMetres(x);
    y = FeetToMetres(y);
  }
  const GeographicPoint point = InverseSeries(setup_, x, y, central_meridian_);
  if (!std::isfinite(point.latitude) || !std::isfinite(point.longitude)) return NoFiniteResult();
  return point;
}

Outcome<DecimalDegreesResult> InverseConversion::Convert(double X, double Y) const {
  const Outcome<GeographicPoint> point = ConvertNumbers(X, Y);
  if (!point) return point.refusal();
  return DecimalDegreesResult{FormatPattern(point->latitude, "#.000000"),
                              FormatPattern(point->longitude, "#.000000"), *point};
}

Outcome<GridInput> ReadGridTexts(std::string_view x_text, std::string_view y_text) {
  const Outcome<double> X = ReadCoordinate(Coordinate::X, x_text);
  if (!X) return X.refusal();
  const Outcome<double> Y = ReadCoordinate(Coordinate::Y, y_text);
  if (!Y) return Y.refusal();
  return GridInput{*X, *Y};
}

Outcome<DecimalDegreesResult> GridToGeographic(std::string_view x_text, std::string_view y_text,
                                               const ProjectionSettings& settings) {
  const Outcome<GridInput> grid = ReadGridTexts(x_text, y_text);
  if (!grid) return grid.refusal();
  const Outcome<InverseConversion> conversion = InverseConversion::Prepare(settings);
  if (!conversion) return conversion.refusal();
  return conversion->Convert(grid->x, grid->y);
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
