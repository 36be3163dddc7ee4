#include "exact_transverse_mercator.hpp"

#include <cmath>
#include <numbers>

#include "krueger_coefficients.hpp"

// Glossary, as in the literature:
//   phi, lambda   geodetic latitude, longitude from the central meridian (radians)
//   chi           conformal latitude
//   xi', eta'     the spherical transverse Mercator of (chi, lambda); zeta' = xi' + i eta'
//   xi, eta       northing and easting over k0 A; zeta = xi + i eta
//   A             rectifying radius: a quarter meridian is A pi / 2
//   n             third flattening (a - b) / (a + b)
//   gamma, k      convergence and point scale factor
//
// The trigonometric functions of the double angles that the series need are
// formed from those of the single angles by algebra, never by further calls:
// a forward conversion takes the sine and cosine of two angles (GCC joins
// each pair into one call) and calls atan2 and atanh once each; an inverse
// takes one sine and cosine, one expm1 and two atan2. The small corrections (chi -
// phi, and zeta - zeta' in the inverse) are turned into sines and cosines by
// their Taylor series, and the rotation by them is applied to the sines and
// cosines already at hand.

namespace quorvane {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
constexpr int kOrder = krueger::kOrder;
static_assert(kOrder == 8, "the member arrays hold eight coefficients");

// Largest |n| accepted: beyond it the series truncated after n^8 would lose
// their nanometres.
constexpr double kLargestThirdFlattening = 0.01;
// The farthest from the central meridian the series are used: eta' = 1.75,
// about 11000 km at the equator, where they are still within 0.05 mm of the
// closed-form mapping; beyond, their error grows to centimetres at 13000 km
// and without bound towards the singular points (eta' infinite, on the
// equator 90 degrees from the central meridian). Forward the limit is
// tested on tanh eta', inverse on sinh eta'.
constexpr double kLargestTanhEtaPrime = 0.9413755384972874;  // tanh 1.75
constexpr double kLargestSinhEtaPrime = 2.790414366277642;   // sinh 1.75
// An inverse refuses |eta| beyond this at once (eta and eta' differ by less
// than 0.05 there), before exp(eta) could overflow.
constexpr double kLargestEta = 1.8;
// Largest angle whose sine and cosine the Taylor series below give to the
// last bit.
constexpr double kSmallAngle = 0.03;

// sum_{j=1}^{8} c_j sin 2jt = sin 2t * S, by Clenshaw's recurrence; returns
// S, given cos 2t. Keeping the factor sin 2t = 2 sin t cos t apart lets the
// callers divide a cos t out of the sum exactly (at the poles, where cos t
// vanishes).
inline double SineSeriesOverSin2(const double (&c)[kOrder], double cos2) {
  const double u = 2 * cos2;
  double b1 = 0, b2 = 0;
  for (int j = kOrder - 1; j >= 0; --j) {
    const double b = (c[j] + u * b1) - b2;
    b2 = b1;
    b1 = b;
  }
  return b1;
}

struct Complex {
  double re = 0;
  double im = 0;
};

// The sines and cosines of the double angle of zeta = xi + i eta, as the
// real functions of xi and eta:
//   sin 2zeta = sin 2xi cosh 2eta + i cos 2xi sinh 2eta
//   cos 2zeta = cos 2xi cosh 2eta - i sin 2xi sinh 2eta
struct DoubleAngle {
  double sin2xi, cos2xi, sinh2eta, cosh2eta;
};

// Clenshaw's recurrence b_j = c_j + 2 cos 2zeta b_(j+1) - b_(j+2) for
// complex zeta, from j = 8 down to 1: returns b_1 and b_2, from which
//   sum_{j=1}^{8} c_j sin 2j zeta = sin 2zeta b_1,
//   sum_{j=1}^{8} c_j cos 2j zeta = cos 2zeta b_1 - b_2.
struct ClenshawTail {
  Complex b1, b2;
};
inline ClenshawTail ComplexClenshaw(const double (&c)[kOrder], const DoubleAngle& z) {
  const double ur = 2 * (z.cos2xi * z.cosh2eta);
  const double ui = -2 * (z.sin2xi * z.sinh2eta);
  double b1r = 0, b1i = 0, b2r = 0, b2i = 0;
  for (int j = kOrder - 1; j >= 0; --j) {
    const double br = (c[j] + (ur * b1r - ui * b1i)) - b2r;
    const double bi = (ur * b1i + ui * b1r) - b2i;
    b2r = b1r;
    b2i = b1i;
    b1r = br;
    b1i = bi;
  }
  return {{b1r, b1i}, {b2r, b2i}};
}

// sum_{j=1}^{8} c_j sin 2j zeta.
inline Complex SineSeries(const double (&c)[kOrder], const DoubleAngle& z) {
  const ClenshawTail b = ComplexClenshaw(c, z);
  const double sr = z.sin2xi * z.cosh2eta;
  const double si = z.cos2xi * z.sinh2eta;
  return {sr * b.b1.re - si * b.b1.im, sr * b.b1.im + si * b.b1.re};
}

// sum_{j=1}^{8} c_j cos 2j zeta: the derivative's series, with c_j = 2j
// times the series' own coefficients.
inline Complex CosineSeries(const double (&c)[kOrder], const DoubleAngle& z) {
  const ClenshawTail b = ComplexClenshaw(c, z);
  const double cr = z.cos2xi * z.cosh2eta;
  const double ci = -(z.sin2xi * z.sinh2eta);
  return {(cr * b.b1.re - ci * b.b1.im) - b.b2.re, (cr * b.b1.im + ci * b.b1.re) - b.b2.im};
}

// sin d / d and cos d - 1 for |d| <= kSmallAngle, by their Taylor series
// (the first omitted terms are below 1e-21).
inline double SinOverAngle(double d) {
  const double d2 = d * d;
  return 1 - d2 / 6 * (1 - d2 / 20 * (1 - d2 / 42 * (1 - d2 / 72)));
}
inline double CosMinusOne(double d) {
  const double d2 = d * d;
  return -d2 / 2 * (1 - d2 / 12 * (1 - d2 / 30 * (1 - d2 / 56)));
}

// A latitude chi = phi + delta whose correction is delta = sin 2phi * S:
// its sine and cosine as the rotation of those of phi, and the ratio
// cos chi / cos phi = cos delta - 2 S sin^2 phi (sin delta / delta), which
// holds at the poles too, where both cosines vanish.
struct Rotated {
  double sin, cos, cos_ratio;
};
inline Rotated RotateLatitude(double sin_phi, double cos_phi, double series_over_sin2) {
  const double delta = 2 * (sin_phi * cos_phi) * series_over_sin2;
  const double sin_delta = delta * SinOverAngle(delta);
  const double cos_delta_m1 = CosMinusOne(delta);
  const double ratio =
      (1 + cos_delta_m1) - 2 * series_over_sin2 * (sin_phi * sin_phi) * SinOverAngle(delta);
  return {sin_phi + (sin_phi * cos_delta_m1 + cos_phi * sin_delta), cos_phi * ratio, ratio};
}

// The sine and cosine of an angle in degrees within [-90, 90]: reduced
// exactly (Sterbenz) to within 45 degrees of 0 or +-90 before the turn into
// radians, so that near +-90 the cosine keeps its relative precision and is
// exactly 0 at +-90.
inline void SinCosDegrees(double degrees, double& sin_v, double& cos_v) {
  const double quadrant = degrees > 45 ? 1 : degrees < -45 ? -1 : 0;
  const double r = (degrees - 90 * quadrant) * kRadiansPerDegree;
  const double s = std::sin(r), c = std::cos(r);
  if (quadrant == 0) {
    sin_v = s;
    cos_v = c;
  } else {  // sin(q 90 + r) = q cos r, cos(q 90 + r) = -q sin r
    sin_v = quadrant * c;
    cos_v = -quadrant * s;
  }
}

// sinh d / d and cosh d - 1 likewise.
inline double SinhOverAngle(double d) {
  const double d2 = d * d;
  return 1 + d2 / 6 * (1 + d2 / 20 * (1 + d2 / 42 * (1 + d2 / 72)));
}
inline double CoshMinusOne(double d) {
  const double d2 = d * d;
  return d2 / 2 * (1 + d2 / 12 * (1 + d2 / 30 * (1 + d2 / 56)));
}

// The coefficient sum_i row[i] n^(i+1), by Horner's rule.
double Coefficient(const double (&row)[kOrder], double n) {
  double c = 0;
  for (int i = kOrder - 1; i >= 0; --i) c = (c + row[i]) * n;
  return c;
}

void FormCoefficients(const double (&table)[kOrder][kOrder], double n, double (&out)[kOrder]) {
  for (int j = 0; j < kOrder; ++j) out[j] = Coefficient(table[j], n);
}

bool Positive(double v) { return std::isfinite(v) && v > 0; }

}  // namespace

