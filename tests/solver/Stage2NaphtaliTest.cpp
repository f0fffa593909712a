// The two minimisation procedures of the second stage: NEWTON (potentials of the conservation
// laws) and NAPHTALI (extents of reaction) are independent formulations of the same minimum,
// so on the reference cases of the solver tests they agree where both converge.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qv::thermo {
namespace {

using test::SolverRun;

// The first of the lines that begins with `start` (their end when none does).
std::vector<std::string>::const_iterator LineStarting(const std::vector<std::string>& lines, const std::string& start) {
  return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
}

// A run at constant volume over substances of the sample database.
SolverRun InAVessel(const std::vector<std::string>& names, const std::vector<int>& cpCodes,
                    const std::vector<std::vector<double>>& nu, const std::vector<double>& n0, double T, double p) {
  std::vector<SubstanceData> data;
  for (const std::string& name : names) data.push_back(test::DatabaseSample(name));
  return SolverRun(data, cpCodes, nu, n0, T, p, kPhaseVapour, kIsothermalIsochoric);
}

struct Case {
  const char* what;
  std::function<SolverRun()> make;
  // The gas's room is below the rounding of a condensed phase's volume: both end with that warning.
  bool roomUnresolved = false;
};

const std::vector<Case>& ReferenceCases() {
  static const std::vector<Case> cases = {
      {"ammonia at 700 K and 30 MPa",
       [] {
         return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000);
       }},
      {"ammonia at constant volume",
       [] {
         return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000,
                          kPhaseVapour, kIsothermalIsochoric);
       }},
      {"water from pure water at 300 K",
       [] {
         return SolverRun({"water", "hydrogen", "oxygen"}, {1, 1, 1}, {{-2}, {2}, {1}}, {1, 0, 0}, 300,
                          kStandardPressure);
       }},
      {"water from pure water at 2500 K",
       [] {
         return SolverRun({"water", "hydrogen", "oxygen"}, {1, 1, 1}, {{-2}, {2}, {1}}, {1, 0, 0}, 2500,
                          kStandardPressure);
       }},
      {"steam reforming at 1000 K",
       [] {
         return SolverRun({"methane", "water", "carbon monoxide", "hydrogen", "carbon dioxide"}, {1, 1, 1, 1, 1},
                          {{-1, 0}, {-1, -1}, {1, -1}, {3, 1}, {0, 1}}, {1, 3, 0, 0, 0}, 1000, kStandardPressure);
       }},
      {"methanol and shift at 500 K and 5 MPa",
       [] {
         return SolverRun({"carbon monoxide", "hydrogen", "water", "carbon dioxide", "methanol"}, {1, 1, 1, 1, 1},
                          {{-1, -1}, {-2, 1}, {0, -1}, {0, 1}, {1, 0}}, {1, 2, 0.1, 0, 0}, 500, 5000);
       }},
      {"Boudouard with graphite left",
       [] {
         return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {2, 1, 0},
                          1000, kStandardPressure);
       }},
      {"Boudouard with the graphite gone",
       [] {
         return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {0.1, 1, 0},
                          1200, kStandardPressure);
       }},
      {"graphite that forms from CO at 700 K",
       [] {
         return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {0, 0, 2},
                          700, kStandardPressure);
       }},
      {"methane and CO that cannot form",
       [] {
         return SolverRun({"nitrogen", "hydrogen", "ammonia", "carbon monoxide", "methane", "water"},
                          {1, 1, 1, 1, 1, 1}, {{-1, 0}, {-3, -3}, {2, 0}, {0, -1}, {0, 1}, {0, 1}}, {1, 3, 0, 0, 0, 0},
                          700, 30000);
       }},
      {"esterification in an ideal liquid",
       [] {
         return SolverRun({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                          {1, 1, 0, 0}, 350, kStandardPressure, kPhaseLiquid);
       }},
      {"methane burnt in air at 2000 K",
       [] {
         return SolverRun({"methane", "oxygen", "nitrogen", "carbon dioxide", "water", "carbon monoxide", "hydrogen"},
                          {1, 1, 1, 1, 1, 1, 1},
                          {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0}, {2, 0, -2}, {0, 2, 0}, {0, 0, 2}},
                          {1, 2, 7.52, 0, 0, 0, 0}, 2000, kStandardPressure);
       }},
      {"adiabatic flame of methane in air",
       [] {
         return SolverRun(
             {"methane", "oxygen", "nitrogen", "carbon dioxide", "water", "carbon monoxide", "hydrogen"},
             {1, 1, 1, 1, 1, 1, 1}, {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0}, {2, 0, -2}, {0, 2, 0}, {0, 0, 2}},
             {1, 2, 7.52, 0, 0, 0, 0}, kStandardTemperature, kStandardPressure, kPhaseVapour, kIsenthalpicIsobaric);
       }},
      // Found by random search, each a system where NEWTON can stop short while NAPHTALI converges.
      // Far from the balance of the laws the pure phase that the laws give leaves the gas no room
      // (every step cut short by a trace of H2 from the start); a trace of gas beside a bulk solid,
      // whose rounding moves the gas's room by a share of a percent, must still settle.
      {"hydrogen atoms, alcohols and graphite in a vessel at 343 K",
       [] {
         return InAVessel({"hydrogen (atomic)", "hydrogen", "ethanol", "acetylene", "toluene", "acetic acid",
                           "carbon (graphite)", "tert-butanol"},
                          {1, 1, 1, 1, 1, 1, 3, 1},
                          {{-2, 2, 0, 0, 0},
                           {7, -8, -5, 4, -6},
                           {1, -1, 0, -2, -1},
                           {0, 1, 1, 0, 0},
                           {-1, 1, 1, 0, 1},
                           {0, 0, 0, 1, 0},
                           {9, -11, -9, 2, -9},
                           {-1, 1, 0, 0, 1}},
                          {1.307, 0, 0.595, 0.370, 0.066, 0.063, 0.284, 1e-12}, 343.2, 46089);
       }},
      // Liquids filling a vessel beside traces of gas (found by random search), on which NEWTON's
      // procedure found no state to start from and ended the run with code 10 (no equilibrium)
      // while NAPHTALI's converged: it runs again from NAPHTALI's equilibrium. At constant U and V
      // that is so at every temperature the search for the end tries.
      {"liquid cyclohexane beside 1E-14 kmol of methanol in a vessel at 353 K",
       [] {
         return InAVessel({"cyclohexane", "acetaldehyde", "methane", "ammonia", "methanol"}, {4, 1, 1, 1, 1},
                          {{1}, {-3}, {-3}, {0}, {3}}, {4.766047, 0, 0, 0, 1e-14}, 353.094, 22.64842);
       },
       true},
      {"liquid ethanol beside traces of ethane, acetylene and ethyl acetate at constant U and V",
       [] {
         std::vector<SubstanceData> data;
         for (const char* name :
              {"ethanol", "ethane", "acetaldehyde", "acetylene", "ethyl acetate", "carbon (graphite)"})
           data.push_back(test::DatabaseSample(name));
         return SolverRun(data, {4, 1, 1, 1, 1, 3}, {{2, 0}, {-1, 0}, {-2, -2}, {1, 0}, {0, 1}, {0, 0}},
                          {0.05832101, 1e-24, 0, 1e-18, 1e-18, 0}, 400.05, 44.4556, kPhaseVapour,
                          kIsoenergeticIsochoric);
       },
       true},
      // Liquid benzene beside a trace of nitrogen giving methane and graphite at constant H and p
      // (found by random search): the reaction heats the mixture far beyond the liquid's data (code
      // 110). Where the liquid is nearly gone, NEWTON's procedure reaches no equilibrium at many
      // temperatures, and its search for the end found none (code 10 by both, once): the search by
      // NAPHTALI's procedure finds the end, and a NEWTON task answers with it.
      {"liquid benzene to methane and graphite at constant H and p",
       [] {
         std::vector<SubstanceData> data;
         for (const char* name : {"benzene", "nitrogen", "methane", "carbon (graphite)"})
           data.push_back(test::DatabaseSample(name));
         return SolverRun(data, {4, 1, 1, 3}, {{-2}, {0}, {3}, {9}}, {0.2246735, 1e-22, 0, 0}, 390.3143, 36.28917,
                          kPhaseVapour, kIsenthalpicIsobaric);
       }},
      // (The gas's room, 1.6E-28 m^3, is a seventh of a unit in the last place of the graphite's
      // volume.)
      {"1E-24 kmol of CO2 beside 1E-9 kmol of graphite in a vessel at 1112 K",
       [] {
         return InAVessel({"carbon dioxide", "1,3-butadiene", "carbon monoxide", "1-butene", "carbon (graphite)"},
                          {1, 1, 1, 1, 3}, {{-4, 1}, {-4, 0}, {8, -2}, {3, 0}, {0, 1}}, {1e-24, 0, 0, 0, 1e-9}, 1112.3,
                          58693);
       },
       true},
  };
  return cases;
}

