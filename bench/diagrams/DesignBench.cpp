// A design change on a drawn diagram of 120 points, in the real diagram window built offscreen: a
// colour scheme, a letter typed into the header, the grid changed on its page, the axis range
// taken from the coordinate panel, the zoom band following the pointer, and a curve's line style
// chosen on the curve panel. Each is one change of
// the window's logic and one redraw, painted before the next. Goal: under 20 ms.
#include "../GuiBenchMain.h"
#include "diagrams/ChartView.h"
#include "diagrams/Graph2DAxesUi.h"
#include "diagrams/Graph2DColourUi.h"
#include "diagrams/Graph2DTextUi.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/Graph2DZoomHandler.h"
#include "shell/Forms.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <benchmark/benchmark.h>
#include <qcustomplot.h>

#include <memory>

namespace {

constexpr int kPoints = 120;

// The diagram window with a Gibbs-function-like curve of 120 points, drawn.
struct DrawnDiagram {
  DrawnDiagram() {
    qv::RegisterAllForms(app);
    app.st.NL = "\r\n ";
    app.st.GrafikArt = 8;
    app.st.AktSkalierung = {0, 85000, 1, 100000, "Xi / kmol", "G / kJ", "Gibbs Function G vs. extent of reaction Xi"};
    app.Show<qv::FrmGraph2D>();
    graph = app.Loaded<qv::FrmGraph2D>();
    graph->resize(1000, 700);
    app.st.XYKurvenPunkte = {{kPoints, 0}};
    for (int i = 0; i < kPoints; ++i) {
      const double xi = i / double(kPoints - 1);
      app.st.XYKurvenPunkte.push_back({xi, 86000 + 30000 * (xi - 0.55) * (xi - 0.55)});
    }
    graph->cmdManuKurve->click();
    graph->show();
    QApplication::processEvents();
  }
  qv::test::TempDir dir;
  qv::test::TestDialogs dlg;
  qv::App app{dlg, dir.str()};
  qv::FrmGraph2D* graph = nullptr;
};

void SchemeChange(benchmark::State& state) {
  DrawnDiagram d;
  qv::Graph2DColourUi& colours = d.graph->furniture().colours();
  bool black = false;
  for (auto _ : state) {
    (black ? colours.cmdFullWhite : colours.cmdFullBlack)->click();
    black = !black;
    QApplication::processEvents();
  }
}
BENCHMARK(SchemeChange)->Unit(benchmark::kMillisecond);

void HeaderTyped(benchmark::State& state) {
  DrawnDiagram d;
  qv::Graph2DTextUi& texts = d.graph->furniture().texts();
  texts.mnuTextDesign[1]->trigger();
  for (auto _ : state) {
    texts.schrift->insertPlainText("x");
    QApplication::processEvents();
  }
}
BENCHMARK(HeaderTyped)->Unit(benchmark::kMillisecond);

void GridChange(benchmark::State& state) {
  DrawnDiagram d;
  qv::Graph2DAxesUi& axes = d.graph->furniture().axes();
  int kind = 0;
  for (auto _ : state) {
    axes.opt1Gitter.options[static_cast<std::size_t>(kind++ % 4)]->click();
    QApplication::processEvents();
  }
}
BENCHMARK(GridChange)->Unit(benchmark::kMillisecond);

void RangeTaken(benchmark::State& state) {
  DrawnDiagram d;
  qv::Graph2DAxesUi& axes = d.graph->furniture().axes();
  axes.mnuCoord_Click();
  bool wide = false;
  for (auto _ : state) {
    axes.coord[2]->setText(wide ? "1" : "0.8");
    wide = !wide;
    axes.cmdCoord_OK_Click();
    QApplication::processEvents();
  }
}
BENCHMARK(RangeTaken)->Unit(benchmark::kMillisecond);

void ZoomBandFollows(benchmark::State& state) {
  DrawnDiagram d;
  qv::Graph2DZoomHandler& zoom = d.graph->furniture().zoom();
  zoom.cmdZoom_Click();
  const QCPAxis* x = d.graph->Chart2D1->plot().xAxis;
  const QCPAxis* y = d.graph->Chart2D1->plot().yAxis;
  zoom.Pressed({x->coordToPixel(0.2), y->coordToPixel(95000)});
  int step = 0;
  for (auto _ : state) {
    zoom.Dragged({x->coordToPixel(0.3 + 0.001 * (step++ % 100)), y->coordToPixel(90000)});
    QApplication::processEvents();
  }
}
BENCHMARK(ZoomBandFollows)->Unit(benchmark::kMillisecond);

void CurveStyleChange(benchmark::State& state) {
  DrawnDiagram d;
  int entry = 0;
  for (auto _ : state) {
    entry = entry == 1 ? 3 : 1;  // solid, dashed
    d.graph->cmbKStil_Click(1, entry);
    QApplication::processEvents();
  }
}
BENCHMARK(CurveStyleChange)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return qv::bench::RunGuiBenchmarks(argc, argv); }
