#include "common/NumberText.h"
#include "editor/GroupEstimation.h"
#include "editor/GroupIncrements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace qv {
namespace {

constexpr int kCH3 = 0, kCH = 2, kOHAlcohol = 19, kCONonring = 23;

GroupCounts Molecule(std::initializer_list<std::pair<int, int>> groups) {
  GroupCounts c;
  for (const auto& [group, n] : groups) c.n[static_cast<std::size_t>(group)] = n;
  return c;
}

// A molecule's estimates worked by hand from the increments and constants of Joback and Reid
// (Chem. Eng. Commun. 57 (1987) 233-243); the critical pressure in kPa (their bar x 100).
struct WorkedExample {
  const char* name;
  GroupCounts counts;
  double M, H, G;           // kg/kmol, kJ/kmol
  double C[4];              // cp = C0 + C1 T + C2 T^2 + C3 T^3, kJ/(kmol K)
  double cp300;             // kJ/(kmol K) at 300 K
  double TbEstimate;        // K
  double TbGiven, Tc;       // the boiling temperature accepted and the critical temperature from it
  double pc, Vc, rhoc, Tf;  // kPa, m^3/kmol, kg/m^3, K
  double omega;             // Lee-Kesler, from Tc rounded to 0.1 K and pc to 1 kPa as the window shows them
};

// clang-format off
const WorkedExample kExamples[] = {
    // Propan-2-ol: 2 x -CH3, 1 x >CH-, 1 x -OH (alcohol); the example the window's status bar names.
    {"propan-2-ol", Molecule({{kCH3, 2}, {kCH, 1}, {kOHAlcohol, 1}}),
     60.09631, -262760, -164880, {3.77, 0.32874, -1.73E-04, 3.38E-08}, 87.7346,
     359.78, 359.8, 525.6731, 5058.589, 0.2165, 277.5811, 168.89, 0.5708795},
    // Acetone: 2 x -CH3, 1 x >C=O (nonring). The same values are published as the worked example of
    // the Wikipedia article "Joback method": delta(f)H -217.83 kJ/mol, delta(f)G -154.54 kJ/mol,
    // cp(300 K) 75.3264 J/(mol K), Tc 500.5590 K from Tb 322.11 K, pc 48.025 bar, Vc 209.5 cm^3/mol.
    {"acetone", Molecule({{kCH3, 2}, {kCONonring, 1}}),
     58.08041, -217830, -154540, {7.52, 0.26084, -1.207E-04, 1.546E-08}, 75.32642,
     321.91, 322.11, 500.5590, 4802.4996, 0.2095, 277.2335, 173.0, 0.2822},
};
// clang-format on

TEST(GroupEstimation, WorkedExamples) {
  for (const WorkedExample& x : kExamples) {
    SCOPED_TRACE(x.name);
    EXPECT_NEAR(GroupMolarMass(x.counts), x.M, 1E-9);

    const FormationEstimate f = EstimateFormation(x.counts);
    EXPECT_NEAR(f.H, x.H, 1E-6);
    ASSERT_TRUE(f.G);
    EXPECT_NEAR(*f.G, x.G, 1E-6);

    const auto C = EstimateCpCoefficients(x.counts);
    ASSERT_TRUE(C);
    for (int i = 0; i < 4; ++i) EXPECT_NEAR((*C)[i], x.C[i], std::abs(x.C[i]) * 1E-9) << "C" << i;
    const double T = 300;
    EXPECT_NEAR((*C)[0] + (*C)[1] * T + (*C)[2] * T * T + (*C)[3] * T * T * T, x.cp300, 1E-6);

    const CriticalSums sums = SumCriticalIncrements(x.counts);
    EXPECT_NEAR(EstimatedBoilingTemperature(sums), x.TbEstimate, 1E-9);
    const CriticalEstimate e = EstimateCriticalData(sums, GroupMolarMass(x.counts), x.TbGiven, false);
    ASSERT_TRUE(e.Tc && e.pc && e.Vc && e.rhoc && e.Tf);
    EXPECT_NEAR(*e.Tc, x.Tc, 1E-3);
    EXPECT_NEAR(*e.pc, x.pc, 1E-3);
    EXPECT_NEAR(*e.Vc, x.Vc, 1E-12);
    EXPECT_NEAR(*e.rhoc, x.rhoc, 1E-3);
    EXPECT_NEAR(*e.Tf, x.Tf, 1E-9);

    const double TcShown = std::round(*e.Tc * 10) / 10, pcShown = std::nearbyint(*e.pc);
    const auto omega = LeeKeslerOmega(TcShown, x.TbGiven, pcShown / 100 * 0.98692327);
    ASSERT_TRUE(omega);
    EXPECT_NEAR(*omega, x.omega, 1E-4);
  }
}

// The significant digits of a number as the window shows it (" 3.1E-09": 2).
std::size_t SignificantDigits(const std::string& shown) {
  std::string mantissa = shown.substr(0, shown.find('E'));
  std::string digits;
  for (char c : mantissa)
    if (c >= '0' && c <= '9') digits += c;
  const std::size_t first = digits.find_first_not_of('0'), last = digits.find_last_not_of('0');
  return first == std::string::npos ? 0 : last - first + 1;
}

// The sums of the increments are shown as the decimal numbers they are: for every group alone and
// every pair of groups, a few of each, no estimate the window shows or hands to the editor carries
// the noise of the binary addition (3.09999999999999E-09 for 3.1E-09).
TEST(GroupEstimation, TheSumsCarryNoBinaryNoise) {
  const auto check = [](const GroupCounts& c, const std::string& which) {
    std::vector<double> shown = {GroupMolarMass(c)};
    const FormationEstimate f = EstimateFormation(c);
    shown.push_back(f.H);
    if (f.G) shown.push_back(*f.G);
    if (const auto C = EstimateCpCoefficients(c)) shown.insert(shown.end(), C->begin(), C->end());
    for (double v : shown) {
      const std::string text = StrNumber(v);
      EXPECT_LE(SignificantDigits(text), 12u) << which << ": " << text;
    }
  };
  for (int a = 0; a < kGroupCount; ++a)
    for (int b = a; b < kGroupCount; ++b)
      for (int na = 1; na <= 3; ++na)
        for (int nb = 1; nb <= 3; ++nb) {
          GroupCounts c;
          c.n[static_cast<std::size_t>(a)] += na;
          c.n[static_cast<std::size_t>(b)] += nb;
          check(c,
                std::to_string(na) + " x " + std::to_string(a) + ", " + std::to_string(nb) + " x " + std::to_string(b));
        }
}

// The increments hold no zero but the documented gaps: "-N= (nonring)" has no Gibbs, heat-capacity,
// critical-volume or melting increments, "=NH" no critical-data increments, and the 0 of the
// pressure increment of "-CH2-" is a value.
TEST(GroupEstimation, TheOnlyZerosOfTheIncrementsAreTheKnownGaps) {
  for (int i = 0; i < kGroupCount; ++i) {
    SCOPED_TRACE(kGroupIncrements[static_cast<std::size_t>(i)].text);
    const GroupIncrement& g = kGroupIncrements[static_cast<std::size_t>(i)];
    const CriticalIncrement& k = kCriticalIncrements[static_cast<std::size_t>(i)];
    const bool chainN = i == kGroupChainNitrogen, imine = i == kGroupImine;
    EXPECT_GT(g.atoms, 0);
    EXPECT_GT(g.M, 0);
    EXPECT_NE(g.dhf, 0);
    for (double v : {g.dgf, g.cpA, g.cpB, g.cpC, g.cpD}) EXPECT_EQ(v == 0, chainN);
    for (double v : {k.Tc, k.Tb}) EXPECT_EQ(v == 0, imine);
    EXPECT_EQ(k.pc == 0, imine || i == 1);
    for (double v : {static_cast<double>(k.Vc), k.Tf}) EXPECT_EQ(v == 0, imine || chainN);
  }
  int next = 0;
  for (const GroupFrame& f : kGroupFrames) {
    EXPECT_EQ(f.first, next) << f.caption;
    next = f.last + 1;
  }
  EXPECT_EQ(next, kGroupCount) << "the frames hold every group once";
}

TEST(GroupEstimation, CountsAreRoundedHalfToEvenAndRefusedOutsideSixteenBits) {
  const struct {
    const char* text;
    int count;
  } cases[] = {{"1.5", 2}, {"2.5", 2}, {"-1", -1}, {" 1 2", 12}, {"", 0}, {"32767", 32767}};
  for (const auto& c : cases) {
    CountTexts texts;
    texts[3] = c.text;
    const CountsRead read = ReadCounts(texts);
    EXPECT_TRUE(read.outcome.ok) << c.text;
    EXPECT_EQ(read.counts.n[3], c.count) << c.text;
  }
  for (const char* refused : {"32768", "-32769", "1E999", "abc", "1,5"}) {  // beyond 16 bits, or no number
    CountTexts texts;
    texts[kCONonring] = refused;
    const CountsRead read = ReadCounts(texts);
    ASSERT_FALSE(read.outcome.ok) << refused;
    EXPECT_NE(read.outcome.messages.at(0).text.find(">C=O (nonring)"), std::string::npos) << "names the group";
  }
  CountTexts texts;
  texts[kGroupChainNitrogen] = "0.3";
  texts[kGroupImine] = "0.2";
  const CountsRead read = ReadCounts(texts);
  EXPECT_EQ(read.counts.n[kGroupChainNitrogen], 0);
  EXPECT_TRUE(read.counts.chainNitrogen) << "a group is present when its text is above 0, before rounding";
  EXPECT_TRUE(read.counts.imine);
  EXPECT_FALSE(read.counts.AnyPositive());
}

TEST(GroupEstimation, ChainNitrogenLeavesOutWhatItHasNoIncrementsFor) {
  GroupCounts c = Molecule({{kCH3, 2}, {kGroupChainNitrogen, 1}});
  c.chainNitrogen = true;
  const FormationEstimate f = EstimateFormation(c);
  EXPECT_NEAR(f.H, 1000 * (2 * -76.45 + 23.61) + 68290, 1E-6);
  EXPECT_FALSE(f.G);
  EXPECT_FALSE(EstimateCpCoefficients(c));
  const CriticalEstimate e = EstimateCriticalData(SumCriticalIncrements(c), GroupMolarMass(c), 300, true);
  EXPECT_TRUE(e.Tc && e.pc) << "its critical temperature and pressure increments exist";
  EXPECT_FALSE(e.Vc || e.rhoc || e.Tf);
}

// Sums for which a correlation has no value: the window shows that instead of an infinity.
TEST(GroupEstimation, CriticalDataWithoutAValueAreEmpty) {
  CriticalSums zeroPressureRoot;
  zeroPressureRoot.atoms = 10;
  zeroPressureRoot.pc = 0.113 + 0.0032 * 10;
  zeroPressureRoot.Vc = 100;
  EXPECT_FALSE(EstimateCriticalData(zeroPressureRoot, 50, 300, false).pc);

  CriticalSums negativeTcDenominator;  // 0.584 + 0.965 S - S^2 <= 0 beyond S = 1.38
  negativeTcDenominator.Tc = 1.5;
  negativeTcDenominator.Vc = 100;
  const CriticalEstimate e = EstimateCriticalData(negativeTcDenominator, 50, 300, false);
  EXPECT_FALSE(e.Tc);
  EXPECT_TRUE(e.pc && e.Vc && e.rhoc);

  CriticalSums noVolume;
  noVolume.Vc = -18;  // 17.5 + S_Vc < 0
  const CriticalEstimate v = EstimateCriticalData(noVolume, 50, 300, false);
  ASSERT_TRUE(v.Vc);
  EXPECT_LT(*v.Vc, 0);
  EXPECT_FALSE(v.rhoc) << "no density from a volume that is not above 0";
}

TEST(GroupEstimation, AcentricFactorNeedsPositiveTemperaturesAndPressure) {
  const struct {
    double Tc, Tb, p;
  } none[] = {{500, 0, 40}, {500, -10, 40}, {0, 300, 40}, {-500, 300, -40}, {500, 300, 0}};
  for (const auto& c : none) EXPECT_FALSE(LeeKeslerOmega(c.Tc, c.Tb, c.p)) << c.Tc << " " << c.Tb << " " << c.p;
}

}  // namespace
}  // namespace qv