ReturnCode RunWith(SolverRun& run, GMinProcedureCode procedure) {
  run.st.GMinProcedure = procedure;
  return run.Both();
}

TEST(Stage2Naphtali, AgreesWithNewtonOnTheReferenceCases) {
  for (const Case& c : ReferenceCases()) {
    SCOPED_TRACE(c.what);
    SolverRun newton = c.make(), naphtali = c.make();
    const ReturnCode code = RunWith(newton, kGMinNewton);
    if (c.roomUnresolved) {
      ASSERT_EQ(code, solverfiles::stage2::kGasRoomUnresolved);
    } else {
      ASSERT_PRED1(test::ValuesComplete, code);
    }
    ASSERT_EQ(RunWith(naphtali, kGMinNaphtali), code) << SplitLines(naphtali.File("FROM_DL2.DAT")).back();
    double feed = 0;
    for (int i = 1; i <= newton.st.KompCount; ++i) feed += newton.st.n0[Idx(i)];
    // Every amount to 1E-8 of itself, traces of 1E-17 of the feed included.
    for (int i = 1; i <= newton.st.KompCount; ++i) {
      const double a = newton.st.Nres_Glob[Idx(i)], b = naphtali.st.Nres_Glob[Idx(i)];
      EXPECT_LE(std::fabs(a - b), 1e-8 * std::fabs(a)) << "substance " << i << ": " << a << " " << b;
    }
    EXPECT_NEAR(newton.st.T_Calc / naphtali.st.T_Calc, 1, 1e-8);
    double mixing = 0;
    for (int i = 1; i <= naphtali.st.KompCount; ++i) mixing += naphtali.st.Nres_V[Idx(i)] + naphtali.st.Nres_L[Idx(i)];
    EXPECT_NEAR(naphtali.st.ZetaNaphtali, mixing, 1e-9 * feed);
    const std::string info = naphtali.File("FROM_DL2.DAT");
    EXPECT_NE(info.find("NAPHTALI's procedure"), std::string::npos);
  }
  // Water at 300 K: H2 and O2 as the feed fixes them, 2 : 1.
  SolverRun water = ReferenceCases()[2].make();
  ASSERT_EQ(RunWith(water, kGMinNaphtali), solverfiles::stage2::kOk);
  EXPECT_NEAR(water.st.Nres_Glob[2] / water.st.Nres_Glob[3], 2, 1e-12);
  EXPECT_GT(water.st.Nres_Glob[3], 0);
  // The trace in the vessel: butadiene cannot form without hydrogen, so the first reaction is
  // held; the second is at equilibrium, and only the first is called held.
  SolverRun trace = ReferenceCases().back().make();
  ASSERT_EQ(RunWith(trace, kGMinNewton), solverfiles::stage2::kGasRoomUnresolved);
  const std::vector<std::string> info = SplitLines(trace.File("FROM_DL2.DAT"));
  const auto first = LineStarting(info, "Reaction 1:"), second = LineStarting(info, "Reaction 2:");
  ASSERT_NE(first, info.end());
  ASSERT_NE(second, info.end());
  EXPECT_NE(first->find("(held: "), std::string::npos);
  EXPECT_EQ(second->find("(held: "), std::string::npos) << *second;
  EXPECT_EQ(second->find("(not at"), std::string::npos) << *second;
}

