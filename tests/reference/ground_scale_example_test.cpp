// A published grid-factor example reproduced to its printed digits:
//
//   Topcon, ES-60 series (ES-62) Instruction Manual, chapter 8 "Layout",
//   section 8.1.1 "Setting the GRID FACTOR", page 8-3 (the same section and
//   example are in the GPT-3100N manual, page 8-3). Elevation factor
//   R / (R + ELEV.), "R: the average radius of the earth", "ELEV.: the
//   elevation above mean sea level"; grid factor = elevation factor x scale
//   factor; grid distance HDg = HD x grid factor. Its displays:
//     ELEV. = 1000 m, SCALE = 0.999000  ->  GRID FACTOR = 0.998843
//     ELEV. = 2000 m, SCALE = 1.001000  ->  GRID FACTOR = 1.000686
//
// The example prints no value for R. The test takes R = 6,372,000 m, the
// radius Topcon's manuals print for their earth-curvature and sea-level
// corrections and the mean radius of the US National Geodetic Survey's
// manuals (20,906,000 ft); 6,371,000 m prints the same digits. The grid
// factor here is the program's combined factor, and ELEV. stands in for the
// height, as the example does.
//
// Beside it, the factor the point details show, with R = sqrt(M N) of the
// point's latitude: on GRS 1980 at 45 N, where sqrt(M N) is 6,378,101 m, the
// same printed digits come out (on the equator, 15 km below 6,372,000 m,
// the second would read 1.000685, one unit lower in the sixth decimal).

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ground_scale.hpp"

namespace quorvane {
namespace {

constexpr double kManualRadius = 6372000;  // metres

struct Display {
  const char* name;
  double elevation;   // ELEV., metres
  double scale;       // SCALE, the point scale factor
  long long printed;  // GRID FACTOR in millionths, as displayed
};
const Display kDisplays[] = {
    {"elev_1000_scale_0_999", 1000, 0.999000, 998843},
    {"elev_2000_scale_1_001", 2000, 1.001000, 1000686},
};

long long Millionths(double factor) { return std::llround(factor * 1e6); }

class TopconGridFactor : public ::testing::TestWithParam<Display> {};

TEST_P(TopconGridFactor, WithTheManualsRadius) {
  const Display& d = GetParam();
  const GroundValue elevation = ElevationFactor(kManualRadius, d.elevation);
  ASSERT_TRUE(elevation.ok());
  const GroundValue combined = CombinedFactor(d.scale, elevation.value);
  ASSERT_TRUE(combined.ok());
  EXPECT_EQ(Millionths(combined.value), d.printed);
  RecordProperty("combined_factor_with_6372000_m", std::to_string(combined.value));
}

TEST_P(TopconGridFactor, WithTheGaussianRadiusAt45North) {
  const Display& d = GetParam();
  const GroundFactors f = GroundFactorsAt(6378137, 6356752.314140347, 45, d.elevation, d.scale);
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(Millionths(f.combined_factor), d.printed);
  RecordProperty("combined_factor_with_sqrt_mn", std::to_string(f.combined_factor));
}

INSTANTIATE_TEST_SUITE_P(Displays, TopconGridFactor, ::testing::ValuesIn(kDisplays),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quorvane