ExactTransverseMercator::ExactTransverseMercator(const ExactTmDefinition& definition)
    : definition_(definition) {
  const double a = definition.semi_major_axis;
  const double b = definition.semi_minor_axis;
  const double n = (a - b) / (a + b);
  if (!Positive(a) || !Positive(b) || !(std::fabs(n) <= kLargestThirdFlattening)) {
    status_ = ExactTmStatus::kBadSpheroid;
    return;
  }
  if (!Positive(definition.scale_factor)) {
    status_ = ExactTmStatus::kBadScaleFactor;
    return;
  }
  if (!(std::fabs(definition.base_parallel) <= 90)) {
    status_ = ExactTmStatus::kBadBaseParallel;
    return;
  }
  if (!std::isfinite(definition.false_easting) || !std::isfinite(definition.false_northing)) {
    status_ = ExactTmStatus::kBadFalseOrigin;
    return;
  }

  const double f = (a - b) / a;
  e2_ = f * (2 - f);
  FormCoefficients(krueger::kConformalFromGeodetic, n, conformal_);
  FormCoefficients(krueger::kGeodeticFromConformal, n, geodetic_);
  FormCoefficients(krueger::kKruegerAlpha, n, alpha_);
  FormCoefficients(krueger::kKruegerBeta, n, beta_);
  for (int j = 0; j < kOrder; ++j) {
    alpha2j_[j] = 2 * (j + 1) * alpha_[j];
    beta2j_[j] = 2 * (j + 1) * beta_[j];
  }

  // k0 A and the quarter meridian k0 A pi / 2 multiply every northing: a
  // rounding error of theirs is a relative error of every result (one unit
  // in the last place of 1e7 m is 1.9 nm). They are formed in extended
  // precision and kept as a sum of two doubles.
  using Wide = long double;
  const Wide nw = (Wide(a) - Wide(b)) / (Wide(a) + Wide(b));
  const Wide n2 = nw * nw;
  Wide radius = 0;  // (1 + n) A / a, a polynomial in n^2
  for (int i = kOrder; i >= 0; i -= 2) radius = radius * n2 + krueger::kRectifyingRadius[i];
  const Wide k0_A = Wide(definition.scale_factor) * (Wide(a) / (1 + nw) * radius);
  const Wide quarter = k0_A * (std::numbers::pi_v<Wide> / 2);
  k0_A_ = double(k0_A);
  k0_A_lo_ = double(k0_A - Wide(k0_A_));
  k0_A_lo_over_hi_ = k0_A_lo_ / k0_A_;
  quarter_ = double(quarter);
  quarter_lo_ = double(quarter - Wide(quarter_));
  k0_A_over_a_ = double(k0_A / Wide(a));

  // The base parallel's own northing on the central meridian, with the
  // false origin and this offset still zero.
  const ExactTmDefinition saved = definition_;
  definition_.false_easting = definition_.false_northing = 0;
  northing_origin_ = 0;
  northing_origin_ = ForwardXY(definition.base_parallel, definition.central_meridian).y;
  definition_ = saved;
}

