// Run by the build: paints the eagle (eagle_drawing.cpp) at the sizes the
// credits window shows it and writes them as runs (eagle_runs.hpp) into the
// source file named on the command line, which defines MadeEagles().
//
// The sizes: the credits box's inside, 159 x 132 pixels at 96 dots an inch,
// at the scale factors 1, 1.5 and 2, and the picture's own 200 x 166 (the
// box at 120 dots an inch). A window that asks for another size has its
// eagle painted when it opens, as before.

#include <QSize>
#include <cstdio>
#include <fstream>
#include <string>

#include "info/eagle_drawing.hpp"
#include "info/eagle_runs.hpp"

namespace {

constexpr QSize kSizes[] = {{159, 132}, {239, 198}, {318, 264}, {200, 166}};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_eagle_runs OUTPUT.cpp\n");
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Made by make_eagle_runs from info/eagle_drawing.cpp when the program was\n"
         "// built: the eagle at the sizes the credits window shows it, as runs.\n\n"
         "#include \"info/eagle_runs.hpp\"\n\n"
         "namespace quorvane::info {\nnamespace {\n\n";
  int index = 0;
  for (const QSize size : kSizes) {
    out << "constexpr std::uint16_t kRuns" << index++ << "[] = {";
    int column = 0;
    for (const std::uint16_t run : quorvane::info::RunsOf(quorvane::info::DrawnEagle(size))) {
      out << (column++ % 24 == 0 ? "\n   " : "") << ' ' << run << ',';
    }
    out << "\n};\n\n";
  }
  out << "constexpr EagleRuns kMade[] = {\n";
  index = 0;
  for (const QSize size : kSizes)
    out << "    {" << size.width() << ", " << size.height() << ", kRuns" << index++ << "},\n";
  out << "};\n\n}  // namespace\n\n"
         "std::span<const EagleRuns> MadeEagles() { return kMade; }\n\n"
         "}  // namespace quorvane::info\n";
  out.close();
  return out ? 0 : 1;
}
