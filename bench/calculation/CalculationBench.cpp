// "Continue >" of the conditions window on the sample project (ammonia synthesis): the checks,
// both solver programs as real processes in a temporary program folder, and the filled result
// window; and on a faulty second stage whose result file is far beyond any. Goal: under 150 ms
// per press. Run from the build folder (the programs and the sample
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
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// The sample project's program folder with the build's programs, the conditions window open.
struct SampleProgram {
  qv::test::TempDir dir;
  qv::test::TestDialogs dlg;
  std::unique_ptr<qv::App> app;
  std::unique_ptr<qv::MdiQuorvel> main;
  SampleProgram() {
    fs::create_directories(dir.path() / "help");
    for (const char* name : {"QUORVEL.Z07", "GLS1_CALC", "GLS2_CALC"})
      fs::copy_file(fs::path(qv::test::ProgramFolder()) / name, dir.path() / name);
    fs::copy_file(fs::path(qv::test::SourceFolder()) / "data/program/AMMONIA.PJ6", dir.path() / "AMMONIA.PJ6");
    app = std::make_unique<qv::App>(dlg, dir.str());
    qv::RegisterAllForms(*app);
    main = std::make_unique<qv::MdiQuorvel>(*app);
    main->MDIForm_Load(dir.file("AMMONIA.PJ6"));
  }
  qv::FrmConditions* Conditions() { return app->Loaded<qv::FrmConditions>(); }
};

void ContinueOnTheSampleProject(benchmark::State& state) {
  SampleProgram program;
  auto* conditions = program.Conditions();
  if (!conditions) {
    state.SkipWithError("the conditions window did not open");
    return;
  }
  for (auto _ : state) {
    conditions->cmdWeiter_1_Click();
    if (!program.app->Loaded<qv::FrmCalcResults>() || !program.dlg.messages.empty()) {
      state.SkipWithError("no result window");
      return;
    }
  }
}
BENCHMARK(ContinueOnTheSampleProject)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// "Continue >" on a faulty second stage that writes 20 million lines (60 MB): the file is refused
// unread, with its name. Goal: as fast as a press with a result, the copying of the file aside.
void ContinueOnAnEndlessResultFile(benchmark::State& state) {
  SampleProgram program;
  std::string endless = "0\r\n";
  for (int k = 0; k < 20'000'000; ++k) endless += "1\r\n";
  const std::string file = program.dir.write("endless.DAT", endless);
  fs::remove(program.dir.path() / "GLS2_CALC");
  program.dir.write("GLS2_CALC", "#!/bin/sh\ncp '" + file + "' FROM_DL2.DAT\n");
  fs::permissions(program.dir.path() / "GLS2_CALC", fs::perms::owner_all);
  auto* conditions = program.Conditions();
  if (!conditions) {
    state.SkipWithError("the conditions window did not open");
    return;
  }
  for (auto _ : state) {
    program.dlg.messages.clear();
    conditions->cmdWeiter_1_Click();
    if (program.dlg.messages.size() != 1 || program.dlg.messages[0].text.find("FROM_DL2.DAT") != 0) {
      state.SkipWithError("the file was not refused by its name");
      return;
    }
  }
}
BENCHMARK(ContinueOnAnEndlessResultFile)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunGuiBenchmarks(argc, argv); }
