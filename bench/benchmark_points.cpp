#include "bench/benchmark_points.hpp"

#include <cstdint>

namespace quorvane::bench {
namespace {

// splitmix64: a small generator with a fixed, documented output sequence.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Uniform in [-1, 1), from the top 53 bits.
double Signed(std::uint64_t& state) {
  return static_cast<double>(Next(state) >> 11) * 0x1.0p-52 - 1.0;
}

}  // namespace

PointSet MakeBenchmarkPoints(double central_meridian_degrees) {
  std::uint64_t state = 20240611;
  PointSet points;
  points.latitude.reserve(kPointCount);
  points.longitude.reserve(kPointCount);
  for (std::size_t i = 0; i < kPointCount; ++i) {
    points.latitude.push_back(kLatitudeLimit * Signed(state));
    points.longitude.push_back(central_meridian_degrees + kBandDegrees * Signed(state));
  }
  return points;
}

}  // namespace quorvane::bench
