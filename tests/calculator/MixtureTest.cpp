#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Mixture.h"
#include "calculator/core/Record.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "support/TestDialogs.h"
#include "support/TypedTexts.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace vantu {
namespace {

const std::string ZA = "\r\n        ";

std::string Cell(const char* text) { return "|" + qv::PadRight(text, 13); }

class MixtureTest : public ::testing::Test {
 protected:
  void SetUp() override { st.ProtZeilenAnfang = RecordLineStart(); }

  // Components as (formula, molar mass kg/kmol, density kg/m^3).
  void Components(int mode, const std::vector<std::tuple<const char*, float, float>>& rows) {
    st.KonzModus = static_cast<std::int16_t>(mode);
    st.KompZahl = static_cast<std::int16_t>(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      st.KompFormel[i + 1] = std::get<0>(rows[i]);
      st.KompMolmasse[i + 1] = std::get<1>(rows[i]);
      st.KompDichte[i + 1] = std::get<2>(rows[i]) / 1000;
    }
  }
  MixtureOutcome Calc(const std::vector<const char*>& given) {
    std::array<std::string, kMaxKomp + 1> texts{};
    for (std::size_t i = 0; i < given.size(); ++i) texts[i + 1] = given[i];
    return BerechneGemisch(st, kept, tabKopf, texts, dlg);
  }
  void ExpectRefused(const MixtureOutcome& out, const std::string& message) {
    EXPECT_FALSE(out.done);
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_EQ(dlg.messages.back().text, message);
    EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
    EXPECT_EQ(dlg.messages.back().icon, qv::MsgIcon::Critical);
    EXPECT_EQ(st.ProtokollText, "") << "a refused calculation records nothing";
    EXPECT_TRUE(tabKopf);
    EXPECT_TRUE(st.KompListeSchreiben);
  }

  VantuState st;
  MixtureKept kept;
  bool tabKopf = true;
  qv::test::TestDialogs dlg;
};

TEST_F(MixtureTest, MoleToMassFractionsWithItsRecord) {
  Components(1, {{"H2O", 18, 0}, {"O2", 32, 0}});
  const MixtureOutcome out = Calc({"50"});
  ASSERT_TRUE(out.done);
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(out.lastShare, " 50");
  EXPECT_EQ(out.result[1], " 36");
  EXPECT_EQ(out.result[2], " 64");
  const std::string rule(46, '-');
  EXPECT_EQ(st.ProtokollText, ZA + "subst.1) = H2O ;M/ (kg/kmol) =  18" + ZA + "subst.2) = O2  ;M/ (kg/kmol) =  32" +
                                  ZA + ZA + rule + ZA + std::string(18, ' ') + "|Stoff(1)     |Stoff(2)     " + ZA +
                                  rule + ZA + "mole fraction (%) " + Cell(" 50") + Cell(" 50") + ZA +
                                  "mass fraction (%) " + Cell(" 36") + Cell(" 64") + ZA + rule + ZA);
  EXPECT_FALSE(st.KompListeSchreiben);
  EXPECT_FALSE(tabKopf);

  // A second calculation appends only its rows and the closing rule.
  const std::size_t before = st.ProtokollText.size();
  ASSERT_TRUE(Calc({"25"}).done);
  EXPECT_EQ(st.ProtokollText.substr(before), "mole fraction (%) " + Cell(" 25") + Cell(" 75") + ZA +
                                                 "mass fraction (%) " + Cell(" 15.78947") + Cell(" 84.21053") + ZA +
                                                 rule + ZA);
}

// The table lines up: every "|" of the header stands over a "|" of each row, and every rule is as
// long as the rows, for every count and mode.
TEST_F(MixtureTest, RecordTableLinesUp) {
  for (int mode : {1, 2, 3, 4, 5}) {
    for (int n : {2, 6}) {
      SCOPED_TRACE("mode " + std::to_string(mode) + ", " + std::to_string(n) + " components");
      st = VantuState{};
      st.ProtZeilenAnfang = ZA;
      std::vector<std::tuple<const char*, float, float>> rows(static_cast<std::size_t>(n), {"CH4", 16, 500});
      Components(mode, rows);
      tabKopf = true;
      std::vector<const char*> given(static_cast<std::size_t>(n), mode == 3 ? "10" : "5");
      ASSERT_TRUE(Calc(given).done);
      std::vector<std::string> table;
      for (const std::string& line : qv::SplitLines(st.ProtokollText))
        if (line.find('|') != std::string::npos || line.find("---") != std::string::npos) table.push_back(line);
      ASSERT_GE(table.size(), 4u);
      const std::string header = table[1];
      for (const std::string& line : table) {
        EXPECT_EQ(line.size(), header.size()) << "rules, header and rows are equally long: " << line;
        if (line.find("---") != std::string::npos) continue;
        for (std::size_t at = header.find('|'); at != std::string::npos; at = header.find('|', at + 1))
          EXPECT_EQ(line.at(at), '|') << line;
      }
    }
  }
}

TEST_F(MixtureTest, FractionsInsteadOfPercent) {
  Components(1, {{"H2O", 18, 0}, {"O2", 32, 0}});
  st.InProzent = false;
  const MixtureOutcome out = Calc({"0.5"});
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.lastShare, " .5");
  EXPECT_EQ(out.result[1], " .36");
  EXPECT_EQ(out.result[2], " .64");
  EXPECT_NE(st.ProtokollText.find("mole fraction     " + Cell(" .5") + Cell(" .5")), std::string::npos);
  EXPECT_NE(st.ProtokollText.find("mass fraction     " + Cell(" .36") + Cell(" .64")), std::string::npos);
}

