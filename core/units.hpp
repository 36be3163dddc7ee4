#pragma once
// Angle and length units shared by the two transverse Mercator conversions.

namespace quorvane {

// pi to 15 significant digits. The program's published worked examples were
// computed with this constant, not with the full-precision value, so both
// angle conversions use it; DegToRad followed by RadToDeg therefore need not
// return the same double (-117 comes back as -117.00000000000001).
inline constexpr double kPi = 3.14159265358979;

// Survey feet per metre, with two constants that are deliberately not
// reciprocal: 13 significant digits one way, 10 the other. A length taken
// from feet to metres and back comes out smaller by about 1 part in 10^10.
inline constexpr double kFeetPerMetreInverse = 3.280833333333;  // feet -> metres divides
inline constexpr double kFeetPerMetreForward = 3.280833333;     // metres -> feet multiplies

// (angle * pi) / 180, the product first.
constexpr double DegToRad(double degrees) { return (degrees * kPi) / 180; }
// (angle * 180) / pi, the product first.
constexpr double RadToDeg(double radians) { return (radians * 180) / kPi; }
constexpr double FeetToMetres(double feet) { return feet / kFeetPerMetreInverse; }
constexpr double MetresToFeet(double metres) { return metres * kFeetPerMetreForward; }

}  // namespace quorvane
