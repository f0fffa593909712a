#include "TestDate.h"
#include "calculator/core/Record.h"

#include <gtest/gtest.h>

namespace vantu {
namespace {

using test::April30th2020;

TEST(Record, HeaderAndModeTitles) {
  VantuState st;
  st.ProtokollText = "old";
  SchreibProtKopf(st, April30th2020());
  const std::string za = "\r\n        ";
  EXPECT_EQ(st.ProtZeilenAnfang, za);
  EXPECT_EQ(st.ProtokollText, za + "Vantu - Record of Results from  30.04.20" + za);

  const char* titles[] = {"",
                          "mole fractions => mass fractions",
                          "mass fractions => mole fractions",
                          "Masses => mole and mass fractions",
                          "mass fractions and volume => portions to be weighed",
                          "mole fractions and volume => portions to be weighed",
                          ""};
  for (int mode = 0; mode <= 6; ++mode) {
    SCOPED_TRACE(mode);
    st.ProtokollText = "x";
    st.KonzModus = static_cast<std::int16_t>(mode);
    SchreibProtTitel(st);
    EXPECT_EQ(st.ProtokollText, *titles[mode] ? "x" + za + titles[mode] + "\r\n" : "x");
  }
}

TEST(Record, MixtureMenuAndTitles) {
  const int modes[] = {0, 1, 2, 3, 0, 4, 5, 0};
  for (int index = 0; index <= 7; ++index) EXPECT_EQ(ModeOfMenuIndex(index), modes[index]) << index;
  EXPECT_EQ(MixtureMenuCaption(4), "-");
  EXPECT_EQ(MixtureMenuCaption(5), "mass fractions and volume => portions to be weighed (\"recipe\")");
  EXPECT_EQ(ModeWindowTitle(2), "mass fraction => mole fraction");
  EXPECT_EQ(ModeWindowTitle(3), "weighed portions => mole/mass fractions");
  EXPECT_EQ(ModeWindowTitle(9), "");
}

// The spreadsheet copy keeps minus and exponent signs; only the table rules become blanks.
TEST(Record, ClipboardText) {
  struct Case {
    const char* source;
    bool comma;
    const char* copied;
  } cases[] = {
      {"0.5|0.25;x-y", true, "0,5\t0,25\tx-y"},
      {"0.5|0.25;x-y", false, "0.5\t0.25\tx-y"},
      {"|-1.5E-05    |-.5", true, "\t-1,5E-05    \t-,5"},
      {"  ------\r\nrow|1\r\n  ------\r\n", false, "        \r\nrow\t1\r\n        \r\n"},
      {"a\n----\nb", false, "a\n    \nb"},
      {"- -", false, "   "},
      {"--x", false, "--x"},
      {"", false, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ClipboardText(c.source, c.comma), c.copied) << c.source;
}

TEST(Record, FileBytesPrintLinesAndLandscapeAdvice) {
  VantuState st;
  st.ProtokollText = "\r\n        head\r\n        row";
  EXPECT_EQ(RecordFileBytes(st), "\r\n        head\r\n        row\r\n");
  const auto lines = PrintedLines(st);
  ASSERT_EQ(lines.size(), 10u);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(lines[static_cast<std::size_t>(i)], "");
  EXPECT_EQ(lines[8], "        head");
  EXPECT_EQ(lines[9], "        row");

  struct Case {
    int mode, count;
    bool advice;
  } cases[] = {{1, 2, false}, {1, 6, true}, {2, 6, true}, {3, 6, true}, {4, 6, false}, {5, 6, false}, {3, 5, false}};
  for (const auto& c : cases) {
    st.KonzModus = static_cast<std::int16_t>(c.mode);
    st.KompZahl = static_cast<std::int16_t>(c.count);
    EXPECT_EQ(LandscapeAdviceDue(st), c.advice) << c.mode << " " << c.count;
  }
}

}  // namespace
}  // namespace vantu
