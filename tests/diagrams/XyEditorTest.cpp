// The X-Y editor's state without its window: typing points, the input modes, editing in the
// grid, paste and copy, removing lines, and what the editor shows after each step.
#include "XyFixtures.h"
#include "diagrams/XyEditor.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qv {
namespace {

using test::Points;

// Builds an editor whose list already holds the given points, set through Replace rather than
// typed. Later tests expect Changed() to be false on such a list, so it serves as an unedited
// starting state.
XyEditor EditorOf(std::initializer_list<XyPoint> points) {
  XyEditor e;
  e.list.Replace(points);
  return e;
}

// Fills both input boxes and takes them as one typed point. The ASSERT_TRUE only returns from this
// helper, so use it just for text the test expects to be taken.
void Type(XyEditor& e, const char* x, const char* y) {
  e.xText = x;
  e.yText = y;
  ASSERT_TRUE(e.TakeInput().ok);
}

// A fresh editor shows one grid row holding the text "empty list" in the x column and a blank
// number column. Both boxes start as " 0" with a leading blank, the mode is Add, and Enabling
// reports no points.
TEST(XyEditor, ANewEditorShowsTheEmptyList) {
  const XyEditor e;
  EXPECT_EQ(e.GridRows(), 1);
  EXPECT_EQ(e.CellText(0, kXColumn, false), "empty list");
  EXPECT_EQ(e.CellText(0, kNumberColumn, false), "");
  EXPECT_EQ(e.R1, "Input mode = Add");
  EXPECT_EQ(e.lblZeile, "line 1");
  EXPECT_EQ(e.xText, " 0");
  EXPECT_EQ(e.yText, " 0");
  EXPECT_EQ(e.caption, "  Manual Input of Data");
  EXPECT_FALSE(e.list.Enabling().oneOrMore);
}

TEST(XyEditor, TypedPointsAreAppendedOrReplaceTheCurrentOne) {
  XyEditor e;
  Type(e, " 1.5", "2");
  EXPECT_EQ(e.GridRows(), 1);
  EXPECT_EQ(e.CellText(0, kNumberColumn, false), "1");
  EXPECT_EQ(e.CellText(0, kXColumn, true), "1,5");
  EXPECT_EQ(e.lblZeile, "line2");
  EXPECT_EQ(e.R1, "Appending line #2");
  EXPECT_TRUE(e.list.Changed());
  Type(e, "3E2", "-4");
  EXPECT_EQ(e.list.Points(), Points({{1.5f, 2}, {300, -4}}));
  // currentRow is zero-based, so the second point sits in row 1.
  EXPECT_EQ(e.currentRow, 1);

  e.SelectCell(0, kYColumn);
  EXPECT_EQ(e.AktPunkt, 1);
  EXPECT_EQ(e.xText, " 1.5");
  EXPECT_EQ(e.lblZeile, " line 3");  // add mode names the next line
  e.SetInputMode(true);
  EXPECT_EQ(e.R1, "Input mode = Edit");
  EXPECT_EQ(e.lblZeile, " line 1");
  Type(e, "7", "8");
  EXPECT_EQ(e.list.Points(), Points({{7, 8}, {300, -4}}));

  // 1E39 exceeds the single-precision range, so the input is refused. yText still holds "8", and
  // point 1 keeps x = 7; At counts from 1.
  e.xText = "1E39";
  const Outcome refused = e.TakeInput();
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text,
            "The x typed, \"1E39\", is beyond the range of single precision.\r\nThe point is not taken.");
  EXPECT_EQ(e.list.At(1).X, 7);
}

