#pragma once
// PROJ's approximate ellipsoidal transverse Mercator (+proj=tmerc +approx)
// over whole arrays through proj_trans_generic, the way a program that
// converts many points calls it. Used by the benchmarks only.

#include <proj.h>

#include <cstddef>
#include <memory>

namespace quorvane::bench {

class ProjApproxBatch {
 public:
  // Semi-axes in metres, central meridian in degrees; no false origin and a
  // base parallel of 0. Throws std::runtime_error when PROJ refuses.
  ProjApproxBatch(double a, double b, double k0, double central_meridian_degrees);

  // In place: on entry u holds longitudes and v latitudes in radians; on
  // return u holds x and v holds y in metres.
  void Forward(double* u, double* v, std::size_t count) const;
  // In place: x and y in metres to longitudes and latitudes in radians.
  void Inverse(double* u, double* v, std::size_t count) const;

 private:
  struct Destroy {
    void operator()(PJ* pj) const { proj_destroy(pj); }
  };
  std::unique_ptr<PJ, Destroy> pj_;
};

}  // namespace quorvane::bench
