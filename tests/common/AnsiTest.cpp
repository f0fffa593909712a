#include "common/Ansi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace qv {
namespace {

TEST(Ansi, RoundTripsTheCodePage) {
  const std::string utf8 = "Überprüfen °C € – Δ";
  const std::string a = Utf8ToAnsi(utf8);
  EXPECT_EQ(a, std::string("\xDC"
                           "berpr\xFC"
                           "fen \xB0"
                           "C \x80 \x96 ?"));
  EXPECT_EQ(AnsiToUtf8(a), "Überprüfen °C € – ?");
}

TEST(Ansi, BrokenUtf8BecomesQuestionMarks) {
  EXPECT_EQ(Utf8ToAnsi("a\xC3"), "a?");
  EXPECT_EQ(Utf8ToAnsi("\xFF"
                       "b"),
            "?b");
  EXPECT_EQ(Utf8ToAnsi("\xE2\x82"), "??");
}

// The first character a typed text holds that the code page lacks, named as it was typed; a
// question mark typed is no such character, and broken bytes are none either.
TEST(Ansi, FirstCharacterBeyondTheCodePage) {
  const std::pair<const char*, const char*> cases[] = {
      {"H2O", ""},
      {"Überprüfen °C € – ×", ""},
      {"H₂O Δ", "₂"},
      {"C?H数", "数"},
      {"a\xC3 \xFF"
       "b",
       ""},
      {"😀", "😀"},
  };
  for (const auto& [typed, lacking] : cases) EXPECT_EQ(FirstBeyondCodePage(typed), lacking) << typed;
}

// A file name shown in a message or a status bar keeps every character: those of the code page as
// its bytes (fixed fields and upper-casing work on them), the others as they are when shown.
TEST(Ansi, FileNamesShownKeepEveryCharacter) {
  struct Case {
    const char* path;
    std::string text;  // in the logic's Windows-1252 text
  };
  const Case cases[] = {
      {"/p/QUORVEL.PJ6", "/p/QUORVEL.PJ6"},
      {"/p/café.PJ6", "/p/caf\xE9.PJ6"},
      {"/p/项目/氨 €.PJ6",
       "/p/\x81"
       "009879\x81"
       "0076EE/\x81"
       "006C28 \x80.PJ6"},
      {"/p/😀?.PJ6",
       "/p/\x81"
       "01F600?.PJ6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(PathText(c.path), c.text);
    EXPECT_EQ(ShownUtf8("Project " + PathText(c.path) + " saved"), std::string("Project ") + c.path + " saved");
  }
  // What is no whole mark is shown as the code page says.
  EXPECT_EQ(ShownUtf8("a\x81"
                      "00987"),
            "a\xEF\xBF\xBD"
            "00987");
  EXPECT_EQ(ShownUtf8("a\x81"
                      "00D800b"),
            "a\xEF\xBF\xBD"
            "00D800b");
  EXPECT_EQ(ShownUtf8("\xE9"), "é");
}

// A file name inside a Windows-1252 file: stored in the code page when it holds the name, else as
// its own bytes; read back, each stored form names the file again, and a name the Windows
// program wrote in the code page reads as the same file here.
TEST(Ansi, FileNamesStoredInsideFiles) {
  struct Case {
    const char* name;
    std::string stored;
  };
  const Case cases[] = {{"QUORVEL.Z07", "QUORVEL.Z07"},
                        {"Stoffe é ü.Z07", "Stoffe \xE9 \xFC.Z07"},
                        {"数据库.Z07", "数据库.Z07"},
                        {"Stoffe é 数据.Z07", "Stoffe é 数据.Z07"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StoredFileName(c.name), c.stored);
    const auto names = FileNamesOfStored(c.stored);
    ASSERT_FALSE(names.empty());
    EXPECT_NE(std::find(names.begin(), names.end(), c.name), names.end());
  }
  // the code page's reading comes first: bytes that are valid UTF-8 and Windows-1252 alike
  EXPECT_EQ(FileNamesOfStored("\xC3\xA9.Z07"), (std::vector<std::string>{"Ã©.Z07", "é.Z07"}));
  EXPECT_EQ(FileNamesOfStored("QUORVEL.Z07"), (std::vector<std::string>{"QUORVEL.Z07"}));
}

// A piece of a file in a message: quoted once, cut when long, no raw control byte; shown within the
// message's own words (a solver's line, a CAS number) the same, without the quotes.
TEST(Ansi, QuotedExcerptsOfFiles) {
  struct Case {
    std::string text;
    const char* quoted;
    const char* visible;
  };
  const Case cases[] = {
      {"2x5", "\"2x5\"", "2x5"},
      {"\"P34\"", "\"P34\"", "\"P34\""},
      {"\"", "\"\"\"", "\""},
      {std::string("a\0b\x1B\x7F\x81\xE9", 7), "\"a<0x00>b<0x1B><0x7F><0x81>\xE9\"", "a<0x00>b<0x1B><0x7F><0x81>\xE9"},
      {"7727-37-9\r\n\t", "\"7727-37-9<0x0D><0x0A><0x09>\"", "7727-37-9<0x0D><0x0A><0x09>"},
      {std::string(45, 'x'), "\"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\x85\"",
       "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx\x85"}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuotedExcerpt(c.text), c.quoted);
    EXPECT_EQ(VisibleExcerpt(c.text, 40), c.visible);
  }
}

// The first control character of a one-line text, as a message names it; every byte below 0x20 and
// 0x7F counts, none of the printable ones of the code page.
TEST(Ansi, TheControlCharacterOfAOneLineText) {
  const std::pair<std::string, const char*> cases[] = {
      {"isopropanol", ""},
      {"iso\npropanol", "a line end"},
      {"isopropanol\r\n", "a line end"},
      {"\rx", "a line end"},
      {"64-17-5\t", "a Tab"},
      {"a\x1A\n", "the control character <0x1A>"},
      {std::string("a\0", 2), "the control character <0x00>"},
      {"\x7F", "the control character <0x7F>"},
      {"\x1B[2J", "the control character <0x1B>"},
      {"; \"\xE9\x80\x81\xFF ,", ""},
      {"", ""},
  };
  for (const auto& [text, named] : cases) EXPECT_EQ(ControlCharacterIn(text), named) << VisibleExcerpt(text);
  for (int b = 0; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(ControlCharacterIn(one).empty(), b >= 0x20 && b != 0x7F) << b;
  }
}

// Outside text quoted in a message is cut to a few hundred characters, ending in "…" (0x85), and
// never inside a character: neither inside the bytes of a UTF-8 character nor inside the mark of
// a file name's character; a text within the length stays whole.
TEST(Ansi, ExcerptsAreCutBetweenCharacters) {
  const std::string euro = "\xE2\x82\xAC", smile = "\xF0\x9F\x98\x80", mark = PathText("\xE4\xB8\xAD");
  ASSERT_EQ(mark.size(), 7u);
  struct Case {
    std::string text;
    std::size_t maxLength;
    std::string shown;
  };
  const Case cases[] = {
      {"abc", 3, "abc"},
      {"abcd", 3, "abc\x85"},
      {"", 3, ""},
      {"ab" + euro, 3, "ab\x85"},                    // the cut would fall after the first byte of the character
      {"ab" + euro, 4, "ab\x85"},                    // or after its second
      {"ab" + euro + "c", 5, "ab" + euro + "\x85"},  // after the whole character
      {"a" + smile + "b", 4, "a\x85"},
      {"a" + smile + "b", 5, "a" + smile + "\x85"},
      {"a" + mark + "b", 7, "a\x85"},  // the mark of a file name's character stays whole
      {"a" + mark + "b", 8, "a" + mark + "\x85"},
      {"\xE9\xE9\xE9\xE9", 2, "\xE9\xE9\x85"},  // Windows-1252 bytes: a byte is a character
      {"\x80\x80\x80\x80", 2, "\x80\x80\x85"},  // continuation bytes without their lead
  };
  for (const Case& c : cases) EXPECT_EQ(Excerpt(c.text, c.maxLength), c.shown) << c.text << " " << c.maxLength;

  const std::string million(1'000'000, '7');
  const std::string cut = Excerpt(million);
  EXPECT_EQ(cut, std::string(kLongestQuote, '7') + "\x85");
  EXPECT_EQ(ShownUtf8(cut).substr(kLongestQuote), "\u2026");
}

}  // namespace
}  // namespace qv
