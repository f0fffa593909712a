// Both solver stages through their files, as the main program runs them: ammonia synthesis at
// 700 K and 30 MPa (mass-action law and element balances), a solid that is used up or stays,
// given extents, constant volume, a liquid esterification, manual and given constants, the
// refusals of what this version does not compute, the error codes, the text sections of the
// result file and the diagram data.
#include "SolverRun.h"
#include "calculation/SolverFiles.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "solver/Constants.h"
#include "solver/Programs.h"
#include "solver/Stage2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

namespace qv::thermo {
namespace {

namespace stage1 = solverfiles::stage1;

using test::SolverRun;

SolverRun Ammonia(double T = 700, double p = 30000, ReactionTypeCode reactionType = kIsothermalIsobaric) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, T, p, kPhaseVapour,
                   reactionType);
}

SolverRun Boudouard(double carbon) {
  return SolverRun({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {carbon, 1, 0},
                   1000, kStandardPressure);
}

double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(a), std::fabs(b)); }

TEST(Stage2, AmmoniaSynthesisAt700KAnd30MPa) {
  SolverRun run = Ammonia();
  ASSERT_EQ(run.Both(), stage2::kOk);
  const ProjectState& st = run.st;
  const double K = st.K_Equ[1];
  EXPECT_EQ(st.ProdPhi[1], 1);
  EXPECT_LT(Relative(K, st.ProdP[1] * st.ProdPhi[1]), 1e-8);  // K = Kp
  EXPECT_LT(Relative(K, std::exp(-st.DeltaRG0[1] / (kGasConstant * 700))), 1e-12);
  // What the result window shows as delta(R)G0 from K and T_Calc.
  EXPECT_NEAR(-kGasConstant * st.T_Calc * std::log(K), st.DeltaRG0[1], 1e-8 * std::fabs(st.DeltaRG0[1]));
  EXPECT_LT(std::fabs(st.DeltaRZ[1] / (kGasConstant * 700)), 1e-9);
  // Elements N and H conserved.
  const double n2 = st.Nres_Glob[1], h2 = st.Nres_Glob[2], nh3 = st.Nres_Glob[3];
  EXPECT_LT(Relative(2 * n2 + nh3, 2), 1e-12);
  EXPECT_LT(Relative(2 * h2 + 3 * nh3, 6), 1e-12);
  EXPECT_NEAR(nh3, 2 * st.Xi_Equ[1], 1e-12);
  const double total = n2 + h2 + nh3;
  EXPECT_GT(nh3 / total, 0.15);  // about a quarter of the gas is ammonia
  EXPECT_LT(nh3 / total, 0.5);
  EXPECT_EQ(st.PhaseStateEqu, kPhaseVapour);
  EXPECT_FLOAT_EQ(st.P_Equ, 30000);
  EXPECT_DOUBLE_EQ(st.T_Calc, 700);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_EQ(st.Nres_V[Idx(i)], st.Nres_Glob[Idx(i)]);
    EXPECT_NEAR(st.FugV[Idx(i)], st.Nres_Glob[Idx(i)] / total * 30000, 1e-9 * 30000);
  }
  // State functions: V = N R T / p, and from mixture to mixture delta H = Xi delta(R)H.
  EXPECT_NEAR(st.V_Equ, total * kGasConstant * 700 / 30000, 1e-12 * st.V_Equ);
  EXPECT_NEAR(st.V_Start, 4 * kGasConstant * 700 / 30000, 1e-12 * st.V_Start);
  const double dRH = -st.Stage1Pure2[1] - 3 * st.Stage1Pure2[2] + 2 * st.Stage1Pure2[3];
  EXPECT_NEAR(st.DeltaH, st.Xi_Equ[1] * dRH, 1e-9 * std::fabs(st.DeltaH));
  EXPECT_NEAR(st.DeltaG, st.G_Global - st.Dl2Wert[solverfiles::HeadScalar::GStart], 1e-9 * std::fabs(st.DeltaG));
  EXPECT_LT(st.DeltaG, 0);  // the reaction runs downhill
  EXPECT_NEAR(st.H_Equ - st.H_Start, st.DeltaH, 1e-9 * std::fabs(st.DeltaH));
  EXPECT_NEAR(st.DeltaA, st.DeltaG - 30000 * st.DeltaV, 1e-6);
  EXPECT_DOUBLE_EQ(st.T_Mean, 700);
  EXPECT_GT(st.KpAvailable, 0);
}

