/*
 * Tests for the calculator's text and number helpers. They check key filtering, cutting characters
 * out of a text, and reading a whole text or a paste as a number. They also cover 16-bit rounding,
 * the plain and bare number forms, and the short date and CRLF joining. Each test feeds fixed
 * cases to one helper and compares its result or the value it writes back.
 */
#include "calculator/core/CalcHelpers.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
namespace {

TEST(KeyFilter, AllowsNumberKeysAndTurnsCommaIntoPoint) {
  // Accepted codes include the ASCII digits, E and e, minus, point, CR, backspace and DEL. The key
  // is passed by reference, and an accepted key must come back unchanged.
  for (int k : {48, 53, 57, 69, 101, 45, 46, 13, 8, 127}) {
    int key = k;
    EXPECT_TRUE(FuIsZifferTaste(key)) << k;
    EXPECT_EQ(key, k);
  }
  // A comma is accepted and rewritten in place to a point, so typing "1,5" enters "1.5".
  int comma = ',';
  EXPECT_TRUE(FuIsZifferTaste(comma));
  EXPECT_EQ(comma, '.');
  // Refused keys, including a code above ASCII, must also leave the key untouched.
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

// The value of a text read whole: blanks anywhere ignored; a text that holds no number or more
// than a number (a leading number among them) is not given.
TEST(Numbers, ValueOfAText) {
  // "1E309" overflows double and must read as infinity, not 0.
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"<>", 0},     {"1,5", 0},     {"7440-59-7", 0}, {"1 000", 1000}, {" .5", 0.5},   {"-.25", -0.25},
      {"1e3", 1000}, {"2.5E-3x", 0}, {"1D5", 0},       {"", 0},         {"\t3\n4", 34}, {"+7", 7},
      {"1.2.3", 0},  {"E5", 0},      {"-", 0},         {"1E309", kInf},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(GivenOrZero(c.text), c.value) << c.text;
}

// A paste into a number box: read as the same keys typed would be, or refused.
TEST(Numbers, PastedIntoANumberBox) {
  struct Case {
    const char* pasted;
    const char* text;  // nullptr: refused
  } cases[] = {
      {"1,5", "1.5"},       {"25,5", "25.5"},       {"-0,25", "-0.25"},   {" 12\r\n", "12"},
      {"\t.5\t", ".5"},     {"1.5E+03", "1.5E+03"}, {"1,5E-3", "1.5E-3"}, {"7", "7"},
      {"1e5", "1e5"},       {"1E309", "1E309"},  // too large, but a number: as typed, it overflows
      {"12abc", nullptr},   {"1.5.6", nullptr},     {"1,5,6", nullptr},   {"1 000", nullptr},
      {"1.234,5", nullptr}, {"", nullptr},          {" ", nullptr},       {"-", nullptr},
      {".", nullptr},       {"E5", nullptr},        {"1E", nullptr},      {"1E+", nullptr},
      {"1D5", nullptr},     {"--1", nullptr},       {"0x10", nullptr},    {"12\n13", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pasted);
    const std::optional<std::string> text = PastedNumberText(c.pasted);
    ASSERT_EQ(text.has_value(), c.text != nullptr);
    if (c.text) {
      EXPECT_EQ(*text, c.text);
      // The accepted text must have the value the expected typed text has.
      EXPECT_EQ(GivenOrZero(*text), GivenOrZero(c.text)) << "the box reads it as typed";
    }
  }
  EXPECT_DOUBLE_EQ(GivenOrZero(*PastedNumberText("25,5")), 25.5);

  const qv::Message refused = PasteRefused("12abc");
  EXPECT_EQ(refused.text.find("\"12abc\" is no number: nothing was pasted."), 0u);
  EXPECT_EQ(refused.title, "input not valid");
  // A 500-character paste with a CRLF must give a message under 200 characters.
  const qv::Message page = PasteRefused(std::string(500, 'x') + "\r\n");
  EXPECT_LT(page.text.size(), 200u) << "a pasted page is not repeated whole";
  // The first CR in the message is the one before "(numbers", so the pasted line end was removed.
  EXPECT_EQ(page.text.find('\r'), page.text.find("\r\n(numbers")) << "its line ends are not shown";
}

TEST(Numbers, SixteenBitRounding) {
  // Halves round to the even neighbour (2.5 to 2, 3.5 to 4, -2.5 to -2). Values outside the range
  // clamp to 32767 and -32768.
  EXPECT_EQ(ToInt16(2.5), 2);
  EXPECT_EQ(ToInt16(3.5), 4);
  EXPECT_EQ(ToInt16(-2.5), -2);
  EXPECT_EQ(ToInt16(2.49), 2);
  EXPECT_EQ(ToInt16(1E9), 32767);
  EXPECT_EQ(ToInt16(-1E9), -32768);
}

TEST(Numbers, PlainAndBareForms) {
  // Non-negative values get a leading blank instead of a sign, and a leading zero before the point
  // is dropped. Exponents take a sign and two digits.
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
  // a value the user gave, kept in double precision: its seven digits, within the single range and
  // beyond it, where it is no overflow
  struct Given {
    double value;
    const char* shown;
  } given[] = {{0.25, " .25"},
               {18.0153, " 18.0153"},
               {1E307, " 1E+307"},
               {-1E300, "-1E+300"},
               {1.23456789E307, " 1.234568E+307"},
               {3.4E38, " 3.4E+38"},
               {std::numeric_limits<double>::infinity(), " overflow"}};
  for (const Given& g : given) EXPECT_EQ(PlainGiven(g.value), g.shown) << g.value;
  // BareNumber has no sign blank and keeps the zero before the point.
  EXPECT_EQ(BareNumber(18.0153f), "18.0153");
  EXPECT_EQ(BareNumber(0.789f), "0.789");
  EXPECT_EQ(BareNumber(0), "0");
  EXPECT_EQ(BareNumber(1E-37f), "1E-37");
}

TEST(Numbers, ShortDateAndLines) {
  // tm_mon counts from 0 and tm_year from 1900, so month 3 and year 120 give "30.04.20". Day and
  // month are padded to two digits.
  std::tm d{};
  d.tm_mday = 30;
  d.tm_mon = 3;
  d.tm_year = 120;
  EXPECT_EQ(ShortDate(d), "30.04.20");
  d.tm_year = 99;
  d.tm_mday = 1;
  EXPECT_EQ(ShortDate(d), "01.04.99");
  // CRLF goes only between items, so an empty item gives an empty line and no items give "".
  EXPECT_EQ(JoinCrLf({"a", "", "b"}), "a\r\n\r\nb");
  EXPECT_EQ(JoinCrLf({}), "");
}

}  // namespace
}  // namespace vantu
