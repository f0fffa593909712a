// The second stage through its files, where the numbers are hardest to get right: amounts that the
// element balance determines (traces of 1E-27 kmol) against closed forms, any scale of the feed, feeds
// with traces of 1E-18 kmol, absurd input (an input error, never a non-finite number in a file),
// code 101 only for a practically complete reaction, and the files of a run.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "calculation/SolverFiles.h"
#include "calculation/SolverStages.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "exchange/SolverCodes.h"
#include "solver/Constants.h"
#include "solver/Programs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sys/wait.h>

namespace qv::thermo {
namespace {

namespace stage1 = solverfiles::stage1;
namespace stage2 = solverfiles::stage2;

using test::SolverRun;

SolverRun Ammonia(double T = 700, double p = 30000) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0}, T, p);
}

// Amounts that carry the element balance exactly: every amount within 1E-9 of its own size.
void ExpectEachRelative(const std::vector<double>& got, const std::vector<long double>& expected, double tolerance) {
  for (std::size_t i = 0; i < expected.size(); ++i)
    EXPECT_NEAR(got[i + 1] / static_cast<double>(expected[i]), 1, tolerance) << "substance " << i + 1;
}

TEST(Stage2Exact, WaterFromPureWaterAt300K) {
  // 2 H2O = 2 H2 + O2 at 300 K and p0 from 1 kmol of water: H2 : O2 = 2 exactly, and
  // 4 xi^3 / ((1 - 2 xi)^2 (1 + xi)) = K.
  SolverRun run({"water", "hydrogen", "oxygen"}, {1, 1, 1}, {{-2}, {2}, {1}}, {1, 0, 0}, 300, kStandardPressure);
  ASSERT_EQ(run.Both(), stage2::kOk);
  const long double K = std::exp(-static_cast<long double>(run.st.DeltaRG0[1]) / (kGasConstant * 300.0L));
  long double xi = 0;
  for (int k = 0; k < 50; ++k) xi = std::cbrt(K * (1 - 2 * xi) * (1 - 2 * xi) * (1 + xi) / 4);
  ExpectEachRelative(run.st.Nres_Glob, {1 - 2 * xi, 2 * xi, xi}, 1e-9);
  EXPECT_GT(run.st.Nres_Glob[2], 1e-27);  // about 3.8E-27 kmol of hydrogen
  EXPECT_LT(run.st.Nres_Glob[2], 1e-26);
  EXPECT_NEAR(run.st.Nres_Glob[2] / run.st.Nres_Glob[3], 2, 1e-9);
}

TEST(Stage2Exact, AmmoniaWithGivenConstantsUpTo1E60) {
  // N2 + 3 H2 = 2 NH3 at 700 K and 30 MPa from 1 : 3 with delta(R)G0 given by hand; t the
  // nitrogen left: (2 - 2t)^2 (2 + 2t)^2 / (27 t^4) = K (p/p0)^2.
  for (double decades : {24.0, 44.0, 60.0}) {
    SCOPED_TRACE(decades);
    SolverRun run = Ammonia();
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    run.st.ManualK = true;
    run.st.DeltaRG0[1] = -kGasConstant * 700 * decades * std::log(10.0);
    ASSERT_EQ(run.Stage2(), stage2::kOk);
    const long double K = std::pow(10.0L, static_cast<long double>(decades));
    const long double ratio = 30000.0L / 101.325L;
    long double t = 0.5;
    for (int k = 0; k < 200; ++k)
      t = std::pow((2 - 2 * t) * (2 - 2 * t) * (2 + 2 * t) * (2 + 2 * t) / (27 * K * ratio * ratio), 0.25L);
    ExpectEachRelative(run.st.Nres_Glob, {t, 3 * t, 2 - 2 * t}, 1e-9);
  }
}