// A typed x or y that holds no number is refused, as a paste or a file refuses the same text, and
// the point stays as it was: in the input boxes (add and edit mode) and in a cell of the grid.
TEST(XyEditor, ATypedValueWithoutANumberIsRefused) {
  // Each case holds an x text, a y text and the single message expected. The message names which
  // of x or y failed and quotes the text exactly as typed, even when it is empty.
  struct Case {
    const char* x;
    const char* y;
    const char* message;
  };
  const Case cases[] = {
      {"e", "1", "The x typed, \"e\", is not a number.\r\nThe point is not taken."},
      {"1", "-", "The y typed, \"-\", is not a number.\r\nThe point is not taken."},
      {".", "1", "The x typed, \".\", is not a number.\r\nThe point is not taken."},
      {"", "1", "The x typed, \"\", is not a number.\r\nThe point is not taken."},
      {"2", "-4x", "The y typed, \"-4x\", is not a number.\r\nThe point is not taken."},
      {"1E-46", "1",
       "The x typed, \"1E-46\", lies closer to 0 than single precision holds: it would become 0.\r\n"
       "The point is not taken."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.x) + " | " + c.y);
    // Each text is tried in add mode and then in edit mode, on a fresh one-point list with row 0
    // selected. A refusal must leave the point count, the selected point and Changed() all as they
    // were.
    for (bool edit : {false, true}) {
      XyEditor e = EditorOf({{7, 8}});
      e.SelectCell(0, kXColumn);
      e.SetInputMode(edit);
      e.xText = c.x;
      e.yText = c.y;
      const Outcome refused = e.TakeInput();
      EXPECT_FALSE(refused.ok);
      ASSERT_EQ(refused.messages.size(), 1u);
      EXPECT_EQ(refused.messages[0].text, c.message);
      EXPECT_EQ(refused.messages[0].title, "Execution not possible");
      EXPECT_EQ(e.list.Points(), Points({{7, 8}}));
      EXPECT_FALSE(e.list.Changed());
    }
  }
  XyEditor grid = EditorOf({{7, 8}, {9, 10}});
  const Outcome refused = grid.EditCell(1, kYColumn, "-");
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, "The y typed into line 2, \"-\", is not a number.\r\nPoint 2 keeps its value.");
  EXPECT_EQ(grid.list.Points(), Points({{7, 8}, {9, 10}}));
  EXPECT_FALSE(grid.list.Changed());
  EXPECT_EQ(grid.CellText(1, kYColumn, false), "10");  // the grid shows the value kept
}

// Generated texts, each typed into an input box and into a grid cell, pasted, and read from a file:
// all four take it with the same number, or all four refuse it.
TEST(XyEditor, TypedPastedAndFileValuesAgree) {
  // The alphabet mixes digits, both separators, signs, the letters e, E, d and D, a blank and an
  // x, so the random texts yield both valid and invalid numbers.
  constexpr std::string_view kAlphabet = "0123456789.,-+eEdD x";
  constexpr int kTexts = 4000, kLongest = 8;
  // The fixed seed gives the same 4000 texts on every run, so a failure can be repeated.
  std::mt19937 random(51);
  std::uniform_int_distribution<std::size_t> letter(0, kAlphabet.size() - 1);
  // Lengths run from 0 to 8 inclusive, and length 0 gives the empty text.
  std::uniform_int_distribution<int> length(0, kLongest);
  // The hand-picked edge texts come first, and the loop then fills the list with random texts up
  // to 4000.
  std::vector<std::string> texts = {"e",    "-",     ".",     "+",      "E",      "-.",  ".e1",  "1e",
                                    "1e+",  "1-2",   "1.2.3", ",",      "1,5",    " 2 ", "-3E2", "1D2",
                                    "1E39", "1E999", "1E-46", "1E-999", "0E-999", "-0"};
  while (texts.size() < static_cast<std::size_t>(kTexts)) {
    std::string text;
    for (int n = length(random); n > 0; --n) text += kAlphabet[letter(random)];
    texts.push_back(text);
  }
  int taken = 0;
  for (const std::string& text : texts) {
    SCOPED_TRACE("\"" + text + "\"");
    XyEditor box;
    box.xText = text;
    // y is "1" on every path, so only the text under test decides whether the point is taken.
    box.yText = "1";
    const bool typed = box.TakeInput().ok;

    XyEditor grid = EditorOf({{5, 1}});
    const bool edited = grid.EditCell(0, kXColumn, text).ok;

    XyEditor pasted;
    // The paste holds one row: the text as x, a tab, then 1 as y.
    const bool paste = pasted.Paste(text + "\t1").ok;

    XyFileContent file;
    // The file form is a comment line, then x and y joined by a semicolon, each line ending in
    // CRLF.
    const bool read = ParseXyText("comment\r\n" + text + ";1\r\n", file).ok;

    // The file parse is the reference: each of the other three paths must take or refuse exactly
    // as it does.
    ASSERT_EQ(typed, read);
    ASSERT_EQ(edited, read);
    ASSERT_EQ(paste, read);
    if (!read) {
      // A refused grid edit must leave the existing point (5, 1) untouched.
      EXPECT_EQ(grid.list.Points(), Points({{5, 1}}));
      continue;
    }
    ++taken;
    ASSERT_EQ(file.points.size(), 1u);
    // The x the file parse produced is the value every path must store.
    const XyPoint expected{file.points[0].X, 1};
    EXPECT_EQ(box.list.Points(), Points({expected}));
    EXPECT_EQ(grid.list.Points(), Points({expected}));
    EXPECT_EQ(pasted.list.Points(), Points({expected}));
  }
  // The texts hold both kinds in numbers.
  EXPECT_GT(taken, kTexts / 20);
  EXPECT_LT(taken, kTexts - kTexts / 20);
}