TEST(Stage2, SolidUsedUpOrKept) {
  // Little carbon: it reacts away. The solid is simply not stable there: code 0 with the whole
  // mixture, not the code of a practically complete reaction.
  SolverRun little = Boudouard(0.1);
  ASSERT_EQ(little.Both(), stage2::kOk);
  EXPECT_EQ(little.st.Nres_Glob[1], 0);
  EXPECT_NEAR(little.st.Xi_Equ[1], 0.1, 1e-12);
  EXPECT_NEAR(little.st.Nres_Glob[3], 0.2, 1e-12);
  EXPECT_LT(little.st.DeltaRZ[1], 0);  // more carbon would still react
  EXPECT_EQ(little.st.Nres_V[1], 0);
  // Plenty of carbon: the gas reaches equilibrium with the solid.
  SolverRun plenty = Boudouard(5);
  ASSERT_EQ(plenty.Both(), stage2::kOk);
  EXPECT_GT(plenty.st.Nres_Glob[1], 3.9);
  EXPECT_LT(Relative(plenty.st.K_Equ[1], plenty.st.ProdP[1]), 1e-8);
  EXPECT_GT(plenty.st.Nres_Glob[3], plenty.st.Nres_Glob[2]);  // at 1000 K CO dominates
  // The pure phase enters the volumes with its own molar volume.
  EXPECT_NEAR(plenty.st.V_Equ,
              (plenty.st.Nres_Glob[2] + plenty.st.Nres_Glob[3]) * kGasConstant * 1000 / kStandardPressure +
                  plenty.st.Nres_Glob[1] * 12.0107 / 2260,
              1e-9 * plenty.st.V_Equ);
}

TEST(Stage2, GivenExtentsOfReaction) {
  SolverRun run = Ammonia();
  run.st.XiGiven = true;
  run.st.XiInput[1] = 0.2;
  ASSERT_EQ(run.Both(), stage2::kOk);
  EXPECT_NEAR(run.st.Nres_Glob[1], 0.8, 1e-12);
  EXPECT_NEAR(run.st.Nres_Glob[2], 2.4, 1e-12);
  EXPECT_NEAR(run.st.Nres_Glob[3], 0.4, 1e-12);
  EXPECT_NEAR(run.st.Xi_Equ[1], 0.2, 1e-12);
  EXPECT_LT(run.st.DeltaRZ[1], -1000);  // not at equilibrium: it would go on
  // Extents that use up more than there is are refused.
  run.st.XiInput[1] = 1.5;
  EXPECT_EQ(run.Stage2(), stage2::kTaskUnreadable);
}

TEST(Stage2, ConstantVolume) {
  SolverRun run = Ammonia(700, 30000, kIsothermalIsochoric);
  ASSERT_EQ(run.Both(), stage2::kOk);
  const ProjectState& st = run.st;
  EXPECT_NEAR(st.V_Equ, st.V_Start, 1e-12 * st.V_Start);
  const double total = st.Nres_Glob[1] + st.Nres_Glob[2] + st.Nres_Glob[3];
  EXPECT_NEAR(st.P_Equ * st.V_Equ, total * kGasConstant * 700, 1e-6 * total * kGasConstant * 700);
  EXPECT_LT(st.P_Equ, 30000);  // fewer molecules in the same volume
  EXPECT_LT(Relative(st.K_Equ[1], st.ProdP[1]), 1e-8);
  EXPECT_EQ(st.DeltaV, 0);  // not the rounding of the two volumes
  EXPECT_LT(st.DeltaA, 0);
}

