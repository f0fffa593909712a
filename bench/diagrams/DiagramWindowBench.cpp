// The diagram window as the user waits for it, built offscreen: from "Draw Curve" in the diagram
// choice to the drawn diagram of 120 points in a new diagram window (the diagram data read, the
// window loaded, shown and the curve drawn; goal: under 50 ms).
#include "../GuiBenchMain.h"
#include "DiagramFile.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/Graph2DWindow.h"
#include "shell/Forms.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

struct DiagramApp {
  DiagramApp() {
    qv::RegisterAllForms(app);
    app.st.NP = qv::bench::kPoints;
    app.st.ReakTyp = qv::kIsothermalIsobaric;
    app.st.PhaseChoice = qv::kPhaseVapour;
    app.st.StateDefinition = qv::kPureToPure;
    app.st.GrafikArt = 8;
    app.st.NL = "\r\n ";
  }
  ~DiagramApp() {
    app.CloseWindows(qv::kResultWindows);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  // The second stage has run again: its diagram data wait to be read.
  void NewRun() {
    dir.write(qv::kDiagramDataFileName, qv::bench::DiagramFile());
    app.st.GraDatenGelesen = false;
  }
  bool Draw() { return qv::DrawChosenDiagram(app.env, *app.Get<qv::DiagramWindows>(), true) && dlg.messages.empty(); }

  qv::test::TempDir dir;
  qv::test::TestDialogs dlg;
  qv::App app{dlg, dir.str()};
};

void DrawCurveToTheDrawnDiagram(benchmark::State& state) {
  DiagramApp d;
  for (auto _ : state) {
    state.PauseTiming();
    d.NewRun();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // the last window
    state.ResumeTiming();
    if (!d.Draw()) {
      state.SkipWithError("no diagram");
      return;
    }
    // The chart draws once the step is done.
    QCoreApplication::sendPostedEvents();
    benchmark::DoNotOptimize(d.app.Loaded<qv::FrmGraph2D>());
  }
}
BENCHMARK(DrawCurveToTheDrawnDiagram)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunGuiBenchmarks(argc, argv); }
