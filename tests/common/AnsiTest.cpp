#include "common/Ansi.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Ansi, RoundTripsTheCodePage) {
  const std::string utf8 = "Überprüfen °C € – Δ";
  const std::string a = Utf8ToAnsi(utf8);
  EXPECT_EQ(a, std::string("\xDC" "berpr\xFC" "fen \xB0" "C \x80 \x96 ?"));
  EXPECT_EQ(AnsiToUtf8(a), "Überprüfen °C € – ?");
}

TEST(Ansi, BrokenUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");
  EXPECT_EQ(Utf8ToAnsi("\xFF" "b"), "?b");
  EXPECT_EQ(Utf8ToAnsi("\xE2\x82"), "??");
}

}  // namespace
}  // namespace qv