// Relative amounts of a run: every amount divided by the total feed.
std::vector<double> Shares(const ProjectState& st) {
  double feed = 0;
  for (int i = 1; i <= st.KompCount; ++i) feed += st.n0[Idx(i)];
  std::vector<double> shares;
  for (int i = 1; i <= st.KompCount; ++i) shares.push_back(st.Nres_Glob[Idx(i)] / feed);
  return shares;
}

TEST(Stage2Exact, AnyScaleOfTheFeedGivesTheSameResult) {
  struct Case {
    const char* what;
    std::function<SolverRun()> make;
  };
  const std::vector<Case> cases = {
      {"ammonia at 700 K and 30 MPa", [] { return Ammonia(); }},
      {"steam reforming at 1000 K",
       [] {
         return SolverRun({"methane", "water", "carbon monoxide", "hydrogen", "carbon dioxide"}, {1, 1, 1, 1, 1},
                          {{-1, 0}, {-1, -1}, {1, -1}, {3, 1}, {0, 1}}, {1, 3, 0, 0, 0}, 1000, kStandardPressure);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRun reference = c.make();
    const ReturnCode code = reference.Both();
    ASSERT_EQ(code, stage2::kOk);
    const std::vector<double> expected = Shares(reference.st);
    for (double factor : {1e-20, 4e-12, 1e-10, 1e10, 1e20}) {
      SCOPED_TRACE(factor);
      SolverRun run = c.make();
      for (int i = 1; i <= run.st.KompCount; ++i) run.st.n0[Idx(i)] *= factor;
      ASSERT_EQ(run.Both(), code);
      const std::vector<double> shares = Shares(run.st);
      for (std::size_t i = 0; i < shares.size(); ++i)
        EXPECT_NEAR(shares[i] / expected[i], 1, 1e-9) << "substance " << i + 1;
    }
  }
}

TEST(Stage2Exact, FeedsWithTracesOf1E18Kmol) {
  {
    // Syngas with 1E-17 kmol of water: methanol and the shift reaction at 500 K and 5 MPa.
    SolverRun run({"carbon monoxide", "hydrogen", "water", "carbon dioxide", "methanol"}, {1, 1, 1, 1, 1},
                  {{-1, -1}, {-2, 1}, {0, -1}, {0, 1}, {1, 0}}, {1, 2, 1e-17, 0, 0}, 500, 5000);
    ASSERT_EQ(run.Both(), stage2::kOk);
    const auto& n = run.st.Nres_Glob;
    // Oxygen beyond the carbon's comes only from the trace of water, which water and CO2 carry.
    EXPECT_NEAR(n[1] + n[4] + n[5], 1, 1e-12);
    EXPECT_NEAR((n[3] + n[4]) / 1e-17, 1, 1e-9);
    EXPECT_GT(n[4], 0);
  }
  {
    // CO2 with 1E-18 kmol each of hydrogen and water at 2500 K: the hydrogen (4E-18 kmol of H)
    // stays what it is, and no water appears from nowhere.
    SolverRun run({"carbon dioxide", "carbon monoxide", "oxygen", "hydrogen", "water"}, {1, 1, 1, 1, 1},
                  {{-2, 0}, {2, 0}, {1, -1}, {0, -2}, {0, 2}}, {1, 0, 0, 1e-18, 1e-18}, 2500, kStandardPressure);
    ASSERT_EQ(run.Both(), solverfiles::stage2::kCpBeyondRange);  // 2500 K lies beyond the polynomials' 1500 K
    const auto& n = run.st.Nres_Glob;
    EXPECT_NEAR((2 * n[4] + 2 * n[5]) / 4e-18, 1, 1e-9);
    EXPECT_LT(n[5], 4e-18);
    EXPECT_NEAR((2 * n[1] + n[2] + 2 * n[3] + n[5]) / (2 + 1e-18), 1, 1e-12);
    EXPECT_GT(n[2], 1e-6);  // CO2 dissociates noticeably at 2500 K
  }
}

// Liquid water filling a vessel beside traces (found by random search): an element that only a
// trace carries keeps its amount to the trace's own digits by either procedure, nitrogen in 1E-24
// kmol of N2 that takes part in no reaction, carbon in 1E-23 kmol each of ethylene and dimethyl
// ether. (NEWTON's procedure kept such an element to 2E-8 and 1E-9 of itself, as far as its laws
// had converged; NAPHTALI's to the last digits.)
TEST(Stage2Exact, AnElementThatOnlyATraceCarriesKeepsItsDigits) {
  constexpr double kOwnDigits = 1e-14;  // a few units in the last place
  for (const GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    SCOPED_TRACE(CodeNumber(procedure));
    {
      std::vector<SubstanceData> data;
      for (const char* name : {"water", "nitrogen", "carbon monoxide", "ethane", "hydroxyl", "carbon (graphite)"})
        data.push_back(test::DatabaseSample(name));
      SolverRun run(data, {4, 1, 1, 1, 1, 3}, {{-8, 3}, {0, 0}, {-2, -3}, {1, -1}, {10, 0}, {0, 5}},
                    {2.758909, 1e-24, 0, 1e-16, 1e-16, 0}, 515.2421, 1289.459, kPhaseVapour, kIsothermalIsochoric);
      run.st.GMinProcedure = procedure;
      ASSERT_PRED1(solverfiles::stage2::HasValues, run.Both()) << run.reason;
      EXPECT_NEAR(run.st.Nres_Glob[2] / 1e-24, 1, kOwnDigits);
    }
    {
      std::vector<SubstanceData> data;
      for (const char* name : {"water", "ethylene", "oxygen", "dimethyl ether"})
        data.push_back(test::DatabaseSample(name));
      SolverRun run(data, {4, 1, 1, 1}, {{-1}, {-1}, {0}, {1}}, {0.06848834, 1e-23, 1e-16, 1e-23}, 315.8569, 11.7158,
                    kPhaseVapour, kIsothermalIsochoric);
      run.st.GMinProcedure = procedure;
      ASSERT_PRED1(solverfiles::stage2::HasValues, run.Both()) << run.reason;
      const auto& n = run.st.Nres_Glob;
      EXPECT_NEAR((n[2] + n[4]) / 2e-23, 1, kOwnDigits);
    }
  }
}

// A trace of oxygen beside 1 kmol of graphite in a vessel at 1000 K, filled at 101.325 kPa: the
// gas's room (8.2E-17 m^3 for 1E-18 kmol) is its own, not the difference of the vessel and the
// graphite (a unit in the last place of either is 8.7E-19 m^3): with the whole volume the pressure
// was off by 0.4 % for 1E-18 kmol and 4.8 % for 1E-20 kmol, with code 0, and a real gas stayed at
// the start's pressure. Against the equilibrium solved here: CO and CO2 by the mass-action law in
// the partial pressures n RT/V(gas), the room grown by the graphite burnt, its activity moved by
// v (p - p(start)) (the run's K, which hold at the end pressure, taken back to the start's).
// Where the graphite's amount cannot show the trace it loses, the run says by how much the room is
// uncertain (warning 112): the pressure and the amounts lie within that share, the same for any
// trace so small.
TEST(Stage2Exact, ATraceOfGasBesideABulkSolidInAVessel) {
  namespace codes = solverfiles::stage2;
  constexpr double T = 1000, p0 = kStandardPressure, RT = kGasConstant * T;
  auto vessel = [&](double trace) {
    return SolverRun({"graphite", "oxygen", "carbon monoxide", "carbon dioxide"}, {3, 1, 1, 1},
                     {{-1, -1}, {-1, 0}, {0, 2}, {1, -1}}, {1, trace, 0, 0}, T, p0, kPhaseVapour, kIsothermalIsochoric);
  };
  auto ran = [](SolverRun& run, VapourModelCode model, GMinProcedureCode procedure) {
    run.st.VapourModel = model;
    run.st.MixingRule = kMixVanDerWaals;
    run.st.GMinProcedure = procedure;
    return run.Both();
  };
  // The share of the room that the run names uncertain (0 without the warning).
  auto namedShare = [](const SolverRun& run) {
    const std::string mark = "a share ";
    const std::size_t at = run.reason.find(mark);
    return at == std::string::npos ? 0.0 : std::atof(run.reason.c_str() + at + mark.size());
  };
  struct Expected {
    double p, nCO, nCO2;  // per kmol of the trace
  };
  auto solvedHere = [&](const SolverRun& run, double trace) {
    const double room0 = trace * RT / p0, vC = run.st.V_Start - room0;
    const double shift = vC * (run.st.P_Equ - p0) / RT;  // ln of the graphite's activity at the end
    const double lnK1 = std::log(run.st.K_Equ[1]) - shift, lnK2 = std::log(run.st.K_Equ[2]) - shift;
    double nCO = 0, nCO2 = 0, nO2 = 0, room = room0, p = p0;
    for (int k = 0; k < 50; ++k) {  // each pass moves the room and the activity by a share of 1E-4
      const double K1 = std::exp(lnK1 + vC * (p - p0) / RT), K2 = std::exp(lnK2 + vC * (p - p0) / RT);
      // x(CO)^2 RT/(room p0 K2) = n(CO2), n(CO2) = K1 n(O2), n(CO) + 2 n(CO2) + 2 n(O2) = 2 trace.
      const double c = RT / (room * kStandardPressure * K2), a = 2 * c * (1 + 1 / K1);
      nCO = 4 * trace / (1 + std::sqrt(1 + 8 * a * trace));
      nCO2 = c * nCO * nCO;
      nO2 = nCO2 / K1;
      room = room0 + vC * (nCO + nCO2);
      p = (nCO + nCO2 + nO2) * RT / room;
    }
    return Expected{p, nCO / trace, nCO2 / trace};
  };
  for (GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali}) {
    std::vector<double> perTrace;  // the pressure of each trace too small to show in the graphite
    for (double trace : {1e-12, 1e-18, 1e-20}) {
      SCOPED_TRACE(std::to_string(CodeNumber(procedure)) + ", trace " + std::to_string(trace));
      SolverRun run = vessel(trace);
      const ReturnCode code = ran(run, kGasIdeal, procedure);
      const Expected e = solvedHere(run, trace);
      const double share = namedShare(run);
      if (trace > 1e-15) {
        ASSERT_EQ(code, codes::kOk) << run.reason;
        EXPECT_NEAR(run.st.P_Equ / e.p, 1, 2e-7);  // P_Equ is single precision
        EXPECT_NEAR(run.st.Nres_Glob[3] / trace / e.nCO, 1, 1e-8);
        EXPECT_NEAR(run.st.Nres_Glob[4] / trace / e.nCO2, 1, 1e-8);
        continue;
      }
      ASSERT_EQ(code, codes::kGasRoomUnresolved) << run.reason;
      EXPECT_GT(share, 1e-3);
      EXPECT_LT(share, 2);  // (for 1E-20 kmol a unit in the graphite's last place exceeds the room)
      EXPECT_NEAR(run.st.P_Equ / e.p, 1, share);
      EXPECT_NEAR(run.st.Nres_Glob[3] / trace / e.nCO, 1, share);
      EXPECT_NEAR(run.st.Nres_Glob[4] / trace / e.nCO2, 1, share);
      const std::string shown = Solver2Message(code, run.st, run.reason).text;
      EXPECT_NE(shown.find("At constant volume the gas has less room"), std::string::npos) << shown;
      EXPECT_NE(shown.find(run.reason), std::string::npos);
      perTrace.push_back(run.st.P_Equ);
    }
    ASSERT_EQ(perTrace.size(), 2u);
    EXPECT_NEAR(perTrace[1] / perTrace[0], 1, 1e-7);
  }
  // The real gas searches the pressure at which its volume fills its own room.
  SolverRun resolved = vessel(1e-12), trace = vessel(1e-18);
  ASSERT_EQ(ran(resolved, kGasSoaveRedlichKwong, kGMinNewton), codes::kOk) << resolved.reason;
  ASSERT_EQ(ran(trace, kGasSoaveRedlichKwong, kGMinNewton), codes::kGasRoomUnresolved) << trace.reason;
  EXPECT_NEAR(trace.st.P_Equ / resolved.st.P_Equ, 1, namedShare(trace));
  EXPECT_NEAR(resolved.st.P_Equ / solvedHere(resolved, 1e-12).p, 1, 1e-3);  // the real gas at 1.5 atm
}

// Every number in a result file is one: no word "nan", "inf" or "infinity" in any spelling.
void ExpectOnlyFiniteNumbers(const std::string& bytes) {
  std::string word;
  for (std::size_t k = 0; k <= bytes.size(); ++k) {
    const char c = k < bytes.size() ? bytes[k] : ' ';
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      continue;
    }
    EXPECT_TRUE(word != "nan" && word != "inf" && word != "infinity") << "at byte " << k;
    word.clear();
  }
}