TEST_F(MixtureTest, ConversionModes) {
  struct Case {
    int mode;
    bool percent;
    std::vector<const char*> given;
    const char* last;
    std::vector<const char*> row1, row2;
  } cases[] = {
      {1, true, {"100"}, " 0", {" 100", " 0"}, {}},  // shares adding up to exactly 100
      {2, true, {"36"}, " 64", {" 50", " 50"}, {}},
      {2, false, {".36"}, " .64", {" .5", " .5"}, {}},
      {3, true, {"18", "32"}, nullptr, {" 36", " 64"}, {" 50", " 50"}},
      {3, false, {"9", "16"}, nullptr, {" .36", " .64"}, {" .5", " .5"}},
      // portions near the range: divided before they are made percent
      {3, true, {"1E307", "1E307"}, nullptr, {" 50", " 50"}, {" 64", " 36"}},
      // 800 kg/m^3 is stored as the single-precision 0.8 g/cm^3, which shows in the last digit
      {4, true, {"50"}, " 50", {" 44.44445", " 44.44445"}, {" 44.44445", " 55.55555"}},
      {5, true, {"50"}, " 50", {" 31.03448", " 55.17241"}, {" 31.03448", " 68.96552"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    st = VantuState{};
    st.ProtZeilenAnfang = RecordLineStart();
    tabKopf = true;
    Components(c.mode, {{"H2O", 18, 1000}, {"O2", 32, 800}});
    st.InProzent = c.percent;
    const MixtureOutcome out = Calc(c.given);
    ASSERT_TRUE(out.done);
    if (c.last)
      EXPECT_EQ(out.lastShare, c.last);
    else
      EXPECT_FALSE(out.lastShare.has_value());
    for (std::size_t i = 0; i < c.row1.size(); ++i) EXPECT_EQ(out.result[i + 1], c.row1[i]);
    for (std::size_t i = 0; i < c.row2.size(); ++i) EXPECT_EQ(out.result2[i + 1], c.row2[i]);
  }
}

// Modes 4 and 5 record every component on its own line, fractions always in percent.
TEST_F(MixtureTest, PortionsToBeWeighedRecord) {
  Components(4, {{"H2O", 18, 1000}, {"C2H5OH", 46.06844f, 800}});
  st.InProzent = false;
  ASSERT_TRUE(Calc({".5"}).done);
  const std::string rule(79, '-');
  EXPECT_EQ(st.ProtokollText.substr(st.ProtokollText.find("volume")),
            "volume V /cm^3 = 100" + ZA + rule + ZA + std::string(9, ' ') +
                "|mass fraction|mole fraction| rho /kg/m^3 |   m /g      |  V /cm^3    " + ZA + rule + ZA +
                "subst.1) " + Cell(" 50") + Cell(" 71.90504") + Cell(" 1000") + Cell(" 44.44445") + Cell(" 44.44445") +
                ZA + "subst.2) " + Cell(" 50") + Cell(" 28.09496") + Cell(" 800") + Cell(" 44.44445") +
                Cell(" 55.55555") + ZA + rule + ZA);
  EXPECT_NE(st.ProtokollText.find("subst.2) = C2H5OH ;M/ (kg/kmol) =  46.06844"), std::string::npos);
  EXPECT_NE(st.ProtokollText.find("subst.1) = H2O    ;M/"), std::string::npos);
}

// Inputs beyond reason give results beyond the range: shown and recorded as an overflow, as the
// unit converter shows one, never as "Infinity"; the wanted volume the user gave is recorded as
// the number it is.
TEST_F(MixtureTest, ResultsBeyondTheRangeShowAsOverflow) {
  Components(4, {{"H2O", 18, 1000}, {"O2", 32, 1}});
  st.MischVolumen = 1E300;
  const MixtureOutcome out = Calc({"50"});
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.result[1], " overflow");
  EXPECT_EQ(out.result2[2], " overflow");
  EXPECT_NE(st.ProtokollText.find("volume V /cm^3 = 1E+300" + ZA), std::string::npos) << st.ProtokollText;
  EXPECT_NE(st.ProtokollText.find(Cell(" overflow")), std::string::npos);
  EXPECT_EQ(st.ProtokollText.find("Inf"), std::string::npos) << st.ProtokollText;
}

// The values the user gave are recorded as the numbers they are, beyond the single range as well
// (a weighed portion of 1E307 g), with all seven digits, never cut to another number.
TEST_F(MixtureTest, GivenValuesAreRecordedAsGiven) {
  struct Case {
    std::vector<const char*> given;
    std::string row;
  } cases[] = {
      {{"1E307", "1E307"}, "weigh. portion m/g" + Cell(" 1E+307") + Cell(" 1E+307")},
      {{"1.23456789E307", "2E300"}, "weigh. portion m/g| 1.234568E+307|" + std::string(" 2E+300").append(6, ' ')},
      {{"18", "32"}, "weigh. portion m/g" + Cell(" 18") + Cell(" 32")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given[0]);
    st.ProtokollText.clear();
    Components(3, {{"H2O", 18, 0}, {"O2", 32, 0}});
    ASSERT_TRUE(Calc(c.given).done);
    EXPECT_NE(st.ProtokollText.find(c.row + ZA), std::string::npos) << st.ProtokollText;
    EXPECT_EQ(st.ProtokollText.find("overflow"), std::string::npos) << st.ProtokollText;
  }
}

TEST_F(MixtureTest, MissingDensityIsAssumedAfterAWarning) {
  Components(4, {{"H2O", 18, 1000}, {"O2", 32, 0}});
  const MixtureOutcome out = Calc({"50"});
  ASSERT_TRUE(out.done);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Warning");
  EXPECT_EQ(dlg.messages[0].icon, qv::MsgIcon::Exclamation);
  EXPECT_EQ(dlg.messages[0].text.substr(0, 45), "No (complete) specification of the densities!");
  EXPECT_EQ(out.defaultedDensities, std::vector<int>{2});
  EXPECT_EQ(st.KompDichte[2], 1.0f);
  EXPECT_EQ(out.result2[1], " 50");
}

// The warning about densities comes first, also when the shares are then refused.
TEST_F(MixtureTest, DensityWarningBeforeShareCheck) {
  Components(5, {{"H2O", 18, 0}, {"O2", 32, 0}});
  const MixtureOutcome out = Calc({"150"});
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[0].title, "Warning");
  EXPECT_EQ(out.defaultedDensities, (std::vector<int>{1, 2}));
  ExpectRefused(out, "S U M    G R E A T E R    T H A N    1 0 0 % !");
}

