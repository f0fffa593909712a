// The editor's filling, its change handling and its own buttons, on a project of the fixture
// database.
#include "EditorFixture.h"
#include "project/Helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qv {
namespace {

using test::EditorProject;

// Everything of the project the editor could write.
struct ProjectSnapshot {
  std::vector<KompRec> komp;
  std::vector<AugustRec> august, editAugust;
  std::vector<CpRec> editCp;
  std::vector<VpFlags> vp;
  std::vector<int> vpEquation;
  float dippr;
  explicit ProjectSnapshot(const ProjectState& st)
      : komp(st.Komp),
        august(st.AugustVp),
        editAugust(st.EditAugustVp),
        editCp(st.EditCpIgPoly),
        vp(st.VpAvailable),
        vpEquation(st.VpEquation),
        dippr(st.DipprC2Limit) {}
  bool operator==(const ProjectSnapshot&) const = default;
};

TEST(SubstanceEditor, FillingShowsTheSubstanceAndChangesNothing) {
  EditorProject t;
  t.st.Komp.at(1).CASNr = "";
  const ProjectSnapshot before(t.st);
  SubstanceEditor ed = t.Open(1);
  EXPECT_TRUE(ProjectSnapshot(t.st) == before);
  EXPECT_FALSE(ed.DataChanged());

  EXPECT_EQ(ed.Text(box::Name), "water");
  EXPECT_EQ(ed.Text(box::Cas), "<>");  // no CAS number
  EXPECT_EQ(ed.Text(box::M), " 18.015");
  EXPECT_EQ(ed.Text(box::Tb), " 373.15");
  EXPECT_EQ(ed.Text(4), " 274");  // a limit: a whole number
  EXPECT_EQ(ed.Text(2), " 1730.63");
  EXPECT_EQ(ed.Text(50), "-.2");
  EXPECT_EQ(ed.Text(box::RhoC), "<>");  // no value
  EXPECT_EQ(ed.Status(), "database active: " + ActiveDatabasePath(t.st));
  EXPECT_EQ(ed.PolynomialType(), "polynomial type 1");
  EXPECT_TRUE(ed.VpUsable()[kVpAntoineLow]);
  EXPECT_TRUE(ed.VpUsable()[kVpAugust]);
  EXPECT_FALSE(ed.VpUsable()[kVpWagner]);
  for (int b = 0; b < kEditorBoxes; ++b) EXPECT_TRUE(ed.BoxEnabled(b)) << b;

  // Given zeros show as " 0" and stay given zeros in the working copy's record.
  const SubstanceEditor nitrogen = t.Open(3);
  EXPECT_EQ(nitrogen.Text(box::DhfIG), " 0");
  EXPECT_EQ(nitrogen.Text(box::Formula), "N2");

  // The display slot is only viewed.
  const SubstanceEditor slot = t.Open(0);
  for (int b = 0; b < kEditorBoxes; ++b) EXPECT_FALSE(slot.BoxEnabled(b)) << b;
}

// A slot the project does not hold (as an index left from a larger project could name) opens with
// the boxes of an empty record and changes nothing.
TEST(SubstanceEditor, ASlotTheProjectDoesNotHoldOpensEmpty) {
  EditorProject t;
  const ProjectSnapshot before(t.st);
  for (const int e : {-1, static_cast<int>(t.st.Komp.size()), kMatrixSize + 1}) {
    SCOPED_TRACE(e);
    const SubstanceEditor ed = t.Open(e);
    EXPECT_EQ(ed.Text(box::Name), "");
    EXPECT_EQ(ed.Text(box::Tc), "<>");
    EXPECT_EQ(ed.Working().komp.Tc, 0);
  }
  EXPECT_TRUE(ProjectSnapshot(t.st) == before);
}

TEST(SubstanceEditor, DipprLimitOfHelium) {
  EditorProject t;
  t.st.Komp.at(2).CASNr = "7440-59-7";
  t.st.CpLiquid.at(2) = {20, 10, 300, 0, 0, 3, 5};
  t.st.CpLiquid.at(3) = {20, 10, 300, 0, 0, 3, 5};
  const SubstanceEditor helium = t.Open(2);
  EXPECT_EQ(helium.DipprC2Limit(), 500);
  EXPECT_EQ(helium.LiquidType(), "polynom. type 1");
  EXPECT_EQ(CondensedTypeCaptions(helium.DipprC2Limit())[2].substr(0, 23), "type DIPPR (|C2|>500: c");
  const SubstanceEditor other = t.Open(3);
  EXPECT_EQ(other.DipprC2Limit(), 100);
  EXPECT_EQ(other.LiquidType(), "function type DIPPR");
}

TEST(SubstanceEditor, NoDatabaseProjectEditsOnlyItsOwnValues) {
  EditorProject t;
  t.st.NoDbProject = true;
  t.st.MolVolCond.at(1) = 0.018;
  t.st.PureS.at(1) = true;
  const SubstanceEditor ed = t.Open(1);
  for (int b = 0; b < kEditorBoxes; ++b) {
    const bool own = b == box::M || b == box::Name || b == box::Formula || b == box::Cas || b == 49 || b == 59;
    EXPECT_EQ(ed.BoxEnabled(b), own) << b;
  }
  EXPECT_EQ(ed.Text(59), " 1000.833");
  EXPECT_EQ(ed.Text(49), "");
  EXPECT_EQ(ed.Text(box::Tc), "<>");
  t.st.MolVolCond.at(2) = 0;
  EXPECT_EQ(t.Open(2).Text(49), "<>");
}

TEST(SubstanceEditor, HeatCapacityTypesAndOptions) {
  EditorProject t;
  struct Case {
    const char *c0, *c4, *tlo;
    const char* type;
    bool polynomialOption;
  };
  // clang-format off
  const Case cases[] = {
      {"2", ".5", "300", "polynomial type 1", true},
      {"2", "-3", "300", "polynomial type 2", true},
      {"2", "1", "300", "", true},
      {"<>", "5", "300", "polynomial type 2B", true},
      {"2", ".5", "<>", "", false},
  };
  // clang-format on
  for (const Case& c : cases) {
    SubstanceEditor ed = t.Open(1);
    ed.SetText(15, c.c0);
    ed.SetText(19, c.c4);
    ed.SetText(20, c.tlo);
    EXPECT_EQ(ed.PolynomialType(), c.type) << c.c0 << " " << c.c4 << " " << c.tlo;
    EXPECT_EQ(ed.IdealGasOptions().enabled[0], c.polynomialOption);
    EXPECT_TRUE(ed.DataChanged());
    if (!c.polynomialOption) {
      EXPECT_EQ(ed.IdealGasOptions().selected, 1);
      EXPECT_FALSE(ed.IdealGasOptions().enabled[2]);
    }
  }
  // An incomplete sinh/cosh set selects the polynomial; any later change enables "both" again.
  SubstanceEditor ed = t.Open(1);
  ed.SetText(22, "30");
  ed.SetText(23, "5E-7");
  EXPECT_FALSE(ed.IdealGasOptions().enabled[1]);
  EXPECT_FALSE(ed.IdealGasOptions().enabled[2]);
  EXPECT_EQ(ed.IdealGasOptions().selected, 0);
  ed.SetText(box::Name, "steam");
  EXPECT_TRUE(ed.IdealGasOptions().enabled[2]);
  EXPECT_EQ(ed.Working().komp.Name.trimmed(), "water");  // a record box waits for Apply

  // Solid and liquid sets: DIPPR by |C2| whatever C0, types by |C4| against 10.
  ed.SetText(39, "<>");
  ed.SetText(41, "-150");
  ed.SetText(44, "100");
  ed.SetText(45, "300");
  EXPECT_EQ(ed.SolidType(), "function type DIPPR");
  ed.SetText(98, "75");
  ed.SetText(102, "12");
  ed.SetText(103, "273");
  ed.SetText(104, "373");
  EXPECT_EQ(ed.LiquidType(), "polynom. type 2");
  ed.SetText(104, "<>");
  EXPECT_EQ(ed.LiquidType(), "");
  EXPECT_FALSE(ed.CondensedOptions().enabled[1]);
  EXPECT_EQ(ed.CondensedOptions().selected, 0);
}

TEST(SubstanceEditor, VapourPressureSetsUsableByOneRule) {
  struct Case {
    int first;  // box of the leading coefficient
    const char *a, *tlo, *thi;
    int code;
    bool usable;
  };
  // clang-format off
  const Case cases[] = {
      {1, "5.2", "250", "400", kVpAntoineLow, true},
      {1, "<>", "250", "400", kVpAntoineLow, false},
      {1, "5.2", "250", "<>", kVpAntoineLow, false},
      {1, "5.2", "-20", "-10", kVpAntoineLow, false},  // both limits below zero are no range
      {29, "5.2", "250", "400", kVpAntoineHigh, true},
      {66, "-7.5", "300", "600", kVpWagner, true},
      {66, "<>", "300", "600", kVpWagner, false},
      {78, "-3", "300", "600", kVpFrostKalkwarf, false},
      {78, "3", "300", "600", kVpFrostKalkwarf, true},
  };
  // clang-format on
  EditorProject t;
  for (const Case& c : cases) {
    SubstanceEditor ed = t.Open(2);
    const int limits = c.code == kVpWagner ? 76 : c.code == kVpFrostKalkwarf ? 87 : c.first + 3;
    ed.SetText(c.first, c.a);
    ed.SetText(limits, c.tlo);
    ed.SetText(limits + 1, c.thi);
    EXPECT_EQ(ed.VpUsable()[static_cast<std::size_t>(c.code)], c.usable) << c.first << " " << c.a << " " << c.tlo;
  }
  // The AUGUST line by its coefficients; its limits follow Tb and Tc only with its own boxes.
  SubstanceEditor ed = t.Open(2);
  ed.SetText(box::AugustB, "<>");
  EXPECT_FALSE(ed.VpUsable()[kVpAugust]);
  ed.SetText(box::Tb, "350");
  EXPECT_NE(ed.AugustTLo(), 350);
  ed.SetText(box::AugustB, "-4000");
  EXPECT_EQ(ed.AugustTLo(), 350);
  EXPECT_TRUE(ed.VpUsable()[kVpAugust]);
}

TEST(SubstanceEditor, AugustLineIntoTheWorkingCopyOnly) {
  EditorProject t;
  SubstanceEditor ed = t.Open(1);
  const AugustRec live = t.st.AugustVp.at(1);
  ed.SetText(box::Tb, "373.15");
  ed.SetText(box::Tc, "647.1");
  ed.SetText(box::pc, "22064");
  ASSERT_TRUE(ed.RecalculateAugust().ok);
  EXPECT_NEAR(ed.Working().august.B, -4745.02, 0.01);
  EXPECT_NEAR(ed.Working().august.A, 17.3344, 1e-4);
  EXPECT_EQ(ed.AugustTLo(), 373.15f);
  EXPECT_EQ(ed.AugustTHi(), 647.1f);
  EXPECT_NEAR(ed.Value(box::AugustB), -4745.02, 0.01);
  // The line passes through both points.
  const AugustRec& a = ed.Working().august;
  EXPECT_NEAR(std::exp(a.A + a.B / 373.15), 101.325, 0.01);
  EXPECT_NEAR(std::exp(a.A + a.B / 647.1), 22064, 2);
  EXPECT_TRUE(t.st.AugustVp.at(1) == live);

  // Data that give no line are refused with a message; the boxes stay. A value given as zero is
  // missing here.
  struct Case {
    const char *tb, *tc, *pc;
    const char* message;
  };
  const char* needs =
      "The AUGUST line needs the normal boiling temperature, the critical temperature and the critical pressure.";
  const char* order = "The normal boiling temperature must lie below the critical temperature.";
  // clang-format off
  const Case cases[] = {
      {"<>", "647.1", "22064", needs},
      {"373", "647", "1E-37", needs},
      {"373", " 0", "22064", needs},
      {"500", "500", "22064", order},
      {"700", "647", "22064", order},
      {"373", "-647", "22064", "The critical temperature must be above 0 K."},
      {"-373", "647", "22064", "The normal boiling temperature must be above 0 K."},
      {"373", "647", "-5", "The critical pressure must be above 0 kPa."},
  };
  // clang-format on
  for (const Case& c : cases) {
    SubstanceEditor other = t.Open(1);
    const std::string a = other.Text(box::AugustA);
    other.SetText(box::Tb, c.tb);
    other.SetText(box::Tc, c.tc);
    other.SetText(box::pc, c.pc);
    const Outcome refused = other.RecalculateAugust();
    EXPECT_FALSE(refused.ok) << c.tb << " " << c.tc << " " << c.pc;
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].icon, MsgIcon::Critical);
    EXPECT_EQ(refused.messages[0].text, c.message);
    EXPECT_EQ(other.Text(box::AugustA), a);
  }
}

