#pragma once
// Eccentricity terms of a spheroid and the meridional arc series.
// Pure functions of numbers: lengths in metres, angles in radians.

#include <cmath>

namespace quorvane {

// Derived from the semi-major axis a and the semi-minor axis b (metres).
struct EllipsoidTerms {
  double e2 = 0;   // first eccentricity squared, 1 - b^2 / a^2
  double e4 = 0;   // e2^2
  double e6 = 0;   // e2 * e4
  double ep2 = 0;  // second eccentricity squared, e2 / (1 - e2)
  double e1 = 0;   // (1 - sqrt(1 - e2)) / (1 + sqrt(1 - e2)), for the footpoint latitude
};

// No guard: a == 0 or b == 0 gives infinities or NaN, which the conversions
// refuse before they get here.
EllipsoidTerms MakeEllipsoidTerms(double a, double b);

// The four coefficients of the meridional arc series, from e2, e4 and e6.
struct ArcCoefficients {
  double m1 = 1;  // 1 - e2/4 - 3 e4/64 - 5 e6/256
  double m2 = 0;  // 3 e2/8 + 3 e4/32 + 45 e6/1024
  double m3 = 0;  // 15 e4/256 + 45 e6/1024
  double m4 = 0;  // 35 e6/3072
};

ArcCoefficients MakeArcCoefficients(const EllipsoidTerms& terms);

// Distance along the meridian from the equator to latitude phi (radians), in
// metres: a (m1 phi - m2 sin 2phi + m3 sin 4phi - m4 sin 6phi), from the
// coefficients `m` formed once per spheroid by MakeArcCoefficients. Odd in
// phi, 0 at the equator; any phi is accepted. Evaluated left to right as
// written, like every series here. Inline so that a series calling it for
// every point saves the call and can overlap the three sines with the rest
// of its work; a caller compiles it, so it must do so without floating-point
// contraction, as the core does.
inline double MeridionalArc(double phi, double a, const ArcCoefficients& m) {
  return a * (((m.m1 * phi - m.m2 * std::sin(2 * phi)) + m.m3 * std::sin(4 * phi)) -
              m.m4 * std::sin(6 * phi));
}

}  // namespace quorvane
