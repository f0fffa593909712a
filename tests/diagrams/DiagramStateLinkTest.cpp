#include "DiagramFiles.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DesignFile.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/DiagramStateLink.h"
#include "project/ProjectReset.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

struct StateFixture {
  ProjectState st;
  test::TestDialogs dlg;
  test::TestUi ui;
  Env env{st, dlg, ui};
  test::TempDir dir;
  StateFixture() {
    st.AppPath = st.WorkDir = dir.str();
    st.NP = 120;
    st.ReakTyp = kIsothermalIsobaric;
    st.PhaseChoice = kPhaseVapour;
  }
};

TEST(DiagramStateLink, TheDataAreReadOnceAfterEachRun) {
  StateFixture f;
  f.dir.write(kDiagramDataFileName, test::Join(test::DiagramLines(8), true));
  const Outcome read = EnsureDiagramData(f.st);
  ASSERT_TRUE(read.ok);
  EXPECT_TRUE(read.messages.empty());
  EXPECT_TRUE(f.st.GraDatenGelesen);
  // The state's arrays hold NP + 5 rows; element 0 of GraXi is the row count.
  EXPECT_EQ(f.st.GraXi.size(), 126u);
  EXPECT_EQ(f.st.GraXi[0], 8);
  const DiagramData d = DiagramDataOf(f.st);
  ASSERT_EQ(d.Rows(), 8);
  EXPECT_DOUBLE_EQ(d.Value(8, 26), 826);
  EXPECT_DOUBLE_EQ(d.HeaderValue(2, 11), 3011);
  EXPECT_TRUE(d.headerRead);
  // A second diagram after the same run does not read again (the file has moved anyway).
  ASSERT_TRUE(EnsureDiagramData(f.st).ok);
  // After a new second-stage run the flag is cleared: the moved file is not read again.
  f.st.GraDatenGelesen = false;
  const Outcome failed = EnsureDiagramData(f.st);
  EXPECT_FALSE(failed.ok);
  ASSERT_EQ(failed.messages.size(), 1u);
  EXPECT_EQ(failed.messages[0].title, "Execution not possible");
  EXPECT_NE(failed.messages[0].text.find("ksi_z_dz.gra does not exist"), std::string::npos);
  EXPECT_FALSE(f.st.GraDatenGelesen);
  // Nothing of the failed read can be marked: no header records.
  EXPECT_FALSE(DiagramDataOf(f.st).headerRead);
}

TEST(DiagramStateLink, PrepareAResultDiagram) {
  StateFixture f;
  f.dir.write(kDiagramDataFileName, test::Join(test::DiagramLines(20), true));
  ASSERT_TRUE(EnsureDiagramData(f.st).ok);
  f.st.GrafikArt = 12;
  f.st.ReakTyp = kIsothermalIsochoric;
  PrepareDiagram(f.st);
  const SkalierungRec& s = f.st.AktSkalierung;
  EXPECT_EQ(s.Titel, "Function of Reaction delta(R)z = (dA/dXi) vs. extent of reaction Xi");
  EXPECT_EQ(s.XTitel, "Xi / kmol");
  EXPECT_LT(s.XMin, 0.01f);
  EXPECT_FLOAT_EQ(s.XMax, 1.05f * 0.2f);
  EXPECT_LT(s.YMin, 312);   // column 12 of row 3
  EXPECT_GT(s.YMax, 1712);  // column 12 of row 17
  // The window's set-up and the drawing take what the state holds.
  const Graph2DSetup setup = DiagramSetupOf(f.st);
  EXPECT_EQ(setup.scale, s);
  EXPECT_TRUE(setup.diagramDataRead);
  Graph2DLogic g;
  g.SetUp(setup);
  const DiagramData d = DiagramDataOf(f.st);
  const DrawResult out = DrawResultCurve(g, ResultCurveInputOf(f.st, d));
  EXPECT_TRUE(out.outcome.messages.empty());
  EXPECT_EQ(g.chart.curve(1).points.size(), 20u);
}

