// The shipped UNIFAC parameter files, both methods against published values, and the check
// whether each method can be used for a mixture.
#include "DbFixture.h"
#include "database/Unifac.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using Sample = test::SampleProject;

const char* kEthanol = "64-17-5";
const char* kWater = "7732-18-5";

struct Gammas {
  std::vector<double> modified, original;
  bool modifiedError = true, originalError = true;
};

// Both methods for the project's substances at T and x(1..N).
Gammas Compute(ProjectState& st, double T, std::vector<double> x) {
  Gammas g;
  x.insert(x.begin(), 0.0);
  g.modifiedError = !ModUnifacGamma(st, T, x, g.modified);
  std::vector<std::string> groups(1);
  for (int i = 1; i <= st.KompCount; ++i)
    groups.push_back(st.Komp.at(static_cast<std::size_t>(i)).OrigUnifGruppen.str());
  g.original.assign(x.size(), 0.0);
  g.originalError = !OrigUnifacGamma(st, groups, static_cast<float>(T), x, g.original);
  return g;
}

TEST(Unifac, ShippedParameterFilesRead) {
  Sample s;
  UnifacTables mod, orig;
  ASSERT_TRUE(ReadModUnifacPar(s.st, mod));
  ASSERT_TRUE(ReadOrigUnifacPar(s.st, orig));
  EXPECT_FLOAT_EQ(mod.subgroups[1].R, 0.6325f);
  EXPECT_EQ(mod.subgroups[78].mainGroup, 42);  // cyclic CH2
  EXPECT_FLOAT_EQ(mod.A[mod.Pair(1, 2)], 189.66f);
  EXPECT_FLOAT_EQ(mod.B[mod.Pair(1, 2)], -0.2723f);
  EXPECT_FLOAT_EQ(orig.subgroups[18].Q, 1.488f);
  EXPECT_FLOAT_EQ(orig.A[orig.Pair(1, 9)], 476.4f);
  EXPECT_FLOAT_EQ(orig.A[orig.Pair(9, 1)], 26.76f);
  // Another modified file is read in its own layout; a missing one is an error.
  s.st.UnifModFile = "OTHER.PAR";
  const ReadResult missing = ReadModUnifacParChosen(s.st, mod);
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.reason.find("OTHER.PAR"), std::string::npos) << missing.reason;
}

TEST(Unifac, EthanolWaterAzeotrope) {
  // The azeotrope at 101.325 kPa: 351.3 K, x(ethanol) = 0.894. With y = x, gamma = p / p0(T):
  // 101.325 / 100.65 for ethanol and 101.325 / 43.81 for water.
  Sample s;
  s.Project({s.Position(kEthanol), s.Position(kWater)});
  const Gammas g = Compute(s.st, 351.3, {0.894, 0.106});
  EXPECT_FALSE(g.modifiedError);
  EXPECT_FALSE(g.originalError);
  for (const auto* gamma : {&g.modified, &g.original}) {
    EXPECT_NEAR(gamma->at(1), 1.007, 1.007 * 0.03);
    EXPECT_NEAR(gamma->at(2), 2.313, 2.313 * 0.03);
  }
}

TEST(Unifac, AcetoneInPentaneTextbookValuesFromTheShippedFile) {
  Sample s;
  s.Project({1, 2});
  std::vector<std::string> groups{"", "01001,01018,", "02001,03002,"};
  std::vector<double> x{0, 0.047, 0.953}, gamma(3);
  EXPECT_TRUE(OrigUnifacGamma(s.st, groups, 307.0f, x, gamma));
  EXPECT_NEAR(gamma[1], 4.992, 0.005);
  EXPECT_NEAR(gamma[2], 1.005, 0.001);
}

TEST(Unifac, IdealCasesAndTemperatures) {
  Sample s;
  s.Project({s.Position(kEthanol), s.Position(kEthanol)});
  Gammas g = Compute(s.st, 320, {0.3, 0.7});
  EXPECT_NEAR(g.modified[1], 1, 1e-12);
  EXPECT_NEAR(g.original[2], 1, 1e-12);
  s.Project({s.Position(kEthanol), s.Position(kWater)});
  const Gammas at300 = Compute(s.st, 300, {0.5, 0.5});
  g = Compute(s.st, 0, {0.5, 0.5});  // the modified method takes 0 K as 300 K
  EXPECT_FALSE(g.modifiedError);
  EXPECT_DOUBLE_EQ(g.modified[1], at300.modified[1]);
  EXPECT_TRUE(g.originalError);  // no value at 0 K
  g = Compute(s.st, -5, {0.5, 0.5});
  EXPECT_TRUE(g.modifiedError);
  EXPECT_EQ(g.modified, (std::vector<double>{0, 0, 0}));
}

