// The X-Y list kept when a session is ended from outside and taken back at the next start: every
// point with its off mark, the messages saying how many points went and came back, a kept file
// without points bringing nothing back, a damaged one set aside with what is left of its points.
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
    const Outcome taken = TakeKeptXyList(path, next, ";");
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

// A kept list without points brings no list back, and says so.
TEST_F(Keeping, AKeptFileWithoutPointsBringsNothingBack) {
  const std::string none =
      dir.write(kKeptXyListName, CrLf({"QUORVEL X-Y list not saved 1", "comment nothing", "points 0"}));
  XyEditor editor = Typed({{7, 8}});
  const Outcome empty = TakeKeptXyList(none, editor, ";");
  ASSERT_EQ(empty.messages.size(), 1u);
  EXPECT_EQ(empty.messages[0].text, "The X-Y list kept when the last session was ended from outside, " + none +
                                        ", holds no point: no list came back into the X-Y editor.");
  EXPECT_EQ(editor.list.Points(), Points({{7, 8}}));
  EXPECT_FALSE(fs::exists(none));
}

// A damaged kept list is set aside as it was, under a name no list set aside before holds, and
// what can still be read of its points is written beside it as an X-Y file that "Load data" of the
// editor reads: the message says so, and where both are.
TEST_F(Keeping, ADamagedListIsSetAsideWithWhatIsLeftAsAnXyFileTheEditorLoads) {
  XyEditor editor = Typed({{7, 8}});
  struct Damaged {
    std::string bytes;
    const char* why;
    std::vector<XyPoint> left;  // what "Load data" takes from the X-Y file beside it
  };
  const Damaged lists[] = {
      // Cut short: every point line that is there.
      {CrLf({"QUORVEL X-Y list not saved 1", "comment Probe 1", "points 3", "1.5 2 1", "-3 4e-5 0"}),
       "line 5: the list ends after 2 of 3 points",
       {{1.5f, 2}, {-3, 4e-5f}}},
      // A line damaged: the others.
      {CrLf({"QUORVEL X-Y list not saved 1", "comment Probe 2", "points 3", "1 2 0", "3 #4 0", "5 6 1"}),
       "line 5: y \"#4\" is no number single precision holds",
       {{1, 2}, {5, 6}}},
      // Nothing left.
      {"garbage\r\n", "it is no kept X-Y list: its first line does not read \"QUORVEL X-Y list not saved 1\"", {}},
  };
  int setAside = 0;
  for (const Damaged& d : lists) {
    SCOPED_TRACE(d.why);
    const std::string damaged = dir.write(kKeptXyListName, d.bytes);
    const Outcome refused = TakeKeptXyList(damaged, editor, ";");
    EXPECT_FALSE(refused.ok);
    ASSERT_EQ(refused.messages.size(), 1u);
    const std::string stem =
        std::string(kDamagedKeptXyListStem) + (setAside == 0 ? "" : "-" + std::to_string(setAside + 1));
    const std::string file = dir.file(stem + ".TXT"), points = dir.file(stem + ".XY");
    ++setAside;
    const std::string& text = refused.messages[0].text;
    EXPECT_TRUE(text.starts_with("The X-Y list kept when the last session was ended from outside, " + damaged +
                                 ", cannot be read:\r\n" + d.why + "\r\n"))
        << text;
    EXPECT_TRUE(text.ends_with("The file as it was is set aside as " + file +
                               ", and the next start does not report it again. Delete " +
                               (d.left.empty() ? "it" : "them") + " when no more of use."))
        << text;
    // Set aside as it was, out of the next start's way; no earlier list replaced.
    EXPECT_FALSE(fs::exists(damaged));
    EXPECT_EQ(dir.read(fs::path(file).filename().string()), d.bytes);
    EXPECT_EQ(KeptXyListFile(st), "");
    EXPECT_EQ(editor.list.Points(), Points({{7, 8}}));
    if (d.left.empty()) {
      EXPECT_NE(text.find("No point of it can be read any more."), std::string::npos) << text;
      EXPECT_FALSE(fs::exists(points));
      continue;
    }
    EXPECT_NE(text.find("is in the X-Y file " + points + ": \"Load data *.XY | *.LRG\" of the X-Y editor takes it"),
              std::string::npos)
        << text;
    XyFileContent loaded;
    const ReadResult read = ReadXyFile(points, loaded);
    ASSERT_TRUE(read.ok) << read.reason;
    EXPECT_EQ(loaded.points, d.left);
  }
  // Each list set aside is still there.
  for (const char* name :
       {"QuorvelUnsavedXY.DAMAGED.TXT", "QuorvelUnsavedXY.DAMAGED-2.TXT", "QuorvelUnsavedXY.DAMAGED-3.TXT",
        "QuorvelUnsavedXY.DAMAGED.XY", "QuorvelUnsavedXY.DAMAGED-2.XY"})
    EXPECT_TRUE(fs::exists(dir.file(name))) << name;
}

// The points left say that an X-Y file keeps no marks when some were switched off.
TEST_F(Keeping, ThePointsLeftOfADamagedListAreAllOn) {
  const std::string damaged = dir.write(
      kKeptXyListName, CrLf({"QUORVEL X-Y list not saved 1", "comment ", "points 4", "1 2 1", "3 4 0", "5 6 1"}));
  XyEditor editor;
  const Outcome refused = TakeKeptXyList(damaged, editor, "\t");
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_NE(refused.messages[0].text.find("What can still be read of it, 3 points, 2 of them switched off (an X-Y "
                                          "file keeps no marks: every point is on there), is in the X-Y file"),
            std::string::npos)
      << refused.messages[0].text;
  EXPECT_EQ(dir.read(kDamagedKeptXyPointsName),
            CrLf({"", ".1000000E+01\t.2000000E+01", ".3000000E+01\t.4000000E+01", ".5000000E+01\t.6000000E+01"}));
}

// A damaged kept list that cannot be moved aside (every name for it taken) stays, and the message
// says what to do.
TEST_F(Keeping, ADamagedListThatCannotBeMovedAsideStaysWithWhatToDo) {
  const std::string damaged = dir.write(kKeptXyListName, "not a kept list\r\n");
  dir.write(kDamagedKeptXyListName, "");
  for (int n = 2; n <= kMostDamagedKeptXyLists; ++n)
    dir.write(std::string(kDamagedKeptXyListStem) + "-" + std::to_string(n) + (n % 2 == 0 ? ".TXT" : ".XY"), "");
  XyEditor editor;
  const Outcome refused = TakeKeptXyList(damaged, editor, ";");
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_NE(refused.messages[0].text.find("It could not be set aside: 999 lists set aside before "
                                          "(QuorvelUnsavedXY.DAMAGED*) wait in its folder, so the next start reports "
                                          "it again: delete it, or move it out of its folder."),
            std::string::npos)
      << refused.messages[0].text;
  EXPECT_TRUE(fs::exists(damaged));
  EXPECT_TRUE(editor.list.Empty());
}

}  // namespace
}  // namespace qv
