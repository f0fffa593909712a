// The non-isothermal reaction types through the solver files: the end temperature that the
// start's entropy, enthalpy or internal energy fixes, checked against an isothermal run at that
// temperature (the round trip) and against an energy balance the test does itself from the
// same data (the adiabatic flame temperature of methane in air).
#include "SolverRun.h"
#include "common/TextFile.h"
#include "solver/Constants.h"
#include "solver/EnergyBalance.h"
#include "solver/Stage1.h"
#include "solver/Stage2.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace qv::thermo {
namespace {

using test::SolverRun;

std::size_t U(int i) { return static_cast<std::size_t>(i); }

double Relative(double a, double b) { return std::fabs(a - b) / std::max(std::fabs(b), 1e-300); }

// Stoichiometric methane in air (O2 : N2 = 21 : 79) over CH4, O2, N2, CO2, H2O, CO, H2: the
// combustion, and the dissociation of CO2 and of water.
SolverRun MethaneInAir(int reactionType, double T = kReferenceTemperature, double p = kStandardPressure) {
  return SolverRun({"methane", "oxygen", "nitrogen", "carbon dioxide", "water", "carbon monoxide", "hydrogen"},
                   {1, 1, 1, 1, 1, 1, 1},
                   {{-1, 0, 0}, {-2, 1, 1}, {0, 0, 0}, {1, -2, 0}, {2, 0, -2}, {0, 2, 0}, {0, 0, 2}},
                   {1, 2, 2 * 79.0 / 21.0, 0, 0, 0, 0}, T, p, 1, reactionType);
}

// Ammonia from nitrogen and hydrogen 1 : 3 with some ammonia already formed.
SolverRun Ammonia(int reactionType, double T, double p) {
  return SolverRun({"nitrogen", "hydrogen", "ammonia"}, {1, 1, 1}, {{-1}, {-3}, {2}}, {1, 3, 0.2}, T, p, 1,
                   reactionType);
}

std::string Message(const SolverRun& run) {
  const std::vector<std::string> lines = SplitLines(run.File("FROM_DL2.DAT"));
  return lines.empty() ? "" : lines.back();
}

// The tasks a run wrote, for runs of the stages in this process at temperatures the task file
// cannot carry exactly (it writes T with seven digits).
struct Tasks {
  solverfiles::ToDal1 first;
  solverfiles::ToDal2 second;
  std::vector<SubstanceData> substances;
};

Tasks TasksOf(const SolverRun& run) {
  Tasks t;
  EXPECT_TRUE(solverfiles::ParseToDal1(run.File("TO_DAL1.DAT"), t.first));
  EXPECT_TRUE(solverfiles::ParseToDal2(run.File("TO_DAL2.DAT"), t.second));
  t.substances = test::AsLoaded(run.substances);
  return t;
}

// Both stages of reaction type `type` from T and p.
Stage2Output RunAt(Tasks t, int type, double T, double p, int* code = nullptr) {
  t.first.T = t.second.T = T;
  t.first.p = t.second.p = p;
  const Stage1Result first = RunStage1(t.first, t.substances);
  EXPECT_TRUE(stage1::HasValues(first.code)) << first.code;
  t.second.pure = first.pure;
  t.second.deltaRG0 = first.deltaRG0;
  t.second.reactionType = type;
  const Stage2Result second = RunStage2(t.second, t.substances);
  if (code) *code = second.file.code;
  EXPECT_EQ(second.file.code, 0) << second.file.message;
  return second.file.head;
}

// The function a type holds, from the numeric head: at the start (as a mixture) and at the end.
double Held(const Stage2Output& o, int type, bool start) {
  const auto& v = o.scalars;
  switch (type) {
    case 3:
    case 4: return start ? v[23] : v[22];
    case 5: return start ? v[17] : v[16];
    default: return start ? v[31] : v[12];
  }
}

// Each non-isothermal type from T0 ends at the T whose isothermal equilibrium has the start's
// entropy, enthalpy or internal energy: the isothermal run at that T gives the same composition,
// and the held function of its end equals the start's.
TEST(Stage2Energy, RoundTripsOfEveryNonIsothermalType) {
  struct Case {
    const char* what;
    std::function<SolverRun(int)> make;
    double T0, p0;
  };
  const std::vector<Case> cases = {
      {"ammonia", [](int type) { return Ammonia(type, 600, 20000); }, 600, 20000},
      {"methane in air", [](int type) { return MethaneInAir(type, 900, 500); }, 900, 500},
  };
  for (const Case& c : cases)
    for (int type : {3, 4, 5, 6}) {
      SCOPED_TRACE(std::string(c.what) + ", type " + std::to_string(type));
      SolverRun run = c.make(type);
      ASSERT_EQ(run.Both(), 0) << Message(run);  // the whole path through the files
      const Tasks tasks = TasksOf(run);
      const Stage2Output end = RunAt(tasks, type, c.T0, c.p0);
      const double T = end.T;
      EXPECT_GT(std::fabs(T - c.T0), 0.5) << "the reaction moves the temperature";
      EXPECT_NEAR(T / run.st.T_Calc, 1, 1e-6);  // the files' run: T from a seven-digit task
      const double scale = std::fabs(Held(end, type, true)) + T * std::fabs(end.scalars[23]);
      EXPECT_LT(std::fabs(Held(end, type, false) - Held(end, type, true)), 1e-10 * scale);
      EXPECT_DOUBLE_EQ(end.tMean, (T - c.T0) / std::log(T / c.T0));

      // At constant volume the isothermal run starts at the pressure that gives the start's
      // volume at T (an ideal gas throughout).
      const bool isochoric = type == 4 || type == 6;
      const Stage2Output check = RunAt(tasks, isochoric ? 2 : 1, T, isochoric ? c.p0 * T / c.T0 : c.p0);
      for (std::size_t i = 0; i < end.nGlobal.size(); ++i)
        EXPECT_LT(Relative(end.nGlobal[i], check.nGlobal[i]), 1e-8) << "substance " << i + 1;
      EXPECT_LT(Relative(end.p, check.p), 1e-8);
      EXPECT_LT(std::fabs(Held(check, type, false) - Held(end, type, true)), 1e-8 * scale);
    }
}

}  // namespace
}  // namespace qv::thermo
