// Opening the substance data editor as the user waits for it, built offscreen: the window of a
// substance with every function set given, its 107 boxes filled and shown (goal: under 30 ms).
#include "../GuiBenchMain.h"
#include "FullSubstance.h"
#include "database/ComponentLoading.h"
#include "editor/SubstanceEditing.h"
#include "editor/SubstanceEditorWindow.h"
#include "project/ProjectReset.h"
#include "shell/Forms.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSubstances = 12;

void OpenEditorWindow(benchmark::State& state) {
  qv::test::TempDir dir;
  qv::test::TestDialogs dlg;
  qv::App app{dlg, dir.str()};
  qv::RegisterAllForms(app);
  app.st.KompCount = kSubstances;
  app.st.ProjectDefined = app.st.ProjectComplete = true;
  qv::RedimComponents(app.st, kSubstances);
  for (int i = 1; i <= kSubstances; ++i) qv::StoreSlotData(app.st, i, qv::bench::FullSubstance());
  auto* editing = app.Get<qv::SubstanceEditing>();
  int k = 1;
  for (auto _ : state) {
    // Each opening replaces the editor of the substance before, as the menu's items do.
    k = k % kSubstances + 1;
    editing->EditSubstance(k);
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(app.Loaded<qv::FrmBankEdit>());
  }
  app.Close<qv::FrmBankEdit>();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(OpenEditorWindow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunGuiBenchmarks(argc, argv); }
