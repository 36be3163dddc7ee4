#include "proj_approx_batch.hpp"

#include <sstream>
#include <stdexcept>
#include <string>

namespace quorvane::bench {

ProjApproxBatch::ProjApproxBatch(double a, double b, double k0,
                                 double central_meridian_degrees) {
  // +a and +b, so that PROJ forms e2 = 1 - b^2/a^2 from the same numbers.
  std::ostringstream definition;
  definition.precision(17);
  definition << "+proj=tmerc +approx +lat_0=0 +lon_0=" << central_meridian_degrees
             << " +k_0=" << k0 << " +x_0=0 +y_0=0 +a=" << a << " +b=" << b << " +no_defs";
  pj_.reset(proj_create(PJ_DEFAULT_CTX, definition.str().c_str()));
  if (!pj_) throw std::runtime_error("PROJ refused " + definition.str());
}

void ProjApproxBatch::Forward(double* u, double* v, std::size_t count) const {
  proj_trans_generic(pj_.get(), PJ_FWD, u, sizeof(double), count, v, sizeof(double), count,
                     nullptr, 0, 0, nullptr, 0, 0);
}

void ProjApproxBatch::Inverse(double* u, double* v, std::size_t count) const {
  proj_trans_generic(pj_.get(), PJ_INV, u, sizeof(double), count, v, sizeof(double), count,
                     nullptr, 0, 0, nullptr, 0, 0);
}

}  // namespace quorvane::bench
