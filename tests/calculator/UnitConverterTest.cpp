#include "calculator/core/UnitConverter.h"
#include "calculator/core/UnitTable.h"
#include "common/Ansi.h"
#include "common/TextFile.h"

#include <gtest/gtest.h>

#include <limits>

namespace vantu {
using qv::ansi;

namespace {

class ConverterTest : public ::testing::Test {
 protected:
  void SetUp() override { LiesGroessenTabelle(st); }
  // The text the converter shows for unit `target` when x is given in unit `chosen`.
  std::string Shown(int category, int chosen, double x, int target) {
    const auto values = ConvertByFactors(st, category, chosen, x);
    return ResultText(values.at(static_cast<std::size_t>(target - 1)));
  }
  VantuState st;
};

TEST_F(ConverterTest, SpotConversions) {
  struct Case {
    int category, chosen;
    double x;
    int target;
    const char* shown;
  } cases[] = {
      {1, 2, 1, 1, " 1000"},          {1, 2, 1, 3, " 100000"},        {1, 2, 1, 4, " 1000000"},
      {1, 1, 1, 2, " .001"},          {13, 10, 1, 1, " 101325"},      {13, 10, 1, 7, " 1.01325"},
      {11, 8, 1, 1, " 4.184"},        {11, 4, 1, 23, " .2390057"},    {30, 3, 1, 1, " 3.335641E-30"},
      {30, 3, 1, 2, " 3.335641E-33"}, {30, 3, 1, 4, " 1E-18"},        {30, 1, 1, 3, " 2.997925E+29"},
      {9, 19, 4, 18, " 1"},           {9, 3, 118.29411825, 19, " 1"},  // four gills make a US pint
      {19, 5, 1, 1, " 14.5939"},      {22, 1, 1, 8, " 100000"},       {14, 6, 36, 1, " 10"},
      {6, 2, 1, 1, " 1000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(st.EinheitName[c.category][c.target]);
    EXPECT_EQ(Shown(c.category, c.chosen, c.x, c.target), c.shown);
  }
}

TEST_F(ConverterTest, ChosenUnitWithoutFactorConvertsNothing) {
  EXPECT_TRUE(ConvertByFactors(st, 30, 5, 1).empty());  // category 30 has 4 units
  EXPECT_TRUE(ConvertByFactors(st, 1, 0, 1).empty());
  EXPECT_EQ(ConvertByFactors(st, 1, 24, 1).size(), 24u);
}

// Zero is shown as zero and negative values in plain form; the pattern is kept for magnitudes the
// plain single-precision form cannot carry.
TEST(ConverterText, ResultForms) {
  struct Case {
    double y;
    const char* text;
  } cases[] = {
      {0, " 0"},
      {-5, "-5"},
      {-0.001, "-.001"},
      {1E-37 * 1.5, " 1.5E-37"},
      {1E-38, "100000 E-043"},
      {-1E-40, "-100000 E-045"},
      {1.23456789E+45, "123457 E+040"},
      {1E+40, "100000 E+035"},
      {3.5E+38, "350000 E+033"},  // below 1E+39 but beyond single precision
      {std::numeric_limits<double>::infinity(), " overflow"},
      {273.15, " 273.15"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.y);
    EXPECT_EQ(ResultText(c.y), c.text);
  }
  EXPECT_EQ(PatternText(-1.23456789E+45), "-123457 E+040");
}

// Temperatures by exact relations: each row gives the value in every unit, the chosen one included.
TEST(Temperature, ExactRelations) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();  // a typed 1E309
  struct Case {
    int chosen;
    double x;
    const char* shown[7];  // by unit 1..6; the chosen unit's entry is not checked
    bool below;
  } cases[] = {
      {kCelsius, 0, {"", " 273.15", " 273150", "", " 32", " 491.67", " 0"}, false},
      {kCelsius, 100, {"", " 373.15", " 373150", "", " 212", " 671.67", " 80"}, false},
      {kReaumur, 80, {"", " 373.15", " 373150", " 100", " 212", " 671.67", ""}, false},
      {kFahrenheit, 32, {"", " 273.15", " 273150", " 0", "", " 491.67", " 0"}, false},
      {kFahrenheit, 212, {"", " 373.15", " 373150", " 100", "", " 671.67", " 80"}, false},
      {kFahrenheit, -40, {"", " 233.15", " 233150", "-40", "", " 419.67", "-32"}, false},
      {kRankine, 491.67, {"", " 273.15", " 273150", " 0", " 32", "", " 0"}, false},
      {kKelvin, 273.15, {"", "", " 273150", " 0", " 32", " 491.67", " 0"}, false},
      {kMilliKelvin, 373150, {"", " 373.15", "", " 100", " 212", " 671.67", " 80"}, false},
      {kCelsius, -300, {"", "-26.85", "-26850", "", "-508", "-48.33", "-240"}, true},
      {kKelvin, -1, {"", "", "-1000", "-274.15", "-461.47", "-1.8", "-219.32"}, true},
      {kFahrenheit, -460, {"", "-.1833333", "-183.3333", "-273.3333", "", "-.33", "-218.6667"}, true},
      {kRankine, -1, {"", "-.5555556", "-555.5555", "-273.7056", "-460.67", "", "-218.9644"}, true},
      {kReaumur, -219, {"", "-.6", "-600", "-273.75", "-460.75", "-1.08", ""}, true},
      // absolute zero given in each unit is exactly absolute zero, and not below it
      {kKelvin, 0, {"", "", " 0", "-273.15", "-459.67", " 0", "-218.52"}, false},
      {kMilliKelvin, 0, {"", " 0", "", "-273.15", "-459.67", " 0", "-218.52"}, false},
      {kCelsius, -273.15, {"", " 0", " 0", "", "-459.67", " 0", "-218.52"}, false},
      {kFahrenheit, -459.67, {"", " 0", " 0", "-273.15", "", " 0", "-218.52"}, false},
      {kRankine, 0, {"", " 0", " 0", "-273.15", "-459.67", "", "-218.52"}, false},
      {kReaumur, -218.52, {"", " 0", " 0", "-273.15", "-459.67", " 0", ""}, false},
      // the other exact points stay exact, and just below absolute zero is below it
      {kReaumur, 0, {"", " 273.15", " 273150", " 0", " 32", " 491.67", ""}, false},
      {kCelsius, -274.15, {"", "-1", "-1000", "", "-461.47", "-1.8", "-219.32"}, true},
      // a temperature near the ice point keeps its digits in every unit, none of them shows 0
      {kCelsius, 1E-10, {"", " 273.15", " 273150", "", " 32", " 491.67", " 8E-11"}, false},
      {kCelsius, -1E-10, {"", " 273.15", " 273150", "", " 32", " 491.67", "-8E-11"}, false},
      {kReaumur, 1E-10, {"", " 273.15", " 273150", " 1.25E-10", " 32", " 491.67", ""}, false},
      {kFahrenheit, 32.00009, {"", " 273.1501", " 273150.1", " 5E-05", "", " 491.6701", " 4E-05"}, false},
      {kRankine, 491.67009, {"", " 273.1501", " 273150.1", " 5E-05", " 32.00009", "", " 4E-05"}, false},
      // a value beyond the range shows as an overflow, never as absolute zero or 0
      {kKelvin, 1E308, {"", "", " overflow", "100000 E+303", " overflow", " overflow", "800000 E+302"}, false},
      {kCelsius, kInfinity, {"", " overflow", " overflow", "", " overflow", " overflow", " overflow"}, false},
      {kFahrenheit, -kInfinity, {"", " overflow", " overflow", " overflow", "", " overflow", " overflow"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.chosen) + " " + std::to_string(c.x));
    const TemperatureResult t = ConvertTemperature(c.chosen, c.x);
    EXPECT_EQ(t.belowAbsoluteZero, c.below);
    for (int u = 1; u <= 6; ++u)
      if (u != c.chosen) {
        EXPECT_EQ(ResultText(t.value[static_cast<std::size_t>(u)]), c.shown[u]) << u;
      }
  }
}

TEST_F(ConverterTest, ToolTips) {
  const std::string deg = ansi(" deg = delta(°F) = delta(°R) = 5/9 K ");
  EXPECT_EQ(UnitToolTip(st, 16, 5), deg);  // BTU/(lbmol degF)
  EXPECT_EQ(UnitToolTip(st, 16, 6).substr(0, 22), " Centigrade Heat Unit ");
  for (int c : {17, 22, 23})
    for (int r = 1; r <= UnitCount(st, c); ++r) {
      const bool hasDeg = st.EinheitName[c][r].find(" degF") != std::string::npos;
      EXPECT_EQ(UnitToolTip(st, c, r) == deg, hasDeg) << c << "/" << r;
    }
  EXPECT_EQ(UnitToolTip(st, 1, 1), "");
  EXPECT_EQ(UnitToolTip(st, 1, 11), " 1 inch = 10 line (UK) = 1000 thou ");
  EXPECT_EQ(UnitToolTip(st, 9, 6), UnitToolTip(st, 15, 5));  // the litre note
  EXPECT_EQ(UnitToolTip(st, 11, 7), ansi(" 'Große Kalorie' "));
  EXPECT_NE(UnitToolTip(st, 24, 9).find("measurung temperature"), std::string::npos);
  EXPECT_EQ(UnitToolTip(st, 0, 0), "");
}

TEST(ConverterTexts, GasConstantTableAndTemperatureNote) {
  const auto lines = qv::SplitLines(GasConstantTable());
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(lines[0], "  8.314462618     Pa m^3/(mol K)") << "the first line stands one column further left";
  EXPECT_EQ(lines[7], "   8.205736608 E-5 atm m^3/(mol K)");
  EXPECT_EQ(lines[10], "   0.08205736608   L atm/(mol K)");
  EXPECT_EQ(lines[13], "   1.985875279     BTU/(lbmol GrdF)");
  EXPECT_EQ(GasConstantTable().substr(GasConstantTable().size() - 2), "F)");  // no final CR LF
  const auto note = qv::SplitLines(TemperatureDifferenceNote());
  ASSERT_EQ(note.size(), 7u);
  EXPECT_EQ(note[0], ansi("difference 1 °C = 1 grad = 1 K"));
  EXPECT_EQ(note[3], "");
  EXPECT_EQ(note[4], "\"grd\" is obsolete, it should be used \"K\".");
}

}  // namespace
}  // namespace vantu