TEST(Unifac, MissingFileAndWrongArrays) {
  Sample s;
  s.Project({s.Position(kEthanol), s.Position(kWater)});
  s.st.AppPath = s.st.AppPath + "/missing";
  const Gammas g = Compute(s.st, 300, {0.5, 0.5});
  EXPECT_TRUE(g.modifiedError);
  EXPECT_EQ(g.modified, (std::vector<double>{0, 0, 0}));
  EXPECT_TRUE(g.originalError);
  std::vector<double> x{0, 0.5}, gamma(3, 7.0);
  EXPECT_FALSE(ModUnifacGamma(s.st, 300, x, gamma));  // x too short
  EXPECT_FALSE(OrigUnifacGamma(s.st, {"", ""}, 300, x, gamma));
}

struct Check {
  bool modUsable = true, origUsable = true, origGroups = false, origParams = false, modGroups = false,
       modParams = false;
  void Run(Env& env) {
    const UnifacUsability u = CheckUnifacUsability(env);
    modUsable = u.modUsable;
    origUsable = u.origUsable;
    origGroups = u.origGroupsOk;
    origParams = u.origParamsOk;
    modGroups = u.modGroupsOk;
    modParams = u.modParamsOk;
  }
};

TEST(Unifac, MixtureCheck) {
  const struct {
    const char* what;
    std::vector<const char*> cas;
    bool modUsable, origUsable, modGroups, origGroups, modParams, origParams;
  } cases[] = {
      {"ethanol-water", {kEthanol, kWater}, true, true, true, true, true, true},
      {"one substance", {kEthanol}, true, true, true, true, true, true},
      {"nitrogen has no groups", {kWater, "7727-37-9"}, false, false, false, false, true, true},
      {"water-CS2 lacks a modified pair", {kWater, "75-15-0"}, false, true, true, true, false, true},
  };
  for (const auto& c : cases) {
    Sample s;
    std::vector<int> positions;
    for (const char* cas : c.cas) positions.push_back(s.Position(cas));
    s.Project(positions);
    Check check;
    check.Run(s.env);
    EXPECT_EQ(check.modUsable, c.modUsable) << c.what;
    EXPECT_EQ(check.origUsable, c.origUsable) << c.what;
    EXPECT_EQ(check.modGroups, c.modGroups) << c.what;
    EXPECT_EQ(check.origGroups, c.origGroups) << c.what;
    EXPECT_EQ(check.modParams, c.modParams) << c.what;
    EXPECT_EQ(check.origParams, c.origParams) << c.what;
    EXPECT_TRUE(s.dlg.messages.empty()) << c.what;
    EXPECT_TRUE(s.st.KompSetChanged);
  }
}

TEST(Unifac, MixtureCheckWithoutCriticalTemperatureOrFiles) {
  Sample s;
  s.Project({s.Position(kEthanol), s.Position(kWater)});
  s.st.Komp.at(1).Tc = 0;  // test temperatures 0 K and -10 K are replaced
  Check check;
  check.Run(s.env);
  EXPECT_TRUE(check.modUsable);
  EXPECT_TRUE(check.origUsable);

  s.st.UnifModFile = s.st.UnifOrigFile = kFileNotFound;
  check.Run(s.env);
  EXPECT_FALSE(check.modUsable || check.origUsable);
  EXPECT_TRUE(check.modGroups && check.origGroups && check.modParams && check.origParams);
  ASSERT_EQ(s.dlg.messages.size(), 1u);
  EXPECT_EQ(s.dlg.messages[0].text,
            "Modified-UNIFAC parameter file not available!\r\nOriginal-Unifac parameter file lacking\r\n");
  EXPECT_EQ(s.dlg.messages[0].title, "Warning");

  // Files announced but unreadable: the calculations fail.
  s.st.UnifModFile = kModifiedUnifacFile;
  s.st.UnifOrigFile = kOriginalUnifacFile;
  s.st.AppPath += "/missing";
  check.Run(s.env);
  EXPECT_FALSE(check.modUsable || check.origUsable || check.modParams || check.origParams);
}

}  // namespace
}  // namespace qv