// A step that computes with the boxes (the AUGUST line, a diagram) refuses a box whose text holds
// no number or more than a number, naming it and giving it the keyboard; nothing is computed with
// the text's leading number (a boiling temperature "373-" is no 373), and the working copy keeps
// the value the box had while its text gives none.
TEST(SubstanceEditor, StepsRefuseABoxThatHoldsNoNumber) {
  EditorProject t;
  struct Step {
    const char* name;
    int box;
    std::function<Outcome(SubstanceEditor&)> run;
  };
  const auto recalculate = [](SubstanceEditor& ed) { return ed.RecalculateAugust(); };
  const auto vapourPressure = [](SubstanceEditor& ed) { return ed.CheckDiagram(kDiagramVapourPressure); };
  const Step steps[] = {
      {"recalculate", box::Tb, recalculate},
      {"recalculate", box::Tc, recalculate},
      {"recalculate", box::pc, recalculate},
      {"the vapour pressure diagram", box::Tb, vapourPressure},
      {"the vapour pressure diagram", box::M, vapourPressure},
  };
  for (const Step& step : steps) {
    for (const char* text : {"373-", "e", "1,2,3", "--1", "12abc", "1e999", "1e5e"}) {
      SCOPED_TRACE(std::string(step.name) + ", box " + std::to_string(step.box) + ": " + text);
      SubstanceEditor ed = t.Open(1);
      const AugustRec before = ed.Working().august;
      ed.SetText(step.box, text);
      EXPECT_TRUE(ed.Working().august == before) << "the working copy follows only a number";
      const Outcome refused = step.run(ed);
      ASSERT_FALSE(refused.ok);
      ASSERT_EQ(refused.messages.size(), 1u);
      EXPECT_NE(refused.messages[0].text.find(std::string("\"") + text + "\""), std::string::npos)
          << refused.messages[0].text;
      EXPECT_EQ(refused.messages[0].box, ControlName(kBoxControl, step.box));
      EXPECT_TRUE(ed.Working().august == before);
    }
  }
}

