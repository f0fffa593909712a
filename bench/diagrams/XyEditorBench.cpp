// The X-Y editor at its bound of 32767 points: a file of that many points read into the list and
// shown on the grid, and the list sorted and shown again. Goals: loading and showing under 300 ms,
// a sort under 50 ms. (The program's main is in DiagramBench.cpp.)
#include "diagrams/XyEditor.h"
#include "diagrams/XyFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#ifdef QV_BENCH_CHARTS
#include "diagrams/XyGrid.h"
#endif

namespace {

// A measured curve of the most points the list holds, in no order.
std::vector<qv::XyPoint> ManyPoints() {
  std::vector<qv::XyPoint> points;
  for (int i = 0; i < qv::kMaxXyPoints; ++i) {
    const double x = std::fmod(i * 7919.0, qv::kMaxXyPoints) / 100.0;
    points.push_back({static_cast<float>(x), static_cast<float>(std::sin(x) * 1e3 + i * 1e-3), i % 97 == 0});
  }
  return points;
}

std::string WriteFile() {
  const std::string path = (std::filesystem::temp_directory_path() / "xy_editor_bench.XY").string();
  std::string why;
  if (!qv::WriteXyFile(path, qv::XyFileText("bench", ManyPoints(), ";"), &why))
    std::fprintf(stderr, "%s\n", why.c_str());
  return path;
}

// What the grid shows; without widgets, nothing.
struct Shown {
#ifdef QV_BENCH_CHARTS
  explicit Shown(const qv::XyEditor& editor) : model(editor, false, nullptr), view(&model, nullptr) {
    view.resize(420, 520);
    view.show();
  }
  void Show(const qv::XyEditor& editor) {
    model.Show();
    view.ShowCurrent(editor.currentRow, editor.currentColumn, true);
    view.viewport()->repaint();
  }
  qv::XyGridModel model;
  qv::XyGridView view;
#else
  explicit Shown(const qv::XyEditor&) {}
  void Show(const qv::XyEditor& editor) { benchmark::DoNotOptimize(editor.CellText(0, qv::kXColumn, false)); }
#endif
};

void LoadAndShow(benchmark::State& state) {
  const std::string path = WriteFile();
  for (auto _ : state) {
    qv::XyEditor editor;
    Shown grid(editor);
    qv::XyFileContent content;
    if (!qv::ReadXyFile(path, content)) state.SkipWithError("the file cannot be read");
    editor.Loaded(std::move(content), "xy_editor_bench.XY", path);
    grid.Show(editor);
    benchmark::DoNotOptimize(editor.list.Count());
  }
  std::filesystem::remove(path);
}
BENCHMARK(LoadAndShow)->Unit(benchmark::kMillisecond);

void SortAndShow(benchmark::State& state) {
  qv::XyEditor editor;
  Shown grid(editor);
  const std::vector<qv::XyPoint> unsorted = ManyPoints();
  for (auto _ : state) {
    state.PauseTiming();
    editor.list.Replace(unsorted);
    state.ResumeTiming();
    editor.Sort(false);
    grid.Show(editor);
    benchmark::DoNotOptimize(editor.list.At(1).X);
  }
}
BENCHMARK(SortAndShow)->Unit(benchmark::kMillisecond);

}  // namespace