// With graphite in the vessel the volume is held as closely as with the gas alone: the ideal gas
// with either procedure, whichever way the solid goes (taken up by CO2 at 1000 K, with some left or
// none, or formed from CO at 700 K), the real gases, at 1 bar and at 300 bar, and the end state of
// the isentropic and the isoenergetic type in the vessel.
TEST(Stage2, ConstantVolumeWithGraphite) {
  struct Case {
    double T;
    std::vector<double> n0;
  };
  const Case boudouard[] = {{1000, {5, 1, 0}}, {1000, {0.1, 1, 0}}, {700, {0, 0, 2}}};
  const auto held = [](SolverRun& run) {
    const ReturnCode code = run.Both();
    EXPECT_TRUE(code == stage2::kOk || code > solverfiles::kLastError) << code;
    EXPECT_NEAR(run.st.V_Equ / run.st.V_Start, 1, 1e-12);
    EXPECT_EQ(run.st.DeltaV, 0) << "the vessel changes no volume, not even by rounding";
  };
  for (double p : {kStandardPressure, 30000.0})
    for (const Case& c : boudouard)
      for (const VapourModelRow& row : kVapourModelRows)
        for (GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
          const VapourModelCode gas = row.code;
          SCOPED_TRACE(std::to_string(p) + " K " + std::to_string(c.T) + " gas " + row.window + " procedure " +
                       std::to_string(CodeNumber(procedure)));
          SolverRun run({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, c.n0, c.T, p,
                        kPhaseVapour, kIsothermalIsochoric);
          run.st.VapourModel = gas;
          run.st.MixingRule = kMixVanDerWaals;
          run.st.GMinProcedure = procedure;
          held(run);
        }
  for (ReactionTypeCode type : {kIsentropicIsochoric, kIsoenergeticIsochoric})
    for (VapourModelCode gas : {kGasIdeal, kGasPengRobinson}) {
      SCOPED_TRACE(CodeNumber(type) * 10 + CodeNumber(gas));
      SolverRun run({"graphite", "oxygen", "carbon dioxide", "carbon monoxide"}, {3, 1, 1, 1},
                    {{-1, -1}, {-1, 0}, {1, -1}, {0, 2}}, {2, 1, 0, 0}, kStandardTemperature, kStandardPressure,
                    kPhaseVapour, type);
      run.st.VapourModel = gas;
      run.st.MixingRule = kMixVanDerWaals;
      held(run);
    }
}

TEST(Stage2, LiquidEsterification) {
  // Ethanol + acetic acid = ethyl acetate + water in an ideal liquid mixture at 350 K.
  SolverRun run({"ethanol", "acetic acid", "ethyl acetate", "water"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                {1, 1, 0, 0}, 350, kStandardPressure, kPhaseLiquid);
  ASSERT_EQ(run.Both(), stage2::kOk);
  const ProjectState& st = run.st;
  EXPECT_EQ(st.PhaseStateEqu, kPhaseLiquid);
  EXPECT_LT(Relative(st.K_Equ[1], st.ProdXV[1]), 1e-8);  // K = product of the mole fractions
  EXPECT_EQ(st.KaL[1], st.K_Equ[1]);
  EXPECT_EQ(st.ProdP[1], 0);
  EXPECT_EQ(st.KpAvailable, 0);
  // The measured constant is about 4; through the vapour pressures the monomer data of acetic
  // acid (whose vapour dimerises) give a larger one.
  EXPECT_GT(st.K_Equ[1], 1);
  EXPECT_LT(st.K_Equ[1], 100);
  double total = 0;
  for (int i = 1; i <= 4; ++i) total += st.Nres_L[Idx(i)];
  EXPECT_NEAR(total, 2, 1e-12);
  for (int i = 1; i <= 4; ++i) EXPECT_NEAR(st.ActL[Idx(i)], st.Nres_L[Idx(i)] / total, 1e-14);
  EXPECT_GT(st.P_LV, 0);  // bubble and dew pressure of the mixture from the vapour pressures
  EXPECT_GT(st.P_LV, st.P_VL);
}

TEST(Stage2, EquilibriumConstantsGivenByHandAndWithoutDatabase) {
  // Manual delta(R)G0 in a database project: K follows the typed value.
  SolverRun manual = Ammonia();
  ASSERT_EQ(manual.Stage1(), stage1::kOk);
  manual.st.ManualK = true;
  manual.st.DeltaRG0[1] = -10000;
  ASSERT_EQ(manual.Stage2(), stage2::kOk);
  EXPECT_LT(Relative(manual.st.K_Equ[1], std::exp(10000 / (kGasConstant * 700))), 1e-12);
  EXPECT_LT(Relative(manual.st.K_Equ[1], manual.st.ProdP[1]), 1e-8);
  // Without a database there is no first stage and no energy; the volumes are computed.
  SolverRun noDb = Ammonia();
  noDb.st.NoDbProject = true;
  noDb.st.DeltaRG0[1] = 20000;
  noDb.dir.write("TRAVDA00.Z06", "a stale file that must not be read");
  ASSERT_EQ(noDb.Stage2(), stage2::kOk);
  EXPECT_LT(Relative(noDb.st.K_Equ[1], std::exp(-20000 / (kGasConstant * 700))), 1e-12);
  EXPECT_LT(Relative(noDb.st.K_Equ[1], noDb.st.ProdP[1]), 1e-8);
  EXPECT_EQ(noDb.st.DeltaH, 0);
  EXPECT_EQ(noDb.st.G_Global, 0);
  EXPECT_LT(noDb.st.DeltaV, 0);
}

// What a task file may hold but the windows never offer: an activity-coefficient model without
// an implementation (UNIQUAC) is refused, with no result values.
TEST(Stage2, WhatThisVersionDoesNotComputeIsRefused) {
  SolverRun run = Ammonia();
  ASSERT_EQ(run.Stage1(), stage1::kOk);
  run.st.K_Equ[1] = 123;
  run.st.PhaseChoice = kPhaseLiquid;
  run.st.GEModel = kGeUniquac;
  EXPECT_EQ(run.Stage2(), stage2::kNotAvailable);
  EXPECT_EQ(run.st.K_Equ[1], 123);
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[1].find("not available"), std::string::npos);
}

TEST(Stage2, ErrorCodesFromBadInput) {
  {
    SolverRun run = Ammonia();
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    run.st.T_Input = 0;
    EXPECT_EQ(run.Stage2(), stage2::kTemperaturePressure);
  }
  {
    SolverRun run = Ammonia();
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    std::filesystem::remove(run.dir.file("TRAVDA00.Z06"));
    EXPECT_EQ(run.Stage2(), stage2::kDatabaseUnreadable);
  }
  {
    SolverRun run = Ammonia();
    run.dir.write("TO_DAL2.DAT", " 0 \r\n 3 \r\n 7 \r\n");
    RunSecondStageIn(run.dir.str());
    EXPECT_EQ(ReadFromDl2(run.st), stage2::kTaskUnreadable);
  }
}

// Each fault of a task ends the stage with its own code and the reason on the file's last line,
// and leaves no values: a reaction type this version has not, a liquid at constant volume,
// conditions out of every range, a delta(R)G0 beyond any chemistry, a non-isothermal type with
// given constants, and a gas-model code no model has.
TEST(Stage2, EachFaultOfATaskEndsTheStageWithItsCodeAndReason) {
  SolverRun run = Ammonia();
  ASSERT_EQ(run.Both(), stage2::kOk);
  Stage2Task good;
  ASSERT_TRUE(solverfiles::ParseToDal2(run.File("TO_DAL2.DAT"), good));
  const std::vector<SubstanceData> substances = test::AsLoaded(run.substances);
  namespace codes = solverfiles::stage2;
  struct Case {
    std::function<void(Stage2Task&)> change;
    ReturnCode code;
    std::string reason;
  };
  // The first gas-model code after the vapour models' table: one that names no model.
  constexpr VapourModelCode kNoGasModel{CodeNumber(kVapourModelRows.back().code) + 1};
  static_assert(VapourModelRowOf(kNoGasModel) == nullptr);
  const Case cases[] = {
      {[](Stage2Task& t) { t.reactionType = kIsosteric; }, codes::kNotAvailable, "reaction type 7 is not available"},
      {[](Stage2Task& t) {
         t.phaseChoice = kPhaseLiquid;
         t.reactionType = kIsothermalIsochoric;
       },
       codes::kNoEquilibrium, "a liquid mixture at constant volume has no equilibrium"},
      {[](Stage2Task& t) { t.T = 0.5; }, codes::kTemperaturePressure, "temperature or pressure outside"},
      {[](Stage2Task& t) { t.deltaRG0[0] = 1e12; }, codes::kTaskUnreadable, "delta(R)G0 of reaction 1 outside"},
      {[](Stage2Task& t) {
         t.reactionType = kIsenthalpicIsobaric;
         t.kSource = solverfiles::kKGiven;
       },
       codes::kTaskUnreadable, "the non-isothermal reaction types need the substances' data"},
      {[](Stage2Task& t) { t.gasModel = kNoGasModel; }, codes::kTaskUnreadable,
       "gas-model code " + std::to_string(CodeNumber(kNoGasModel)) + " names no model"},
  };
  for (const Case& c : cases) {
    Stage2Task task = good;
    c.change(task);
    const Stage2Result result = RunStage2(task, substances);
    SCOPED_TRACE(c.reason);
    EXPECT_EQ(result.file.code, c.code);
    EXPECT_NE(result.file.message.find(c.reason), std::string::npos) << result.file.message;
    EXPECT_FALSE(result.diagram);
    EXPECT_EQ(result.file.head.T, 0);  // no values
  }
}

TEST(Stage2, FirstStageErrorsReachTheMainProgram) {
  {
    SolverRun run = Ammonia();
    run.dir.write("TRAVDA00.Z06", test::WorkDatabaseBytes({run.substances[0], run.substances[1]}));
    WriteToDal1(run.st, run.dlg);
    RunFirstStageIn(run.dir.str());
    EXPECT_EQ(ReadFromDl1(run.st).code,
              stage1::kDatabaseUnreadable);  // two substances in the database, three in the task
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("WRITEEND.END")));
  }
  {
    SolverRun run = Ammonia();
    run.dir.write("TO_DAL1.DAT", "not a task");
    RunFirstStageIn(run.dir.str());
    EXPECT_EQ(ReadFromDl1(run.st).code, stage1::kTaskUnreadable);
  }
  {
    // The special case: for the composition 1 : 3 : 1 (Kx = 0.04 / (0.2 0.6^3)) at 30 MPa the
    // temperature is found, read back into T_Input, and the second stage finds that composition
    // at equilibrium there (up to T carried with seven digits in TO_DAL2.DAT).
    const double Kx = 0.2 * 0.2 / (0.2 * 0.6 * 0.6 * 0.6);
    SolverRun run({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 1}, -Kx, 30000);
    run.st.XiGiven = true;
    run.st.XiInput[1] = 0;
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    EXPECT_GT(run.st.T_Input, 500);
    EXPECT_LT(run.st.T_Input, 1200);
    ASSERT_EQ(run.Stage2(), stage2::kOk);
    EXPECT_NEAR(run.st.T_Calc, run.st.T_Input, 1e-6 * run.st.T_Input);
    EXPECT_NEAR(run.st.DeltaRZ[1] / (kGasConstant * run.st.T_Calc), 0, 1e-5);
  }
}

