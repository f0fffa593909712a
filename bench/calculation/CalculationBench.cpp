// "Continue >" of the conditions window on the sample project (ammonia synthesis): the checks,
// both solver programs as real processes in a temporary program folder, and the filled result
// window. Goal: under 150 ms per press. Run from the build folder (the programs and the sample
// database are taken from the build's program folder, or from QV_BIN_DIR).
#include "../GuiBenchMain.h"
#include "calculation/ConditionsWindow.h"
#include "results/ResultWindow.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

void ContinueOnTheSampleProject(benchmark::State& state) {
  qv::test::TempDir dir;
  fs::create_directories(dir.path() / "help");
  for (const char* name : {"QUORVEL.Z07", "GLS1_CALC", "GLS2_CALC"})
    fs::copy_file(fs::path(qv::test::ProgramFolder()) / name, dir.path() / name);
  fs::copy_file(fs::path(qv::test::SourceFolder()) / "data/program/AMMONIA.PJ6", dir.path() / "AMMONIA.PJ6");
  qv::test::TestDialogs dlg;
  qv::App app(dlg, dir.str());
  qv::RegisterAllForms(app);
  qv::MdiQuorvel main(app);
  main.MDIForm_Load(dir.file("AMMONIA.PJ6"));
  auto* conditions = app.Loaded<qv::FrmConditions>();
  if (!conditions) {
    state.SkipWithError("the conditions window did not open");
    return;
  }
  for (auto _ : state) {
    conditions->cmdWeiter_1_Click();
    if (!app.Loaded<qv::FrmCalcResults>() || !dlg.messages.empty()) {
      state.SkipWithError("no result window");
      return;
    }
  }
}
BENCHMARK(ContinueOnTheSampleProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunGuiBenchmarks(argc, argv); }
