// The X-Y list kept when a session is ended from outside and taken back at the next start: every
// point with its off mark, the messages saying how many points went and came back, a kept file
// without points bringing nothing back, a damaged one staying where it is.
#include "XyFixtures.h"
#include "diagrams/XyListKeeping.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qv {
namespace {

namespace fs = std::filesystem;
using test::CrLf;
using test::Points;

struct Keeping : ::testing::Test {
  test::TempDir dir;
  ProjectState st;
  void SetUp() override { st.AppPath = dir.str(); }

  static XyEditor Typed(const std::vector<XyPoint>& points) {
    XyEditor editor;
    for (const XyPoint& p : points) {
      editor.list.Add(p.X, p.Y);
      if (p.Aus) editor.list.SetOff(editor.list.Count(), true);
    }
    editor.comment = "Probe 1";
    return editor;
  }
};

TEST_F(Keeping, EveryPointComesBackWithItsMarkAndTheMessagesCountThem) {
  struct Case {
    std::vector<XyPoint> points;
    const char* size;
  };
  const Case cases[] = {
      {{{1, 2}, {3, 4}}, "2 points"},
      {{{1, 2}, {3, 4, true}, {5, 6}}, "3 points, 1 of them switched off"},
      {{{1, 2, true}, {3, 4, true}}, "2 points, all of them switched off"},
      {{{1.5f, 2, true}}, "1 point, switched off"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    const Outcome kept = KeepUnsavedXyList(st, Typed(c.points));
    ASSERT_TRUE(kept.ok);
    ASSERT_EQ(kept.messages.size(), 1u);
    const std::string path = dir.file(kKeptXyListName);
    EXPECT_EQ(kept.messages[0].text, std::string("The X-Y list not saved (") + c.size + ") is kept in " + path +
                                         "; the next start takes it back into the X-Y editor.");
    ASSERT_EQ(KeptXyListFile(st), path);

    XyEditor next;
    const Outcome taken = TakeKeptXyList(path, next);
    ASSERT_TRUE(taken.ok);
    ASSERT_EQ(taken.messages.size(), 1u);
    EXPECT_EQ(taken.messages[0].text,
              std::string("The X-Y list that was not saved when the last session was ended from outside (a logout or "
                          "a shutdown) is back in the X-Y editor: ") +
                  c.size + ". It is not saved yet.");
    EXPECT_EQ(next.list.Points(), c.points);
    EXPECT_EQ(next.comment, "Probe 1");
    EXPECT_TRUE(next.list.Changed()) << "still to be saved";
    EXPECT_EQ(next.FileOfList(), "") << "no file holds it";
    EXPECT_EQ(next.caption, "Loaded: the list not saved in the last session");
    EXPECT_FALSE(fs::exists(path)) << "the editor holds the list now";
  }
}

TEST_F(Keeping, NothingIsKeptOfAListSavedOrEmpty) {
  XyEditor saved = Typed({{1, 2}});
  saved.Saved("LIST.XY", dir.file("LIST.XY"));
  EXPECT_TRUE(KeepUnsavedXyList(st, saved).messages.empty());
  XyEditor emptied = Typed({{1, 2}});
  emptied.list.Remove(1, 1);
  EXPECT_TRUE(KeepUnsavedXyList(st, emptied).messages.empty());
  EXPECT_EQ(KeptXyListFile(st), "");
}

// A kept list without points brings no list back, and says so; a damaged one stays for the user.
TEST_F(Keeping, AKeptFileWithoutPointsOrDamagedBringsNothingBack) {
  const std::string none =
      dir.write(kKeptXyListName, CrLf({"QUORVEL X-Y list not saved 1", "comment nothing", "points 0"}));
  XyEditor editor = Typed({{7, 8}});
  const Outcome empty = TakeKeptXyList(none, editor);
  ASSERT_EQ(empty.messages.size(), 1u);
  EXPECT_EQ(empty.messages[0].text, "The X-Y list kept when the last session was ended from outside, " + none +
                                        ", holds no point: no list came back into the X-Y editor.");
  EXPECT_EQ(editor.list.Points(), Points({{7, 8}}));
  EXPECT_FALSE(fs::exists(none));

  const std::string bytes = CrLf({"QUORVEL X-Y list not saved 1", "comment ", "points 2", "1 2 1"});
  const std::string damaged = dir.write(kKeptXyListName, bytes);
  dir.write(kDamagedKeptXyListName, "an older damaged list");
  const Outcome refused = TakeKeptXyList(damaged, editor);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  const std::string aside = dir.file(kDamagedKeptXyListName);
  EXPECT_EQ(refused.messages[0].text,
            "The X-Y list kept when the last session was ended from outside, " + damaged +
                ", cannot be read:\r\nline 4: the list ends after 1 of 2 points\r\nIt is set aside as " + aside +
                ", and the next start does not report it again. It is a text file: what is left of the points (x, y "
                "and 1 for a point switched off, one point a line) can be copied from it in a text editor into the "
                "X-Y editor. Delete it when it is of no more use.");
  EXPECT_EQ(editor.list.Points(), Points({{7, 8}}));
  // Set aside as it was, out of the next start's way.
  EXPECT_FALSE(fs::exists(damaged));
  EXPECT_EQ(dir.read(kDamagedKeptXyListName), bytes);
  EXPECT_EQ(KeptXyListFile(st), "");
}

// A damaged kept list that cannot be moved aside stays, and the message says what to do.
TEST_F(Keeping, ADamagedListThatCannotBeMovedAsideStaysWithWhatToDo) {
  const std::string damaged = dir.write(kKeptXyListName, "not a kept list\r\n");
  fs::create_directories(dir.file(kDamagedKeptXyListName) + "/in the way");  // a folder holds the name
  XyEditor editor;
  const Outcome refused = TakeKeptXyList(damaged, editor);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  const std::string& text = refused.messages[0].text;
  EXPECT_NE(text.find("It could not be set aside as " + dir.file(kDamagedKeptXyListName) + " ("), std::string::npos)
      << text;
  EXPECT_NE(text.find("), so the next start reports it again: delete it, or move it out of its folder."),
            std::string::npos)
      << text;
  EXPECT_TRUE(fs::exists(damaged));
  EXPECT_TRUE(editor.list.Empty());
}

}  // namespace
}  // namespace qv
