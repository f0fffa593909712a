// Data availability flags and the data-situation report.
#include "DbFixture.h"
#include "database/DataAvailability.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using test::DbTestEnv;

// Two substances with complete data.
struct Complete : DbTestEnv {
  // Every field that the availability check looks at is set for both substances, so each test
  // zeroes one value to make exactly one flag drop.
  Complete() {
    st.KompCount = 2;
    RedimComponents(st, 2);
    for (std::size_t i = 1; i <= 2; ++i) {
      KompRec& c = st.Komp.at(i);
      c.Tc = 500;
      c.pc = 5000;
      c.Tb = 350;
      c.Omega = 0.3f;
      c.DhfIG = -1000;
      c.DgfIG = -500;
      st.WilsonVolume.at(i) = 50;
      st.RhoLiquid.at(i) = {800, 0, 0, 0, 0, 0, 0, 500, 250, 450, 0};
      st.CpIgPolyAvailable.at(i) = true;
      // The Wagner set has its first constant and both limits, so it passes the rule checked in
      // AVapourPressureSetNeedsItsConstantAndBothLimits.
      st.WagnerVp.at(i).A1 = -7.5f;
      st.WagnerVp.at(i).TLo = 250;
      st.WagnerVp.at(i).THi = 500;
    }
    st.ProjectDefined = true;
    // With the model unset, the check picks one from the data; with complete data it picks
    // Soave-Redlich-Kwong.
    st.VapourModel = kVapourModelUnset;
  }
  // The check has to run first, because BuildDataSituation only reads the flags that
  // CheckDataAvailability sets.
  Message Report() {
    CheckDataAvailability(st);
    return BuildDataSituation(st);
  }
};

TEST(DataAvailability, CompleteProject) {
  Complete t;
  const Message r = t.Report();
  EXPECT_TRUE(t.st.AllCritical && t.st.AllOmega && t.st.AllCpIg && t.st.AllWilsonVolume);
  EXPECT_TRUE(t.st.AllRhoLiquid && t.st.AllFormationH && t.st.AllFormationG && t.st.AllVapourPressure);
  EXPECT_EQ(t.st.VapourModel, kGasSoaveRedlichKwong);
  EXPECT_TRUE(t.st.VpAvailable.at(1)[5]);
  EXPECT_TRUE(t.st.VpAvailable.at(1)[6]);
  EXPECT_FALSE(t.st.VpAvailable.at(1)[1]);
  EXPECT_EQ(r.title, "Set of data complete ");
  EXPECT_EQ(r.icon, MsgIcon::Information);
  // Every line break in the report is CRLF followed by one blank, so each line starts with a
  // blank.
  const std::string NL = "\r\n ";
  EXPECT_EQ(r.text, NL + "1) Quantities of Formation" + NL + "    ideal-gas functions available for all substances" +
                        NL + "    (homogeneous reactions can be calculated)" + NL + NL +
                        "2) Heat capacities cp(V) (ideal gas)" + NL + "   available for all substances" + NL + NL +
                        "3) Data for vapour-phase calculation" + NL + "   available for all substances" + NL + NL +
                        "4) Vapour-pressure data" + NL + "   available for all substances" + NL + NL +
                        "5) L-Density = Fu(T)" + NL + "   available for all substances" + NL);
}

// A missing enthalpy of formation is critical and stops the report after section 1, so neither the
// Gibbs line nor section 2 appears.
TEST(DataAvailability, MissingEnthalpyOfFormationEndsTheReport) {
  Complete t;
  t.st.Komp.at(2).DhfIG = 0;
  const Message r = t.Report();
  EXPECT_EQ(r.title, "Calculation of homogeneous reactions not possible");
  EXPECT_EQ(r.icon, MsgIcon::Critical);
  EXPECT_NE(r.text.find("   Enthalpy of Formation (ideal gas) not available for all substances\r\n "),
            std::string::npos);
  EXPECT_EQ(r.text.find("Gibbs"), std::string::npos);
  EXPECT_EQ(r.text.find("2) Heat"), std::string::npos);
}

