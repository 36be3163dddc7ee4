#include "bench/ratio_reporter.hpp"

#include <cstdio>

namespace quorvane::bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
  ConsoleReporter::ReportRuns(runs);
  for (const Run& run : runs) {
    if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
    // The name as registered, with its argument when it has one
    // ("Save/viewer/1000"), without the repetition's suffixes.
    std::string name = run.run_name.function_name;
    if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
    times_[name] = run.GetAdjustedCPUTime();
  }
}

void RatioReporter::Finalize() {
  ConsoleReporter::Finalize();
  for (const RatioLine& line : lines_) {
    const auto program = times_.find(line.program);
    const auto bare = times_.find(line.bare);
    if (program == times_.end() || bare == times_.end()) continue;
    std::printf("%-16s %.2fx the bare window\n", line.label.c_str(),
                program->second / bare->second);
  }
}

}  // namespace quorvane::bench
