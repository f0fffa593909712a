// Opening a result diagram of 120 points, as the diagram choice does it: the diagram data file
// read, the axis ranges computed, the diagram window's chart set up and the curve drawn into the
// model; with widgets also rendered onto the chart, offscreen. Goal: under 100 ms to draw.
// A design file of 24 such curves saved and loaded again (goal: under 50 ms).
#include "DiagramFile.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DesignFile.h"
#include "diagrams/DiagramData.h"
#include "diagrams/ResultCurve.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <string>

#ifdef QV_BENCH_CHARTS
#include "diagrams/ChartView.h"

#include <QApplication>
#endif

namespace {

using qv::bench::DiagramFile;
using qv::bench::kPoints;

struct Opened {
  qv::DiagramData data;
  qv::Graph2DLogic window;
};

void Open(const std::string& file, Opened& o) {
  qv::ParseDiagramData(file, kPoints, o.data);
  qv::SkalierungsTabelleRec table;
  qv::SkalierungRec scale;
  constexpr int kGibbs = 8;
  qv::ComputeResultRanges(table, kGibbs, o.data);
  qv::HoleSkalierung(table, kGibbs, scale);
  qv::SetzeDiagrammTitel(scale, kGibbs, qv::kIsothermalIsobaric, qv::kPhaseVapour, 0);
  qv::Graph2DSetup setup;
  setup.scale = scale;
  setup.kind = kGibbs;
  setup.diagramDataRead = true;
  o.window.SetUp(setup);
  qv::DrawResultCurve(o.window, {kGibbs, &o.data, scale, qv::kPhaseVapour, qv::kPureToPure});
}

void OpenDiagramModel(benchmark::State& state) {
  const std::string file = DiagramFile();
  for (auto _ : state) {
    Opened o;
    Open(file, o);
    benchmark::DoNotOptimize(o.window.chart.curve(1).points.data());
  }
}
BENCHMARK(OpenDiagramModel)->Unit(benchmark::kMillisecond);

// A diagram of 24 curves of 120 points with markers, saved as a design file and loaded again.
void SaveAndLoadDesignOf24Curves(benchmark::State& state) {
  Opened o;
  Open(DiagramFile(), o);
  for (int n = 2; n <= 24; ++n) o.window.AddCurve(o.window.chart.curve(1).points, 1);
  qv::test::TempDir dir;
  const std::string path = dir.file("design.oc2");
  for (auto _ : state) {
    qv::chart::ChartModel loaded;
    if (!qv::SaveDesignFile(path, o.window.chart).ok || !qv::LoadDesignFile(path, loaded).ok) {
      state.SkipWithError("the design file was not saved and loaded");
      return;
    }
    benchmark::DoNotOptimize(loaded.curve(24).points.data());
  }
}
BENCHMARK(SaveAndLoadDesignOf24Curves)->Unit(benchmark::kMillisecond);

#ifdef QV_BENCH_CHARTS
// A new chart widget, the model built and drawn: what the user waits for when a diagram opens.
void OpenAndDrawDiagram(benchmark::State& state) {
  const std::string file = DiagramFile();
  for (auto _ : state) {
    Opened o;
    Open(file, o);
    qv::chart::ChartView view;
    view.resize(1000, 640);
    view.Show(o.window.chart);
    view.Flush();
  }
}
BENCHMARK(OpenAndDrawDiagram)->Unit(benchmark::kMillisecond);

// Drawing again into an open chart (a curve added, an axis changed).
void RedrawDiagram(benchmark::State& state) {
  Opened o;
  Open(DiagramFile(), o);
  qv::chart::ChartView view;
  view.resize(1000, 640);
  for (auto _ : state) {
    view.Show(o.window.chart);
    view.Flush();
  }
}
BENCHMARK(RedrawDiagram)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef QV_BENCH_CHARTS
  if (qgetenv("QT_QPA_PLATFORM").isEmpty()) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
#endif
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
