// The shipped data: the generated sample databases, the synonym file and the UNIFAC parameter
// files, checked substance by substance against reference values.
#include "DbFixture.h"
#include "common/Ansi.h"
#include "common/TextFile.h"
#include "database/DataAvailability.h"
#include "database/PropertyEvaluation.h"
#include "database/SubstanceSearch.h"
#include "database/generator/ChemicalFormula.h"
#include "dbcore/PropertyFunctions.h"
#include "shell/ProjectFile.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace qv {
namespace {

using Sample = test::SampleProject;

constexpr int kSampleCount = 52;  // the most a database index holds

const char* kWater = "7732-18-5";

TEST(SampleDatabase, LoadsWithoutComplaintInBothFormats) {
  for (int kind : {6, 7}) {
    Sample s(kind);
    EXPECT_EQ(s.st.DbCount, kSampleCount);
    EXPECT_TRUE(s.dlg.messages.empty()) << kind;
    EXPECT_EQ(s.st.DbNumber.at(49), 49);
  }
  // Both files hold the same substances.
  Sample z06(6), z07(7);
  for (int i = 1; i <= kSampleCount; ++i) {
    SubstanceData a = SlotData(z06.st, i), b = SlotData(z07.st, i);
    EXPECT_EQ(a.komp.Name, b.komp.Name);
    EXPECT_EQ(a.komp.M, b.komp.M);
    a.komp = b.komp = KompRec{};
    EXPECT_TRUE(a == b) << i;
  }
}

TEST(SampleDatabase, EverySubstanceHasSensibleValuesAt298AndAtItsBoilingPoint) {
  Sample s;
  for (int i = 1; i <= kSampleCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const KompRec& c = s.st.Komp.at(k);
    const std::string name = c.Name.trimmed();
    EXPECT_GT(c.M, 1) << name;
    EXPECT_FALSE(c.CASNr.blank()) << name;
    // Both ideal-gas sets: at least 5/2 R; a molecule's cp rises with T, an atom's stays near
    // 5/2 R (atomic oxygen's falls a little as its excited levels empty).
    ElementCounts atoms;
    ASSERT_TRUE(ParseChemicalFormula(c.Formel.str(), atoms)) << name;
    const bool atom = atoms.size() == 1 && atoms.begin()->second == 1;
    for (const auto& [available, set, form] :
         {std::tuple{s.st.CpIgPolyAvailable.at(k), s.st.CpIgPoly.at(k), CpForm::IdealGasPolynomial},
          std::tuple{s.st.CpIgSinhAvailable.at(k), s.st.CpIgSinh.at(k), CpForm::IdealGasSinh}}) {
      if (!available) continue;
      const float cp = HeatCapacity(set, form, 298.15, 100), cp1000 = HeatCapacity(set, form, 1000, 100);
      EXPECT_GT(cp, 20) << name;
      EXPECT_LT(cp, 200) << name;
      if (atom) {
        EXPECT_NEAR(cp1000, 20.786, 1) << name;
      } else {
        EXPECT_GT(cp1000, cp * 0.99) << name;
      }
    }
    if (c.Tb <= 0) continue;
    // At the normal boiling point every vapour-pressure equation gives normal pressure: the sets
    // follow one trusted curve per substance, on which the boiling points lie (carbonyl sulfide's
    // sets are the farthest off, 1 %).
    constexpr double tolerance = 0.015;
    for (int eq : {kVpFrostKalkwarf, kVpWagner, kVpAugust, kVpAntoineLow, kVpAntoineHigh}) {
      const VpResult vp = s.Vp(i, c.Tb, eq);
      const bool failed = vp.failed;
      const float p = vp.p0;
      if (eq == kVpAntoineLow && s.st.AntoineLow.at(k).TLo == 0) continue;
      if (eq == kVpAntoineHigh && s.st.AntoineHigh.at(k).TLo == 0) continue;
      EXPECT_FALSE(failed) << name << " equation " << eq;
      EXPECT_NEAR(p, 101.325, 101.325 * tolerance) << name << " equation " << eq;
    }
    EXPECT_NE(s.st.VpEquation.at(k), 0) << name;
    const float hvap = EnthalpyOfVaporisation(s.st.HvapFunc.at(k), c.Tb);
    EXPECT_GT(hvap, 500) << name;
    EXPECT_LT(hvap, 60000) << name;
    // Trouton's rule, loosely: delta(LV)h / Tb between 50 and 150 kJ/(kmol K) for these.
    EXPECT_GT(hvap / c.Tb, 40) << name;
    EXPECT_LT(hvap / c.Tb, 150) << name;
    const std::optional<float> v = EvalRhoLiquid(s.st, i, c.Tb);
    ASSERT_TRUE(v) << name;
    EXPECT_GT(c.M / *v, 50) << name;
    EXPECT_LT(c.M / *v, 2000) << name;
    EXPECT_GT(s.st.WilsonVolume.at(k), 10) << name;
    EXPECT_LT(s.st.WilsonVolume.at(k), 200) << name;
  }
}

TEST(SampleDatabase, WaterVapourPressureAtItsBoilingPoint) {
  Sample s;
  const int w = s.Position(kWater);
  for (int eq : {kVpAntoineLow, kVpAntoineHigh, kVpFrostKalkwarf, kVpWagner, kVpAugust}) {
    const VpResult vp = s.Vp(w, 373.15, eq);
    EXPECT_NEAR(vp.p0, 101.325, 1.01325) << eq;
    EXPECT_FALSE(vp.failed);
  }
  EXPECT_NEAR(s.Vp(w, 298.15, kVpWagner).p0, 3.169, 0.03);  // steam tables: 3.1699 kPa
}

TEST(SampleDatabase, LiquidDensitiesAt298) {
  Sample s;
  // kg/m^3 at 298.15 K (CRC Handbook).
  const std::map<std::string, double> densities = {{kWater, 997.0},    {"71-43-2", 873.6},  {"64-17-5", 785.1},
                                                   {"67-56-1", 786.6}, {"108-88-3", 862.2}, {"67-64-1", 784.5},
                                                   {"64-19-7", 1044.5}};
  for (const auto& [cas, rho] : densities) {
    const int i = s.Position(cas);
    const std::optional<float> v = EvalRhoLiquid(s.st, i, 298.15);
    ASSERT_TRUE(v) << cas;
    EXPECT_NEAR(s.st.Komp.at(static_cast<std::size_t>(i)).M / *v, rho, rho * 0.01) << cas;
  }
}

TEST(SampleDatabase, IdealGasHeatCapacitiesAt298) {
  Sample s;
  // kJ/(kmol K) at 298.15 K (JANAF, CODATA), by both ideal-gas sets.
  const std::map<std::string, double> cp = {{"1333-74-0", 28.84},  {"7727-37-9", 29.12}, {"7782-44-7", 29.38},
                                            {kWater, 33.59},       {"630-08-0", 29.14},  {"124-38-9", 37.13},
                                            {"74-82-8", 35.69},    {"7440-37-1", 20.79}, {"12385-13-6", 20.79},
                                            {"17778-80-2", 21.91}, {"3352-57-6", 29.89}};
  for (const auto& [cas, expected] : cp) {
    const auto i = static_cast<std::size_t>(s.Position(cas));
    ASSERT_TRUE(s.st.CpIgPolyAvailable.at(i) && s.st.CpIgSinhAvailable.at(i)) << cas;
    EXPECT_NEAR(HeatCapacity(s.st.CpIgPoly.at(i), CpForm::IdealGasPolynomial, 298.15, 100), expected, expected * 0.01)
        << cas;
    EXPECT_NEAR(HeatCapacity(s.st.CpIgSinh.at(i), CpForm::IdealGasSinh, 298.15, 100), expected, expected * 0.01) << cas;
  }
}

// The sinh/cosh sets reach the flames: at 3000 K the database gives the sets' values as they were
// fitted (kJ/(kmol K), two decimals), within 2 % of the NASA polynomials they were fitted to, where
// the polynomial sets, fitted up to 1500 K, have long left the data.
TEST(SampleDatabase, SinhHeatCapacitiesHoldUpTo6000K) {
  Sample s;
  struct Case {
    const char* cas;
    double fitted, nasa;  // 0: not checked here
    int tHi;
  };
  for (const Case& c :
       {Case{"124-38-9", 62.17, 62.243, 6000}, Case{"630-08-0", 37.23, 37.249, 6000},
        Case{"74-82-8", 113.86, 111.864, 5400}, Case{kWater, 56.94, 0, 6000}, Case{"1333-74-0", 37.19, 0, 6000},
        Case{"3352-57-6", 37.31, 0, 6000}, Case{"17778-80-2", 20.94, 0, 6000}, Case{"12385-13-6", 20.79, 0, 6000}}) {
    const auto i = static_cast<std::size_t>(s.Position(c.cas));
    EXPECT_EQ(s.st.CpIgSinh.at(i).THi, c.tHi) << c.cas;
    const float cp = HeatCapacity(s.st.CpIgSinh.at(i), CpForm::IdealGasSinh, 3000, 100);
    EXPECT_NEAR(cp, c.fitted, 0.006) << c.cas;
    if (c.nasa > 0) {
      EXPECT_NEAR(cp, c.nasa, 0.02 * c.nasa) << c.cas;
    }
  }
  // Six substances have no set (no NASA data for them): their polynomial remains.
  for (const char* cas : {"67-64-1", "141-78-6", "79-20-9", "1634-04-4", "60-29-7", "75-65-0"}) {
    const auto i = static_cast<std::size_t>(s.Position(cas));
    EXPECT_FALSE(s.st.CpIgSinhAvailable.at(i)) << cas;
    EXPECT_TRUE(s.st.CpIgPolyAvailable.at(i)) << cas;
  }
}

TEST(SampleDatabase, RadicalsAreIdealGasesWithoutCriticalData) {
  Sample s;
  for (const char* cas : {"12385-13-6", "17778-80-2", "3352-57-6"}) {
    const auto i = static_cast<std::size_t>(s.Position(cas));
    const KompRec& c = s.st.Komp.at(i);
    EXPECT_EQ(c.Phase, 1) << cas;
    EXPECT_EQ(c.Tc, 0) << cas;
    EXPECT_EQ(c.pc, 0) << cas;
    EXPECT_GT(c.DhfIG, 0) << cas;  // formed from the elements only at a cost
  }
  // A project with a radical: the data allow only the ideal gas.
  s.Project({s.Position("1333-74-0"), s.Position("7782-44-7"), s.Position(kWater), s.Position("3352-57-6")});
  s.st.VapourModel = kGasPengRobinson;
  CheckDataAvailability(s.st);
  EXPECT_FALSE(s.st.AllCritical);
  EXPECT_EQ(s.st.VapourModel, kGasIdeal);
}

TEST(SampleDatabase, GraphiteIsASolid) {
  Sample s;
  const auto g = static_cast<std::size_t>(s.Position("7782-42-5"));
  const KompRec& c = s.st.Komp.at(g);
  EXPECT_EQ(c.Phase, 5);
  EXPECT_TRUE(s.st.CpSolidAvailable.at(g));
  EXPECT_TRUE(s.st.RhoSolidAvailable.at(g));
  EXPECT_NEAR(HeatCapacity(s.st.CpSolid.at(g), CpForm::Solid, 298.15, 100), 8.517, 0.1);
  EXPECT_NEAR(HeatCapacity(s.st.CpSolid.at(g), CpForm::Solid, 1000, 100), 21.61, 0.2);
  int lo = 0, hi = 0;
  EXPECT_FLOAT_EQ(SolidDensity(s.st.RhoSolid.at(g), 500, lo, hi), 2260);
  // Its formation quantities are zero and given: they count as known.
  EXPECT_NE(c.DhfIG, 0);
  EXPECT_LT(std::fabs(c.DhfIG), 1e-30);
  EXPECT_TRUE(s.st.Dhf298Available.at(g) && s.st.Dgf298Available.at(g));
  EXPECT_NEAR(c.S298, 5.74, 1e-4);
}

TEST(SampleDatabase, AmmoniaSynthesisHasItsData) {
  Sample s;
  s.Project({s.Position("1333-74-0"), s.Position("7727-37-9"), s.Position("7664-41-7")});
  s.st.ProjectDefined = true;
  CheckDataAvailability(s.st);
  EXPECT_TRUE(s.st.AllFormationH && s.st.AllFormationG && s.st.AllCpIg && s.st.AllCritical && s.st.AllOmega);
  EXPECT_EQ(BuildDataSituation(s.st).title, "Set of data complete ");
}

// The three standard chemical exergies of a component record, by table of element exergies.
std::array<float, 3> Exergies(const KompRec& c) { return {c.Ex0Chem, c.DbWert1, c.DbWert2}; }

TEST(SampleDatabase, EverySubstanceCarriesItsChemicalExergies) {
  for (int kind : {6, 7}) {
    Sample s(kind);
    for (int i = 1; i <= kSampleCount; ++i) {
      const KompRec& c = s.st.Komp.at(static_cast<std::size_t>(i));
      ElementCounts atoms;
      ASSERT_TRUE(ParseChemicalFormula(c.Formel.str(), atoms)) << c.Formel.str();
      // The first two tables hold every element of the database; the third lacks S and Cl.
      const bool inThirdTable = !atoms.count("S") && !atoms.count("Cl");
      EXPECT_NE(c.Ex0Chem, 0) << c.Name.trimmed();
      EXPECT_NE(c.DbWert1, 0) << c.Name.trimmed();
      EXPECT_EQ(c.DbWert2 != 0, inThirdTable) << c.Name.trimmed();
      EXPECT_GT(c.DbWert1, 0) << c.Name.trimmed();  // no substance lies below the environment
    }
  }
  // Table 2 is Szargut's reference environment: his tabulated standard chemical exergies,
  // kJ/kmol, agree within the differences of the formation data used.
  Sample s;
  const std::map<std::string, double> szargut = {{kWater, 9500},        {"124-38-9", 19870},   {"630-08-0", 275100},
                                                 {"74-82-8", 831650},   {"7664-41-7", 337900}, {"7446-09-5", 313400},
                                                 {"7783-06-4", 812000}, {"10102-43-9", 88900}, {"10024-97-2", 106900},
                                                 {"7647-01-0", 84500},  {"67-56-1", 722300},   {"7782-42-5", 410260}};
  for (const auto& [cas, e] : szargut)
    EXPECT_NEAR(s.st.Komp.at(static_cast<std::size_t>(s.Position(cas))).DbWert1, e, 500) << cas;
}

// A reaction as pairs (stoichiometric coefficient, CAS number).
using Reaction = std::vector<std::pair<double, std::string>>;

// The reactions of the sample project, read with the program's project-file reader.
std::vector<Reaction> SampleProjectReactions() {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadTextLines(test::ProgramFolder() + "/AMMONIA.PJ6", lines));
  ProjectFileData data;
  ProjectFileError error;
  EXPECT_TRUE(ParseProjectFile(lines, data, error)) << error.message.text;
  std::vector<Reaction> reactions;
  for (const auto& nu : data.nu) {
    Reaction r;
    for (std::size_t i = 0; i < nu.size(); ++i)
      if (nu[i] != 0) r.emplace_back(nu[i], data.cas.at(i));
    reactions.push_back(r);
  }
  return reactions;
}

