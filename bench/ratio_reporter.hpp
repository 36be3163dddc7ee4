#pragma once
// The console report of a benchmark run that times the program beside a bare
// anchor, followed by one line per pair: the program's processor time over
// the anchor's (the medians where repetitions were asked for), the figure to
// watch, since both ran in the same run on the same machine.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quorvane::bench {

// One line of the closing report: the benchmark `program` beside `bare`
// (each by its name as registered, with its argument: "Save/viewer/1000"),
// under `label`.
struct RatioLine {
  std::string label;
  std::string program;
  std::string bare;
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<RatioLine> lines) : lines_(std::move(lines)) {}
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::vector<RatioLine> lines_;
  std::map<std::string, double> times_;
};

}  // namespace quorvane::bench
