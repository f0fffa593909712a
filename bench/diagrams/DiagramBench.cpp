// Opening a result diagram of 120 points, as the diagram choice does it: the diagram data file
// read, the axis ranges computed, the diagram window's chart set up and the curve drawn into the
// model; with widgets also rendered onto the chart, offscreen. Goal: under 100 ms to draw.
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramData.h"
#include "diagrams/ResultCurve.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#ifdef QV_BENCH_CHARTS
#include "diagrams/ChartView.h"

#include <QApplication>
#endif

namespace {

constexpr int kPoints = 120;

// A file as the second solver stage writes it: a Gibbs-function-like path over Xi 0..1.
std::string DiagramFile() {
  std::string s = "ksi_z_dz.gra\r\nconstant T and p\r\nheader records\r\ndata records\r\n";
  for (int k = 0; k < 4; ++k) {
    s += "\"header\"," + std::to_string(k < 2 ? 0.0 : 0.6);
    for (int c = 2; c <= 11; ++c) s += "," + std::to_string(-1000.0 - 10 * k - c);
    s += "\r\n";
  }
  for (int r = 1; r <= kPoints; ++r) {
    const double xi = (r - 1) / double(kPoints - 1);
    s += "\"P" + std::to_string(r) + "\"," + std::to_string(xi);
    for (int c = 2; c <= 26; ++c)
      s += "," + std::to_string(c * 100 * (xi - 0.6) * (xi - 0.6) - 1000 + std::log(xi + 1e-3));
    s += "\r\n";
  }
  return s + "\r\n";
}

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
  qv::SetzeDiagrammTitel(scale, kGibbs, 1, 1, 0);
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