// A missing Gibbs function, together with missing cp data for substance 2, lowers the report to a
// warning but lets it go on.
TEST(DataAvailability, MissingGibbsFunctionGoesOnWithSeparateLines) {
  Complete t;
  t.st.Komp.at(1).DgfIG = 0;
  t.st.CpIgPolyAvailable.at(2) = false;
  const Message r = t.Report();
  EXPECT_EQ(r.title, "Calculation possibly successful");
  EXPECT_EQ(r.icon, MsgIcon::Exclamation);
  EXPECT_NE(r.text.find("   Gibbs-Function of Formation (ideal gas) not available for all substances\r\n "
                        "   Equilibrium calculation of the homogeneous reactions is not possible\r\n "),
            std::string::npos);
  EXPECT_NE(r.text.find("Ulichs's 1st approximation"), std::string::npos);
}

TEST(DataAvailability, RealFunctionsOfFormationAreListed) {
  Complete t;
  // The project grows to five substances, and every one gets a nonzero Dhf and Dgf so that the
  // report does not stop early.
  t.st.KompCount = 5;
  RedimComponents(t.st, 5);
  t.st.ProjectDefined = true;
  for (std::size_t i = 1; i <= 5; ++i) t.st.Komp.at(i).DhfIG = t.st.Komp.at(i).DgfIG = 1;
  for (std::size_t i : {2u, 5u}) t.st.Dhf298Available.at(i) = t.st.Dgf298Available.at(i) = true;
  // Only substances with both 298 K functions are listed, so substance 3 is left out and the list
  // holds 2 and 5.
  t.st.Dhf298Available.at(3) = true;  // only one of the two
  const std::string text = t.Report().text;
  EXPECT_NE(
      text.find(
          "are available:\r\n    - Substance 2\r\n    - Substance 5\r\n    (can be used as pure-substance phase)"),
      std::string::npos);
}

TEST(DataAvailability, PureSubstancesAndTheVapourModel) {
  {
    Complete t;  // a pure solid without critical data leaves AllCritical
    t.st.Komp.at(2).Tc = 0;
    t.st.PureS.at(2) = true;
    // With its density data cleared, the pure solid loses AllRhoLiquid, while PureS lets
    // AllCritical stay true even though its Tc is 0.
    t.st.RhoLiquid.at(2).TLo = 0;
    t.st.RhoLiquid.at(2).THi = 0;
    t.st.RhoLiquid.at(2).A = 0;
    CheckDataAvailability(t.st);
    EXPECT_TRUE(t.st.AllCritical);
    EXPECT_FALSE(t.st.AllRhoLiquid);
  }
  {
    Complete t;  // a single-point liquid density counts as a density
    t.st.RhoLiquid.at(2) = {900, -1, 300, 0, 0, 0, 0, 0, 0, 0, 0};
    CheckDataAvailability(t.st);
    EXPECT_TRUE(t.st.AllRhoLiquid);
  }
  // Missing Omega lowers Peng-Robinson to virial, and missing Tc lowers any model to ideal gas;
  // only an unset model is raised to Soave-Redlich-Kwong.
  const struct {
    VapourModelCode before, after;
    bool omega, tc;
  } cases[] = {{kVapourModelUnset, kGasSoaveRedlichKwong, true, true},
               {kGasPengRobinson, kGasPengRobinson, true, true},
               {kGasPengRobinson, kGasVirial, false, true},
               {kGasSoaveRedlichKwong, kGasIdeal, true, false},
               {kVapourModelUnset, kGasIdeal, true, false}};
  for (const auto& c : cases) {
    Complete t;
    t.st.VapourModel = c.before;
    if (!c.omega) t.st.Komp.at(1).Omega = 0;
    if (!c.tc) t.st.Komp.at(1).Tc = 0;
    CheckDataAvailability(t.st);
    EXPECT_EQ(t.st.VapourModel, c.after) << CodeNumber(c.before);
  }
}

