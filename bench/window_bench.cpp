// How much the program's own work costs when a window opens: each of the
// four windows is built and shown (offscreen), its first paint delivered,
// and then taken down, beside a bare window of plain Qt widgets with the
// same kinds, rectangles, texts and final fonts (bare_window.hpp), in one
// run. The ratio of the two is the figure to watch; it is printed at the
// end of the run. Everything runs on the one thread and waits for nothing,
// so the processor time is the figure (wall time adds whatever else the
// machine is doing).
//
//   build/bench/window_bench --benchmark_repetitions=9
//       --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench/bare_window.hpp"
#include "info/frm_about.hpp"
#include "info/frm_help.hpp"
#include "info/info_windows.hpp"
#include "parameters/frm_parm.hpp"
#include "parameters/parameter_window.hpp"
#include "worksheet/frm_main.hpp"

namespace {

using quorvane::bench::BuildBare;
using quorvane::bench::Sketch;
using quorvane::bench::WidgetSketch;

// Lets the shown window take its expose and first paint, and a closed or
// deleted one go.
void Settle() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// One window of the program: how the program opens it, and how it goes.
struct ProgramWindow {
  const char* name;
  std::function<QWidget*()> open;
};

const ProgramWindow kWindows[] = {
    {"worksheet",
     [] {
       auto* window = new quorvane::worksheet::FrmMain;
       window->show();
       return static_cast<QWidget*>(window);
     }},
    {"parameters", [] { return static_cast<QWidget*>(&quorvane::parameters::ShowParameterWindow()); }},
    {"help", [] { return static_cast<QWidget*>(&quorvane::info::ShowHelpWindow()); }},
    {"credits", [] { return static_cast<QWidget*>(&quorvane::info::ShowCreditsWindow()); }},
};

void OpenProgramWindow(benchmark::State& state, const ProgramWindow& window) {
  for (auto _ : state) {
    QWidget* shown = window.open();
    Settle();
    delete shown;
    Settle();
  }
}

void OpenBareWindow(benchmark::State& state, const WidgetSketch& sketch) {
  for (auto _ : state) {
    std::unique_ptr<QWidget> bare = BuildBare(sketch);
    bare->show();
    bare->raise();
    bare->activateWindow();
    Settle();
    bare.reset();
    Settle();
  }
}

// The console report, and then each window's time beside its bare copy's
// (the median where repetitions were asked for).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.function_name] = run.GetAdjustedCPUTime();
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const ProgramWindow& window : kWindows) {
      const std::string name = window.name;
      const auto program = times_.find("Window/" + name + "/program");
      const auto bare = times_.find("Window/" + name + "/bare");
      if (program == times_.end() || bare == times_.end()) continue;
      std::printf("%-10s %.2fx the bare window\n", window.name, program->second / bare->second);
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

// The offscreen platform notes every raise() it cannot carry out; that is
// its own affair, not the program's, and would bury the report.
QtMessageHandler qt_message_handler = nullptr;

void QuietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith("This plugin does not support")) return;
  if (qt_message_handler) qt_message_handler(type, context, text);
}

int main(int argc, char** argv) {
  qt_message_handler = qInstallMessageHandler(QuietOffscreenNotes);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);

  // The sketches are read from one window of each, built as the program
  // builds it; the window is gone again before anything is timed.
  std::vector<WidgetSketch> sketches;
  for (const ProgramWindow& window : kWindows) {
    QWidget* shown = window.open();
    Settle();
    sketches.push_back(Sketch(*shown));
    delete shown;
    Settle();
  }
  for (std::size_t i = 0; i < std::size(kWindows); ++i) {
    const std::string name = kWindows[i].name;
    benchmark::RegisterBenchmark(("Window/" + name + "/program").c_str(), OpenProgramWindow,
                                 kWindows[i])
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Window/" + name + "/bare").c_str(), OpenBareWindow,
                                 sketches[i])
        ->Unit(benchmark::kMicrosecond);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