// Edit mode needs a point to edit, so on an empty list SetInputMode(true) leaves EditModus false.
TEST(XyEditor, AnEmptyListStaysInAddMode) {
  XyEditor e;
  e.SetInputMode(true);
  EXPECT_FALSE(e.EditModus);
  EXPECT_EQ(e.R1, "Input mode = Add");
  EXPECT_EQ(e.lblZeile, " line 1");
}

TEST(XyEditor, TheListStopsAtItsBoundWithAMessage) {
  XyEditor e;
  // GrowTo fills the list to its bound. Even the default " 0" inputs are then refused, and the
  // count stays.
  e.list.GrowTo(kMaxXyPoints);
  const Outcome refused = e.TakeInput();
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, "The list holds at most 32767 points: no point can be added.");
  EXPECT_EQ(e.list.Count(), kMaxXyPoints);
}

TEST(XyEditor, EditingACellInPlace) {
  // Row 1 is point 2, whose third field marks it off. The grid edit keeps that mark, and "2,5" is
  // read with its decimal comma.
  XyEditor e = EditorOf({{1, 2}, {3, 4, true}});
  ASSERT_TRUE(e.EditCell(1, kXColumn, "2,5").ok);
  ASSERT_TRUE(e.EditCell(1, kYColumn, "-1.5E3").ok);
  EXPECT_EQ(e.list.At(2), (XyPoint{2.5f, -1500, true}));
  EXPECT_TRUE(e.list.Changed());
  // After a grid edit, the boxes and label follow the edited row, and the current column is the
  // edited column.
  EXPECT_EQ(e.xText, " 2.5");
  EXPECT_EQ(e.lblZeile, "line 2");
  EXPECT_EQ(e.currentColumn, kYColumn);

  XyEditor same = EditorOf({{1, 2}});
  // Writing back the value already held leaves Changed() false. A value out of range is refused,
  // and y stays 2.
  ASSERT_TRUE(same.EditCell(0, kXColumn, "1").ok);  // the same value: nothing changed
  EXPECT_FALSE(same.list.Changed());
  const Outcome refused = same.EditCell(0, kYColumn, "1e40");
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(same.list.At(1).Y, 2);
  // SetOff marks the point, counts as a change, and makes the off column current.
  same.SetOff(0, true);
  EXPECT_TRUE(same.list.At(1).Aus);
  EXPECT_TRUE(same.list.Changed());
  EXPECT_EQ(same.currentColumn, kOffColumn);
}