// A vapour model the data no longer allow is kept as the user's choice and comes back when the
// data allow it again; a model not chosen is not kept.
TEST(DataAvailability, AVapourModelTheDataTookAwayComesBackWithTheData) {
  const struct {
    VapourModelCode chosen;
    bool omega, tc;
    VapourModelCode inUse, taken;
  } steps[] = {
      {kGasPengRobinson, true, false, kGasIdeal, kGasPengRobinson},
      {kGasPengRobinson, false, true, kGasVirial, kGasPengRobinson},
      {kGasVirial, true, false, kGasIdeal, kGasVirial},
      {kVapourModelUnset, true, false, kGasIdeal, kVapourModelUnset},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(CodeNumber(s.chosen));
    Complete t;
    t.st.VapourModel = s.chosen;
    t.st.Komp.at(1).Omega = s.omega ? 0.04f : 0;
    t.st.Komp.at(1).Tc = s.tc ? 126.2f : 0;
    CheckDataAvailability(t.st);
    EXPECT_EQ(t.st.VapourModel, s.inUse);
    EXPECT_EQ(t.st.VapourModelTakenByData, s.taken);
    // ChosenVapourModel gives the model taken by the data when there is one, else the model in
    // use; in the unset case nothing was taken, so it gives ideal gas.
    EXPECT_EQ(ChosenVapourModel(t.st), s.chosen == kVapourModelUnset ? kGasIdeal : s.chosen);
    // On the second check the model in use is already the lowered one, and it must not overwrite
    // the model the user chose.
    CheckDataAvailability(t.st);  // a second check keeps the choice
    EXPECT_EQ(t.st.VapourModelTakenByData, s.taken);

    t.st.Komp.at(1).Omega = 0.04f;
    t.st.Komp.at(1).Tc = 126.2f;
    CheckDataAvailability(t.st);
    // Once the data are back, the chosen model returns and the record of it is cleared; the unset
    // case stays ideal gas, because by now the model in use is no longer unset.
    EXPECT_EQ(t.st.VapourModel, s.chosen == kVapourModelUnset ? kGasIdeal : s.chosen);
    EXPECT_EQ(t.st.VapourModelTakenByData, kVapourModelUnset);
  }
}