TEST(SubstanceEditor, DiagramButtonsTestTheBoxes) {
  EditorProject t;
  struct Case {
    int kind;
    std::vector<std::pair<int, const char*>> texts;
    const char* refusal;  // "" draws
  };
  // clang-format off
  const std::vector<Case> cases = {
      {kDiagramRhoLiquid, {{57, "<>"}, {58, "<>"}}, "no set of parameters available"},
      {kDiagramRhoLiquid, {{57, "<>"}, {58, "500"}}, ""},
      {kDiagramRhoSolid, {{59, "<>"}, {61, "1.2E-3"}}, ""},
      {kDiagramRhoSolid, {{59, "<>"}, {61, "<>"}, {63, "100"}}, "no set of parameters available"},
      {kDiagramHvap, {{89, "<>"}, {96, "<>"}}, "no set of parameters available"},
      {kDiagramCpPolynomial, {{15, "-5"}, {16, "<>"}, {20, "300"}, {21, "1000"}}, ""},
      {kDiagramCpPolynomial, {{15, "-5"}, {16, "<>"}, {20, "300"}, {21, "<>"}}, " no complete set of data available"},
      {kDiagramCpSinh, {{22, "<>"}}, " no complete set of data available"},
      {kDiagramCpBoth, {{15, "<>"}, {22, "<>"}}, ""},  // the polynomial alone is complete
      {kDiagramCpBoth, {{20, "<>"}, {22, "<>"}}, " no complete set of data available"},
      {kDiagramCpLiquid, {{98, "70"}, {103, "273"}, {104, "373"}}, ""},
      {kDiagramCpSolid, {{39, "<>"}, {40, "<>"}}, " no complete set of data available"},
      {kDiagramVapourPressure, {{1, "<>"}}, "no set of parameters available"},  // ANTOINE low selected
      {0, {}, "Choose the function to be drawn first."},
      // A number the working copy cannot hold draws nothing; a box the diagram does not read is left alone.
      {kDiagramCpSinh, {{23, "1E39"}}, "The entry \"1E39\" in the box \"C1\" (mol. Heat capacity cp (id. gas)), "
                                      "sinh/cosh function lies outside the range of the stored values "
                                      "(+-3.402823E+38).\r\nThe diagram was not drawn."},
      {kDiagramCpPolynomial, {{box::Tc, "-1E39"}}, "The entry \"-1E39\" in the box \"T(crit) /K\" lies outside the "
                                                 "range of the stored values (+-3.402823E+38).\r\nThe diagram was not drawn."},
      {kDiagramCpPolynomial, {{box::Omega, "1E39"}, {22, "1E39"}}, ""},
  };
  // clang-format on
  t.st.VpEquation.at(1) = kVpAntoineLow;
  for (const Case& c : cases) {
    SubstanceEditor ed = t.Open(1);
    for (const auto& [b, text] : c.texts) ed.SetText(b, text);
    const Outcome checked = ed.CheckDiagram(c.kind);
    EXPECT_EQ(checked.ok, std::string(c.refusal).empty()) << c.kind;
    if (!checked.ok) {
      EXPECT_EQ(checked.messages.at(0).text, c.refusal) << c.kind;
    }
  }
  // The condensed-phase button draws only its own kinds, the ideal-gas button only its own.
  SubstanceEditor ed = t.Open(1);
  ed.ChooseIdealGasOption(2);
  EXPECT_EQ(ed.CpDiagramKind(true), kDiagramCpBoth);
  EXPECT_EQ(ed.CpDiagramKind(false), kDiagramCpSolid);  // the choice the filling left in its own group
  ed.ChooseCondensedOption(1);
  EXPECT_EQ(ed.CpDiagramKind(false), kDiagramCpLiquid);
}

