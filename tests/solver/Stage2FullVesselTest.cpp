// A closed vessel charged with a pure liquid and no gas (or a trace of one), at constant T and V
// and at constant U and V, by both minimisation procedures. Where the reaction frees room for the
// gas it makes, the gas fills only that room: its concentrations, and with them every potential,
// stay as they are along the reaction, so the function is linear there and the Newton step is
// empty however far from the equilibrium the state lies. The equilibrium is found all the same,
// and a result file never says "converged" beside a reaction it marks as not at equilibrium.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "TaskFolder.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "solver/Constants.h"
#include "solver/Stage2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace qv::thermo {
namespace {

using test::InfoSays;
using test::ReadTaskFolder;
using test::SolverRun;
using test::TaskFolder;

struct Charge {
  const char* what;
  std::vector<std::string> names;  // the liquid first
  std::vector<int> cpCodes;
  std::vector<std::vector<double>> nu;
  double T;
};

// The data of the charge of 1 kmol of the liquid, with 1E-13 kmol of nitrogen beside it when
// `trace`.
struct Vessel {
  std::vector<SubstanceData> data;
  std::vector<int> cpCodes;
  std::vector<std::vector<double>> nu;
  std::vector<double> n0;
};

Vessel Charged(const Charge& c, bool trace) {
  std::vector<std::string> names = c.names;
  std::vector<int> cpCodes = c.cpCodes;
  std::vector<std::vector<double>> nu = c.nu;
  std::vector<double> n0(names.size(), 0.0);
  n0[0] = 1;
  if (trace) {
    names.push_back("nitrogen");
    cpCodes.push_back(1);
    nu.emplace_back(nu.front().size(), 0.0);
    n0.push_back(1e-13);
  }
  std::vector<SubstanceData> data;
  for (const std::string& name : names) data.push_back(test::DatabaseSample(name));
  return {data, cpCodes, nu, n0};
}

// Runs both stages by the procedure; the code of the second.
ReturnCode RunIn(SolverRun& run, GMinProcedureCode procedure) {
  run.st.GMinProcedure = procedure;
  return run.Both();
}

const std::vector<Charge>& Charges() {
  static const std::vector<Charge> charges = {
      {"liquid styrene to hydrogen and graphite at 450 K",
       {"styrene", "hydrogen", "carbon (graphite)"},
       {4, 1, 3},
       {{-1}, {4}, {8}},
       450},
      {"liquid toluene to hydrogen and graphite at 300 K",
       {"toluene", "hydrogen", "carbon (graphite)"},
       {4, 1, 3},
       {{-1}, {4}, {7}},
       300},
      {"liquid benzene to hydrogen, graphite and methane at 400 K",
       {"benzene", "hydrogen", "carbon (graphite)", "methane"},
       {4, 1, 3, 1},
       {{-1, 0}, {3, -2}, {6, -1}, {0, 1}},
       400},
  };
  return charges;
}

bool MarksAReactionNotAtEquilibrium(const SolverRun& run) {
  return run.File("FROM_DL2.DAT").find("(not at equilibrium)") != std::string::npos;
}

TEST(Stage2FullVessel, TheGasFillsTheRoomTheLiquidFrees) {
  for (const Charge& c : Charges())
    for (const bool trace : {false, true})
      for (const ReactionTypeCode type : {kIsothermalIsochoric, kIsoenergeticIsochoric}) {
        SCOPED_TRACE(testing::Message() << c.what << (trace ? ", a trace of nitrogen" : ", no gas") << ", type "
                                        << CodeNumber(type));
        const Vessel v = Charged(c, trace);
        SolverRun newton(v.data, v.cpCodes, v.nu, v.n0, c.T, kStandardPressure, kPhaseVapour, type);
        SolverRun naphtali(v.data, v.cpCodes, v.nu, v.n0, c.T, kStandardPressure, kPhaseVapour, type);
        const ReturnCode code = RunIn(newton, kGMinNewton);
        ASSERT_PRED1(test::ValuesComplete, code) << newton.reason;
        ASSERT_EQ(RunIn(naphtali, kGMinNaphtali), code) << naphtali.reason;
        EXPECT_FALSE(MarksAReactionNotAtEquilibrium(newton));
        EXPECT_FALSE(MarksAReactionNotAtEquilibrium(naphtali));
        for (int i = 1; i <= newton.st.KompCount; ++i) {
          const double a = newton.st.Nres_Glob[Idx(i)], b = naphtali.st.Nres_Glob[Idx(i)];
          EXPECT_LE(std::fabs(a - b), 1e-8 * std::fabs(a)) << "substance " << i << ": " << a << " " << b;
        }
        // At constant T and V every kmol of the liquid goes (the gas's pressure does not rise as it
        // forms); at constant U and V the temperature moves with the heat of reaction.
        if (type == kIsothermalIsochoric) {
          EXPECT_EQ(newton.st.Nres_Glob[1], 0);
        }
      }
}

// The case as it was found: NEWTON stopped after one iteration at a tenth of the conversion with
// delta(R)z/RT = -42 and called it converged.
TEST(Stage2FullVessel, LiquidStyreneGoesWhollyToHydrogenAndGraphite) {
  const Charge& styrene = Charges().front();
  const Vessel v = Charged(styrene, false);
  SolverRun run(v.data, v.cpCodes, v.nu, v.n0, styrene.T, kStandardPressure, kPhaseVapour, kIsothermalIsochoric);
  ASSERT_EQ(RunIn(run, kGMinNewton), stage2::kOk) << run.reason;
  EXPECT_EQ(run.st.Nres_Glob[1], 0);
  EXPECT_NEAR(run.st.Nres_Glob[2], 4, 1e-12);
  EXPECT_NEAR(run.st.Nres_Glob[3], 8, 1e-12);
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  bool marked = false;
  for (const std::string& line : lines)
    if (line.rfind("Reaction 1:", 0) == 0) marked = line.find("(held: ") != std::string::npos;
  EXPECT_TRUE(marked) << "the styrene is gone: the reaction is held by its absence";
}

// ---- Vessels that one procedure leaves and the other solves -------------------------------------

bool Pure(const Stage2Task& t, int i) { return t.cpSource[Idx(i)] == kCpSolid || t.cpSource[Idx(i)] == kCpLiquid; }

// ln K of reaction r at the result's pressure from the task alone: delta(R)G0 as the first stage
// gave it, the condensed species' volumes taking their standard states from the task's pressure to
// the result's.
double LnKFromTheTask(const Stage2Task& t, int r, double p) {
  double condensedVolume = 0;
  for (int i = 0; i < t.substances; ++i) {
    if (!Pure(t, i)) continue;
    const double v = t.pure[4][Idx(i)] > 0 ? t.pure[4][Idx(i)] : t.molarVolume[Idx(i)];
    condensedVolume += t.nu[Idx(i)][Idx(r)] * v;
  }
  return -(t.deltaRG0[Idx(r)] + condensedVolume * (p - t.p)) / (kGasConstant * t.T);
}

// The mass-action law of every reaction at the result's partial pressures (pure phases at
// activity 1): sum of nu ln(p(i)/p0) less ln K, the largest of its magnitudes over the reactions.
double LargestMassActionGap(const Stage2Task& t, const Stage2Output& o) {
  double largest = 0;
  for (int r = 0; r < t.reactions; ++r) {
    double lnQ = 0;
    for (int i = 0; i < t.substances; ++i)
      if (!Pure(t, i) && t.nu[Idx(i)][Idx(r)] != 0)
        lnQ += t.nu[Idx(i)][Idx(r)] * std::log(o.fugacityV[Idx(i)] / kStandardPressure);
    largest = std::max(largest, std::fabs(lnQ - LnKFromTheTask(t, r, o.p)));
  }
  return largest;
}

// Closed vessels charged with a pure liquid and gas traces of 1E-18 kmol, on which NEWTON's
// procedure stopped (163, 162) and stopped again when it ran from NAPHTALI's equilibrium: the answer
// is NAPHTALI's equilibrium, as NAPHTALI's procedure gives it when the task asks for it (code 112,
// the gas's room is below the rounding of the liquid's volume), and the information says whose it
// is. The mass-action law holds at its partial pressures, with ln K from the task's delta(R)G0.
TEST(Stage2FullVessel, NewtonAnswersWithNaphtalisEquilibriumWhereItsRestartStops) {
  for (const char* folder : {"liquid-vessel-66", "liquid-vessel-154"}) {
    SCOPED_TRACE(folder);
    TaskFolder f = ReadTaskFolder(folder);
    ASSERT_EQ(f.task.gMinProcedure, kGMinNewton);
    const Stage2Result newton = RunStage2(f.task, f.substances);
    f.task.gMinProcedure = kGMinNaphtali;
    const Stage2Result naphtali = RunStage2(f.task, f.substances);
    ASSERT_EQ(naphtali.file.code, stage2::kGasRoomUnresolved) << naphtali.file.message;
    ASSERT_EQ(newton.file.code, stage2::kGasRoomUnresolved) << newton.file.message;
    EXPECT_TRUE(InfoSays(newton.file, "iterations of NAPHTALI's procedure"));
    EXPECT_TRUE(InfoSays(newton.file, "the result is NAPHTALI's equilibrium"));
    EXPECT_FALSE(InfoSays(newton.file, "(not at equilibrium)"));
    EXPECT_EQ(newton.file.head.nGlobal, naphtali.file.head.nGlobal);
    EXPECT_EQ(newton.file.head.p, naphtali.file.head.p);
    EXPECT_LT(LargestMassActionGap(f.task, newton.file.head), 1e-8);
  }
}

// Liquid methanol alone fills a closed vessel at 353.65 K. Where its reactions are unfavourable,
// the gas they would make in the room they free has a fixed concentration along them, too high for
// their equilibrium, and both procedures stopped (163, 162). The equilibrium is no reaction, the
// products at their equilibrium partial pressures in the room the liquid leaves (the rounding of
// its volume): code 112 by both procedures, the mass-action law at the partial pressures with ln K
// from the task's delta(R)G0. The constant-U-and-V twin (methane and oxygen) ends a rounding from
// the start's temperature, the liquid filling the vessel as at the start: the same pressure, and
// the same warning with the same sentence (its gas amounts are as arbitrary as the twin's).
// Where a reaction is favourable, the liquid is used up and the gas fills the vessel (code 0).
TEST(Stage2FullVessel, ALiquidFillingTheVesselKeepsItsUnfavourableProductsAtTheirPartialPressures) {
  struct Row {
    const char* what;
    std::vector<std::string> names;
    std::vector<std::vector<double>> nu;
    ReturnCode code;
    bool noReaction;
  };
  const Row rows[] = {
      {"methanol to carbon monoxide and hydrogen",
       {"methanol", "carbon monoxide", "hydrogen"},
       {{-1}, {1}, {2}},
       stage2::kGasRoomUnresolved,
       true},
      {"methanol to methane and oxygen",
       {"methanol", "methane", "oxygen"},
       {{-1}, {1}, {0.5}},
       stage2::kGasRoomUnresolved,
       true},
      {"methanol to carbon monoxide and hydrogen, and on to methane and water",
       {"methanol", "carbon monoxide", "hydrogen", "methane", "water"},
       {{-1, 0}, {1, -1}, {2, -3}, {0, 1}, {0, 1}},
       stage2::kOk,
       false},
  };
  constexpr double kT = 353.65;
  for (const Row& row : rows)
    for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
      SCOPED_TRACE(testing::Message() << row.what << ", procedure " << CodeNumber(procedure));
      std::vector<SubstanceData> data;
      for (const std::string& name : row.names) data.push_back(test::DatabaseSample(name));
      std::vector<int> cpCodes(row.names.size(), kCpIdealGasPolynomial);
      cpCodes[0] = kCpLiquid;
      std::vector<double> n0(row.names.size(), 0.0);
      n0[0] = 1;
      SolverRun run(data, cpCodes, row.nu, n0, kT, kStandardPressure, kPhaseVapour, kIsothermalIsochoric);
      ASSERT_EQ(RunIn(run, procedure), row.code) << run.reason;
      EXPECT_FALSE(MarksAReactionNotAtEquilibrium(run));
      if (!row.noReaction) {
        EXPECT_EQ(run.st.Nres_Glob[1], 0);
        continue;
      }
      EXPECT_NE(run.reason.find("given the room of that rounding"), std::string::npos) << run.reason;
      EXPECT_NEAR(run.st.Nres_Glob[1], 1, 1e-15);
      const double p = run.st.P_Equ;
      for (int r = 1; r <= run.st.ActiveReactionCount; ++r) {
        double lnQ = 0, condensedVolume = 0;
        for (int i = 1; i <= run.st.KompCount; ++i) {
          const double nu = run.st.NuActive[Idx(i)][Idx(r)];
          if (i == 1)
            condensedVolume += nu * run.st.Stage1Pure5[Idx(i)];
          else
            lnQ += nu * std::log(run.st.FugV[Idx(i)] / kStandardPressure);
        }
        const double lnK = -(run.st.DeltaRG0[Idx(r)] + condensedVolume * (p - kStandardPressure)) / (kGasConstant * kT);
        EXPECT_NEAR(lnQ, lnK, 1e-6) << "reaction " << r;
      }
      if (row.names[1] != "methane") continue;
      SolverRun energy(data, cpCodes, row.nu, n0, kT, kStandardPressure, kPhaseVapour, kIsoenergeticIsochoric);
      ASSERT_EQ(RunIn(energy, procedure), stage2::kGasRoomUnresolved) << energy.reason;
      EXPECT_NE(energy.reason.find("given the room of that rounding"), std::string::npos) << energy.reason;
      EXPECT_NEAR(energy.st.T_Calc, kT, 1e-3);
      EXPECT_NEAR(energy.st.P_Equ, p, 1e-4 * p);
    }
}

}  // namespace
}  // namespace qv::thermo