// The choice of fixed Wilson volumes is the user's: a check keeps it, and takes it back only when a
// substance has no volume. A refresh changes no choice at all.
TEST(DataAvailability, TheWilsonVolumeChoiceAndTheVapourModelStayTheUsers) {
  const struct {
    const char* name;
    bool chosen, allVolumes, after;
  } cases[] = {{"fixed, every volume", true, true, true},
               {"T-dependent, every volume", false, true, false},
               {"fixed, a volume missing", true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Complete t;
    t.st.WilsonVolumeFixed = c.chosen;
    // One zero volume is enough to make AllWilsonVolume false, and that alone takes back the
    // fixed-volume choice.
    if (!c.allVolumes) t.st.WilsonVolume.at(2) = 0;
    CheckDataAvailability(t.st);
    EXPECT_EQ(t.st.AllWilsonVolume, c.allVolumes);
    EXPECT_EQ(t.st.WilsonVolumeFixed, c.after);
  }
  Complete t;
  t.st.WilsonVolumeFixed = true;
  t.st.WilsonVolume.at(2) = 0;
  t.st.Komp.at(1).Tc = 0;
  // A refresh recomputes the flags, yet unlike CheckDataAvailability it leaves the fixed-volume
  // choice set and the vapour model unset.
  RefreshDataAvailability(t.st);
  EXPECT_FALSE(t.st.AllWilsonVolume);
  EXPECT_FALSE(t.st.AllCritical);
  EXPECT_TRUE(t.st.WilsonVolumeFixed);
  EXPECT_EQ(t.st.VapourModel, kVapourModelUnset);
}

// One rule for every set, the same the editor applies while typing and at Apply: its first
// constant and both limits above 1E-6 (two negative limits, whose product is positive, fail).
TEST(DataAvailability, AVapourPressureSetNeedsItsConstantAndBothLimits) {
  // Each limit has to be above 1E-6 on its own, so the -250 and -400 case fails even though the
  // product of the two limits, 100000, is positive.
  struct Case {
    float a;
    int tLo, tHi;
    bool usable;
  };
  const std::vector<Case> cases = {
      {8.0f, 250, 400, true},    {8.0f, 250, 0, false}, {8.0f, 0, 400, false},
      {8.0f, -250, -400, false}, {0, 250, 400, false},
  };
  for (const Case& c : cases) {
    Complete t;
    // With Wagner and Tb cleared, Frost-Kalkwarf is the only possible set for substance 2, so
    // AllVapourPressure follows that set alone.
    t.st.WagnerVp.at(2) = {};
    t.st.Komp.at(2).Tb = 0;  // no AUGUST line either
    t.st.FrostKalkwarf.at(2).A = c.a;
    t.st.FrostKalkwarf.at(2).TLo = c.tLo;
    t.st.FrostKalkwarf.at(2).THi = c.tHi;
    CheckDataAvailability(t.st);
    EXPECT_EQ(t.st.VpAvailable.at(2)[kVpFrostKalkwarf], c.usable) << c.a << " " << c.tLo << " " << c.tHi;
    EXPECT_EQ(t.st.AllVapourPressure, c.usable) << c.a << " " << c.tLo << " " << c.tHi;
    // A missing vapour pressure lowers the report from Information to Exclamation.
    EXPECT_EQ(BuildDataSituation(t.st).icon, c.usable ? MsgIcon::Information : MsgIcon::Exclamation);
  }
}

TEST(DataAvailability, TheAugustLineNeedsTheBoilingAndCriticalData) {
  Complete t;
  // With Wagner cleared, only the AUGUST line can give substance 2 a vapour pressure, so pc alone
  // decides it: 5000 keeps the line, 0 removes it.
  t.st.WagnerVp.at(2) = {};
  for (float pc : {5000.0f, 0.0f}) {
    t.st.Komp.at(2).pc = pc;
    RefreshDataAvailability(t.st);
    EXPECT_EQ(t.st.VpAvailable.at(2)[kVpAugust], pc > 0);
    EXPECT_EQ(t.st.AllVapourPressure, pc > 0);
  }
}

TEST(DataAvailability, UndefinedProjectAndProjectWithoutDatabase) {
  Complete t;
  // An undefined project gets this fixed text, whatever data the slots hold.
  t.st.ProjectDefined = false;
  Message r = BuildDataSituation(t.st);
  EXPECT_EQ(r.title, "Project not yet defined");
  EXPECT_EQ(r.text, "Via \"New project\" the substances and the reactions can be defined.");
  t.st.ProjectDefined = true;
  t.st.NoDbProject = true;
  // Without a database, a missing enthalpy is not treated as critical, and the report stays
  // informational.
  t.st.Komp.at(1).DhfIG = 0;
  r = BuildDataSituation(t.st);
  EXPECT_EQ(r.title, "Project without database");
  EXPECT_EQ(r.icon, MsgIcon::Information);
  // DatenSituation shows the same report through the dialogs as exactly one message.
  DatenSituation(t.env);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].title, "Project without database");
  // Arrays not sized for the count: no crash.
  t.st.NoDbProject = false;
  // KompCount 9 exceeds the two slots the arrays were sized for.
  t.st.KompCount = 9;
  EXPECT_NO_THROW(CheckDataAvailability(t.st));
  EXPECT_NO_THROW(BuildDataSituation(t.st));
}

}  // namespace
}  // namespace qv