TEST(SubstanceEditor, WorkingCopiesReachTheDiagramsOnlyWhenPublished) {
  EditorProject t;
  SubstanceEditor ed = t.Open(2);
  ed.SetText(16, "0.3");
  ed.SetText(box::M, "44.5");
  ed.SetText(box::Tc, "512.25");
  EXPECT_NE(t.st.EditCpIgPoly.at(2).C1, 0.3f);
  ed.PublishWorkingCopies(t.st);
  EXPECT_EQ(t.st.EditCpIgPoly.at(2).C1, 0.3f);
  EXPECT_EQ(t.st.EditM, 44.5f);
  EXPECT_EQ(t.st.EditTc, 512.25f);
  EXPECT_EQ(t.st.CpIgPoly.at(2).C1, 0.2f);  // the live data wait for Apply
  EXPECT_NE(t.st.Komp.at(2).Tc, 512.25f);
}

TEST(SubstanceEditor, PhaseTexts) {
  const std::vector<std::pair<int, std::string>> cases = {{0, " <>"}, {1, " V"}, {4, "(L)"},
                                                          {6, "(S)"}, {7, ""},   {-1, ""}};
  for (const auto& [code, text] : cases) EXPECT_EQ(PhaseText(code), text) << code;
}

}  // namespace
}  // namespace qv