TEST_F(MixtureTest, RefusedInputs) {
  const std::string massMessage =
      "not yet all molar masses available\r\n\r\n(calculating from emp. formula or direct input)";
  struct Case {
    int mode;
    bool percent;
    float density2;  // kg/m^3
    float mass2;
    double volume;
    std::vector<const char*> given;
    std::string message;
  } cases[] = {
      {1, true, 0, 32, 100, {"100.5"}, "S U M    G R E A T E R    T H A N    1 0 0 % !"},
      {2, false, 0, 32, 100, {"1.2"}, "S U M    G R E A T E R    T H A N    1 !"},
      {1, true, 0, 0, 100, {"50"}, massMessage.substr(0, 38) + "(calculating from emp. formula or direct input resp.)"},
      {2, true, 0, 1E-7f, 100, {"50"}, massMessage},
      {3, true, 0, 0, 100, {"1", "2"}, massMessage},
      {1, true, 0, 32, 100, {"-10"}, "Negative shares are not allowed."},
      {3, true, 0, 32, 100, {"5", "-1"}, "Negative weighed portions are not allowed."},
      {3, true, 0, 32, 100, {"0", "0"}, "The weighed portions add up to 0: there is nothing to calculate."},
      {3, true, 0, 32, 100, {"1E400", "1"}, "A given value is too large."},
      {3, true, 0, 32, 100, {"1E308", "1E308"}, "The weighed portions add up to more than can be calculated with."},
      {3, true, 0, 1E-6f, 100, {"1", "1E303"}, "The weighed portions add up to more than can be calculated with."},
      {4, true, -800, 32, 100, {"50"}, "Negative densities are not allowed."},
      {4, true, 800, 32, 0, {"50"}, "The wanted volume of the mixture must be greater than 0."},
      {5, true, 800, 32, -5, {"50"}, "The wanted volume of the mixture must be greater than 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    st = VantuState{};
    st.ProtZeilenAnfang = RecordLineStart();
    dlg.messages.clear();
    tabKopf = true;
    kept = MixtureKept{};
    Components(c.mode, {{"H2O", 18, 1000}, {"O2", c.mass2, c.density2}});
    st.InProzent = c.percent;
    st.MischVolumen = c.volume;
    ExpectRefused(Calc(c.given), c.message);
    EXPECT_EQ(kept.w[1], 0) << "kept values unchanged";
  }
}

// Every box the calculation reads a given value from (the shares of modes 1, 2, 4 and 5, the
// weighed portions of mode 3) refuses a text without a number, naming it, and keeps what the last
// calculation gave; a number is calculated with as typed. The boxes whose 0 means "not given"
// (molar mass, density, volume) take such a text as not given, never as its leading number.
TEST_F(MixtureTest, EveryGivenBoxRefusesATextWithoutANumber) {
  const auto calculate = [&](int mode, const char* text) {
    st = VantuState{};
    st.ProtZeilenAnfang = RecordLineStart();
    st.InProzent = true;
    st.MischVolumen = 100;
    dlg.messages.clear();
    kept = MixtureKept{};
    kept.a[1] = kept.p[1] = 7;
    tabKopf = true;
    Components(mode, {{"H2O", 18, 1000}, {"O2", 32, 800}});
    return Calc(mode == 3 ? std::vector<const char*>{text, "1"} : std::vector<const char*>{text});
  };
  for (int mode = 1; mode <= 5; ++mode) {
    SCOPED_TRACE(mode);
    for (const char* text : qv::test::kNoNumberTexts) {
      SCOPED_TRACE(text);
      const MixtureOutcome out = calculate(mode, text);
      ASSERT_EQ(dlg.messages.size(), 1u);
      EXPECT_EQ(dlg.messages[0].text, std::string(mode == 3 ? "The weighed portion" : "The share") +
                                          " of subst. 1, \"" + text + "\", is not a number. Nothing is calculated.");
      ExpectRefused(out, dlg.messages[0].text);
      EXPECT_EQ(mode == 3 ? kept.p[1] : kept.a[1], 7);
    }
    for (const qv::test::NumberText& n : qv::test::kNumberTexts) {
      if (n.value < 0) continue;  // refused as negative
      SCOPED_TRACE(n.text);
      const MixtureOutcome out = calculate(mode, n.text);
      EXPECT_TRUE(out.done);
      if (mode <= 3) {
        EXPECT_DOUBLE_EQ(mode == 3 ? kept.p[1] : kept.a[1], n.value);
      }
    }
  }
  for (const char* text : qv::test::kNoNumberTexts) EXPECT_EQ(GivenOrZero(text), 0) << text;
  for (const qv::test::NumberText& n : qv::test::kNumberTexts) EXPECT_DOUBLE_EQ(GivenOrZero(n.text), n.value);
  EXPECT_EQ(GivenOrZero(""), 0);
  EXPECT_EQ(GivenOrZero("1 000"), 1000);  // blanks anywhere are ignored, as everywhere in the calculator
}

// Small molar amounts are calculated: the shares of whatever is positive and finite, however small
// its sums, never refused as adding up to 0 (to 1E-5 of the whole, within the digits shown).
TEST_F(MixtureTest, SmallMolarAmountsAreCalculated) {
  struct Case {
    const char* name;
    int mode;
    float mass1, mass2;  // kg/kmol
    std::vector<const char*> given;
    double result1, result2;        // w(1), w(2), or x(1), x(2) in mode 2
    double result2nd1, result2nd2;  // mode 3: x(1), x(2)
  } cases[] = {
      {"50 mg each of two polymers", 3, 200000, 100000, {"0.05", "0.05"}, 50, 50, 100.0 / 3, 200.0 / 3},
      {"1E-5 g of NaCl alone", 3, 58.44277f, 18.01528f, {"1E-5", "0"}, 100, 0, 100, 0},
      {"portions near the bottom of the range", 3, 1E30f, 2E30f, {"1E-300", "1E-300"}, 50, 50, 200.0 / 3, 100.0 / 3},
      {"mass fractions of huge molar masses", 2, 1E9f, 2E9f, {"50"}, 200.0 / 3, 100.0 / 3, 0, 0},
      {"mole fractions of huge molar masses", 1, 1E9f, 2E9f, {"50"}, 100.0 / 3, 200.0 / 3, 0, 0},
  };
  constexpr double kShown = 1E-5;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    st = VantuState{};
    st.ProtZeilenAnfang = RecordLineStart();
    dlg.messages.clear();
    Components(c.mode, {{"A", c.mass1, 0}, {"B", c.mass2, 0}});
    const MixtureOutcome out = Calc(c.given);
    ASSERT_TRUE(out.done) << (dlg.messages.empty() ? "" : dlg.messages.back().text);
    EXPECT_TRUE(dlg.messages.empty());
    EXPECT_NEAR(qv::NumericPrefix(out.result[1]), c.result1, kShown * 100);
    EXPECT_NEAR(qv::NumericPrefix(out.result[2]), c.result2, kShown * 100);
    if (c.mode == 3) {
      EXPECT_NEAR(qv::NumericPrefix(out.result2[1]), c.result2nd1, kShown * 100);
      EXPECT_NEAR(qv::NumericPrefix(out.result2[2]), c.result2nd2, kShown * 100);
    }
  }
}

