#include "calculator/core/CalcHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
namespace {

TEST(KeyFilter, AllowsNumberKeysAndTurnsCommaIntoPoint) {
  for (int k : {48, 53, 57, 69, 101, 45, 46, 13, 8, 127}) {
    int key = k;
    EXPECT_TRUE(FuIsZifferTaste(key)) << k;
    EXPECT_EQ(key, k);
  }
  int comma = ',';
  EXPECT_TRUE(FuIsZifferTaste(comma));
  EXPECT_EQ(comma, '.');
  for (int k : {97, 68, 32, 43, 47, 3, 22, 0xE4}) {
    int key = k;
    EXPECT_FALSE(FuIsZifferTaste(key)) << k;
    EXPECT_EQ(key, k);
  }
}

TEST(TextHelpers, LoescheZeichen) {
  struct Case {
    const char* text;
    int position, count;
    bool fill;
    const char* result;
  } cases[] = {
      {"abcdef", 3, 2, false, "abef"},   {"abcdef", 3, 2, true, "abef  "},
      {"abcdef", 1, 1, false, "bcdef"},  {"abcdef", 1, 1, true, "bcdef "},
      {"abcdef", 7, 1, false, "abcdef"}, {"abcdef", 2, 0, false, "abcdef"},
      {"abcdef", 5, 9, false, "abcd"},   {"", 1, 1, true, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LoescheZeichen(c.text, c.position, c.count, c.fill), c.result)
        << c.text << " " << c.position << " " << c.count;
}

TEST(TextHelpers, RemovePointsAndHyphens) {
  EXPECT_EQ(EntfernePunkte("C2H5.OH"), "C2H5OH");
  EXPECT_EQ(EntfernePunkte("..a.b.."), "ab");
  EXPECT_EQ(EntferneBindestriche("CH3-CH2-OH"), "CH3CH2OH");
  EXPECT_EQ(EntferneBindestriche("H2O"), "H2O");
  EXPECT_EQ(EntfernePunkte(""), "");
}

TEST(Numbers, ValueOfAText) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"<>", 0},       {"1,5", 1},    {"7440-59-7", 7440}, {"1 000", 1000}, {" .5", 0.5},
      {"-.25", -0.25}, {"1e3", 1000}, {"2.5E-3x", 0.0025}, {"1D5", 1},      {"", 0},
      {"\t3\n4", 34},  {"+7", 7},     {"1.2.3", 1.2},      {"E5", 0},       {"-", 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(TextNumber(c.text), c.value) << c.text;
}

TEST(Numbers, SixteenBitRounding) {
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(2.49), 2);
  EXPECT_EQ(ToInt16(1E9), 32767);
  EXPECT_EQ(ToInt16(-1E9), -32768);
}

TEST(Numbers, PlainAndBareForms) {
  EXPECT_EQ(PlainSingle(0.25f), " .25");
  EXPECT_EQ(PlainSingle(-0.5f), "-.5");
  EXPECT_EQ(PlainSingle(298), " 298");
  EXPECT_EQ(PlainSingle(1E-37f), " 1E-37");
  EXPECT_EQ(PlainSingle(1.5E8f), " 1.5E+08");
  EXPECT_EQ(PlainDouble(100), " 100");
  // beyond the range: as the unit converter shows it, never "Infinity"
  EXPECT_EQ(PlainSingle(std::numeric_limits<float>::infinity()), " overflow");
  EXPECT_EQ(PlainSingle(-std::numeric_limits<float>::infinity()), " overflow");
  EXPECT_EQ(PlainSingle(std::numeric_limits<float>::quiet_NaN()), " overflow");
  EXPECT_EQ(PlainDouble(std::numeric_limits<double>::infinity()), " overflow");
  EXPECT_EQ(BareNumber(18.0153f), "18.0153");
  EXPECT_EQ(BareNumber(0.789f), "0.789");
  EXPECT_EQ(BareNumber(0), "0");
  EXPECT_EQ(BareNumber(1E-37f), "1E-37");
  EXPECT_EQ(ToSingle(1E39), 0);
  EXPECT_EQ(ToSingle(-2.5), -2.5f);
}

TEST(Numbers, ShortDateAndLines) {
  std::tm d{};
  d.tm_mday = 30;
  d.tm_mon = 3;
  d.tm_year = 120;
  EXPECT_EQ(ShortDate(d), "30.04.20");
  d.tm_year = 99;
  d.tm_mday = 1;
  EXPECT_EQ(ShortDate(d), "01.04.99");
  EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb");
  EXPECT_EQ(JoinCrLf({}), "");
}

}  // namespace
}  // namespace vantu