template <bool kWithScale>
ExactGridPoint ExactTransverseMercator::ForwardPoint(double latitude, double longitude) const {
  ExactGridPoint out;
  if (status_ != ExactTmStatus::kOk) {
    out.status = status_;
    return out;
  }
  if (!(std::fabs(latitude) <= 90)) {
    out.status = ExactTmStatus::kBadLatitude;
    return out;
  }
  // Exact in floating point: remainder() subtracts a whole number of turns
  // without rounding, so -179 against 179 is 2 degrees.
  const double dlon = std::remainder(longitude - definition_.central_meridian, 360.0);
  if (!(std::fabs(dlon) <= 90)) {
    out.status = ExactTmStatus::kBadLongitude;
    return out;
  }

  double sin_phi, cos_phi, sin_lambda, cos_lambda;
  SinCosDegrees(latitude, sin_phi, cos_phi);
  SinCosDegrees(dlon, sin_lambda, cos_lambda);

  // Conformal latitude chi = phi + c(phi). cos 2phi as the product of
  // (cos - sin) and (cos + sin) keeps its relative precision at 45 degrees.
  const Rotated chi = RotateLatitude(
      sin_phi, cos_phi,
      SineSeriesOverSin2(conformal_, (cos_phi - sin_phi) * (cos_phi + sin_phi)));

  // The spherical transverse Mercator on the conformal sphere:
  //   tan xi' = tan chi / cos lambda, tanh eta' = cos chi sin lambda.
  // With r^2 = sin^2 chi + cos^2 chi cos^2 lambda:
  //   sin xi' = sin chi / r, cos xi' = cos chi cos lambda / r,
  //   sinh eta' = cos chi sin lambda / r, cosh eta' = 1 / r,
  // so the double angles need no further calls.
  const double cc = chi.cos * cos_lambda;  // >= 0
  const double u = chi.cos * sin_lambda;   // tanh eta'
  if (!(std::fabs(u) <= kLargestTanhEtaPrime)) {
    out.status = ExactTmStatus::kTooFarFromCentralMeridian;
    return out;
  }
  const double r2 = chi.sin * chi.sin + cc * cc;
  const double inv_r2 = 1 / r2;
  const DoubleAngle z{2 * (chi.sin * cc) * inv_r2, ((cc - chi.sin) * (cc + chi.sin)) * inv_r2,
                      2 * u * inv_r2, (1 + u * u) * inv_r2};
  // xi' = quarter pi / 2 + t with |t| <= pi / 4: beyond 45 degrees the
  // angle is taken from the nearer pole, so that the quarter meridian is
  // added in full precision and only the small remainder carries the
  // rounding of atan2.
  const double abs_sin = std::fabs(chi.sin);
  const double sign = std::copysign(1.0, chi.sin);
  const bool polar = abs_sin > cc;
  const double t0 = std::atan2(polar ? cc : abs_sin, polar ? abs_sin : cc);
  const double quarter = polar ? sign : 0;
  const double t = polar ? -sign * t0 : sign * t0;
  const double eta_p = std::atanh(u);

  const Complex s = SineSeries(alpha_, z);
  const double xi_rest = t + s.re;  // xi = quarter pi / 2 + xi_rest
  const double eta = eta_p + s.im;
  out.x = (k0_A_ * eta + k0_A_lo_ * eta) + definition_.false_easting;
  out.y = ((quarter * quarter_ + ((quarter * quarter_lo_ + k0_A_lo_ * xi_rest) +
                                  k0_A_ * xi_rest)) -
           northing_origin_) +
          definition_.false_northing;

  if constexpr (kWithScale) {
    // d zeta / d zeta' = 1 + sum 2j alpha_j cos 2j zeta' = p - i q; the
    // convergence is gamma' + gamma'' with tan gamma' = sin chi tan lambda
    // and gamma'' = arg(p + i q), formed as one argument of the product.
    const Complex d = CosineSeries(alpha2j_, z);
    const double p = 1 + d.re;
    const double q = -d.im;
    const double gr = cos_lambda, gi = chi.sin * sin_lambda;
    out.convergence = std::atan2(gr * q + gi * p, gr * p - gi * q) * kDegreesPerRadian;
    // k = k0 (A / a) |p - i q| sqrt(1 - e^2 sin^2 phi) (cos chi / cos phi) / r
    out.scale = k0_A_over_a_ *
                std::sqrt((p * p + q * q) * (1 - e2_ * (sin_phi * sin_phi)) * inv_r2) *
                chi.cos_ratio;
  }
  return out;
}

