#include "common/Ansi.h"
#include "project/Helpers.h"
#include "support/TempDir.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(Helpers, NestedWaitKeepsTheHourglassUntilTheLastEnd) {
  ProjectState st;
  test::TestUi ui;
  ui.pointer = 3;
  BeginWait(st, ui);
  BeginWait(st, ui);
  EXPECT_EQ(ui.pointer, kHourglass);
  EndWait(st, ui);
  EXPECT_EQ(ui.pointer, kHourglass);
  EndWait(st, ui);
  EXPECT_EQ(ui.pointer, 3);
}

TEST(Helpers, UnmatchedEndWaitGoesNegative) {
  ProjectState st;
  test::TestUi ui;
  st.SavedMousePointer = 2;
  ui.pointer = 5;
  EndWait(st, ui);
  EXPECT_EQ(st.WaitNesting, -1);
  EXPECT_EQ(ui.pointer, 2);
  ui.pointer = 7;
  BeginWait(st, ui);  // raises to 0: saves nothing, still shows the hourglass
  EXPECT_EQ(st.WaitNesting, 0);
  EXPECT_EQ(st.SavedMousePointer, 2);
  EXPECT_EQ(ui.pointer, kHourglass);
}

TEST(Helpers, ShortPath) {
  EXPECT_EQ(ShortPath("/home/user/x.PJ6", 16), "/home/user/x.PJ6");
  EXPECT_EQ(ShortPath("/home/user/projects/ammonia/NH3.PJ6", 20), "/ho.../NH3.PJ6");
  EXPECT_EQ(ShortPath("C:\\abcdefghijklmnopqrstuvwxyz", 10), "C:\\...");
  const std::string shortened = ShortPath("/a/bbbbbbbbbbbbbbbbbbbb/cccccccccccc/dddd.z07", 36);
  EXPECT_LE(shortened.size(), 37u);
}

TEST(Helpers, TextHelpers) {
  std::tm d{};
  d.tm_mday = 7;
  d.tm_mon = 2;
  d.tm_year = 119;
  EXPECT_EQ(DateText(d), "07.03.2019");
  EXPECT_EQ(DeleteChars("abcdef", 1, 2), "cdef");
  EXPECT_EQ(DeleteChars("abcdef", 3, 2), "abef");
  EXPECT_EQ(DeleteChars("abc", 3, 5), "ab");
  EXPECT_EQ(RemoveBlanks(" a b "), "ab");
  EXPECT_EQ(RemoveBlanks("a\tb"), "a\tb");
  EXPECT_EQ(UpperGerman(ansi("äther öl über")), ansi("ÄTHER ÖL ÜBER"));
  EXPECT_EQ(FileTitle("/x/y/ABC.Z07"), "ABC.Z07");
  EXPECT_EQ(FileTitle("C:\\q\\ABC.Z06"), "ABC.Z06");
  EXPECT_EQ(FileTitle("ABC.Z06"), "ABC.Z06");
  EXPECT_EQ(FileTitle("/x/"), "");
  EXPECT_EQ(FolderOf("/x/y/ABC.Z07"), "/x/y/");
}

TEST(Helpers, SplitAtUnderscore) {
  std::string first, middle, last = "unchanged";
  SplitAtUnderscore("#A_B_C_D", first, middle, last);
  EXPECT_EQ(first, "A");
  EXPECT_EQ(middle, "B C ");
  EXPECT_EQ(last, "D");
  SplitAtUnderscore("#Name_64-17-5", first, middle, last);
  EXPECT_EQ(first, "Name");
  EXPECT_EQ(middle, "");
  EXPECT_EQ(last, "64-17-5");
  last = "keep";
  SplitAtUnderscore("#Name", first, middle, last);
  EXPECT_EQ(first, "Name");
  EXPECT_EQ(middle, "Name");
  EXPECT_EQ(last, "keep");
  middle = "caller";
  SplitAtUnderscore("", first, middle, last);
  EXPECT_EQ(middle, "caller");
}

TEST(Helpers, FileExistsLooksInTheProgramFolder) {
  test::TempDir dir;
  ProjectState st;
  st.AppPath = dir.str();
  dir.write("OUNIF1.PAR", "x");
  EXPECT_TRUE(FileExists(st, "OUNIF1.PAR"));
  EXPECT_FALSE(FileExists(st, "ounif1.par"));  // names keep their case
  EXPECT_FALSE(FileExists(st, ""));
  EXPECT_FALSE(FileExists(st, dir.str()));  // a folder is no file
  EXPECT_TRUE(FileExists(st, dir.file("OUNIF1.PAR")));
}

TEST(Helpers, ShowKompNames) {
  ProjectState st;
  test::TestUi ui;
  ShowKompNames(st, ui);
  EXPECT_TRUE(ui.substanceItems.empty());
  st.KompCount = 3;
  st.Komp.resize(4);
  st.Komp[1].Name = "Nitrogen";
  st.Komp[2].Name = "Hydrogen";
  st.Komp[3].Name = "Ammonia";
  ShowKompNames(st, ui);
  EXPECT_TRUE(ui.substanceItems[3].first);
  EXPECT_EQ(ui.substanceItems[3].second.size(), 107u);
  EXPECT_EQ(ui.substanceItems[1].second.substr(0, 8), "Nitrogen");
  for (int i = 4; i <= 12; ++i) EXPECT_FALSE(ui.substanceItems[i].first);
}

}  // namespace
}  // namespace qv
