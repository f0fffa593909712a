// The X-Y editor's steps with the program's state and dialogs: load and save through the file
// dialogs, the question before a changed list is given up, the hand-over to the diagram window
// and the diagram window's curve file. The program runs a second time under a decimal-comma
// locale: the files keep their decimal points there.
#include "XyFixtures.h"
#include "diagrams/XyEditorLink.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace qv {
namespace {

using test::CrLf;
using test::Points;

struct XyFixture : ::testing::Test {
  ProjectState st;
  test::TestDialogs dlg;
  test::TestUi ui;
  // Env holds st, dlg and ui, and members are built in declaration order, so those three must stay
  // declared above env.
  Env env{st, dlg, ui};
  test::TempDir dir;
  XyEditor editor;

  // Pointing AppPath at the temporary folder makes the first file dialog open there, as the save
  // test checks with initialDir; each test starts with ";" as the delimiter.
  void SetUp() override {
    st.AppPath = dir.str();
    st.Trennzeichen = ";";
  }
  // A failed ASSERT here leaves only this helper, so the calling test goes on after the failure is
  // recorded.
  void Type(float x, float y) { ASSERT_TRUE(editor.list.Add(x, y)); }
};

// Records what the diagram window was asked.
struct FakeDiagramWindows : DiagramWindows {
  // Starts false, so the first DrawXyPoints has to show the window; ShowGraph2D sets it, so a
  // later draw goes into the open window without a second show.
  bool loaded = false;
  std::vector<std::string> calls;
  bool Graph2DLoaded() const override { return loaded; }
  void UnloadGraph2D() override { calls.push_back("unload"); }
  void ShowGraph2D(Graph2DPlace place) override {
    loaded = true;
    // These strings are what DrawingHandsTheActivePointsOver compares against the calls list.
    calls.push_back(place == Graph2DPlace::Right ? "show at the right" : "show at the left");
  }
  void DrawInGraph2D() override { calls.push_back("draw"); }
  void AddXyPoints(bool asCurve) override { calls.push_back(asCurve ? "curve" : "points"); }
  // The three hooks below record nothing, so no test can check them through calls.
  void UnloadGraphInput() override {}
  void SetResultDiagramCaption(const std::string&) override {}
  void FocusMainMenus() override {}
};

TEST_F(XyFixture, SavedAndLoadedAgainTheListIsTheSame) {
  Type(1.5f, -2.25f);
  Type(1e-7f, 3e12f);
  Type(7, 8);
  // Point 3, (7, 8), is switched off, so the file gets only the first two points and the save
  // reports one point left out.
  editor.list.SetOff(3, true);
  editor.comment = "Messung 1";
  st.Trennzeichen = "\t";
  const std::string path = dir.file("MESSUNG.XY");
  // The scripted dialog returns this path; with no answer queued, a file dialog counts as
  // cancelled.
  dlg.fileAnswers = {path};
  const Outcome saved = SaveXyList(env, editor);
  ASSERT_TRUE(saved.ok);
  ASSERT_EQ(saved.messages.size(), 1u);  // the switched-off point is not written, and the user is told
  EXPECT_EQ(saved.messages[0].text,
            "1 switched-off point is not written to " + path + ": an X-Y file holds only the points switched on.");
  EXPECT_EQ(saved.messages[0].icon, MsgIcon::Information);
  EXPECT_FALSE(editor.list.Changed());
  EXPECT_EQ(editor.caption, "Saved: MESSUNG.XY");
  EXPECT_EQ(dlg.fileRequests.back().title, "(Curve)Points save as ...");
  EXPECT_EQ(dlg.fileRequests.back().initialDir, dir.str());
  EXPECT_TRUE(dlg.fileRequests.back().confirmOverwrite);
  // Each value is written with seven mantissa digits, a leading point and a two-digit exponent,
  // e.g. 1.5 as .1500000E+01, joined by the tab chosen above.
  EXPECT_EQ(dir.read("MESSUNG.XY"), CrLf({"Messung 1", ".1500000E+01\t-.2250000E+01", ".1000000E-06\t.3000000E+13"}));
  EXPECT_EQ(st.XYDateiName, path);
  EXPECT_EQ(st.XYVerzeichnis, dir.str() + "/");

  XyEditor again;
  dlg.fileAnswers = {path};
  ASSERT_TRUE(LoadXyList(env, again).ok);
  EXPECT_EQ(dlg.fileRequests.back().title, "Load (Curve)Points from file");
  // Saving stored the folder with a trailing slash in XYVerzeichnis, and the load dialog now opens
  // there rather than at AppPath.
  EXPECT_EQ(dlg.fileRequests.back().initialDir, dir.str() + "/");
  EXPECT_EQ(again.list.Points(), Points({{1.5f, -2.25f}, {1e-7f, 3e12f}}));
  EXPECT_EQ(again.comment, "Messung 1");
  EXPECT_EQ(again.caption, "Loaded: MESSUNG.XY");
  // Saved again, the file is the same to the byte.
  const std::string first = dir.read("MESSUNG.XY");
  dlg.fileAnswers = {path};
  ASSERT_TRUE(SaveXyList(env, again).ok);
  EXPECT_EQ(dir.read("MESSUNG.XY"), first);
}

TEST_F(XyFixture, ACancelledOrFailedSaveKeepsTheListChanged) {
  Type(1, 2);
  // No file answer queued: the dialog is cancelled, which gives ok false with no message, unlike a
  // failed write below.
  const Outcome cancelled = SaveXyList(env, editor);
  EXPECT_FALSE(cancelled.ok);
  EXPECT_TRUE(cancelled.messages.empty());
  EXPECT_TRUE(editor.list.Changed());

  // The folder does not exist, so the write fails and is reported as a critical error while the
  // list stays changed.
  const std::string path = dir.file("missing folder/LIST.XY");
  dlg.fileAnswers = {path};
  const Outcome failed = SaveXyList(env, editor);
  EXPECT_FALSE(failed.ok);
  ASSERT_EQ(failed.messages.size(), 1u);
  EXPECT_EQ(failed.messages[0].title, "ERROR");
  EXPECT_EQ(failed.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(failed.messages[0].text.find("The file " + path + " could not be written:\r\n"), 0u);
  EXPECT_TRUE(editor.list.Changed());
}

TEST_F(XyFixture, AChangedListIsGivenUpOnlyAfterTheQuestion) {
  struct Case {
    const char* what;
    std::vector<MsgAnswer> answers;
    bool fileChosen;
    bool mayGo;
    std::size_t messages;  // told after the question
  };
  const Case cases[] = {
      {"No", {MsgAnswer::No}, false, true, 0},
      {"Cancel", {MsgAnswer::Cancel}, false, false, 0},
      {"Yes, saved", {MsgAnswer::Yes}, true, true, 0},
      {"Yes, the save dialog cancelled", {MsgAnswer::Yes}, false, false, 1},
  };
  for (const Case& c : cases) {
    XyEditor e;
    e.list.Add(1, 2);
    // dlg is shared by every case, so its messages are cleared before each case to keep the single
    // question countable.
    dlg.messages.clear();
    dlg.answers.assign(c.answers.begin(), c.answers.end());
    if (c.fileChosen) dlg.fileAnswers = {dir.file("KEPT.XY")};
    const Outcome keep = AskToKeepList(env, e);
    EXPECT_EQ(keep.ok, c.mayGo) << c.what;
    ASSERT_EQ(dlg.messages.size(), 1u) << c.what;
    EXPECT_EQ(dlg.messages[0].text, "Data not yet saved.\r\n\r\nSave now?");
    EXPECT_EQ(dlg.messages[0].title, "WARNING");
    EXPECT_EQ(dlg.messages[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(keep.messages.size(), c.messages) << c.what;
    EXPECT_EQ(e.list.Changed(), !c.fileChosen) << c.what;
  }
  // Nothing to lose: no question.
  dlg.messages.clear();
  XyEditor saved;
  // A list filled by Replace counts as unchanged, and one emptied by Remove has nothing to lose;
  // neither brings the question.
  saved.list.Replace({{1, 2}});
  EXPECT_TRUE(AskToKeepList(env, saved).ok);
  XyEditor emptied;
  emptied.list.Add(1, 2);
  emptied.list.Remove(1, 1);
  EXPECT_TRUE(AskToKeepList(env, emptied).ok);
  EXPECT_TRUE(dlg.messages.empty());
}

TEST_F(XyFixture, LoadingAsksFirstAndKeepsTheListWhenTheFileIsBad) {
  Type(1, 2);
  dlg.answers = {MsgAnswer::Cancel};
  // Cancel to the question ends the load before any file dialog opens.
  ASSERT_FALSE(LoadXyList(env, editor).ok);
  EXPECT_TRUE(dlg.fileRequests.empty());  // no file dialog after Cancel

  const std::string bad = dir.write("BAD.LRG", CrLf({"c", "1;2", "3;four"}));
  dlg.answers = {MsgAnswer::No};
  dlg.fileAnswers = {bad};
  const Outcome refused = LoadXyList(env, editor);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_TRUE(refused.messages[0].text.starts_with("The file " + bad +
                                                   " cannot be read.\r\nLine 3: y \"four\" is not a number."))
      << refused.messages[0].text;
  // The rejected file leaves the earlier point, its changed state and an empty XYDateiName
  // untouched.
  EXPECT_EQ(editor.list.Points(), Points({{1, 2}}));
  EXPECT_TRUE(editor.list.Changed());
  EXPECT_TRUE(st.XYDateiName.empty());

  // A file of its comment alone is an empty list.
  const std::string comment = dir.write("COMMENT.XY", CrLf({"just a comment"}));
  dlg.answers = {MsgAnswer::No};
  dlg.fileAnswers = {comment};
  ASSERT_TRUE(LoadXyList(env, editor).ok);
  EXPECT_TRUE(editor.list.Empty());
  EXPECT_EQ(editor.comment, "just a comment");

  // A cancelled dialog changes nothing but the line label.
  editor.Loaded({"c", {{5, 6}}, ""}, "X.XY", "/data/X.XY");
  ASSERT_TRUE(LoadXyList(env, editor).ok);
  EXPECT_EQ(editor.lblZeile, "");
  EXPECT_EQ(editor.list.Points(), Points({{5, 6}}));
}

TEST_F(XyFixture, TheDelimiterWrittenIsOneOfTheThree) {
  struct Case {
    std::string kept, written;
    int shown;
  };
  // Only ";", "," and tab are kept; any other stored delimiter, the empty one included, is written
  // as ";" and shown at position 0.
  const Case cases[] = {{";", ";", 0}, {",", ",", 1}, {"\t", "\t", 2}, {"|", ";", 0}, {"", ";", 0}};
  for (const Case& c : cases) {
    st.Trennzeichen = c.kept;
    EXPECT_EQ(XyDelimiter(st), c.written);
    // The lists show it; the item chosen there becomes the program's delimiter.
    const ListChoice choice = DelimiterChoice(st, "Delimiter ");
    ASSERT_EQ(choice.items.size(), 3u);
    EXPECT_EQ(choice.items[2].text, "Delimiter Tab");
    EXPECT_EQ(choice.position, c.shown) << c.kept;
    // Choosing the shown item writes the normalised delimiter back, so "|" becomes ";" in the
    // program's state.
    ChooseDelimiter(st, choice.CodeOr(0));
    EXPECT_EQ(st.Trennzeichen, c.written);
  }
}

TEST_F(XyFixture, DrawingHandsTheActivePointsOver) {
  FakeDiagramWindows windows;
  // An empty list and a list with every point switched off are both refused before any window
  // call.
  const Outcome empty = DrawXyPoints(env, windows, editor);
  EXPECT_FALSE(empty.ok);
  EXPECT_EQ(empty.messages[0].text, "empty list");
  EXPECT_EQ(empty.messages[0].title, "Execution not possible");

  Type(1, 2);
  editor.list.SetOff(1, true);
  const Outcome noneActive = DrawXyPoints(env, windows, editor);
  EXPECT_FALSE(noneActive.ok);
  EXPECT_EQ(noneActive.messages[0].text, "at least one active point!");
  EXPECT_TRUE(windows.calls.empty());

  editor.list.SetOff(1, false);
  Type(3, 4);
  editor.asCurve = true;
  st.AktSkalierung = SkalierungRec{};
  ASSERT_TRUE(DrawXyPoints(env, windows, editor).ok);
  EXPECT_EQ(windows.calls, (std::vector<std::string>{"show at the right", "curve"}));
  // Three entries for two active points: entry 0's X holds their number, 2, and the points follow
  // it.
  ASSERT_EQ(st.XYKurvenPunkte.size(), 3u);
  EXPECT_EQ(st.XYKurvenPunkte[0].X, 2);
  // AktSkalierung was reset just above, so this draw sets its range from the points, starting at
  // 0.9 for x values 1 and 3.
  EXPECT_FLOAT_EQ(st.AktSkalierung.XMin, 0.9f);
  EXPECT_EQ(st.AktSkalierung.Titel, "Points y(x)");

  // Into the open diagram: its range stays.
  st.AktSkalierung.XMin = -50;
  editor.list.SetOff(2, true);  // one active point: drawn as points
  // The window is loaded now, so nothing is shown again; one active point is drawn as points,
  // asCurve is cleared and the range set above stays.
  ASSERT_TRUE(DrawXyPoints(env, windows, editor).ok);
  EXPECT_EQ(windows.calls.back(), "points");
  EXPECT_FALSE(editor.asCurve);
  EXPECT_EQ(st.AktSkalierung.XMin, -50);
  EXPECT_EQ(st.XYKurvenPunkte.size(), 2u);
}

TEST_F(XyFixture, TheCurveFileOfTheDiagramWindow) {
  st.Trennzeichen = ",";
  const std::string path = dir.file("CURVE.XY");
  dlg.fileAnswers = {path};
  // This save writes "Curve points" as its comment line and uses the comma delimiter set above.
  const Outcome saved = SaveCurveAsXy(env, {{1, 2}, {0.5, -3}});
  EXPECT_TRUE(saved.ok);
  EXPECT_EQ(dir.read("CURVE.XY"), CrLf({"Curve points", ".1000000E+01,.2000000E+01", ".5000000E+00,-.3000000E+01"}));
  EXPECT_EQ(dlg.fileRequests.back().title, "Save curve as ...");
  EXPECT_EQ(st.XYDateiName, path);
  // Cancelled: quiet.
  const Outcome cancelled = SaveCurveAsXy(env, {{1, 2}});
  EXPECT_TRUE(cancelled.ok);
  EXPECT_TRUE(cancelled.messages.empty());
}

}  // namespace
}  // namespace qv
