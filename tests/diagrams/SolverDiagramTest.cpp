// Diagrams of a real second-stage run: the solver writes ksi_z_dz.gra for the ammonia synthesis,
// the diagram road reads it, and every result kind is drawn with titles and ranges that fit.
#include "../solver/SolverRun.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/DiagramStateLink.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

namespace stage2 = solverfiles::stage2;

TEST(SolverDiagrams, EveryResultKindFitsItsRange) {
  test::SolverRun run({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000);
  run.st.NP = 120;
  run.st.StateDefinition = kPureToPure;
  ASSERT_EQ(run.Both(), stage2::kOk);
  const Outcome read = EnsureDiagramData(run.st);
  ASSERT_TRUE(read.ok) << read.messages.at(0).text;
  EXPECT_TRUE(std::filesystem::exists(run.dir.file(kDiagramDataKeptName)));
  const DiagramData data = DiagramDataOf(run.st);
  ASSERT_EQ(data.Rows(), 120);

  for (int kind = kFirstResultKind; kind <= 25; ++kind) {
    SCOPED_TRACE(kind);
    run.st.GrafikArt = kind;
    PrepareDiagram(run.st);
    const SkalierungRec& s = run.st.AktSkalierung;
    EXPECT_FALSE(s.Titel.empty());
    EXPECT_EQ(s.XTitel, "Xi / kmol");
    ASSERT_LT(s.XMin, s.XMax);
    ASSERT_LT(s.YMin, s.YMax);
    Graph2DLogic window;
    window.SetUp(DiagramSetupOf(run.st));
    const DrawResult out = DrawCurrentKind(run.st, window);
    EXPECT_TRUE(out.outcome.messages.empty()) << out.outcome.messages.at(0).text;
    const auto& points = window.chart.curve(1).points;
    ASSERT_EQ(points.size(), 120u);
    // The whole extent range is inside the x range; the inner rows inside the y range.
    EXPECT_LT(s.XMin, points.front().x);
    EXPECT_GT(s.XMax, points.back().x);
    for (std::size_t i = 2; i + 3 < points.size(); ++i) {
      EXPECT_LE(s.YMin, points[i].y) << i;
      EXPECT_GE(s.YMax, points[i].y) << i;
    }
    // The state functions carry the pure-substance marks of start and end.
    EXPECT_EQ(window.chart.curve(31).points.empty(), !HasHeaderValues(kind));
  }
}

}  // namespace
}  // namespace qv