// CO + H2O = CO2 + H2 with CO2 alone: nothing can react, whatever the size of the feed, down to
// the smallest double, with either procedure, at constant pressure and in a vessel. The species
// that cannot form count as 1E-300 of the mixture, a number below the doubles for such a feed. An
// amount below 1E-300 kmol is beyond what the results hold: the file says 0, never a denormal
// number.
TEST(Stage2Exact, AFeedThatCannotReactStaysAsItIsAtAnySize) {
  for (GMinProcedureCode procedure : {kGMinNewton, kGMinNaphtali})
    for (ReactionTypeCode type : {kIsothermalIsobaric, kIsothermalIsochoric})
      for (double feed : {1.0, 1e-20, 1e-24, 1e-300, 1e-310, 5e-324}) {
        SCOPED_TRACE(std::to_string(CodeNumber(procedure)) + " type " + std::to_string(CodeNumber(type)) + " feed " +
                     std::to_string(feed));
        SolverRun run({"carbon monoxide", "water", "carbon dioxide", "hydrogen"}, {1, 1, 1, 1}, {{-1}, {-1}, {1}, {1}},
                      {0, 0, feed, 0}, 800, kStandardPressure, kPhaseVapour, type);
        run.st.GMinProcedure = procedure;
        ASSERT_EQ(run.Both(), stage2::kOk) << run.reason;
        EXPECT_EQ(run.st.Nres_Glob[3], feed < 1e-300 ? 0 : feed);  // exactly: nothing moved
        for (int i : {1, 2, 4}) EXPECT_EQ(run.st.Nres_Glob[Idx(i)], 0) << "substance " << i;
        ExpectOnlyFiniteNumbers(run.File("FROM_DL2.DAT"));
      }
}