TEST(DiagramStateLink, PrepareAPropertyDiagramOfTheEditorsSubstance) {
  StateFixture f;
  RedimComponents(f.st, 2);
  f.st.EditKompIndex = 2;
  f.st.EditCpLiquid.at(2) = {70, 0.02f, 0, 0, 0, 250, 500};
  f.st.CpLiquid.at(2) = f.st.EditCpLiquid.at(2);
  f.st.DipprC2Limit = 100;
  f.st.GrafikArt = 105;
  PrepareDiagram(f.st);
  EXPECT_EQ(f.st.AktSkalierung.XTitel, "T /K");
  EXPECT_EQ(f.st.AktSkalierung.YTitel, "cp/ (kJ /(kmol K))");
  EXPECT_FLOAT_EQ(f.st.AktSkalierung.XMax, 500 + 250 / 1.8f);
  const PropertySubstance s = PropertySubstanceOf(f.st, f.st.EditKompIndex);
  EXPECT_EQ(s.editCpLiquid.THi, 500);
  // An index outside the project gives empty records, not a fault.
  EXPECT_EQ(PropertySubstanceOf(f.st, 9).editCpLiquid.THi, 0);
}

// A loaded design brings its range: the scale, the range table of the kind drawn and the axes
// follow it unzoomed, with automatic spacings; a range the axes cannot show is refused with the
// message a typed one gets, before any part of the design is taken.
TEST(DiagramStateLink, ALoadedDesignBringsItsRange) {
  StateFixture f;
  f.st.GrafikArt = 8;
  f.st.AktSkalierung = {0, 1, -5, 5, "", "", ""};
  Graph2DLogic window;
  chart::ChartModel loaded = window.chart;
  loaded.x.min = 0.25;
  loaded.x.max = 0.75;
  loaded.y.min = -2;
  loaded.y.max = 113207.640625;  // a limit of every digit of a single
  loaded.x.numbering = {0.05, false};
  loaded.zoom = {true, 0.3, 0.4, 0, 1};
  loaded.curve(1).points = {{0.3, 1}, {0.6, 2}};
  const Outcome taken = ApplyLoadedDesign(f.st, window, loaded);
  EXPECT_TRUE(taken.ok && taken.messages.empty());
  EXPECT_EQ(f.st.AktSkalierung.XMin, 0.25f);
  EXPECT_EQ(f.st.AktSkalierung.YMax, 113207.640625f);
  SkalierungRec stored;
  HoleSkalierung(f.st.SkalierungsTabelle, 8, stored);
  EXPECT_EQ(stored.XMax, 0.75f);
  EXPECT_EQ(stored.YMin, -2.0f);
  EXPECT_FALSE(window.chart.zoom.active);
  EXPECT_TRUE(window.chart.x.numbering.automatic);
  EXPECT_EQ(window.chart.y.max, 113207.640625);
  EXPECT_EQ(window.chart.y2.max, 113207.640625);
  EXPECT_EQ(window.curves.KurvenAnzahl, 1);

  // Refused designs, each with another curve and title beside its fault: nothing of them is taken.
  const std::string shown = FormatDesign(window.chart);
  const SkalierungRec scale = f.st.AktSkalierung;
  const SkalierungsTabelleRec table = f.st.SkalierungsTabelle;
  struct Case {
    const char* what;
    void (*fault)(chart::ChartModel&);
    const char* says;
  };
  const Case cases[] = {
      {"a logarithmic axis from below 0", [](chart::ChartModel& c) { c.y.logarithmic = true; },
       "The limits of a logarithmic axis have to lie above 0."},
      {"a minimum above the maximum", [](chart::ChartModel& c) { c.x.min = 0.8; },
       "Lower limit has to smaller than upper limit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    chart::ChartModel refusedDesign = loaded;
    refusedDesign.curve(2).points = {{0.4, 3}};
    refusedDesign.header.text = "another diagram";
    c.fault(refusedDesign);
    const Outcome refused = ApplyLoadedDesign(f.st, window, refusedDesign);
    EXPECT_FALSE(refused.ok);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, c.says);
    EXPECT_EQ(FormatDesign(window.chart), shown);
    EXPECT_EQ(window.curves.KurvenAnzahl, 1);
    EXPECT_EQ(f.st.AktSkalierung, scale);
    EXPECT_EQ(f.st.SkalierungsTabelle, table);
  }
}

