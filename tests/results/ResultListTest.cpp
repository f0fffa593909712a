// The list of results beyond the golden cases: what an error run may show, the phase state 0,
// the appendix taken from the result file, the output quantities, the vapour-liquid sections,
// the activity coefficients with UNIFAC, and the guards where a value does not exist.
#include "ResultCases.h"
#include "calculation/SolverFiles.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "database/Unifac.h"
#include "results/Mixture.h"
#include "results/ResultCodes.h"
#include "results/ResultList.h"
#include "results/ResultNumbers.h"

#include <gtest/gtest.h>

#include <cctype>

namespace qv::test {
namespace {

bool Has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// A second run of the same project that ended with `resultFile`, as the run leaves the state.
ReturnCode RunAgain(ProjectState& st, const std::string& resultFile) {
  const ReturnCode code = ReadFromDl2Text(st, resultFile);
  st.Solver2Failed = IsStage2Error(code);
  return code;
}

TEST(ResultList, AfterAnErrorNoValuesOfTheEarlierRunAreShown) {
  LoadedCase c("ideal_gas");
  const std::string good = BuildResultList(c.st, c.resultFile);
  ASSERT_TRUE(Has(good, "Gleichgewichtsgemisch"));
  // The same project runs again and the solver gives up: the values in the state are still
  // those of the first run.
  const std::string failed = "  10 \r\nequilibrium: no descent\r\n";
  ASSERT_EQ(RunAgain(c.st, failed), solverfiles::stage2::kNoEquilibrium);
  const std::string list = BuildResultList(c.st, failed);
  EXPECT_TRUE(Has(list, "- No results: the last calculation ended with an error."));
  for (const char* stale : {"Gleichgewichtsgemisch", "Xi/kmol", "Conditions", "delta(R)z", "EOS for the gas phase"})
    EXPECT_FALSE(Has(list, stale)) << stale;
  EXPECT_TRUE(Has(list, "- Mode of reaction: isothermal-isobaric"));
  // A code the solver does not define (negative) is no success either.
  std::string negative = c.resultFile;
  negative.replace(0, negative.find("\r\n"), " -3 ");
  ASSERT_EQ(RunAgain(c.st, negative), ReturnCodeOf(-3));
  EXPECT_TRUE(Has(BuildResultList(c.st, negative), "- No results"));
}

// The conditions table: a start value keeps its column when it is shorter and a gap when it is as
// long or longer; it is never cut and never runs into the end value.
TEST(ResultList, StartAndEndValuesOfTheConditionsNeverRunTogether) {
  struct Case {
    double start;
    const char* row;
  };
  const Case cases[] = {
      {-70.319066332, "  Volume /m^3        -70.319066332 -135.859836292438"},
      {-70.3190663322, "  Volume /m^3        -70.3190663322 -135.859836292438"},
      {-70.31906633221, "  Volume /m^3        -70.31906633221 -135.859836292438"},
      {-1.23456789012345e-20, "  Volume /m^3        -1.23456789012345E-20 -135.859836292438"},
      {2.5, "  Volume /m^3         2.5          -135.859836292438"},
  };
  for (const Case& c : cases) {
    LoadedCase run("ideal_gas");
    run.st.V_Start = c.start;
    run.st.V_Equ = -135.859836292438;
    const std::string list = BuildResultList(run.st, run.resultFile);
    EXPECT_TRUE(Has(list, std::string(kResultNL) + c.row + std::string(kResultNL))) << c.row;
  }
}

TEST(ResultList, PhaseStateZeroReadsAsTheVapourPhase) {
  LoadedCase c("ideal_gas");
  const std::string expected = BuildResultList(c.st, c.resultFile);
  c.st.PhaseStateEqu = kPhaseUnset;
  EXPECT_EQ(BuildResultList(c.st, c.resultFile), expected);
}

TEST(ResultList, AppendixFromTheResultFile) {
  LoadedCase c("ideal_gas");
  const std::string head = "  0 \r\n";  // what comes before is skipped
  struct Case {
    const char* what;
    std::optional<std::string> file;
    std::string appendix;  // what follows the three line breaks of the appendix
  };
  const std::vector<Case> cases = {
      {"no file", std::nullopt, ""},
      {"no line with info", head + "Information\r\nmore\r\n", ""},
      {"info on the last line", head + "the info\r\n", "the info\r\n "},
      {"to an empty line", head + "info:\r\na\r\n\r\nb\r\n", "info:\r\n   a\r\n   \r\n "},
      {"to a line with the section sign",
       head + "info:\r\na\r\n\xA7"
              "E\r\nb\r\n",
       "info:\r\n   a\r\n "},
      {"to the end of the file", head + "info:\r\na\r\nb", "info:\r\n   a\r\n   b\r\n "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    const std::string list = BuildResultList(c.st, k.file ? std::optional<std::string_view>(*k.file) : std::nullopt);
    const std::string tail = "kPa^-2\r\n \r\n \r\n " + k.appendix;
    ASSERT_GE(list.size(), tail.size());
    EXPECT_EQ(list.substr(list.size() - tail.size()), tail);
  }
}

TEST(ResultList, MixtureInEveryOutputQuantity) {
  LoadedCase c("pure_solid");  // graphite as a pure solid beside CO2 and CO
  struct Case {
    int quantity;
    const char* quantityLine;  // nullptr: none
    const char* graphiteRow;
    const char* co2Row;
  };
  const Case cases[] = {
      {0, "  as amounts of subst. /kmol", "V | S0,L0   0.000000E+00 | 4.449761E+00",
       "V | S0,L0   4.497605E-01 | 0.000000E+00"},
      {1, "  as mole fractions", "V | S0,L0   0.000000E+00 | 1.000000E+00", "V | S0,L0   2.901233E-01 | 0.000000E+00"},
      {2, "  as masses /kg", "V | S0,L0   0.000000E+00 | 5.344474E+01", "V | S0,L0   1.979374E+01 | 0.000000E+00"},
      {3, "  as mass fractions", "V | S0,L0   0.000000E+00 | 1.000000E+00", "V | S0,L0   3.910403E-01 | 0.000000E+00"},
      {4, nullptr, "V | S0,L0   0.000000E+00 | 4.449761E+00", "V | S0,L0   4.497605E-01 | 0.000000E+00"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.quantity);
    c.st.ResUnit = k.quantity;
    const std::string list = BuildResultList(c.st, c.resultFile);
    const std::string heading = "(V and pure-substance phase) ";
    ASSERT_TRUE(Has(list, heading));
    const std::string afterHeading = list.substr(list.find(heading) + heading.size(), 40);
    if (k.quantityLine)
      EXPECT_EQ(afterHeading.rfind(std::string("\r\n ") + k.quantityLine, 0), 0u) << afterHeading;
    else
      EXPECT_EQ(afterHeading.rfind("\r\n     C ", 0), 0u) << afterHeading;
    EXPECT_TRUE(Has(list, k.graphiteRow));
    EXPECT_TRUE(Has(list, k.co2Row));
  }
}

TEST(ResultList, AnLPhaseAloneKeepsItsCellsWhateverPhasesWereChosen) {
  LoadedCase c("ideal_liquid");
  c.st.PhaseChoice = kPhaseVapour;
  const std::string list = BuildResultList(c.st, c.resultFile);
  EXPECT_TRUE(Has(list, "(L-phase) "));
  EXPECT_TRUE(Has(list, "    H2O             L   8.842244E-01"));
}

TEST(ResultList, VapourAndLiquidSections) {
  for (const char* name : {"ideal_liquid", "two_reactions"}) {
    SCOPED_TRACE(name);
    LoadedCase c(name);
    ProjectState& st = c.st;
    st.PhaseChoice = kPhaseVapourLiquid;
    st.PhaseStateEqu = kPhaseVapourLiquid;
    st.FuLV = 1.5E-9;
    st.P_LV = 120.5;
    st.P_VL = 80.25;
    st.EtaV = 0.25;
    for (int r = 1; r <= st.ActiveReactionCount; ++r) {
      st.ProdXL[Idx(r)] = 2;
      st.ProdF[Idx(r)] = 3;
      st.KaL[Idx(r)] = 6;
    }
    const std::string list = BuildResultList(st, c.resultFile);
    EXPECT_TRUE(Has(list,
                    " - The criterion Fu(LV) should have the value 0 in\r\n   case of phase equilibrium L-V\r\n"
                    "   Fu(LV) =  1.5E-09\r\n \r\n - Calculated Vapour Pressure:         p(LV)/kPa =  120.5\r\n"));
    EXPECT_TRUE(Has(list,
                    " (Choose a system pressure between p(LV) and p(VL)\r\n   to obtain a two-phase mixture.)\r\n \r\n"
                    " - Calculated Vapour fraction: eta(V) =   .25\r\n"));
    EXPECT_TRUE(Has(list, "(V- and L-phase) "));
    EXPECT_TRUE(Has(list, "     cf. the thermodynamically calculated const. Ka(L) = 6.000000E+00\r\n"));
    // The table of the L phase starts on a line of its own after the constants Kp.
    const std::string l3 = "\r\n  mole fractions and activity coefficients (L):\r\n";
    ASSERT_TRUE(Has(list, l3));
    const std::size_t before = list.find(l3);
    if (st.ActiveReactionCount == 1)
      EXPECT_EQ(list.substr(before - 5, 5), "kPa^0");
    else
      EXPECT_EQ(list.substr(before - 8, 8), "kPa^0\r\n ");
  }
}

TEST(ResultList, ConventionalConstantsOfARealGas) {
  LoadedCase c("two_reactions");
  c.st.ProdPhi[1] = 0.9;
  c.st.DeltaNuMix[2] = -0.5;
  c.st.DecimalComma = true;
  const std::string list = BuildResultList(c.st, c.resultFile);
  EXPECT_TRUE(Has(list, "  R(1): Kp*(kv) = "));
  EXPECT_TRUE(Has(list, "  R(2): Kp(kv)  = "));
  // The exponent is written as the locale writes numbers; every product keeps its point.
  EXPECT_TRUE(Has(list, " kPa^-0,5\r\n"));
  EXPECT_TRUE(Has(list, " kPa^-2\r\n"));
  const std::string tables = list.substr(0, list.find("Additional information"));
  for (std::size_t k = tables.find(','); k != std::string::npos; k = tables.find(',', k + 1))
    EXPECT_FALSE(k + 7 < tables.size() && std::isdigit(static_cast<unsigned char>(tables[k + 1])) &&
                 tables[k + 7] == 'E')
        << tables.substr(k - 10, 20);
}

TEST(ResultList, ProjectWithoutDatabaseInTheLiquidPhase) {
  LoadedCase c("no_database_type1");
  c.st.PhaseStateEqu = kPhaseLiquid;
  c.st.ReactionCount = 2;  // two entered, one active: the plural texts
  const std::string list = BuildResultList(c.st, c.resultFile);
  EXPECT_TRUE(Has(list,
                  "- for comparison with the given equilibrium constants\r\n"
                  "   the stoichiometric products Prod[c(k)^ny(k)] ('mass action products') are genererated\r\n"
                  "   from the equilibrium concentrations. (ideal mixture assumed!):\r\n"));
  // One reaction: one factor and the product.
  EXPECT_TRUE(Has(list,
                  "   -------------------------------------------------------------------\r\n"
                  "         2.821166E+03       = 2.821166E+03\r\n"));
}

TEST(ResultList, ValuesThatDoNotExistAreNamedNotComputed) {
  LoadedCase c("ideal_gas");
  ProjectState& st = c.st;
  st.Nres_V[2] = 0;  // hydrogen used up in the V phase
  st.T_Calc = 0;
  const std::string list = BuildResultList(st, c.resultFile);
  EXPECT_TRUE(Has(list, "    phi*(2)_V =  not defined (not in the V phase)\r\n"));
  EXPECT_TRUE(Has(list, "  delta(R)z/RT =  not defined (T = 0)\r\n"));
  st.P_Equ = 0;
  EXPECT_TRUE(Has(BuildResultList(st, c.resultFile), "    phi*(1)_V =  not defined (not in the V phase)\r\n"));
  for (const char* bad : {"NaN", "Infinity"}) EXPECT_FALSE(Has(BuildResultList(st, c.resultFile), bad));
}

// Group strings of the original and the modified method for the esterification mixture.
void SetGroups(ProjectState& st) {
  const char* groups[] = {"", "01001,01002,01014,", "01001,01042,", "01001,01002,01021,", "01016,"};
  for (int i = 1; i <= 4; ++i) {
    st.Komp[Idx(i)].OrigUnifGruppen = groups[i];
    st.Komp[Idx(i)].ModUnifGruppen = groups[i];
  }
  st.UnifModFile = kModifiedUnifacFile;  // as the start-up finds it in the program folder
}

TEST(ResultList, ActivityCoefficientsByUnifac) {
  for (GeModelCode model : {kGeOriginalUnifac, kGeModifiedUnifac}) {
    SCOPED_TRACE(CodeNumber(model));
    LoadedCase c("ideal_liquid");
    ProjectState& st = c.st;
    SetGroups(st);
    st.GEModel = model;
    const std::string list = BuildResultList(st, c.resultFile);
    EXPECT_TRUE(Has(list, model == kGeOriginalUnifac ? "  (Modell: Original UNIFAC)" : "  (Modell: Modified UNIFAC)"));
    // The coefficients of the L phase at the end state, as the program's UNIFAC gives them.
    std::vector<double> x(5, 0.0), gamma(5, 0.0);
    for (int i = 1; i <= 4; ++i) x[Idx(i)] = st.Nres_L[Idx(i)] / st.SumN_L;
    bool error = false;
    if (model == kGeOriginalUnifac) {
      std::vector<std::string> g(5);
      for (int i = 1; i <= 4; ++i) g[Idx(i)] = st.Komp[Idx(i)].OrigUnifGruppen.str();
      error = !OrigUnifacGamma(st, g, static_cast<float>(st.T_Calc), x, gamma);
    } else {
      error = !ModUnifacGamma(st, st.T_Calc, x, gamma);
    }
    ASSERT_FALSE(error);
    for (int i = 1; i <= 4; ++i) {
      EXPECT_DOUBLE_EQ(st.ActCoeffL[Idx(i)], gamma[Idx(i)]);
      const std::string line = "    f(" + std::to_string(i) + ") = " + StrNumber(gamma[Idx(i)]).substr(0, 7) + "\r\n";
      EXPECT_TRUE(Has(list, line)) << line;
    }
    // Water in a mixture rich in ester is far from ideal.
    EXPECT_GT(st.ActCoeffL[4], 1.5);
  }
}

TEST(ResultList, ActivityCoefficientsWithoutAnLPhaseOrParameters) {
  LoadedCase c("ideal_liquid");
  ProjectState& st = c.st;
  SetGroups(st);
  st.GEModel = kGeOriginalUnifac;
  for (int i = 1; i <= 4; ++i) st.Nres_L[Idx(i)] = 0;
  ComputePhaseSums(st);
  st.ActCoeffL.assign(5, 7.0);
  std::string list = BuildResultList(st, c.resultFile);
  EXPECT_TRUE(Has(list, "  (Modell: Original UNIFAC)\r\n   (no L phase in the final mixture)\r\n"));
  EXPECT_FALSE(Has(list, "    f(1)"));
  EXPECT_EQ(st.ActCoeffL[1], 7.0);
  // Parameter files missing: no coefficients are shown as if computed.
  LoadedCase d("ideal_liquid");
  SetGroups(d.st);
  d.st.GEModel = kGeOriginalUnifac;
  d.st.AppPath = d.run.dir.str();
  list = BuildResultList(d.st, d.resultFile);
  EXPECT_TRUE(Has(list, "   (UNIFAC parameters are missing for this mixture: no coefficients)\r\n"));
  EXPECT_FALSE(Has(list, "    f(1)"));
}

TEST(ResultList, ActivitySectionByModelAndReactionType) {
  LoadedCase c("ideal_liquid");
  ProjectState& st = c.st;
  st.GEModel = kGeWilson;  // Wilson: the heading only
  std::string list = BuildResultList(st, c.resultFile);
  EXPECT_TRUE(Has(list, "   (Modell: WILSON)\r\n \r\n - in order to compare"));
  st.GEModel = kGeIdealMixture;
  st.ReakTyp = kIsentropicIsobaric;  // no activity coefficients for the non-isothermal types
  list = BuildResultList(st, c.resultFile);
  EXPECT_FALSE(Has(list, "activity coefficients f(i)_L"));
}

}  // namespace
}  // namespace qv::test