TEST(Stage2Exact, AbsurdInputIsAnInputErrorWithItsCode) {
  struct Case {
    const char* what;
    std::function<void(ProjectState&)> set;
    ReturnCode code;
  };
  const std::vector<Case> cases = {
      {"T = 1E308", [](ProjectState& st) { st.T_Input = 1e308; }, stage2::kTemperaturePressure},
      {"T = 1E-300", [](ProjectState& st) { st.T_Input = 1e-300; }, stage2::kTemperaturePressure},
      {"p = 1E308", [](ProjectState& st) { st.p_Input = 1e308; }, stage2::kTemperaturePressure},
      {"p = 1E-300", [](ProjectState& st) { st.p_Input = 1e-300; }, stage2::kTemperaturePressure},
      {"an extent of 99989.5 is given, and more than there is",
       [](ProjectState& st) {
         st.XiGiven = true;
         st.XiInput[1] = 99989.5;
       },
       stage2::kTaskUnreadable},
      {"the marker itself: not given",
       [](ProjectState& st) {
         st.XiGiven = true;
         st.XiInput[1] = 99999;
       },
       stage2::kOk},
      {"delta(R)G0 by hand of 1E+300",
       [](ProjectState& st) {
         st.ManualK = true;
         st.DeltaRG0[1] = 1e300;
       },
       stage2::kTaskUnreadable},
      {"feed of 1E+300 kmol",
       [](ProjectState& st) {
         for (int i = 1; i <= 3; ++i) st.n0[Idx(i)] *= 1e300;
       },
       stage2::kOk},
      // Only NEWTON (1) and NAPHTALI (2) are procedures: 0 is no silent NEWTON.
      {"minimisation procedure 0", [](ProjectState& st) { st.GMinProcedure = kGMinUnset; }, stage2::kTaskUnreadable},
      {"minimisation procedure 3", [](ProjectState& st) { st.GMinProcedure = GMinProcedureCode{3}; },
       stage2::kTaskUnreadable},
      {"minimisation procedure -1", [](ProjectState& st) { st.GMinProcedure = GMinProcedureCode{-1}; },
       stage2::kTaskUnreadable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRun run = Ammonia();
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    run.st.NP = 50;
    c.set(run.st);
    EXPECT_EQ(run.Stage2(), c.code);
    ExpectOnlyFiniteNumbers(run.File("FROM_DL2.DAT"));
    if (std::filesystem::exists(run.dir.file("ksi_z_dz.gra"))) ExpectOnlyFiniteNumbers(run.File("ksi_z_dz.gra"));
  }
  // The first stage: T = 1E308 is its code 9, and the result file holds numbers only.
  SolverRun first = Ammonia(1e308);
  EXPECT_EQ(first.Stage1(), stage1::kNoTemperaturePressure);
  ExpectOnlyFiniteNumbers(first.File("FROM_DL1.DAT"));
}

TEST(Stage2Exact, ReadErrorsNameTheFaultyLine) {
  SolverRun run = Ammonia();
  ASSERT_EQ(run.Stage1(), stage1::kOk);
  std::vector<std::string> lines = ToDal2Lines(run.st);
  lines[2] = "three";  // the phase choice
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  run.dir.write("TO_DAL2.DAT", bytes);
  RunSecondStageIn(run.dir.str());
  const std::vector<std::string> result = SplitLines(run.File("FROM_DL2.DAT"));
  ASSERT_EQ(result.size(), 2u);
  EXPECT_EQ(result[0], " 90 ");
  EXPECT_NE(result[1].find("line 3: phase choice"), std::string::npos) << result[1];
}

TEST(Stage2Exact, Code101OnlyForAPracticallyCompleteReaction) {
  {
    // Graphite that is not stable: it goes, the mixture is shown.
    SolverRun run({"graphite", "carbon dioxide", "carbon monoxide"}, {3, 1, 1}, {{-1}, {-1}, {2}}, {0.1, 1, 0}, 1200,
                  kStandardPressure);
    ASSERT_EQ(run.Both(), stage2::kOk);
    EXPECT_EQ(run.st.Nres_Glob[1], 0);
    EXPECT_NEAR(run.st.Nres_Glob[3], 0.2, 1e-12);
  }
  {
    // Methane and CO cannot form without carbon in the feed: the ammonia equilibrium is shown.
    SolverRun run({"nitrogen", "hydrogen", "ammonia", "carbon monoxide", "methane", "water"}, {1, 1, 1, 1, 1, 1},
                  {{-1, 0}, {-3, -3}, {2, 0}, {0, -1}, {0, 1}, {0, 1}}, {1, 3, 0, 0, 0, 0}, 700, 30000);
    ASSERT_EQ(run.Both(), stage2::kOk);
    EXPECT_EQ(run.st.Nres_Glob[4], 0);
    EXPECT_EQ(run.st.Nres_Glob[5], 0);
    EXPECT_GT(run.st.Nres_Glob[3], 0.1);
  }
  // K beyond the double range: the reaction is practically complete, with the ideal gas and a real
  // one. It is at equilibrium where the nitrogen and hydrogen it leaves lie below the doubles:
  // delta(R)z is 0, not the -1248 RT their potentials at the 1E-300 floor would give it.
  for (VapourModelCode gas : {kGasIdeal, kGasPengRobinson}) {
    SCOPED_TRACE(CodeNumber(gas));
    SolverRun run = Ammonia();
    run.st.VapourModel = gas;
    run.st.MixingRule = kMixVanDerWaals;
    ASSERT_TRUE(solverfiles::stage1::HasValues(run.Stage1()));
    run.st.ManualK = true;
    run.st.DeltaRG0[1] = -kGasConstant * 700 * 4000;  // nitrogen left: about e^-1000 of the feed
    EXPECT_EQ(run.Stage2(), stage2::kPracticallyComplete);
    EXPECT_NEAR(run.st.Xi_Equ[1], 1, 1e-12);
    EXPECT_EQ(run.st.DeltaRZ[1], 0);
    EXPECT_NE(run.File("FROM_DL2.DAT").find("delta(R)z/RT = 0.000000E+00  (practically complete)"), std::string::npos);
  }
}

int RunProgram(const std::string& folder, const char* program) {
  const std::string command = "cd '" + folder + "' && '" + test::ProgramFolder() + "/" + program + "'";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Stage2Exact, EachRunReplacesItsFilesAndWritesTheMarkerLast) {
  {
    // A result file that cannot be written (a folder of that name): no marker, exit status not 0,
    // and the marker of an earlier run is gone.
    SolverRun run = Ammonia();
    run.dir.write("TRAVDA00.Z06", test::WorkDatabaseBytes(run.substances));
    WriteToDal1(run.st, run.dlg);
    run.dir.write("WRITEEND.END", "end\r\n");
    std::filesystem::create_directories(run.dir.file("FROM_DL1.DAT") + "/locked");
    EXPECT_NE(RunProgram(run.dir.str(), "GLS1_CALC"), 0);
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("WRITEEND.END")));
    EXPECT_FALSE(RunFirstStageIn(run.dir.str()).filesWritten);
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("WRITEEND.END")));
  }
  {
    // A complete run: result and marker, exit status 0.
    SolverRun run = Ammonia();
    run.dir.write("TRAVDA00.Z06", test::WorkDatabaseBytes(run.substances));
    WriteToDal1(run.st, run.dlg);
    EXPECT_EQ(RunProgram(run.dir.str(), "GLS1_CALC"), 0);
    EXPECT_TRUE(std::filesystem::exists(run.dir.file("WRITEEND.END")));
    EXPECT_FALSE(SplitLines(run.File("FROM_DL1.DAT")).empty());
  }
  {
    // The second stage removes the diagram data and result of an earlier run before it starts.
    SolverRun run = Ammonia();
    ASSERT_EQ(run.Stage1(), stage1::kOk);
    run.dir.write("ksi_z_dz.gra", "from an earlier run");
    run.dir.write("FROM_DL2.DAT", " 0 \r\n");
    run.st.NP = 0;
    WriteToDal2(run.st, run.dlg);
    std::filesystem::remove(run.dir.file("TRAVDA00.Z06"));  // this run fails
    EXPECT_EQ(RunProgram(run.dir.str(), "GLS2_CALC"), 0);   // its result file is written
    EXPECT_FALSE(std::filesystem::exists(run.dir.file("ksi_z_dz.gra")));
    EXPECT_EQ(SplitLines(run.File("FROM_DL2.DAT")).front(), " 92 ");
  }
}

}  // namespace
}  // namespace qv::thermo