// The molar-mass refusal comes after the last share has been computed and shown.
TEST_F(MixtureTest, LastShareShownBeforeMolarMassRefusal) {
  Components(2, {{"H2O", 18, 0}, {"X", 0, 0}});
  const MixtureOutcome out = Calc({"30"});
  EXPECT_FALSE(out.done);
  EXPECT_EQ(out.lastShare, " 70");
}

// Shares typed to add up to 100 pass in every mode and leave 0 for the last component, even when
// their sum in double precision is a hair above or below 100.
TEST_F(MixtureTest, SumOfExactlyHundredInEveryMode) {
  const std::vector<const char*> above = {"35.13", "28.92", "35.95"};  // 100.00000000000001
  const std::vector<const char*> below = {"34.23", "29.97", "35.8"};   // 99.99999999999999
  for (const auto& given : {above, below}) {
    for (int mode : {1, 2, 4, 5}) {
      SCOPED_TRACE(mode);
      st = VantuState{};
      st.ProtZeilenAnfang = RecordLineStart();
      Components(mode, {{"A", 10, 1000}, {"B", 20, 1000}, {"C", 30, 1000}, {"D", 40, 1000}});
      const MixtureOutcome out = Calc(given);
      EXPECT_TRUE(out.done);
      EXPECT_EQ(out.lastShare, " 0");
      EXPECT_EQ(out.result[4], " 0");
    }
  }
}

TEST_F(MixtureTest, MolarMassesComplete) {
  Components(1, {{"A", 1E-6f, 0}, {"B", 5, 0}, {"C", 0, 0}});
  st.KompZahl = 2;
  EXPECT_TRUE(FuIsMolmassenKomplett(st));
  st.KompZahl = 3;
  EXPECT_FALSE(FuIsMolmassenKomplett(st));
  st.KompMolmasse[3] = -5;
  EXPECT_FALSE(FuIsMolmassenKomplett(st));
}

}  // namespace
}  // namespace vantu