// The information lines name the procedure that ran: with a real gas the potentials' procedure
// runs whichever the options name, and the lines say so.
TEST(Stage2Naphtali, InformationNamesTheProcedureThatRan) {
  for (GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali})
    for (VapourModelCode gas : {kGasIdeal, kGasPengRobinson}) {
      SCOPED_TRACE(CodeNumber(procedure) * 10 + CodeNumber(gas));
      SolverRun run({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000);
      run.st.VapourModel = gas;
      run.st.MixingRule = kMixVanDerWaals;
      ASSERT_EQ(RunWith(run, procedure), solverfiles::stage2::kOk);
      const std::string info = run.File("FROM_DL2.DAT");
      const bool extents = procedure == kGMinNaphtali && gas == kGasIdeal;
      EXPECT_NE(info.find(extents ? "iterations of NAPHTALI's procedure" : "iterations of NEWTON's procedure"),
                std::string::npos);
      EXPECT_EQ(info.find("NAPHTALI's procedure does not take the phase models") != std::string::npos,
                procedure == kGMinNaphtali && gas != kGasIdeal);
    }
}

// A trace of nitrogen over liquid water at 300 K: the gas is a phase of 1E-18 kmol beside the bulk
// liquid, on which NEWTON's procedure by itself stops. It runs again from the equilibrium that
// NAPHTALI's procedure reaches, ends there, and the information lines say how it came about.
TEST(Stage2Naphtali, NewtonRestartedFromTheExtentsEquilibriumSaysSo) {
  const auto make = [] {
    return SolverRun({"nitrogen", "water", "water"}, {1, 1, 4}, {{0}, {-1}, {1}}, {1e-18, 0, 1}, 300,
                     kStandardPressure);
  };
  SolverRun newton = make(), naphtali = make();
  ASSERT_EQ(RunWith(newton, kGMinNewton), solverfiles::stage2::kOk) << newton.reason;
  ASSERT_EQ(RunWith(naphtali, kGMinNaphtali), solverfiles::stage2::kOk) << naphtali.reason;
  for (int i = 1; i <= newton.st.KompCount; ++i) {
    const double a = newton.st.Nres_Glob[Idx(i)], b = naphtali.st.Nres_Glob[Idx(i)];
    EXPECT_LE(std::fabs(a - b), 1e-9 * std::fabs(a)) << "substance " << i << ": " << a << " " << b;
  }
  EXPECT_GT(newton.st.Nres_Glob[2], 0);  // the vapour beside the trace of nitrogen
  const std::vector<std::string> info = SplitLines(newton.File("FROM_DL2.DAT"));
  const auto equilibrium = LineStarting(info, "Equilibrium: converged"),
             restarted = LineStarting(info, "Restarted: NEWTON's procedure stopped after ");
  ASSERT_NE(equilibrium, info.end());
  ASSERT_NE(restarted, info.end());
  EXPECT_EQ(restarted - equilibrium, 1);
  EXPECT_NE(restarted->find("and ran again from the equilibrium that NAPHTALI's procedure reached in "),
            std::string::npos)
      << *restarted;
  EXPECT_EQ(naphtali.File("FROM_DL2.DAT").find("Restarted"), std::string::npos);
}

}  // namespace
}  // namespace qv::thermo
