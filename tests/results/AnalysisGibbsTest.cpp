// The thermodynamic analysis taken from the result file, and the Gibbs-function window: its
// boxes by value, the note, the vapour fraction and the geometry of the sketch.
#include "ResultCases.h"
#include "results/Analysis.h"
#include "results/GibbsSketch.h"

#include <gtest/gtest.h>

namespace qv::test {
namespace {

TEST(Analysis, TextAfterTheMark) {
  const std::string sep = "\r\n        ";
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string text;
  };
  const std::string head = " 0 \r\ninfo\r\n\r\n";
  const Case cases[] = {
      {"three lines and an empty one",
       head + "\xA7"
              "D\r\nGerman\r\n\xA7"
              "E\r\na\r\nb\r\nc\r\n\r\nlater\r\n",
       "        a" + sep + "b" + sep + "c" + sep + sep},
      {"to the end of the file",
       head + "x \xA7"
              "E y\r\na\r\nb",
       "        a" + sep + "b" + sep},
      {"the file ends at the mark",
       head + "\xA7"
              "E\r\n",
       "        "},
      {"no mark", head + "a\r\n", "previous"},
      {"a small e is no mark",
       head + "\xA7"
              "e\r\na\r\n",
       "previous"},
      {"no file", std::nullopt, "previous"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    EXPECT_EQ(BuildAnalysisText(k.file ? std::optional<std::string_view>(*k.file) : std::nullopt, "previous"), k.text);
  }
}

struct Vle {
  LoadedCase c{"ideal_gas"};
  ProjectState& st = c.st;
  Vle() {
    st.PhaseChoice = kPhaseVapourLiquid;
    st.G_HomV = -100.5;
    st.G_HomL = -90.25;
    st.G_V = -40;
    st.G_L = -70;
    st.G_Global = -120;
    st.G_S0L0 = -10;
    st.EtaV = 0.25;
    st.ReakTyp = kIsothermalIsobaric;
  }
};

TEST(GibbsWindow, BoxesByValue) {
  Vle v;
  GibbsView g = BuildGibbsView(v.st);
  EXPECT_EQ(g.caption, "Gibbs Function G / kJ (here: extensive quantity!)");
  EXPECT_EQ(g.homogeneousV.text, " G(homogen.) V\r\n     -100.5");
  EXPECT_EQ(g.homogeneousV.background, GibbsColour::VColumn);
  EXPECT_EQ(g.global.text, "      G(global)=> Min\r\n     -120");
  EXPECT_EQ(g.global.tooltip, " linear combination of G of both phases  ");
  EXPECT_EQ(g.homogeneousL.text, " G(homogen.) L \r\n     -90.25");
  EXPECT_EQ(g.phaseV.text, "        G(V)\r\n -40");
  EXPECT_EQ(g.phaseL.text, "        G(L)\r\n -70");
  EXPECT_EQ(g.phaseL.background, GibbsColour::LColumn);
  EXPECT_FALSE(g.pure.visible);
  EXPECT_FALSE(g.pureLinesVisible);
  EXPECT_EQ(g.etaText, "Vapour fraction eta(V) = 0.25");
  EXPECT_FALSE(g.note.empty());
  // A G of exactly 0 is missing: greyed, and on the window's background except G(global).
  v.st.G_V = 0;
  v.st.G_Global = 0;
  v.st.AnyPureS = true;
  g = BuildGibbsView(v.st);
  EXPECT_EQ(g.phaseV.text, "        G(V)\r\n ");
  EXPECT_FALSE(g.phaseV.enabled);
  EXPECT_EQ(g.phaseV.background, GibbsColour::WindowBackground);
  EXPECT_FALSE(g.global.enabled);
  EXPECT_EQ(g.global.background, GibbsColour::GlobalColumn);
  EXPECT_EQ(g.pure.text, "  G(S0, L0) \r\n     -10");
  EXPECT_TRUE(g.pure.visible && g.pureLinesVisible);
  EXPECT_EQ(g.global.tooltip, " linear combination of G of both phases   plus pure-substance additional phase(s) ");
}

TEST(GibbsWindow, NoteAndVapourFraction) {
  struct Case {
    double eta;
    ReactionTypeCode type;
    bool note;
    const char* text;  // nullptr: hidden with the marker
  };
  const Case cases[] = {{0.25, kIsothermalIsobaric, true, "Vapour fraction eta(V) = 0.25"},
                        {0.25, kIsosteric, true, "Vapour fraction eta(V) = 0.25"},
                        {0.25, kIsothermalIsochoric, false, "Vapour fraction eta(V) = 0.25"},
                        {1, kIsothermalIsobaric, false, "Vapour fraction eta(V) = 1."},
                        {0, kIsothermalIsobaric, false, "Vapour fraction eta(V) = 0."},
                        {0.123456, kIsothermalIsobaric, true, "Vapour fraction eta(V) = 0.1235"},
                        {-0.5, kIsothermalIsobaric, false, nullptr},
                        {1.5, kIsothermalIsobaric, false, nullptr}};
  Vle v;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.eta);
    v.st.EtaV = k.eta;
    v.st.ReakTyp = k.type;
    const GibbsView g = BuildGibbsView(v.st);
    EXPECT_EQ(!g.note.empty(), k.note);
    EXPECT_EQ(g.etaVisible, k.text != nullptr);
    if (k.text) {
      EXPECT_EQ(g.etaText, k.text);
    }
  }
}

TEST(GibbsWindow, SketchGeometry) {
  // The designed boxes: the tie line runs 80 twips from each box at the height of their lower
  // edge, from the V end (eta 1) to the L end (eta 0).
  const GibbsSketch at1 = LayoutGibbsSketch(kGibbsVBox, kGibbsLBox, 150, 1);
  EXPECT_EQ(at1.tieLine.from.x, 1772);
  EXPECT_EQ(at1.tieLine.to.x, 3520);
  EXPECT_EQ(at1.tieLine.from.y, 1452);
  EXPECT_EQ(at1.tieLine.to.y, 1452);
  EXPECT_EQ(at1.ticks[0].from.x, 1772);
  EXPECT_EQ(at1.ticks[1].from.x, 2646);
  EXPECT_EQ(at1.ticks[2].from.x, 3525);
  for (const SketchLine& t : at1.ticks) {
    EXPECT_EQ(t.from.y, 1402);
    EXPECT_EQ(t.to.y, 1452);
  }
  EXPECT_EQ(at1.tickCaptionLeft, (std::array<double, 3>{1772, 2586, 3465}));
  EXPECT_EQ(at1.marker.x, 1772 - 50);
  EXPECT_EQ(at1.marker.y, 1457);
  EXPECT_EQ(LayoutGibbsSketch(kGibbsVBox, kGibbsLBox, 150, 0).marker.x, 3520 - 50);
  EXPECT_EQ(LayoutGibbsSketch(kGibbsVBox, kGibbsLBox, 150, 0.5).marker.x, 2646 - 50);
}

}  // namespace
}  // namespace qv::test
