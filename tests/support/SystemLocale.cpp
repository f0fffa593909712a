// Linked into the test programs that must pass under any locale: the program takes the locale of
// its environment at start, as the real programs do (Qt's application object calls setlocale), so
// a run under LANG=de_DE.UTF-8 meets decimal commas wherever a conversion still asks the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <stdexcept>
#include <string>

namespace {

const bool kLocaleTaken = [] {
  std::setlocale(LC_ALL, "");
  try {
    std::locale::global(std::locale(""));
  } catch (const std::runtime_error&) {
    // an unknown locale name in the environment: the classic locale stays
  }
  return true;
}();

// The run registered under a decimal-comma locale must really have one; a machine without the
// locale would otherwise pass it without testing anything (scripts/deps.sh test generates it).
TEST(SystemLocale, TheDecimalCommaRunHasADecimalComma) {
  ASSERT_TRUE(kLocaleTaken);
  if (std::getenv("QV_EXPECT_DECIMAL_COMMA") == nullptr) GTEST_SKIP() << "not the decimal-comma run";
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",")
      << "the locale " << (std::getenv("LC_ALL") ? std::getenv("LC_ALL") : "?") << " is not installed";
}

}  // namespace
