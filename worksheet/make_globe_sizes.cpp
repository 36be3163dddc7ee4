// Run by the build: paints the globe (globe_drawing.cpp) at the icon sizes a
// window frame takes when the worksheet opens (16 to 64 pixels, 64 being
// the globe button's picture too) and writes the pixels into the source
// file named on the command line, which defines GlobePaintedAtBuild().

#include <cstdio>
#include <fstream>

#include "ui/drawn_icon.hpp"
#include "worksheet/globe_drawing.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_globe_sizes OUTPUT.cpp\n");
    return 2;
  }
  std::ofstream out(argv[1]);
  quorvane::ui::WritePaintedSizes(out, quorvane::worksheet::GlobeDrawing(),
                                  quorvane::ui::OfferedIconSizes(), "worksheet/globe_drawing.hpp",
                                  "quorvane::worksheet", "GlobePaintedAtBuild");
  out.close();
  return out ? 0 : 1;
}