TEST(SampleDatabase, ReactionExergiesEqualTheReactionGibbsFunction) {
  std::vector<Reaction> reactions = SampleProjectReactions();
  ASSERT_EQ(reactions.size(), 1u);  // N2 + 3 H2 = 2 NH3
  // Further balanced reactions over the database, with sulfur and chlorine for the table that
  // lacks them.
  const std::vector<Reaction> more = {
      {{-1, "74-82-8"}, {-2, "7782-44-7"}, {1, "124-38-9"}, {2, kWater}},   // methane combustion
      {{-1, "630-08-0"}, {-1, kWater}, {1, "124-38-9"}, {1, "1333-74-0"}},  // water-gas shift
      {{-1, "7782-42-5"}, {-1, "124-38-9"}, {2, "630-08-0"}},               // Boudouard
      {{-2, "7446-09-5"}, {-1, "7782-44-7"}, {2, "7446-11-9"}},             // SO2 oxidation
      {{-1, "7783-06-4"}, {-1.5, "7782-44-7"}, {1, "7446-09-5"}, {1, kWater}},
      {{-1, "1333-74-0"}, {-1, "7782-50-5"}, {2, "7647-01-0"}},
      {{-2, "10102-44-0"}, {1, "10544-72-6"}},
      {{-1, "630-08-0"}, {-2, "1333-74-0"}, {1, "67-56-1"}},  // methanol synthesis
      {{-1, "100-41-4"}, {1, "100-42-5"}, {1, "1333-74-0"}},  // styrene
  };
  reactions.insert(reactions.end(), more.begin(), more.end());
  for (int kind : {6, 7}) {
    Sample s(kind);
    for (const Reaction& r : reactions) {
      // delta(R)G0 at 298.15 K from the formation Gibbs functions (the known zeros count as 0).
      double deltaG = 0;
      std::array<double, 3> sum = {0, 0, 0};
      std::array<bool, 3> known = {true, true, true};
      ElementCounts balance;
      for (const auto& [nu, cas] : r) {
        const KompRec& c = s.st.Komp.at(static_cast<std::size_t>(s.Position(cas)));
        deltaG += nu * (std::fabs(c.DgfIG) < 1e-30f ? 0.0 : c.DgfIG);
        const std::array<float, 3> e = Exergies(c);
        for (std::size_t t = 0; t < 3; ++t) {
          sum[t] += nu * e[t];
          known[t] = known[t] && e[t] != 0;
        }
        ElementCounts atoms;
        ASSERT_TRUE(ParseChemicalFormula(c.Formel.str(), atoms));
        for (const auto& [element, n] : atoms) balance[element] += static_cast<int>(2 * nu * n);
      }
      for (const auto& [element, n] : balance) ASSERT_EQ(n, 0) << element << " in reaction " << r[0].second;
      for (std::size_t t = 0; t < 3; ++t) {
        if (!known[t]) {
          EXPECT_EQ(t, 2u) << "reaction with " << r[0].second;  // only the third table lacks elements
          continue;
        }
        EXPECT_NEAR(sum[t], deltaG, 1e-6 * std::fabs(deltaG)) << "table " << t + 1 << ", reaction with " << r[0].second;
      }
    }
  }
}

