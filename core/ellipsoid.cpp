#include "core/ellipsoid.hpp"

#include <cmath>

// Every sum is evaluated left to right as written and every term such as
// 3 e4 / 64 is the product first, then the quotient: the published worked
// examples depend on that order to the last digit, so none of these
// expressions may be regrouped.

namespace quorvane {

EllipsoidTerms MakeEllipsoidTerms(double a, double b) {
  EllipsoidTerms t;
  t.e2 = 1 - (b * b) / (a * a);
  t.e4 = t.e2 * t.e2;
  t.e6 = t.e2 * t.e4;
  t.ep2 = t.e2 / (1 - t.e2);
  const double root = std::sqrt(1 - t.e2);
  t.e1 = (1 - root) / (1 + root);
  return t;
}

ArcCoefficients MakeArcCoefficients(const EllipsoidTerms& t) {
  ArcCoefficients m;
  m.m1 = ((1 - t.e2 / 4) - (3 * t.e4) / 64) - (5 * t.e6) / 256;
  m.m2 = ((3 * t.e2) / 8 + (3 * t.e4) / 32) + (45 * t.e6) / 1024;
  m.m3 = (15 * t.e4) / 256 + (45 * t.e6) / 1024;
  m.m4 = (35 * t.e6) / 3072;
  return m;
}

}  // namespace quorvane