template <bool kWithScale>
ExactGeographicPoint ExactTransverseMercator::InversePoint(double x, double y) const {
  ExactGeographicPoint out;
  if (status_ != ExactTmStatus::kOk) {
    out.status = status_;
    return out;
  }
  // xi = quarter pi / 2 + t, |t| <= pi / 4, as in the forward: near the
  // poles the small t keeps the precision of cos xi.
  const double northing = (y - definition_.false_northing) + northing_origin_;
  const double quarter = northing > quarter_ / 2 ? 1 : northing < -quarter_ / 2 ? -1 : 0;
  // Division by k0 A as m / hi - (m / hi) (lo / hi): the second term is
  // what the low part changes.
  const double t_hi = ((northing - quarter * quarter_) - quarter * quarter_lo_) / k0_A_;
  const double t = t_hi - t_hi * k0_A_lo_over_hi_;
  const double eta_hi = (x - definition_.false_easting) / k0_A_;
  const double eta = eta_hi - eta_hi * k0_A_lo_over_hi_;
  // Beyond a quarter meridian north or south the point is past the pole.
  if (!(std::fabs(t) <= std::numbers::pi / 4 * (1 + 1e-12)) ||
      (quarter != 0 && t * quarter > 1e-15) || !(std::fabs(eta) <= kLargestEta)) {
    out.status = ExactTmStatus::kBadGridPoint;
    return out;
  }

  const double sin_t = std::sin(t), cos_t = std::cos(t);
  // sin(q pi/2 + t) = q cos t, cos(q pi/2 + t) = -q sin t
  const double sin_xi = quarter == 0 ? sin_t : quarter * cos_t;
  const double cos_xi = quarter == 0 ? cos_t : -quarter * sin_t;
  // sinh and cosh from one expm1, sinh without cancellation near 0.
  const double em1 = std::expm1(eta);
  const double e = 1 + em1;
  const double sinh_eta = 0.5 * em1 * (1 + 1 / e);
  const double cosh_eta = 0.5 * (e + 1 / e);
  const DoubleAngle z{2 * (sin_xi * cos_xi), (cos_xi - sin_xi) * (cos_xi + sin_xi),
                      2 * (sinh_eta * cosh_eta), 1 + 2 * (sinh_eta * sinh_eta)};

  // zeta' = zeta - w, and the sines and cosines of xi' and eta' as those of
  // xi and eta rotated by w.
  const Complex w = SineSeries(beta_, z);
  double sin_w, cos_w_m1, sinh_w, cosh_w_m1;
  if (std::fabs(w.re) <= kSmallAngle && std::fabs(w.im) <= kSmallAngle) {
    sin_w = w.re * SinOverAngle(w.re);
    cos_w_m1 = CosMinusOne(w.re);
    sinh_w = w.im * SinhOverAngle(w.im);
    cosh_w_m1 = CoshMinusOne(w.im);
  } else {
    // Far from the central meridian, where the correction is large.
    sin_w = std::sin(w.re);
    cos_w_m1 = std::cos(w.re) - 1;
    sinh_w = std::sinh(w.im);
    cosh_w_m1 = std::cosh(w.im) - 1;
  }
  const double sin_xi_p = sin_xi + (sin_xi * cos_w_m1 - cos_xi * sin_w);
  double cos_xi_p = cos_xi + (cos_xi * cos_w_m1 + sin_xi * sin_w);
  const double sinh_eta_p = sinh_eta + (sinh_eta * cosh_w_m1 - cosh_eta * sinh_w);
  const double cosh_eta_p = cosh_eta + (cosh_eta * cosh_w_m1 - sinh_eta * sinh_w);
  if (!(std::fabs(sinh_eta_p) <= kLargestSinhEtaPrime)) {
    out.status = ExactTmStatus::kTooFarFromCentralMeridian;
    return out;
  }
  if (cos_xi_p < 0) {
    // More than 90 degrees from the central meridian, or rounding at a pole
    // itself: there a point a rounding error beyond is taken as its mirror
    // image before it.
    if (cos_xi_p < -1e-14 || sinh_eta_p != 0) {
      out.status = ExactTmStatus::kBadGridPoint;
      return out;
    }
  }
  cos_xi_p = std::fabs(cos_xi_p);  // also turns -0 into +0 for atan2

  // Back on the conformal sphere: sin chi = sin xi' / cosh eta',
  // cos chi = h / cosh eta' with h^2 = sinh^2 eta' + cos^2 xi', and
  // tan lambda = sinh eta' / cos xi'.
  const double h = std::sqrt(sinh_eta_p * sinh_eta_p + cos_xi_p * cos_xi_p);
  const double lambda = std::atan2(sinh_eta_p, cos_xi_p);
  const double inv_cosh = 1 / cosh_eta_p;
  const double sin_chi = sin_xi_p * inv_cosh;
  const double cos_chi = h * inv_cosh;
  const double series = SineSeriesOverSin2(geodetic_, (cos_chi - sin_chi) * (cos_chi + sin_chi));
  const double delta = 2 * (sin_chi * cos_chi) * series;
  // chi from the nearer of equator and pole, as in the forward.
  const double abs_sin = std::fabs(sin_xi_p);
  const double sign = std::copysign(1.0, sin_xi_p);
  if (abs_sin > h) {
    const double colatitude = std::atan2(h, abs_sin);
    out.latitude = sign * 90 + (delta - sign * colatitude) * kDegreesPerRadian;
  } else {
    out.latitude = (std::atan2(sin_xi_p, h) + delta) * kDegreesPerRadian;
  }
  out.longitude =
      std::remainder(definition_.central_meridian + lambda * kDegreesPerRadian, 360.0);

  if constexpr (kWithScale) {
    // d zeta' / d zeta = 1 - sum 2j beta_j cos 2j zeta = p + i q; gamma'' =
    // arg(p + i q), tan gamma' = tan xi' tanh eta'.
    const Complex d = CosineSeries(beta2j_, z);
    const double p = 1 - d.re;
    const double q = -d.im;
    const double gr = cos_xi_p * cosh_eta_p, gi = sin_xi_p * sinh_eta_p;
    out.convergence = std::atan2(gr * q + gi * p, gr * p - gi * q) * kDegreesPerRadian;
    const Rotated phi = RotateLatitude(sin_chi, cos_chi, series);
    // k = k0 (A / a) sqrt(1 - e^2 sin^2 phi) h / (cos phi |p + i q|), and
    // h / cos phi = cosh eta' / (cos phi / cos chi).
    out.scale = k0_A_over_a_ * std::sqrt((1 - e2_ * (phi.sin * phi.sin)) / (p * p + q * q)) *
                (cosh_eta_p / phi.cos_ratio);
  }
  if (!std::isfinite(out.latitude) || !std::isfinite(out.longitude)) {
    out = ExactGeographicPoint{};
    out.status = ExactTmStatus::kBadGridPoint;
  }
  return out;
}

ExactGridPoint ExactTransverseMercator::Forward(double latitude, double longitude) const {
  return ForwardPoint<true>(latitude, longitude);
}
ExactGridPoint ExactTransverseMercator::ForwardXY(double latitude, double longitude) const {
  return ForwardPoint<false>(latitude, longitude);
}
ExactGeographicPoint ExactTransverseMercator::Inverse(double x, double y) const {
  return InversePoint<true>(x, y);
}
ExactGeographicPoint ExactTransverseMercator::InverseLatLon(double x, double y) const {
  return InversePoint<false>(x, y);
}

}  // namespace quorvane