TEST(Stage2, TextSectionsOfTheResultFile) {
  SolverRun run = Ammonia();
  ASSERT_EQ(run.Both(), stage2::kOk);
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  // The list of results takes the lines from the first one naming "info" to an empty line.
  std::size_t info = 0;
  while (info < lines.size() && lines[info].find("info") == std::string::npos) ++info;
  ASSERT_LT(info, lines.size());
  std::size_t end = info + 1;
  while (end < lines.size() && !lines[end].empty()) {
    EXPECT_EQ(lines[end].find('\xA7'), std::string::npos);
    ++end;
  }
  EXPECT_GT(end - info, 5u);
  // The analysis follows the line with the mark.
  std::size_t mark = end;
  while (mark < lines.size() && lines[mark].find("\xA7"
                                                 "E") == std::string::npos)
    ++mark;
  ASSERT_LT(mark, lines.size());
  EXPECT_FALSE(lines[mark + 1].empty());
  EXPECT_NE(lines[mark + 1].find("analysis"), std::string::npos);
}

// The diagram data file, read as the diagram choice reads it: four lines skipped, four header
// records of 12 fields, data records of 27 fields until an empty label.
struct Diagram {
  std::vector<std::vector<double>> header, rows;
};

Diagram ReadDiagram(const std::string& bytes) {
  Diagram d;
  const std::vector<std::string> lines = SplitLines(bytes);
  for (std::size_t k = 4; k < lines.size(); ++k) {
    if (lines[k].empty()) break;
    FieldReader in({lines[k]});
    std::string label;
    in.Text(label);
    std::vector<double> values;
    double v = 0;
    while (in.Number(v)) values.push_back(v);
    (k < 8 ? d.header : d.rows).push_back(values);
  }
  return d;
}