TEST(XyEditor, PasteDistributesTheCellsFromTheCurrentCell) {
  struct Case {
    const char* what;
    std::vector<XyPoint> before;
    int row, column;
    const char* text;
    std::vector<XyPoint> after;
  };
  // Traces: from row 3, point 4 takes 7,7 but keeps its off mark, 8,8 replaces point 5, and 9,9 is
  // appended as point 6. In the y column, "8\t99" puts 8 into y and drops 99 past the last column.
  // One column at the number column writes 4 into x of point 1, then appends point 2 as (5, 0).
  const Case cases[] = {
      {"two lines into the empty list", {}, 0, kXColumn, "1\t2\r\n3\t4\r\n", {{1, 2}, {3, 4}}},
      {"a genuine last point (0, 0)", {}, 0, kXColumn, "1\t2\r\n0\t0\r\n", {{1, 2}, {0, 0}}},
      {"a last point with y = -x", {}, 0, kXColumn, "1\t2\r\n3\t-3", {{1, 2}, {3, -3}}},
      {"decimal commas", {}, 0, kXColumn, "1,5\t2,25\n", {{1.5f, 2.25f}}},
      {"from row 3 on",
       {{1, 1}, {2, 2}, {3, 3}, {4, 4, true}, {5, 5}},
       3,
       kXColumn,
       "7\t7\r\n8\t8\r\n9\t9\r\n",
       {{1, 1}, {2, 2}, {3, 3}, {7, 7, true}, {8, 8}, {9, 9}}},
      // The paste reaches only its own rows: the last point of the list, x + y = 0, stays.
      {"a block ending early", {{1, 1}, {2, -2}}, 0, kXColumn, "5\t6\r\n", {{5, 6}, {2, -2}}},
      {"into the y column", {{1, 1}, {2, 2}}, 0, kYColumn, "8\t99\r\n9\r\n", {{1, 8}, {2, 9}}},
      // The number and mark columns take no values: a block pasted there goes into x and y.
      {"at the number column", {{1, 1}}, 0, kNumberColumn, "5\t6\r\n7\t8", {{5, 6}, {7, 8}}},
      {"at the mark column", {{1, 1}, {2, 2, true}}, 1, kOffColumn, "5\t6", {{1, 1}, {5, 6, true}}},
      {"one column at the number column", {{1, 1}}, 0, kNumberColumn, "4\r\n5", {{4, 1}, {5, 0}}},
      {"one column only", {{1, 1}, {2, 2}}, 0, kXColumn, "4\r\n5", {{4, 1}, {5, 2}}},
  };
  // After any successful paste the editor is in edit mode, with row 0 and the x column current,
  // whatever cell it started from.
  for (const Case& c : cases) {
    XyEditor e;
    e.list.Replace(c.before);
    e.currentRow = c.row;
    e.currentColumn = c.column;
    const Outcome pasted = e.Paste(c.text);
    ASSERT_TRUE(pasted.ok) << c.what;
    EXPECT_EQ(e.list.Points(), c.after) << c.what;
    EXPECT_TRUE(e.list.Changed()) << c.what;
    EXPECT_TRUE(e.EditModus) << c.what;
    EXPECT_EQ(e.lblZeile, "line 1") << c.what;
    EXPECT_EQ(e.currentRow, 0) << c.what;
    EXPECT_EQ(e.currentColumn, kXColumn) << c.what;
  }
}

TEST(XyEditor, APasteWithoutNumbersChangesNothing) {
  struct Case {
    const char* text;
    const char* message;
  };
  // One bad cell refuses the whole paste. The message gives the one-based line of the pasted text
  // and says whether x or y failed. An empty line counts as a line whose x is not a number.
  const Case cases[] = {
      {"x\ty\r\n1\t2\r\n", "Line 1 of the pasted text: x is not a number."},
      {"1\t2\r\n3\t\r\n", "Line 2 of the pasted text: y is not a number."},
      {"1\t2\r\n\r\n3\t4", "Line 2 of the pasted text: x is not a number."},
      {"1\t1E39", "Line 1 of the pasted text: y is beyond the range of single precision."},
  };
  for (const Case& c : cases) {
    XyEditor e = EditorOf({{1, 1}});
    const Outcome refused = e.Paste(c.text);
    EXPECT_FALSE(refused.ok) << c.text;
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text, c.message);
    EXPECT_EQ(e.list.Points(), Points({{1, 1}}));
    EXPECT_FALSE(e.list.Changed());
  }
  // A list of 32766 points is pasted into from row 32765, which is point 32766. Two lines fill
  // points 32766 and 32767, exactly the bound.
  XyEditor full;
  full.list.GrowTo(kMaxXyPoints - 1);
  full.currentRow = kMaxXyPoints - 2;
  ASSERT_TRUE(full.Paste("1\t2\r\n3\t4\r\n").ok);  // up to point 32767
  EXPECT_EQ(full.list.Count(), kMaxXyPoints);
  // After the last point is removed, three lines from the same row would reach point 32768. The
  // paste is refused as a whole, and the count stays at 32766.
  full.list.Remove(kMaxXyPoints, kMaxXyPoints);
  full.currentRow = kMaxXyPoints - 2;
  const Outcome refused = full.Paste("1\t2\r\n3\t4\r\n5\t6\r\n");
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, "The pasted text reaches past point 32767: the list holds at most 32767 points.");
  EXPECT_EQ(full.list.Count(), kMaxXyPoints - 1);
  // An empty paste counts as success even on an empty list.
  EXPECT_TRUE(XyEditor{}.Paste("").ok);
}