// A design's chart area larger than the diagram window shows is cut to what fits the window from
// the area's left and top edge, or to what the window's size sets itself where that is larger; one
// too small for a diagram (0 x 0) is raised to the least the design panel sets, or to what the
// window's size sets itself where that is less; the user is told. An area that fits, or that the
// window could have set, comes back as it was.
TEST(DiagramStateLink, ALoadedChartAreaKeepsToTheWindow) {
  constexpr const char* kLarger = "is larger than this diagram window shows";
  constexpr const char* kSmaller = "is too small for a diagram in this window";
  struct Case {
    int chartWidth, chartHeight;   // the window's chart, in pixels
    int left, top, width, height;  // the design's chart area
    int shownWidth, shownHeight;
    const char* told;  // how the area misfits the window; "" when it fits
  };
  const Case cases[] = {
      {1000, 600, 5, 16, 32767, 32767, 995, 584, kLarger},
      {1000, 600, 5, 16, 995, 584, 995, 584, ""},
      {1000, 600, 5, 16, 500, 300, 500, 300, ""},
      {1000, 600, 5, 16, 1200, 1000, 995, 584, kLarger},
      {2000, 1500, 200, 200, 32767, 300, 1800, 300, kLarger},
      // A small window with the area far from its edge: as large as the window's size sets it.
      {600, 400, 200, 200, 480, 360, 480, 360, ""},
      {600, 400, 200, 200, 481, 361, 480, 360, kLarger},
      {1000, 600, 5, 16, 0, 0, 500, 300, kSmaller},
      {1000, 600, 5, 16, 499, 584, 500, 584, kSmaller},
      {600, 400, 200, 200, 0, 0, 480, 300, kSmaller},
      {300, 200, 5, 16, 100, 100, 240, 180, kSmaller},
      {1000, 600, 5, 16, 32767, 0, 995, 300, "does not fit this diagram window"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    StateFixture f;
    f.st.GrafikArt = 8;
    Graph2DLogic window;
    window.Resize(c.chartWidth, c.chartHeight);
    chart::ChartModel loaded = window.chart;
    loaded.x = {};
    loaded.x.max = 1;
    loaded.y = loaded.x;
    loaded.chartArea.location = {c.left, c.top, c.width, c.height};
    const Outcome taken = ApplyLoadedDesign(f.st, window, loaded);
    EXPECT_TRUE(taken.ok);
    EXPECT_EQ(window.chart.chartArea.location.left, c.left);
    EXPECT_EQ(window.chart.chartArea.location.top, c.top);
    EXPECT_EQ(window.chart.chartArea.location.width, c.shownWidth);
    EXPECT_EQ(window.chart.chartArea.location.height, c.shownHeight);
    if (*c.told == '\0') {
      EXPECT_TRUE(taken.messages.empty()) << taken.messages.front().text;
      continue;
    }
    ASSERT_EQ(taken.messages.size(), 1u);
    const auto size = [](int width, int height) { return std::to_string(width) + " x " + std::to_string(height); };
    EXPECT_EQ(taken.messages[0].text, "The chart area of the design, " + size(c.width, c.height) + " pixels, " +
                                          c.told + ": it is drawn at " + size(c.shownWidth, c.shownHeight) +
                                          " pixels.");
    EXPECT_EQ(taken.messages[0].title, kLoadDesignTitle);
  }
}

TEST(DiagramStateLink, EditorsDiagramTakesLimitsFromTheWorkingCopies) {
  StateFixture f;
  RedimComponents(f.st, 1);
  f.st.EditKompIndex = 1;
  f.st.HvapFunc.at(1) = {40000, 0, 0.4f, 0, 0, 0, 600, 280, 560};
  f.st.EditHvapFunc.at(1) = {40000, 0, 0.4f, 0, 0, 0, 600, 300, 500};
  f.st.WagnerVp.at(1).TLo = 250;
  f.st.EditWagnerVp.at(1).TLo = 320;
  f.st.VpEquation.at(1) = 5;
  f.st.Komp.at(1).M = 18.015f;
  f.st.Komp.at(1).Tc = 647.1f;
  f.st.EditM = 20.0f;
  f.st.EditTc = 600.0f;
  f.st.GraphFromEditor = true;
  const PropertySubstance edited = PropertySubstanceOf(f.st, 1);
  EXPECT_EQ(edited.hvap.TLo, 300);
  EXPECT_EQ(edited.M, 20.0f);
  EXPECT_EQ(edited.Tc, 600.0f);
  double lo = 0, hi = 0;
  edited.VapourPressureLimits(lo, hi);
  EXPECT_EQ(lo, 320);
  // A property diagram redrawn later (a new range, a loaded design) still shows the edited data.
  f.st.GraphFromEditor = false;
  f.st.GrafikArt = 106;
  const PropertySubstance redrawn = PropertySubstanceOf(f.st, 1);
  EXPECT_EQ(redrawn.hvap.TLo, 300);
  EXPECT_EQ(redrawn.Tc, 600.0f);
  // Result diagrams show the project's data.
  f.st.GrafikArt = 8;
  const PropertySubstance project = PropertySubstanceOf(f.st, 1);
  EXPECT_EQ(project.hvap.TLo, 280);
  EXPECT_EQ(project.M, 18.015f);
  EXPECT_EQ(project.Tc, 647.1f);
}

}  // namespace
}  // namespace qv
