// A separate process for the kill test: opens the point file named on its
// command line, saves the worked example's point, says "saved" on standard
// output and then waits to be killed.

#include <unistd.h>

#include <cstdio>

#include "core_fakes.hpp"
#include "point_file_session.hpp"
#include "point_file_test_support.hpp"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  quorvane::testing::FakeParameters parameters;
  quorvane::testing::RecordingMessages messages;
  // Deliberately never closed or destroyed: the process ends by SIGKILL.
  auto* session = new quorvane::PointFileSession;
  if (!session->Open(argv[1], parameters, messages)) return 1;
  if (!session->Save(quorvane::testing::WorkedExampleTexts(), messages)) return 1;
  std::puts("saved");
  std::fflush(stdout);
  for (;;) pause();
}
