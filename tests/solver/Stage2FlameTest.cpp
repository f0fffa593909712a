// Hot systems with the sample database's data, through both stages and the main program's files:
// - adiabatic flames at constant p and at constant V against equilibria computed from the NASA
//   polynomials over the same species (molecules alone, and with the radicals H, O, OH), with the
//   sinh/cosh heat capacities; the polynomials, fitted up to 1500 K, say that they were passed;
// - below 1500 K the two ideal-gas sets agree within the errors of their fits;
// - where the heat-capacity data end: the warnings and the error of the end temperature, of the
//   given temperature and of a path diagram, as the main program shows them.
#include "DatabaseSamples.h"
#include "SolverRun.h"
#include "calculation/SolverStages.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "dbcore/PropertyFunctions.h"
#include "exchange/SolverCodes.h"
#include "exchange/Stage2Files.h"
#include "solver/Constants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace qv::thermo {
namespace {

using test::DatabaseSample;
using test::SolverRun;
namespace codes = solverfiles::stage2;

constexpr int kPolynomial = kCpIdealGasPolynomial, kSinh = kCpIdealGasSinh;

// The species of the flames: the sample database's name and the atoms C, H, O, N.
struct Species {
  const char* name;
  int c, h, o, n;
};
const std::map<std::string, Species>& Flame() {
  static const std::map<std::string, Species> species = {
      {"H2", {"hydrogen", 0, 2, 0, 0}},         {"O2", {"oxygen", 0, 0, 2, 0}},
      {"H2O", {"water", 0, 2, 1, 0}},           {"CH4", {"methane", 1, 4, 0, 0}},
      {"CO2", {"carbon dioxide", 1, 0, 2, 0}},  {"CO", {"carbon monoxide", 1, 0, 1, 0}},
      {"N2", {"nitrogen", 0, 0, 0, 2}},         {"NO", {"nitric oxide", 0, 0, 1, 1}},
      {"H", {"hydrogen (atomic)", 0, 1, 0, 0}}, {"O", {"oxygen (atomic)", 0, 0, 1, 0}},
      {"OH", {"hydroxyl", 0, 1, 1, 0}},
  };
  return species;
}

// Independent reactions over `formulas`: every species but the carriers of the elements (H2, O2,
// CO, N2) formed from them, X = c CO + h/2 H2 + (o - c)/2 O2 + n/2 N2.
std::vector<std::vector<double>> Reactions(const std::vector<std::string>& formulas) {
  const std::vector<std::string> carriers = {"CO", "H2", "O2", "N2"};
  auto at = [&](const std::string& f) {
    for (std::size_t i = 0; i < formulas.size(); ++i)
      if (formulas[i] == f) return static_cast<int>(i);
    return -1;
  };
  std::vector<std::vector<double>> nu(formulas.size());
  for (std::size_t i = 0; i < formulas.size(); ++i) {
    if (std::find(carriers.begin(), carriers.end(), formulas[i]) != carriers.end()) continue;
    const Species& s = Flame().at(formulas[i]);
    std::vector<double> column(formulas.size(), 0.0);
    column[i] = 1;
    const double amounts[4] = {-double(s.c), -s.h / 2.0, -(s.o - s.c) / 2.0, -s.n / 2.0};
    for (std::size_t k = 0; k < carriers.size(); ++k)
      if (amounts[k] != 0) column[Idx(at(carriers[k]))] += amounts[k];
    for (std::size_t j = 0; j < formulas.size(); ++j) nu[j].push_back(column[j]);
  }
  return nu;
}

SolverRun FlameRun(const std::vector<std::string>& formulas, const std::map<std::string, double>& feed,
                   ReactionTypeCode type, int cpCode) {
  std::vector<SubstanceData> data;
  std::vector<double> n0;
  for (const std::string& f : formulas) {
    data.push_back(DatabaseSample(Flame().at(f).name));
    n0.push_back(feed.count(f) ? feed.at(f) : 0.0);
  }
  return SolverRun(data, std::vector<int>(formulas.size(), cpCode), Reactions(formulas), n0, kStandardTemperature,
                   kStandardPressure, kPhaseVapour, type);
}

std::string Message(const SolverRun& run) {
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  return lines.empty() ? "" : lines.back();
}

const std::vector<std::string> kHydrogen = {"H2", "O2", "H2O"};
const std::vector<std::string> kMethane = {"CH4", "O2", "CO2", "H2O", "CO", "H2"};
const std::vector<std::string> kMethaneAir = {"CH4", "O2", "CO2", "H2O", "CO", "H2", "N2", "NO"};
const std::vector<std::string> kRadicals = {"H", "O", "OH"};

std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The equilibria of the NASA polynomials over the same species, from 298.15 K and 101.325 kPa
// (the shared data's flame_reference.tsv); the database's formation values differ from NASA's by
// up to 1-2 MJ/kmol for a few species, hence the 1 %.
TEST(Stage2Flame, AdiabaticFlamesAgainstTheNasaEquilibria) {
  struct Case {
    const char* what;
    std::vector<std::string> species;
    std::map<std::string, double> feed;
    ReactionTypeCode type;
    double T, p;  // K, kPa
  };
  const std::map<std::string, double> hydrogen = {{"H2", 2}, {"O2", 1}}, methane = {{"CH4", 1}, {"O2", 2}},
                                      air = {{"CH4", 1}, {"O2", 2}, {"N2", 7.52}};
  const std::vector<Case> cases = {
      {"2 H2 + O2, H, p", kHydrogen, hydrogen, kIsenthalpicIsobaric, 3507.1, kStandardPressure},
      {"2 H2 + O2, U, V", kHydrogen, hydrogen, kIsoenergeticIsochoric, 4087.0, 1085.413},
      {"2 H2 + O2 with radicals, H, p", With(kHydrogen, kRadicals), hydrogen, kIsenthalpicIsobaric, 3077.0,
       kStandardPressure},
      {"2 H2 + O2 with radicals, U, V", With(kHydrogen, kRadicals), hydrogen, kIsoenergeticIsochoric, 3502.2, 972.340},
      {"CH4 + 2 O2, H, p", kMethane, methane, kIsenthalpicIsobaric, 3383.0, kStandardPressure},
      {"CH4 + 2 O2, U, V", kMethane, methane, kIsoenergeticIsochoric, 4003.0, 1644.644},
      {"CH4 + 2 O2 with radicals, H, p", With(kMethane, kRadicals), methane, kIsenthalpicIsobaric, 3052.0,
       kStandardPressure},
      {"CH4 + 2 O2 with radicals, U, V", With(kMethane, kRadicals), methane, kIsoenergeticIsochoric, 3540.0, 1504.138},
      {"CH4 in air, H, p", kMethaneAir, air, kIsenthalpicIsobaric, 2239.0, kStandardPressure},
      {"CH4 in air, U, V", kMethaneAir, air, kIsoenergeticIsochoric, 2619.5, 901.174},
      {"CH4 in air with radicals, H, p", With(kMethaneAir, kRadicals), air, kIsenthalpicIsobaric, 2225.1,
       kStandardPressure},
      {"CH4 in air with radicals, U, V", With(kMethaneAir, kRadicals), air, kIsoenergeticIsochoric, 2586.1, 891.549},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRun run = FlameRun(c.species, c.feed, c.type, kSinh);
    ASSERT_EQ(run.Both(), codes::kOk) << Message(run);
    EXPECT_NEAR(run.st.T_Calc / c.T, 1, 0.01) << run.st.T_Calc;
    EXPECT_NEAR(run.st.P_Equ / c.p, 1, 0.01) << run.st.P_Equ;
    // The elements are where they were: 4 kmol of H in every feed.
    double h = 0, o = 0;
    for (std::size_t i = 0; i < c.species.size(); ++i) {
      const Species& s = Flame().at(c.species[i]);
      h += s.h * run.st.Nres_Glob[i + 1];
      o += s.o * run.st.Nres_Glob[i + 1];
    }
    EXPECT_NEAR(h, 4, 1e-9);
    EXPECT_NEAR(o, 2 * c.feed.at("O2"), 1e-9);
  }
}

// The radicals take 330-590 K off an oxygen-fed flame, not so much off a flame in air.
TEST(Stage2Flame, RadicalsCoolTheOxygenFedFlame) {
  const std::map<std::string, double> hydrogen = {{"H2", 2}, {"O2", 1}};
  SolverRun molecules = FlameRun(kHydrogen, hydrogen, kIsenthalpicIsobaric, kSinh);
  SolverRun radicals = FlameRun(With(kHydrogen, kRadicals), hydrogen, kIsenthalpicIsobaric, kSinh);
  ASSERT_EQ(molecules.Both(), codes::kOk);
  ASSERT_EQ(radicals.Both(), codes::kOk);
  EXPECT_GT(molecules.st.T_Calc - radicals.st.T_Calc, 330);
  EXPECT_GT(radicals.st.Nres_Glob[6], 0.1);  // OH, kmol of 3 kmol fed
}

// Where the heat-capacity data end: the polynomials of the sample database, fitted from 273 to
// 1500 K, carry a flame to 3500-4100 K. The run says so, naming the substances, the temperature
// and the limit passed; a polynomial that has turned negative on the way is an error, as in the
// first stage, named with the temperature where it turns negative (the roots of the stored
// single-precision coefficients, by bisection apart from the program: H2 2916.36 K, H2O 3090.16 K).
TEST(Stage2Flame, FlamesBeyondThePolynomialsAreReported) {
  struct Case {
    const char* what;
    std::vector<std::string> species;
    std::map<std::string, double> feed;
    ReactionTypeCode type;
    ReturnCode code;
    const char* names;  // a finding the message names
  };
  const std::map<std::string, double> air = {{"CH4", 1}, {"O2", 2}, {"N2", 7.52}};
  const std::vector<Case> cases = {
      // The polynomials of hydrogen and water fall below zero on the way to 3500 K; the methane
      // flame at constant V ends 450 K below the NASA equilibrium (3551 K against 4003 K).
      {"2 H2 + O2 at constant p",
       kHydrogen,
       {{"H2", 2}, {"O2", 1}},
       kIsenthalpicIsobaric,
       codes::kNegativeCp,
       "(1) H2: cp turns negative at T/K = 2916.4, THi = 1500 K passed"},
      {"CH4 + 2 O2 at constant V",
       kMethane,
       {{"CH4", 1}, {"O2", 2}},
       kIsoenergeticIsochoric,
       codes::kNegativeCp,
       "(4) H2O: cp turns negative at T/K = 3090.2, THi = 1500 K passed"},
      {"CH4 in air at constant V", kMethaneAir, air, kIsoenergeticIsochoric, codes::kCpBelowLimit,
       "(6) H2: cp/(kJ/(kmol K)) = "},
      {"CH4 in air at constant p", kMethaneAir, air, kIsenthalpicIsobaric, codes::kCpBeyondRange,
       "(7) N2: THi = 1500 K passed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SolverRun run = FlameRun(c.species, c.feed, c.type, kPolynomial);
    const ReturnCode code = run.Both();
    ASSERT_EQ(code, c.code) << run.reason;
    // What the main program shows: the code's text and the solver's findings.
    EXPECT_NE(run.reason.find("at the end temperature T/K = "), std::string::npos) << run.reason;
    EXPECT_NE(run.reason.find(c.names), std::string::npos) << run.reason;
    const qv::Message shown = Solver2Message(code, run.st, run.reason);
    EXPECT_NE(shown.text.find(run.reason), std::string::npos);
    if (c.code == codes::kNegativeCp) {
      EXPECT_EQ(shown.icon, MsgIcon::Critical);
      EXPECT_EQ(SplitLines(run.File("FROM_DL2.DAT")).size(), 2u);  // the code and the line, no values
    } else {
      EXPECT_EQ(shown.icon, MsgIcon::Exclamation);
      const std::string file = run.File("FROM_DL2.DAT");  // the information names it too
      EXPECT_LT(file.find(run.reason), file.find(solverfiles::kAnalysisMark));
    }
  }
}

// The given temperature of an isothermal run: a warning beyond the margin the calculation start
// allows (25 K for a polynomial, 1000 K for the sinh/cosh function), none within it.
TEST(Stage2Flame, GivenTemperatureBeyondTheData) {
  struct Case {
    double T;
    int cpCode;
    ReturnCode code;
  };
  for (const Case& c : {Case{1520, kPolynomial, codes::kOk}, Case{1530, kPolynomial, codes::kCpBeyondRange},
                        Case{3000, kSinh, codes::kOk}, Case{7100, kSinh, codes::kCpBeyondRange}}) {
    SCOPED_TRACE(c.T);
    std::vector<SubstanceData> data;
    for (const char* name : {"carbon monoxide", "water", "carbon dioxide", "hydrogen"})
      data.push_back(DatabaseSample(name));
    SolverRun run(data, std::vector<int>(4, c.cpCode), {{-1}, {-1}, {1}, {1}}, {1, 1, 0, 0}, c.T, kStandardPressure);
    ASSERT_EQ(run.Both(), c.code) << Message(run);
    if (c.code == codes::kOk) continue;
    const std::string limit = c.cpCode == kSinh ? "THi = 6000 K passed" : "THi = 1500 K passed";
    EXPECT_EQ(run.reason.rfind("Heat-capacity data at the given temperature T/K = ", 0), 0u) << run.reason;
    EXPECT_NE(run.reason.find("(2) H2O: " + limit), std::string::npos) << run.reason;
  }
}

// A heat capacity that turns negative makes the state functions wrong wherever it is used: the
// second stage refuses it at the temperature a task gives too, naming the substance and the
// temperature, whatever the form of the function (a sinh/cosh set with a negative first
// parameter here, which the first stage, run on the polynomials, never saw).
TEST(Stage2Flame, NegativeHeatCapacityAtTheGivenTemperatureIsAnError) {
  std::vector<SubstanceData> data;
  for (const char* name : {"nitrogen", "hydrogen", "ammonia"}) data.push_back(DatabaseSample(name));
  data[0].cpIgSinh.C0 = -40;
  SolverRun run(data, std::vector<int>(3, kPolynomial), {{-1}, {-3}, {2}}, {1, 3, 0}, 700, 30000);
  ASSERT_EQ(run.Stage1(), codes::kOk);
  run.st.CpEquation[1] = kSinh;
  ASSERT_EQ(run.Stage2(), codes::kNegativeCp) << run.reason;
  EXPECT_EQ(run.reason.rfind("Heat-capacity data at the given temperature T/K = 700.0: ", 0), 0u) << run.reason;
  EXPECT_NE(run.reason.find("(1) N2: cp < 0 at 298.15 K"), std::string::npos) << run.reason;
}

// Where a negative heat capacity leaves the energy balance without an end temperature (nitrogen's
// sinh/cosh set with a negative first parameter: the end mixture's entropy or energy falls as T
// rises), the run says so as the first stage would, naming the substance, where its heat capacity
// is negative (at 298.15 K already) and how far the search went, not merely that no temperature
// holds the start's function; with a real gas as well.
TEST(Stage2Flame, NegativeHeatCapacityWhereNoEndTemperatureIsFound) {
  for (VapourModelCode gas : {kGasIdeal, kGasPengRobinson})
    for (ReactionTypeCode type : {kIsentropicIsobaric, kIsentropicIsochoric, kIsoenergeticIsochoric}) {
      SCOPED_TRACE("gas model " + std::to_string(CodeNumber(gas)) + ", reaction type " +
                   std::to_string(CodeNumber(type)));
      std::vector<SubstanceData> data;
      for (const char* name : {"hydrogen", "oxygen", "water", "nitrogen"}) data.push_back(DatabaseSample(name));
      data[3].cpIgSinh.C0 = -40;
      SolverRun run(data, std::vector<int>(4, kPolynomial), {{-2}, {-1}, {2}, {0}}, {2, 1, 0, 3.76},
                    kStandardTemperature, kStandardPressure, kPhaseVapour, type);
      run.st.VapourModel = gas;
      run.st.MixingRule = kMixVanDerWaals;
      ASSERT_TRUE(solverfiles::stage1::HasValues(run.Stage1()));
      for (int i = 1; i <= 4; ++i) run.st.CpEquation[Idx(i)] = kSinh;
      ASSERT_EQ(run.Stage2(), codes::kNegativeCp) << run.reason;
      EXPECT_EQ(run.reason.rfind("Heat-capacity data where no end temperature was found, searched as far as T/K = ", 0),
                0u)
          << run.reason;
      EXPECT_NE(run.reason.find("(4) N2: cp < 0 at 298.15 K"), std::string::npos) << run.reason;
      const qv::Message shown = Solver2Message(codes::kNegativeCp, run.st, run.reason);
      EXPECT_EQ(shown.icon, MsgIcon::Critical);
      EXPECT_NE(shown.text.find(run.reason), std::string::npos);
    }
}

// The rows of a path diagram reach further than its end: a diagram that passes the data is
// reported when the end itself lies within them.
TEST(Stage2Flame, PathDiagramBeyondTheData) {
  std::vector<SubstanceData> data;
  for (const char* name : {"nitrogen", "hydrogen", "ammonia"}) data.push_back(DatabaseSample(name));
  SolverRun run(data, {kPolynomial, kPolynomial, kPolynomial}, {{-1}, {-3}, {2}}, {1, 3, 0.2}, 600, 20000, kPhaseVapour,
                kIsentropicIsobaric);
  run.st.NP = 40;
  ASSERT_EQ(run.Both(), codes::kCpBeyondRange) << Message(run);
  EXPECT_LT(run.st.T_Calc, 1500);
  EXPECT_EQ(run.reason.rfind("Heat-capacity data along the path diagram, at T/K = ", 0), 0u) << run.reason;
  // Without the diagram the end alone is checked.
  SolverRun plain(data, {kPolynomial, kPolynomial, kPolynomial}, {{-1}, {-3}, {2}}, {1, 3, 0.2}, 600, 20000,
                  kPhaseVapour, kIsentropicIsobaric);
  plain.st.NP = 0;
  EXPECT_EQ(plain.Both(), codes::kOk) << Message(plain);
}

// Below 1500 K the sinh/cosh sets and the polynomials of the flame species give one heat capacity
// within the errors of the two fits (the sinh sets 1 % of the NASA data, the polynomials their own
// fit error to the data they were fitted to, which lie within 0.3 % of NASA's), and the enthalpy
// increments follow.
TEST(Stage2Flame, BelowFifteenHundredKelvinTheSetsAgree) {
  // The polynomials' stated fit errors, %.
  const std::map<std::string, double> polynomialError = {
      {"hydrogen", 0.391},        {"oxygen", 0.333},          {"water", 0.017},    {"methane", 1.009},
      {"carbon dioxide", 0.170},  {"carbon monoxide", 0.196}, {"nitrogen", 0.127}, {"nitric oxide", 0.127},
      {"hydrogen (atomic)", 0.0}, {"oxygen (atomic)", 0.394}, {"hydroxyl", 0.191}};
  for (const auto& [name, error] : polynomialError) {
    SCOPED_TRACE(name);
    const SubstanceData d = DatabaseSample(name);
    const double tolerance = (1.0 + error + 0.3) / 100;
    double hPoly = 0, hSinh = 0;
    for (double T = kStandardTemperature; T <= 1500; T += 1) {
      const double poly = HeatCapacity(d.cpIgPoly, CpForm::IdealGasPolynomial, T, 100);
      const double sinh = HeatCapacity(d.cpIgSinh, CpForm::IdealGasSinh, T, 100);
      EXPECT_NEAR(sinh / poly, 1, tolerance) << T;
      hPoly += poly;
      hSinh += sinh;
    }
    EXPECT_NEAR(hSinh / hPoly, 1, tolerance);
  }
}

}  // namespace
}  // namespace qv::thermo
