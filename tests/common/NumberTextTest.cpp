/*
 * Tests the number text routines: fixed forms that write doubles (the solver form with a leading
 * point, the long form with a D exponent, scientific and general forms), rounding half away from
 * zero on the decimal reading, and the readers of text. The readers differ in strictness.
 * NumericPrefix takes whatever number begins a text, while ParseNumber and ParseInteger want the
 * whole text. The typed readers report Empty, Number, NoNumber or BeyondRange, and
 * TypedRefusalText turns that into a message. One test switches the C numeric locale to show that
 * the forms ignore it.
 */
#include "common/NumberText.h"
#include "support/TypedTexts.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

namespace qv {
namespace {

// The four forms expected for one value; each comment gives the form's shape.
struct FormCase {
  double x;
  const char* solver;    // ".0000000E+00"
  const char* longD;     // ".00000000000000E+00", letter D
  const char* exp;       // "0.000000E+00"
  const char* shortExp;  // "#.######E+00", never a point without a decimal
};

TEST(NumberText, PatternFormsTable) {
  // 1e308 written with a leading point becomes .1 × 10^309, so the solver and long forms need
  // three exponent digits. 9.99999999 rounds up to .1000000E+02 in the 7-digit solver form, but
  // keeps its digits in the 14-digit long form.
  const FormCase cases[] = {
      {298.15, ".2981500E+03", ".29815000000000D+03", "2.981500E+02", "2.9815E+02"},
      {0.0, ".0000000E+00", ".00000000000000D+00", "0.000000E+00", "0.0E+00"},
      {1.0, ".1000000E+01", ".10000000000000D+01", "1.000000E+00", "1.0E+00"},
      {-101.325, "-.1013250E+03", "-.10132500000000D+03", "-1.013250E+02", "-1.01325E+02"},
      {8.31451e-5, ".8314510E-04", ".83145100000000D-04", "8.314510E-05", "8.31451E-05"},
      {1e308, ".1000000E+309", ".10000000000000D+309", "1.000000E+308", "1.0E+308"},
      // rounding carries into the exponent
      {9.99999999, ".1000000E+02", ".99999999900000D+01", "1.000000E+01", "1.0E+01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(FormatSolver(c.x), c.solver);
    EXPECT_EQ(FormatLong(c.x), c.longD);
    EXPECT_EQ(ExpNumber(c.x), c.exp);
    EXPECT_EQ(ShortExpNumber(c.x), c.shortExp);
  }
  // The second argument swaps the exponent letter D for the one given.
  EXPECT_EQ(FormatLong(298.15, 'E'), ".29815000000000E+03");
  // Writes the exponent with three digits.
  EXPECT_EQ(ExpNumber3(1.5e-7), "1.500000E-007");
}

TEST(NumberText, FormsIgnoreTheLocale) {
  // A later setlocale call may overwrite the string that setlocale returns, so the name is copied
  // before the locale is switched.
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  const std::string saved = old ? old : "C";
  // The German locale writes a comma as its decimal mark, so a point in the results below shows
  // the forms and the parser ignore it.
  ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr)
      << "the locale de_DE.UTF-8 is not installed (scripts/deps.sh test generates it)";
  EXPECT_EQ(FormatSolver(0.5), ".5000000E+00");
  EXPECT_EQ(GeneralNumber(0.5), ".5");
  double v = 0;
  EXPECT_TRUE(ParseNumber("2.5", v));
  EXPECT_EQ(v, 2.5);
  // Restores the locale for the tests that follow.
  std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, GeneralForms) {
  struct {
    double x;
    const char* general;
    const char* str;
  } cases[] = {
      {298.15, "298.15", " 298.15"},
      {0.5, ".5", " .5"},
      {-0.5, "-.5", "-.5"},
      {0, "0", " 0"},
      {1e15, "1E+15", " 1E+15"},
      {123456789012345.0, "123456789012345", " 123456789012345"},
      {1e-5, "1E-05", " 1E-05"},
      {0.0001, ".0001", " .0001"},
      {-2.5e20, "-2.5E+20", "-2.5E+20"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(GeneralNumber(c.x), c.general);
    EXPECT_EQ(StrNumber(c.x), c.str);
  }
  EXPECT_EQ(GeneralSingle(298.15f), "298.15");
  // Single precision gives seven significant digits.
  EXPECT_EQ(GeneralSingle(1.0f / 3.0f), ".3333333");
  EXPECT_EQ(StrSingle(17.031f), " 17.031");
}

TEST(NumberText, PrintInteger) {
  // PrintInteger puts a blank or the minus sign in front and a blank behind. ZeroPadded pads to
  // the width but never cuts a longer number (2024).
  EXPECT_EQ(PrintInteger(5), " 5 ");
  EXPECT_EQ(PrintInteger(0), " 0 ");
  EXPECT_EQ(PrintInteger(-1), "-1 ");
  EXPECT_EQ(ZeroPadded(7, 2), "07");
  EXPECT_EQ(ZeroPadded(2024, 2), "2024");
  EXPECT_EQ(ZeroPadded(0, 3), "000");
}

// The forms with the leading zero kept, and the digits behind the scientific forms.
TEST(NumberText, PlainGeneralAndDigits) {
  // Unlike GeneralNumber, PlainGeneral keeps the zero before the point. The float 18.01528f, given
  // 7 digits, reads back without its binary noise.
  EXPECT_EQ(PlainGeneral(0.789, 7), "0.789");
  EXPECT_EQ(PlainGeneral(18.01528f, 7), "18.01528");
  EXPECT_EQ(PlainGeneral(-0.5, 7), "-0.5");
  EXPECT_EQ(PlainGeneral(1e-5, 7), "1E-05");
  EXPECT_EQ(PlainGeneral(0, 7), "0");
  // The digits are the mantissa rounded to the given count, and the exponent belongs to the first
  // digit: -298.16 becomes "2982" with exponent 2, i.e. 2.982E+02.
  const ScientificParts p = SplitScientific(-298.16, 4);
  EXPECT_TRUE(p.negative);
  EXPECT_EQ(p.digits, "2982");
  EXPECT_EQ(p.exponent, 2);
  // 9.9999996 to 6 digits rounds up to 10.0000, so the digits read "100000" and the exponent rises
  // to 1.
  EXPECT_EQ(SplitScientific(9.9999996, 6).digits, "100000") << "rounding carries";
  EXPECT_EQ(SplitScientific(9.9999996, 6).exponent, 1);
  EXPECT_EQ(FormatFixed(298.15, 2), "298.15");
  EXPECT_EQ(FormatFixed(-0.5, 2), "-0.50");
  // FormatFixed never switches to an exponent, however large the number.
  EXPECT_EQ(FormatFixed(1e20, 1), "100000000000000000000.0");
}

// The patterns round the number as it reads, half away from zero, whether a double holds it
// exactly (434.25, 0.125), a little below (2.675, 1.005) or a little above (0.15): never by the
// binary digits behind it, and never a half to the even neighbour.
TEST(NumberText, PatternsRoundHalfAwayFromZero) {
  const struct {
    double x;
    int decimals;
    const char* fixed;
  } fixed[] = {
      {434.25, 1, "434.3"},
      {-434.25, 1, "-434.3"},
      {434.24, 1, "434.2"},
      {434.35, 1, "434.4"},
      {0.125, 2, "0.13"},
      {2.675, 2, "2.68"},
      {1.005, 2, "1.01"},
      {0.15, 1, "0.2"},
      {0.5, 0, "1"},
      {2.5, 0, "3"},
      {-2.5, 0, "-3"},
      {0.49, 0, "0"},
      {9.995, 2, "10.00"},
      {999.96, 1, "1000.0"},
      {0.0005, 3, "0.001"},
      {0.0004, 3, "0.000"},
      {5e-7, 6, "0.000001"},
      {4e-7, 6, "0.000000"},
      {1e-30, 2, "0.00"},
      {-1e-30, 2, "-0.00"},
      {0, 2, "0.00"},
      {298.155, 2, "298.16"},
      {60.09631, 3, "60.096"},
      {123456.25, 1, "123456.3"},
      {1e20, 0, "100000000000000000000"},
      {float{434.25f}, 1, "434.3"},
  };
  for (const auto& c : fixed) EXPECT_EQ(FormatFixed(c.x, c.decimals), c.fixed) << c.x;
  // The 300 zeros are the digits the number reads as, not the exact binary value of the double.
  EXPECT_EQ(FormatFixed(1e300, 0), "1" + std::string(300, '0'));

  const struct {
    double x;
    const char* exp;  // "0.000000E+00"
  } scientific[] = {
      {123456.25, "1.234563E+05"}, {-123456.25, "-1.234563E+05"}, {9.9999995, "1.000000E+01"},
      {2.0000005, "2.000001E+00"}, {2.0000004, "2.000000E+00"},   {0, "0.000000E+00"},
      {1e-300, "1.000000E-300"},   {434.25, "4.342500E+02"},
  };
  for (const auto& c : scientific) EXPECT_EQ(ExpNumber(c.x), c.exp) << c.x;
  // 434.25 to four digits ends in a half, which rounds away from zero to 4343.
  EXPECT_EQ(SplitScientific(434.25, 4).digits, "4343");
  // 0.12345675 to 7 digits rounds up at its last half: .1234568.
  EXPECT_EQ(FormatSolver(0.12345675), ".1234568E+00");
}

TEST(NumberText, NumericPrefixRule) {
  struct {
    const char* text;
    double value;
  } cases[] = {
      {"  12.5abc", 12.5}, {"", 0},        {"abc", 0},     {"-3", -3},     {".5", 0.5}, {"1E3", 1000}, {"1D-2x", 0.01},
      {"1E", 1},           {"2e+", 2},     {"\t 7", 7},    {"1.2.3", 1.2}, {"+4", 4},   {"-", 0},      {"0,75", 0},
      {"1e-3 kPa", 0.001}, {"-1e-400", 0}, {"+.25", 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(NumericPrefix(c.text), c.value);
  }
  EXPECT_EQ(NumericPrefix("1e999"), HUGE_VAL) << "beyond the range reads as infinite, as the C library reads it";
  EXPECT_EQ(NumericPrefix("-1E400x"), -HUGE_VAL);
}

// The "#" patterns of result boxes: no "0" before the point, no sign on a value that rounds to zero.
TEST(NumberText, PatternFixed) {
  // PatternFixed writes no zero before the point. A value that rounds to zero loses its sign, so
  // -0.04 to 1 decimal is ".0", while 0.4 and 0.45 to 0 decimals are "0".
  const struct {
    double x;
    int decimals;
    const char* shown;
  } cases[] = {{60.09631, 3, "60.096"}, {-262760.4, 0, "-262760"}, {0.5, 1, ".5"},       {-0.04, 1, ".0"},
               {359.78, 1, "359.8"},    {-0.25, 2, "-.25"},        {277.58, 1, "277.6"}, {0.4, 0, "0"},
               {434.25, 1, "434.3"},    {0.05, 1, ".1"},           {-0.05, 1, "-.1"},    {0.45, 0, "0"}};
  for (const auto& c : cases) EXPECT_EQ(PatternFixed(c.x, c.decimals), c.shown) << c.x;
}

// Typed text with blanks: blanks inside the number are ignored and only E or e starts an
// exponent; the rest is read whole, never as its leading number.
TEST(NumberText, TypedValueWithBlanks) {
  // ReadTypedValue drops blanks anywhere, so " -2.5 e1 " reads as -25. D is no exponent letter
  // here, and any text left after the number makes the whole text NoNumber with value 0.
  const struct {
    const char* text;
    TypedRead read;
    double value;
  } cases[] = {{"1 000", TypedRead::Number, 1000},    {"<>", TypedRead::NoNumber, 0},
               {"7440-59-7", TypedRead::NoNumber, 0}, {"1D3", TypedRead::NoNumber, 0},
               {" -2.5e1x", TypedRead::NoNumber, 0},  {"1,5", TypedRead::NoNumber, 0},
               {" -2.5 e1 ", TypedRead::Number, -25}};
  for (const auto& c : cases) {
    const TypedNumber typed = ReadTypedValue(c.text);
    EXPECT_EQ(typed.read, c.read) << c.text;
    EXPECT_DOUBLE_EQ(typed.value, c.value) << c.text;
  }
}

TEST(NumberText, StrictParsing) {
  double v = 0;
  // ParseNumber wants the whole text to be one number, blanks around it allowed, and reads D
  // exponents. It refuses overflow (1e999), nan and inf.
  EXPECT_TRUE(ParseNumber(" .29815000000000D+03 ", v));
  EXPECT_DOUBLE_EQ(v, 298.15);
  EXPECT_TRUE(ParseNumber("-1", v));
  EXPECT_EQ(v, -1);
  for (const char* bad : {"", "  ", "1x", "abc", "1,5", "--1", "1e999", "nan", "inf", "."}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(ParseNumber(bad, v));
  }
  // Beyond the double range a number is still one: infinite above it, 0 below it.
  EXPECT_TRUE(ParseNumberUnbounded("-1e999", v));
  EXPECT_EQ(v, -std::numeric_limits<double>::infinity());
  EXPECT_TRUE(ParseNumberUnbounded(" 1D-999 ", v));
  EXPECT_EQ(v, 0);
  for (const char* bad : {"", "1x", "nan", "inf", ".", "e5", "1e999x"})
    EXPECT_FALSE(ParseNumberUnbounded(bad, v)) << bad;
  long long n = 0;
  // The bounds 0 and 12 both count as inside: 12 is taken and 13 refused. A fraction is not an
  // integer.
  EXPECT_TRUE(ParseInteger(" 12 ", n, 0, 12));
  EXPECT_EQ(n, 12);
  EXPECT_FALSE(ParseInteger("13", n, 0, 12));
  EXPECT_FALSE(ParseInteger("2.5", n, 0, 12));
}

TEST(NumberText, TypedNumbersAreReadWhole) {
  using Reader = TypedNumber (*)(std::string_view);
  // Plain functions and lambdas without captures both convert to the function pointer type, so all
  // three readers run through the same checks.
  const Reader readers[] = {&ReadTypedNumber, [](std::string_view text) { return ReadTypedValue(text); },
                            [](std::string_view text) { return ReadTypedValue(text, true); }};
  for (Reader read : readers) {
    for (const char* text : test::kNoNumberTexts) {
      const TypedNumber typed = read(text);
      EXPECT_EQ(typed.read, TypedRead::NoNumber) << text;
      EXPECT_EQ(typed.value, 0) << text;
    }
    for (const test::NumberText& n : test::kNumberTexts) {
      const TypedNumber typed = read(n.text);
      EXPECT_EQ(typed.read, TypedRead::Number) << n.text;
      EXPECT_DOUBLE_EQ(typed.value, n.value) << n.text;
    }
    // Blank-only text, including tabs and line ends, reads as Empty rather than NoNumber.
    for (const char* empty : {"", "  ", "\t\r\n"}) EXPECT_EQ(read(empty).read, TypedRead::Empty);
    // Overflow is reported as BeyondRange, yet still carries the signed infinity.
    const TypedNumber beyond = read("-1e999");
    EXPECT_EQ(beyond.read, TypedRead::BeyondRange);
    EXPECT_EQ(beyond.value, -std::numeric_limits<double>::infinity());
  }
  // The reading of the boxes that ignore blanks: blanks anywhere, and "D" no exponent letter.
  EXPECT_EQ(ReadTypedValue("1 000").value, 1000);
  EXPECT_EQ(ReadTypedNumber("1 000").read, TypedRead::NoNumber);
  EXPECT_EQ(ReadTypedValue("1D3").read, TypedRead::NoNumber);
  EXPECT_EQ(ReadTypedNumber("1D3").value, 1000);

  // The typed text is shown trimmed and quoted, a control byte appears as <0x1B>, an empty last
  // sentence adds nothing, and an Empty read names no text at all.
  EXPECT_EQ(TypedRefusalText("The left border", " 1e ", TypedRead::NoNumber, "The diagram is not printed."),
            "The left border, \"1e\", is not a number. The diagram is not printed.");
  EXPECT_EQ(TypedRefusalText("The total", "1e999", TypedRead::BeyondRange, ""),
            "The total, \"1e999\", lies beyond the range of numbers.");
  EXPECT_EQ(TypedRefusalText("A box", "a\x1b", TypedRead::NoNumber, ""), "A box, \"a<0x1B>\", is not a number.");
  EXPECT_EQ(TypedRefusalText("The total", "  ", TypedRead::Empty, "The amounts keep their values."),
            "The total is empty. The amounts keep their values.");
}

TEST(NumberText, RoundTripOfGeneralForm) {
  // The general form must read back to within a relative 1e-14 and the 14-digit long form to
  // within 1e-13.
  for (double x : {298.15, 1.0 / 3.0, -2.5e-12, 6.02214076e23, 101.325}) {
    double back = 0;
    ASSERT_TRUE(ParseNumber(GeneralNumber(x), back));
    EXPECT_NEAR(back, x, std::fabs(x) * 1e-14);
    ASSERT_TRUE(ParseNumber(FormatLong(x), back));
    EXPECT_NEAR(back, x, std::fabs(x) * 1e-13);
  }
}

}  // namespace
}  // namespace qv