TEST(SampleDatabase, EverySubstanceIsFoundByNameGermanNameSynonymCasAndNumber) {
  Sample s;
  struct View : SubstanceSelectionView {
    void ShowSerialNumber(const std::string&) override {}
    void ShowName(const std::string&) override {}
    void SelectListRow(int) override {}
    int SelectedListRow() const override { return 0; }
  } view;
  for (int p = 1; p <= kSampleCount; ++p) {
    const auto k = static_cast<std::size_t>(p);
    ASSERT_TRUE(ReadDbRecord(s.st, p + 1));
    const DbRecZ07& rec = s.st.DbPufferZ07;
    std::vector<std::string> keys = {s.st.Komp.at(k).Name.trimmed(), rec.Name2.trimmed(), s.st.DbCAS.at(k).trimmed()};
    const std::string names = rec.Name1.trimmed();
    const std::size_t semi = names.find(';');
    if (semi != std::string::npos) keys.push_back(names.substr(semi + 1, names.find(';', semi + 1) - semi - 1));
    for (const std::string& key : keys) {
      EXPECT_EQ(FindSubstance(s.env, view, key, 0), p) << AnsiToUtf8(key);
    }
    EXPECT_EQ(FindDbIndexByNumber(s.st, s.st.DbNumber.at(k)), p);
  }
  EXPECT_TRUE(s.dlg.messages.empty());
  // Spelling variants and a substance the database lacks.
  EXPECT_TRUE(FindSubstance(s.env, view, "Kohlendioxyd", 0).has_value());
  EXPECT_EQ(FindSubstance(s.env, view, ansi("Äthanol"), 0), s.Position("64-17-5"));
  EXPECT_EQ(FindSubstance(s.env, view, "Essigsaeure", 0), s.Position("64-19-7"));
  EXPECT_FALSE(FindSubstance(s.env, view, "n-Hexane", 0).has_value());
  ASSERT_EQ(s.dlg.messages.size(), 1u);
  EXPECT_EQ(s.dlg.messages[0].text,
            "n-hexane\nC6H14 \n\nCAS-Nr. 110-54-3\nM = 86.175 kg/kmol; not in the sample database");
}

}  // namespace
}  // namespace qv
