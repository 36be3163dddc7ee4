#pragma once
// The eagle in a compact form: each row of the picture as the lengths of
// its runs of white and black pixels, in turn, starting with white (a row
// that starts with black begins with a white run of length 0). The build
// makes this form of the drawing at the sizes the credits window shows
// (make_eagle_runs.cpp), so that a first opening fills runs instead of
// painting paths.

#include <QImage>
#include <cstdint>
#include <span>
#include <vector>

namespace quorvane::info {

struct EagleRuns {
  int width;
  int height;
  std::span<const std::uint16_t> runs;
};

// The runs of a picture that holds only white and black.
std::vector<std::uint16_t> RunsOf(const QImage& picture);

// The picture the runs describe, in the screen's 32-bit format: opaque
// white and opaque black, as a one-bit picture converts to.
QImage ImageFromRuns(const EagleRuns& eagle);

// The sizes made when the program was built (made by make_eagle_runs into
// the build's eagle_runs_made.cpp).
std::span<const EagleRuns> MadeEagles();

}  // namespace quorvane::info
