// The equilibrium mixture of the result window: cell texts, the sums in a decimal-comma locale,
// which columns are shown, the output quantities with pure phases, and what each return code
// means for the window (layout, message, guidance, refusals, start-state values).
#include "ResultCases.h"
#include "common/Index.h"
#include "results/Mixture.h"
#include "results/ReactionRows.h"
#include "results/ResultCodes.h"

#include <gtest/gtest.h>

#include <clocale>

namespace qv::test {
namespace {

using Cells = std::array<std::string, 4>;

TEST(Mixture, CellTexts) {
  const std::pair<double, const char*> cases[] = {
      {0.00009999, "9.999000E-05"},   {0, "0.000000E+00"},      {0.0001, "0.0001"},
      {-2.5, "-2.500000E+00"},        {12.3456789, "12.34568"}, {0.5, "0.5"},
      {1234567.8, "1234568"},         {1e20, "1E+20"},          {1e300, "1E+300"},
      {-1e300, "-1.000000E+300"},     {1e39, "1E+39"},          {1.011146281050211e300, "1.011146E+300"},
      {3.4028234e38, "3.402823E+38"}, {1e-40, "1.000000E-40"},  {1e-300, "1.000000E-300"},
      {2.5e-5, "2.500000E-05"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(MixtureCellText(value), text) << value;
}

// The sums of amounts and masses, and the cells, of three substances in the V phase: every
// magnitude the conditions window takes shows its digits and its exponent, a sum beyond single
// precision included; the sums keep the locale's decimal separator.
TEST(Mixture, SumsAndCellsOfEveryMagnitude) {
  struct Case {
    double amount;  // of each of the three substances, kmol
    const char* cell;
    const char* amountSum;
    const char* massSum;  // every molar mass 2 kg/kmol
  };
  const Case cases[] = {
      {0.5, "0.5", "1,5", "3"},
      {1e39, "1E+39", "3E+39", "6E+39"},
      {1.2e38, "1.2E+38", "3,6E+38", "7,2E+38"},
      {1e300, "1E+300", "3E+300", "6E+300"},
      {1.011146281050211e300, "1.011146E+300", "3,033439E+300", "6,066878E+300"},
      {2.5e-5, "2.500000E-05", "7,5E-05", "0,00015"},
      {1e-40, "1.000000E-40", "3E-40", "6E-40"},
      {1e-300, "1.000000E-300", "3E-300", "6E-300"},
  };
  LoadedCase c("ideal_gas");
  c.st.DecimalComma = true;
  for (int i = 1; i <= 3; ++i) c.st.Komp.at(Idx(i)).M = 2;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.amount);
    c.st.Nres_Glob = c.st.Nres_V = {0, k.amount, k.amount, k.amount};
    c.st.Nres_L = {0, 0, 0, 0};
    ComputePhaseSums(c.st);
    const OutputQuantityTable amounts = BuildOutputQuantityTable(c.st, kAmounts);
    EXPECT_EQ(amounts.cells[0][kColV], k.cell);
    EXPECT_EQ(*amounts.sums[kColV], k.amountSum);
    EXPECT_EQ(*amounts.sums[kColGlobal], k.amountSum);
    EXPECT_EQ(*BuildOutputQuantityTable(c.st, kMasses).sums[kColV], k.massSum);
  }
}

TEST(Mixture, SumsKeepTheLocaleSeparatorCellsDoNot) {
  LoadedCase c("ideal_gas");
  c.st.DecimalComma = true;
  c.st.Nres_Glob = c.st.Nres_V = {0, 0.5, 1.0, 1.0};
  ComputePhaseSums(c.st);
  OutputQuantityTable t = BuildOutputQuantityTable(c.st, 0);
  EXPECT_EQ(t.cells[0][kColV], "0.5");
  EXPECT_EQ(*t.sums[kColV], "2,5");
  t = BuildOutputQuantityTable(c.st, 1);
  EXPECT_EQ(t.cells[0][kColV], "0.2");
  EXPECT_EQ(*t.sums[kColV], "1.0000000");
  EXPECT_EQ(*t.sums[kColGlobal], "1.0000000");
}

TEST(Mixture, FormsDoNotFollowTheProcessLocale) {
  LoadedCase c("ideal_gas");
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is not installed (scripts/deps.sh test generates it)";
  c.st.T_Calc = 298.15;
  c.st.P_Equ = 0.5f;
  EXPECT_EQ(BuildMixtureView(c.st, solverfiles::stage2::kOk).frameCaption,
            "Final mixture at T = 298.15 K, p = 0.5 kPa");
  EXPECT_EQ(MixtureCellText(0.25), "0.25");
  c.st.DecimalComma = true;
  EXPECT_EQ(BuildStartStateTexts(c.st).volume, "0,776020933333333");
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(Mixture, ColumnsShownByPhase) {
  struct Case {
    const char* what;
    double sumV, sumL;
    bool pureS, pureL;
    std::array<bool, 4> shown;  // global, V, L, pure
    const char* liquidHeader;
  };
  const Case cases[] = {
      {"V only", 2, 0, false, false, {false, true, false, false}, "L-phase"},
      {"L at the limit", 2, 1E-8, false, false, {false, true, false, false}, "L-phase"},
      {"V and L", 2, 1, false, false, {true, true, true, false}, "L-phase"},
      {"pure solid", 2, 0, true, false, {true, true, false, true}, "L-phase"},
      {"pure liquid", 0, 1, false, true, {true, false, true, true}, "L Mixing  Phase"},
      {"pure solid and liquid", 0, 1, true, true, {true, false, true, true}, "L-phase"},
  };
  LoadedCase c("ideal_gas");
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    c.st.SumN_V = k.sumV;
    c.st.SumN_L = k.sumL;
    c.st.AnyPureS = k.pureS;
    c.st.AnyPureL = k.pureL;
    const MixtureView v = BuildMixtureView(c.st, solverfiles::stage2::kOk);
    EXPECT_EQ(v.columnVisible, k.shown);
    EXPECT_EQ(v.liquidHeader, k.liquidHeader);
    EXPECT_EQ(v.pureHeader, k.pureS || k.pureL ? "S,L Pure- Phase(s)" : "Pure Subst. Phase(s)");
  }
}

TEST(Mixture, PureSolidInEveryQuantity) {
  LoadedCase c("pure_solid");  // graphite (pure solid), CO2, CO
  struct Case {
    int quantity;
    Cells graphite, co2;
    std::array<std::optional<std::string>, 4> sums;
    bool globalEnabled;
  };
  const Case cases[] = {
      {0,
       {"4.44976", " 0", " 0", "4.44976"},
       {"0.4497606", "0.4497606", "0.000000E+00", " 0"},
       {"6", "1.550239", "0", "4.44976"},
       true},
      {1,
       {"0.7416267", " 0", " 0", " 1"},
       {"0.07496009", "0.2901233", "0.000000E+00", " 0"},
       {"1.0000000", "1.0000000", std::nullopt, ""},
       true},
      {2,
       {"53.44474", " 0", " 0", "53.44474"},
       {"19.79374", "19.79374", "0.000000E+00", " 0"},
       {"104.0629", "50.61815", "0", "53.44474"},
       true},
      {3,
       {"0.5135812", " 0", " 0", " 1"},
       {"0.1902094", "0.3910403", "0.000000E+00", " 0"},
       {"1.0000000", "1.0000000", std::nullopt, ""},
       true},
      {4, {"", " 0", " 0", "1"}, {"", "29.39674", "0.000000E+00", " 0"}, {"", "", "", ""}, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.quantity);
    const OutputQuantityTable t = BuildOutputQuantityTable(c.st, k.quantity);
    ASSERT_EQ(t.cells.size(), 3u);
    EXPECT_EQ(t.cells[0], k.graphite);
    EXPECT_EQ(t.cells[1], k.co2);
    EXPECT_EQ(t.sums, k.sums);
    EXPECT_EQ(t.globalEnabled, k.globalEnabled);
    EXPECT_EQ(t.massFractionBold, k.quantity == 3);
  }
}

TEST(Mixture, EmptyPhasesAndProjectsWithoutDatabase) {
  LoadedCase c("ideal_gas");
  c.st.SumN_V = c.st.SumM_V = 0;
  c.st.SumN_Glob = 0;
  const OutputQuantityTable t = BuildOutputQuantityTable(c.st, 1);
  EXPECT_FALSE(t.sums[kColV]);  // nothing divided by an empty phase
  for (const Cells& row : t.cells)
    for (const std::string& cell : row) EXPECT_EQ(cell.find("NaN"), std::string::npos);
  LoadedCase d("no_database_type1");
  for (int q = 0; q <= 4; ++q) EXPECT_FALSE(BuildOutputQuantityTable(d.st, q).globalEnabled) << q;
}

TEST(Mixture, FrameCaptionAndStartState) {
  LoadedCase c("ideal_gas");
  c.st.DecimalComma = true;
  c.st.T_Calc = 0.5;
  c.st.P_Equ = 101.325f;
  EXPECT_EQ(BuildMixtureView(c.st, solverfiles::stage2::kOk).frameCaption,
            "Final mixture at T = .50 K, p = 101,325 kPa");
  struct Case {
    ReactionTypeCode type;
    StateDefinitionCode definition;
    const char* volume;
    std::optional<std::string> kept;
  };
  c.st.V0Pure = 1.5, c.st.V_Start = 2.5, c.st.S0Pure = 3, c.st.S_Start = 4, c.st.H0Pure = 5, c.st.H_Start = 6,
  c.st.U0Pure = 7, c.st.U_Start = 8;
  const Case cases[] = {
      {kIsothermalIsobaric, kMixtureToMixture, "2,5", std::nullopt}, {kIsentropicIsobaric, kPureToPure, "1,5", "3"},
      {kIsentropicIsochoric, kMixtureToMixture, "2,5", "4"},         {kIsenthalpicIsobaric, kPureToMixture, "1,5", "5"},
      {kIsoenergeticIsochoric, kMixtureToPure, "2,5", "8"},          {kIsosteric, kPureToMixture, "1,5", std::nullopt}};
  for (const Case& k : cases) {
    c.st.ReakTyp = k.type;
    c.st.StateDefinition = k.definition;
    const StartStateTexts t = BuildStartStateTexts(c.st);
    EXPECT_EQ(t.volume, k.volume) << CodeNumber(k.type);
    EXPECT_EQ(t.keptFunction, k.kept) << CodeNumber(k.type);
  }
}

TEST(ResultCodes, LayoutAndMessageByCode) {
  struct Case {
    int number;  // the code as a result file holds it
    ResultLayout layout;
    bool failed;          // Solver2Failed as the run sets it
    const char* textEnd;  // nullptr: no message
  };
  const char* roughGuide = "guide only to judge the position of equilibrium.";
  const Case cases[] = {
      {0, ResultLayout::Full, false, nullptr},
      {1, ResultLayout::Shortened, false, "(text)"},
      {50, ResultLayout::Shortened, true, roughGuide},
      {98, ResultLayout::Shortened, true, roughGuide},
      {99, ResultLayout::Closed, true, "no output of results possible"},
      {100, ResultLayout::Closed, true, "no output of results possible"},
      {101, ResultLayout::Guidance, false, nullptr},
      {162, ResultLayout::Full, false, "(text)"},
      {213, ResultLayout::Full, false, "(text)"},
      {-4, ResultLayout::Shortened, false, roughGuide},
  };
  const Message returned{"(text)", "(title)", MsgIcon::Exclamation};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.number);
    const ReturnCode code = ReturnCodeOf(k.number);
    EXPECT_EQ(LayoutForCode(code), k.layout);
    EXPECT_EQ(IsStage2Error(code), k.failed || k.number < 0);
    const Outcome told = Stage2Outcome(code, returned, k.failed);
    EXPECT_EQ(told.ok, !k.failed && k.number >= 0);
    ASSERT_EQ(told.messages.size(), k.textEnd ? 1u : 0u);
    if (!k.textEnd) continue;
    const std::string end = k.textEnd;
    const std::string& text = told.messages[0].text;
    EXPECT_EQ(text.substr(text.size() - end.size()), end);
  }
  const Outcome negative = Stage2Outcome(ReturnCodeOf(-4), Message{}, false);
  ASSERT_EQ(negative.messages.size(), 1u);
  EXPECT_EQ(negative.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(negative.messages[0].title, "Error occured (GLS2--4)");
  EXPECT_EQ(negative.messages[0].text.rfind("-4\r\n\r\nThe following information", 0), 0u);
}

TEST(ResultCodes, WhatARunChangesBesidesTheResults) {
  LoadedCase c("ideal_gas");
  c.st.ManualK = true;
  c.st.GraDatenGelesen = true;
  FinishSecondStageRun(c.st, solverfiles::stage2::kPracticallyComplete);
  EXPECT_FALSE(c.st.ManualK);  // the analysis is no longer refused for manual constants
  EXPECT_TRUE(c.st.GraDatenGelesen);
  c.st.ManualK = true;
  FinishSecondStageRun(c.st, solverfiles::stage2::kOk);
  EXPECT_TRUE(c.st.ManualK);
  EXPECT_FALSE(c.st.GraDatenGelesen);  // the next diagram reads the new data
  EXPECT_EQ(ActivityQuantityText(kGasIdeal).caption, "V: partial press./kPa;  L,S: activity");
  EXPECT_EQ(ActivityQuantityText(kGasPengRobinson).tip,
            " fugacity p*(i)  = p(i) * phi(i); activity a(i) = x(i) * f(i) ");
}

TEST(ResultCodes, GuidanceOfAPracticallyCompleteReaction) {
  const std::string onlyStep3 =
      "\r\n     3) Via the button \"Continue\" you will get the wanted equilibrium composition";
  EXPECT_EQ(Guidance101Text("1.000000E+003"), onlyStep3);
  EXPECT_EQ(Guidance101Text("1.000000E-003"), onlyStep3);
  for (const char* right : {"1.000001E+003", kOverflowText})
    EXPECT_NE(Guidance101Text(right).find("practically complete reaction (=>)"), std::string::npos) << right;
  const std::string left = Guidance101Text(" 9.99E-04");
  EXPECT_NE(left.find("    Equilibrium practically complete on the left side (<=)\r\n"
                      "    The above value Xi is the minimum    extent of reaction.\r\n\r\n"
                      "How to calculate the composition of the equilibrium mixture:\r\n"),
            std::string::npos);
  EXPECT_EQ(Guidance101Text("no number"), left);  // reads as 0
}

TEST(ResultCodes, RefusalsOfDiagramAndAnalysis) {
  LoadedCase c("ideal_gas");
  EXPECT_FALSE(DiagramRefusal(c.st));
  EXPECT_FALSE(AnalysisRefusal(c.st));
  c.st.NoDbProject = true;
  c.st.PhaseChoice = kPhaseVapourLiquid;
  c.st.ReactionCount = 2;  // the reaction count is named first
  EXPECT_EQ(DiagramRefusal(c.st)->rfind("The number of reactions is n > 1", 0), 0u);
  c.st.ReactionCount = 1;
  EXPECT_EQ(DiagramRefusal(c.st)->rfind("In the mode \"without database\"", 0), 0u);
  c.st.NoDbProject = false;
  EXPECT_EQ(*DiagramRefusal(c.st), "Diagram graph is not available in the case of a V-L equilibrium.");
  c.st.ManualK = true;
  EXPECT_EQ(*AnalysisRefusal(c.st),
            "The  thermodynamic analysis is not available in the case\r\nof projects with manual input of equilibrium "
            "constant(s).");
}

}  // namespace
}  // namespace qv::test