TEST(Stage2, DiagramDataOverTheExtentOfReaction) {
  SolverRun run = Ammonia();
  run.st.NP = 120;
  ASSERT_EQ(run.Both(), stage2::kOk);
  const Diagram d = ReadDiagram(run.File("ksi_z_dz.gra"));
  ASSERT_EQ(d.header.size(), 4u);
  for (const auto& h : d.header) EXPECT_EQ(h.size(), 11u);  // Xi and columns 2..11
  ASSERT_EQ(d.rows.size(), 120u);
  for (const auto& r : d.rows) ASSERT_EQ(r.size(), 26u);  // Xi and columns 2..26
  // The standard range runs from 0 to the extent at which nitrogen and hydrogen are used up.
  EXPECT_NEAR(d.rows.front()[0], 0, 1e-6);
  EXPECT_NEAR(d.rows.back()[0], 1, 1e-6);
  // delta(R)z (column 12) changes sign at the equilibrium extent; G (column 8) is smallest there.
  const double xiEq = run.st.Xi_Equ[1];
  for (const auto& r : d.rows) {
    const double xi = r[0], dz = r[12 - 1];
    if (xi < xiEq - 0.01) {
      EXPECT_LT(dz, 0);
    }
    if (xi > xiEq + 0.01) {
      EXPECT_GT(dz, 0);
    }
  }
  // Column 14 is dG/dXi: its Simpson integral over two steps is the change of G (column 8).
  for (std::size_t k = 4; k + 4 < d.rows.size(); ++k) {
    const auto &a = d.rows[k - 1], &b = d.rows[k + 1], &m = d.rows[k];
    const double integral = (b[0] - a[0]) * (a[14 - 1] + 4 * m[14 - 1] + b[14 - 1]) / 6;
    EXPECT_NEAR(integral, b[8 - 1] - a[8 - 1], 1e-3 * std::fabs(integral) + 1e-3);
    EXPECT_NEAR(m[12 - 1], m[14 - 1], 1e-9 * std::fabs(m[14 - 1]));  // constant T, p: z = g
    EXPECT_GT(m[22 - 1], 0);                                         // G is convex in Xi
  }
  EXPECT_NEAR(d.header[2][0], xiEq, 1e-12);
  EXPECT_NEAR(d.header[2][8 - 1], run.st.G_Global, 1e-9 * std::fabs(run.st.G_Global));
  EXPECT_NEAR(d.header[1][10 - 1], run.st.H_Start, 1e-9 * std::fabs(run.st.H_Start));
  // Two reactions, or none asked for: no diagram file.
  SolverRun none = Ammonia();
  none.st.NP = 0;
  ASSERT_EQ(none.Both(), stage2::kOk);
  EXPECT_FALSE(std::filesystem::exists(none.dir.file("ksi_z_dz.gra")));
}

TEST(Stage2, TheProgramsThemselves) {
  // The built programs, started in a folder as the main program starts them.
  SolverRun run = Ammonia();
  run.dir.write("TRAVDA00.Z06", test::WorkDatabaseBytes(run.substances));
  WriteToDal1(run.st, run.dlg);
  const std::string bin = test::ProgramFolder();
  ASSERT_EQ(std::system(("cd '" + run.dir.str() + "' && '" + bin + "/GLS1_CALC'").c_str()), 0);
  EXPECT_TRUE(std::filesystem::exists(run.dir.file("WRITEEND.END")));
  ASSERT_EQ(ReadFromDl1(run.st).code, stage1::kOk);
  WriteToDal2(run.st, run.dlg);
  ASSERT_EQ(std::system(("cd '" + run.dir.str() + "' && '" + bin + "/GLS2_CALC'").c_str()), 0);
  EXPECT_EQ(ReadFromDl2(run.st), stage2::kOk);
  EXPECT_LT(Relative(run.st.K_Equ[1], run.st.ProdP[1]), 1e-8);
}

}  // namespace
}  // namespace qv::thermo