TEST(XyEditor, CopyGivesTheMarkedCells) {
  const XyEditor e = EditorOf({{1.5f, 2}, {3, -4, true}, {5, 6}});
  // A CellRange gives first row, last row, first column, last column. Rows are copied as
  // tab-separated cells ending in CRLF. The number column gives the one-based number, and the off
  // column gives "off" or nothing.
  EXPECT_EQ(e.CopyText({0, 1, kNumberColumn, kYColumn}, false), "1\t\t1.5\t2\r\n2\toff\t3\t-4\r\n");
  EXPECT_EQ(e.CopyText({0, 0, kXColumn, kYColumn}, true), "1,5\t2\r\n");
  // A range past the end is cut to the last row and column, leaving only the y of row 2.
  EXPECT_EQ(e.CopyText({2, 9, kYColumn, 9}, false), "6\r\n");
  // What is copied pastes back as it was.
  XyEditor back;
  // An x-y block copied with decimal commas pastes back to the same values. The marks are not part
  // of the block, so point 2 comes back unmarked.
  ASSERT_TRUE(back.Paste(e.CopyText({0, 2, kXColumn, kYColumn}, true)).ok);
  EXPECT_EQ(back.list.Points(), Points({{1.5f, 2}, {3, -4}, {5, 6}}));
}

// The editor's own copy of whole rows (number, off mark, x, y) pastes back from the current row
// on, each point with its mark, whichever column is current.
TEST(XyEditor, CopiedWholeRowsPasteBackWithTheirMarks) {
  const XyEditor source = EditorOf({{1.5f, 2}, {3, -4, true}, {5, 6}});
  // Whole rows are copied with each separator in turn, and then pasted with each of the four
  // columns current.
  for (bool decimalComma : {false, true}) {
    const std::string rows = source.CopyText({0, 2, kNumberColumn, kYColumn}, decimalComma);
    for (int column : {kNumberColumn, kOffColumn, kXColumn, kYColumn}) {
      SCOPED_TRACE(std::to_string(column) + (decimalComma ? " with decimal commas" : ""));
      XyEditor into;
      into.currentColumn = column;
      const Outcome pasted = into.Paste(rows);
      // On failure the first message is streamed so the cause shows in the test output.
      ASSERT_TRUE(pasted.ok) << (pasted.messages.empty() ? "" : pasted.messages[0].text);
      EXPECT_TRUE(pasted.messages.empty());
      EXPECT_EQ(into.list.Points(), source.list.Points());

      // From row 2 of a longer list: points 2 to 4 replaced or added, marks as copied.
      XyEditor longer = EditorOf({{9, 9}, {8, 8, true}, {7, 7}});
      longer.currentRow = 1;
      longer.currentColumn = column;
      ASSERT_TRUE(longer.Paste(rows).ok);
      EXPECT_EQ(longer.list.Points(), Points({{9, 9}, {1.5f, 2}, {3, -4, true}, {5, 6}}));
    }
  }
  // Rows of another form are no copy of rows: a four-column block of numbers goes into x and y.
  XyEditor numbers;
  ASSERT_TRUE(numbers.Paste("1\t2\t3\t4\r\n").ok);
  EXPECT_EQ(numbers.list.Points(), Points({{1, 2}}));
  // A copied row with a value that is no number is refused like any paste.
  XyEditor bad = EditorOf({{1, 1}});
  // This row has the shape of a copied row, but its x "-" holds no number.
  const Outcome refused = bad.Paste("1\toff\t-\t2\r\n");
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].text, "Line 1 of the pasted text: x is not a number.");
  EXPECT_EQ(bad.list.Points(), Points({{1, 1}}));
}

