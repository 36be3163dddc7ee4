#pragma once
// How far the program's forward and inverse series stray from the exact
// transverse Mercator (GeographicLib's TransverseMercatorExact, accurate to
// a few nanometres), by distance from the central meridian.
//
// Every point has a latitude from 0 to 84 degrees in steps of 0.01 degrees
// and lies `distance` degrees east of the central meridian; the scale factor
// is 0.9996, the base parallel 0. For each distance the largest error over
// those latitudes is kept, with the latitude where it occurs:
//   forward  the length of the difference between the series' (x, y) and the
//            exact (x, y), in millimetres;
//   inverse  the ground distance (geodesic on the same spheroid) between the
//            original point and the series' inverse of its exact (x, y), in
//            millimetres.
// The hemispheres are mirror images, so latitudes south of 0 add nothing.

#include <memory>
#include <string>

namespace quorvane::bench {

struct SpheroidAxes {
  std::string name;
  double a;  // semi-major axis, metres
  double b;  // semi-minor axis, metres
};

struct LargestError {
  double millimetres = 0;
  double latitude = 0;  // degrees, where the largest error occurs
};

struct ErrorAtDistance {
  double distance = 0;  // degrees from the central meridian
  LargestError forward;
  LargestError inverse;
};

inline constexpr double kAccuracyScaleFactor = 0.9996;
inline constexpr double kAccuracyLatitudeLimit = 84;
inline constexpr int kAccuracyStepsPerDegree = 100;

class AccuracySweep {
 public:
  explicit AccuracySweep(const SpheroidAxes& spheroid);
  ~AccuracySweep();
  AccuracySweep(const AccuracySweep&) = delete;
  AccuracySweep& operator=(const AccuracySweep&) = delete;

  ErrorAtDistance At(double distance_degrees) const;

 private:
  struct References;
  SpheroidAxes spheroid_;
  std::unique_ptr<References> references_;
};

}  // namespace quorvane::bench
