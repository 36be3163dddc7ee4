#pragma once
// The inverse conversion: the grid texts X and Y to the decimal-degree texts
// of the latitude and the longitude, with the worksheet's series
// (tm_series.hpp). It shows nothing and writes nothing: it returns the texts
// and the numbers behind them, or the refusal with its message.

#include <string>
#include <string_view>

#include "core/conversion_inputs.hpp"
#include "core/conversion_outcome.hpp"
#include "core/projection_settings.hpp"
#include "core/tm_series.hpp"

namespace quorvane {

// What the conversion writes: the latitude and then the longitude with the
// pattern "#.000000" (".500000", "-117.000000"), and the unrounded degrees.
struct DecimalDegreesResult {
  std::string latitude_text;
  std::string longitude_text;
  GeographicPoint point;
};

// The conversion with one reading of the settings, formed once for any
// number of points.
class InverseConversion {
 public:
  // Reads the settings as each use prescribes, in the order of use, so that
  // the refusal names the first setting that stops the conversion: the false
  // easting and northing with the strict reading, the unit, the semi-minor
  // and semi-major axis (for the eccentricity and the base arc) with the
  // lenient reading (either at 0 refused), the base parallel leniently, the
  // scale factor strictly (0 refused), then the semi-major axis (for the
  // rectifying latitude and radii) and the central meridian strictly.
  static Outcome<InverseConversion> Prepare(const ProjectionSettings& settings);

  // One grid point, X and Y in the chosen unit with the false origin
  // included. Refuses a result that is not finite.
  Outcome<DecimalDegreesResult> Convert(double x, double y) const;

  // Convert without the texts: the degrees, or the same refusal. For a
  // caller that writes the texts itself (AppendPattern with "#.000000").
  Outcome<GeographicPoint> ConvertNumbers(double x, double y) const;

  // The central meridian as this conversion read it, in degrees.
  double central_meridian() const { return central_meridian_; }

 private:
  InverseConversion(const TmSetup& setup, double false_easting, double false_northing,
                    double central_meridian, bool feet);

  TmSetup setup_;
  double false_easting_;
  double false_northing_;
  double central_meridian_;
  bool feet_;
};

struct GridInput {
  double x = 0;  // the chosen unit, false easting included
  double y = 0;  // the chosen unit, false northing included
};

// The X and Y texts read once each with the strict reading, X first.
Outcome<GridInput> ReadGridTexts(std::string_view x_text, std::string_view y_text);

// The whole conversion of the two texts with `settings`: the texts are read
// (ReadGridTexts), then the settings, then the point converted; the refusal
// is the first of these that fails.
Outcome<DecimalDegreesResult> GridToGeographic(std::string_view x_text, std::string_view y_text,
                                               const ProjectionSettings& settings);

// Whether the conversion reads `setting` with the strict reading in any of
// its uses (the false easting and northing, the scale factor, the central
// meridian and the semi-major axis), so that a text that is not a whole
// number stops it there.
bool GridToGeographicReadsStrictly(Setting setting);

}  // namespace quorvane