TEST(XyEditor, RemovingMarkedLinesAsksFirst) {
  test::TestDialogs dlg;
  XyEditor e = EditorOf({{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
  // Answers are handed out in order. The first No removes nothing and leaves Changed() false.
  dlg.answers = {MsgAnswer::No, MsgAnswer::Yes, MsgAnswer::Yes, MsgAnswer::Yes};
  ASSERT_TRUE(e.RemoveLines(dlg, {1, 2, kXColumn, kXColumn}).ok);
  EXPECT_EQ(dlg.messages.back().text, "lines 2 up to 3 really remove?");
  EXPECT_EQ(dlg.messages.back().title, "WARNING");
  EXPECT_EQ(dlg.messages.back().buttons, MsgButtons::YesNoDefaultNo);  // Return removes nothing
  EXPECT_EQ(e.list.Count(), 5);
  EXPECT_FALSE(e.list.Changed());

  ASSERT_TRUE(e.RemoveLines(dlg, {1, 2, kXColumn, kXColumn}).ok);
  EXPECT_EQ(e.list.Points(), Points({{1, 1}, {4, 4}, {5, 5}}));
  EXPECT_TRUE(e.list.Changed());
  EXPECT_EQ(e.CellText(2, kNumberColumn, false), "3");

  ASSERT_TRUE(e.RemoveLines(dlg, {0, 0, kYColumn, kYColumn}).ok);
  EXPECT_EQ(dlg.messages.back().text, "line 1 really remove?");
  e.SetInputMode(true);
  ASSERT_TRUE(e.RemoveLines(dlg, {0, 1, kNumberColumn, kYColumn}).ok);
  EXPECT_TRUE(e.list.Empty());
  EXPECT_FALSE(e.EditModus);
  EXPECT_EQ(e.lblZeile, "line 1");
  EXPECT_EQ(e.CellText(0, kXColumn, false), "empty list");

  XyEditor one = EditorOf({{1, 1}});
  // A default CellRange marks nothing, so the call is refused with a critical message rather than
  // a question.
  const Outcome none = one.RemoveLines(dlg, CellRange{});
  EXPECT_FALSE(none.ok);
  ASSERT_EQ(none.messages.size(), 1u);
  EXPECT_EQ(none.messages[0].text, "No marked item!");
  EXPECT_EQ(none.messages[0].icon, MsgIcon::Critical);
}

// After lines are removed in add mode, the captions name the line the next point is appended as.
TEST(XyEditor, RemovedLinesMoveTheAppendedLineUp) {
  test::TestDialogs dlg;
  XyEditor e;
  for (const char* x : {"1", "2", "3", "4", "5", "6"}) Type(e, x, "0");
  EXPECT_EQ(e.R1, "Appending line #7");
  dlg.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(e.RemoveLines(dlg, {1, 2, kXColumn, kYColumn}).ok);
  EXPECT_EQ(e.list.Count(), 4);
  EXPECT_EQ(e.R1, "Appending line #5");
  EXPECT_EQ(e.lblZeile, " line 5");
  // In edit mode the caption names the mode, as before.
  e.SetInputMode(true);
  dlg.answers = {MsgAnswer::Yes};
  ASSERT_TRUE(e.RemoveLines(dlg, {0, 0, kXColumn, kXColumn}).ok);
  EXPECT_EQ(e.R1, "Input mode = Edit");
}

TEST(XyEditor, CommandsOnAnEmptyListBeep) {
  test::TestDialogs dlg;
  XyEditor e;
  // On an empty list each command fails with no message, including RemoveLines, which asks no
  // question here.
  for (const Outcome& o : {e.Sort(false), e.Sort(true), e.ToggleCurrent(), e.RemoveLines(dlg, {0, 0, 2, 2})}) {
    EXPECT_FALSE(o.ok);
    EXPECT_TRUE(o.messages.empty());
  }
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_FALSE(e.list.Changed());
}

TEST(XyEditor, SortingSwappingAndSwitchingOffShowTheListFromItsTop) {
  XyEditor e = EditorOf({{3, 1}, {1, 3}, {2, 2}});
  // Toggling the current row marks point 3, which is (2, 2).
  e.SelectCell(2, kYColumn);
  ASSERT_TRUE(e.ToggleCurrent().ok);
  EXPECT_TRUE(e.list.At(3).Aus);
  const int rebuilds = e.rebuilds;
  // Sort(false) orders the points by x, each keeping its mark. It makes row 0 current, loads point
  // 1 into the boxes and rebuilds the grid.
  ASSERT_TRUE(e.Sort(false).ok);
  EXPECT_EQ(e.list.Points(), Points({{1, 3}, {2, 2, true}, {3, 1}}));
  EXPECT_EQ(e.currentRow, 0);
  EXPECT_EQ(e.AktPunkt, 1);
  EXPECT_EQ(e.xText, " 1");
  EXPECT_GT(e.rebuilds, rebuilds);
  // SwapXY exchanges x and y in each point and keeps the marks.
  e.SwapXY();
  EXPECT_EQ(e.list.Points(), Points({{3, 1}, {2, 2, true}, {1, 3}}));
  // Only the marked cell is zeroed: x of row 0 becomes 0 and y stays 1.
  e.ZeroCells({0, 0, kXColumn, kXColumn});
  EXPECT_EQ(e.list.At(1), (XyPoint{0, 1}));
}

TEST(XyEditor, ManipulatingTakesWAsTyped) {
  XyEditor e = EditorOf({{1, 2}});
  // W is read as typed, with a leading blank and a decimal comma, so y becomes 2 × 2.5 = 5.
  e.manipulation = Manipulation::TimesW;
  e.txtW = " 2,5";
  ASSERT_TRUE(e.Manipulate().ok);
  EXPECT_EQ(e.list.At(1).Y, 5);
  // A W that holds no number is refused, and nothing is modified.
  for (const char* noNumber : {"abc", "", "-", "e"}) {
    e.txtW = noNumber;
    const Outcome refused = e.Manipulate();
    EXPECT_FALSE(refused.ok) << noNumber;
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text,
              "W = \"" + std::string(noNumber) + "\" is not a number.\r\nNo value is modified.");
    EXPECT_EQ(e.list.At(1).Y, 5);
  }
  // A manipulation without W does not read it.
  e.manipulation = Manipulation::ExpY;
  e.list.SetY(1, 0);
  ASSERT_TRUE(e.Manipulate().ok);
  EXPECT_EQ(e.list.At(1).Y, 1);
}

TEST(XyEditor, ALoadedFileReplacesTheList) {
  XyEditor e = EditorOf({{9, 9}});
  e.SetInputMode(true);
  // Loading replaces the list and clears Changed(). It sets the comment, names the short file name
  // in the caption, returns to add mode and makes row 0 current.
  e.Loaded({"the comment", {{1, 2}, {3, 4}}, ""}, "DATA.XY", "/data/DATA.XY");
  EXPECT_EQ(e.list.Points(), Points({{1, 2}, {3, 4}}));
  EXPECT_FALSE(e.list.Changed());
  EXPECT_EQ(e.comment, "the comment");
  EXPECT_EQ(e.caption, "Loaded: DATA.XY");
  EXPECT_FALSE(e.EditModus);
  EXPECT_EQ(e.currentRow, 0);
  // A file with a comment but no points leaves the list empty, and the empty-list row is shown.
  e.Loaded({"comments only", {}, ""}, "EMPTY.XY", "/data/EMPTY.XY");
  EXPECT_TRUE(e.list.Empty());
  EXPECT_EQ(e.CellText(0, kXColumn, false), "empty list");
}

}  // namespace
}  // namespace qv
