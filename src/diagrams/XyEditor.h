#pragma once
// The X-Y data editor without widgets: its list of points and everything its window shows of it
// and keeps between steps (the input mode, the current point and cell, the captions, the texts of
// the input boxes, the comment, the tools' choices). A handler of the window makes one call here,
// then shows the state once. A refusal without a message is a beep.
#include "common/Outcome.h"
#include "diagrams/XyFile.h"
#include "diagrams/XyList.h"
#include "diagrams/XyTools.h"

#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kXyEditorCaption = "  Manual Input of Data";
inline constexpr const char* kEmptyListText = "empty list";

class XyEditor {
 public:
  XyList list;
  bool EditModus = false;  // "edit line" replaces the current point, "add line" appends
  int AktPunkt = 0;        // the current point, 1 to the count; 0 before any
  // The grid's current cell; the empty list shows one row, "empty list" in the x column.
  int currentRow = 0, currentColumn = kXColumn;
  std::string caption = kXyEditorCaption;
  std::string R1 = "Input mode = Add";  // the input frame's caption
  std::string lblZeile = "line 1";
  std::string xText = " 0", yText = " 0";  // the input boxes
  std::string comment;                     // the first line of a file
  // The file that holds the list: the one it was loaded from or saved to last; "" for none.
  std::string file;
  Manipulation manipulation = Manipulation::ExpY;
  std::string txtW = " 1";
  bool manipulationShown = false;
  bool asCurve = false;  // Draw "as curve", else "as points"
  // Counts the grid's rebuilds from the list (after which only the current cell is marked).
  int rebuilds = 0;

  // The grid: its rows (1 for the empty list) and the text of a cell as shown, the values in the
  // locale's decimal separator; the mark column shows its check box only.
  int GridRows() const { return list.Empty() ? 1 : list.Count(); }
  std::string CellText(int row, int column, bool decimalComma) const;

  // "Take data into list <+>": the input boxes' values as a new point (add mode) or into the
  // current point (edit mode). A box is read as a file's or a pasted field is (FieldValue): refused,
  // with the point as it was, for a text that holds no number ("e", "-", "."), or none single
  // precision holds (beyond its range, or so close to 0 that it would become 0); refused at the
  // bound of the list.
  Outcome TakeInput();
  // "add line" or "edit line"; an empty list is always in add mode.
  void SetInputMode(bool edit);
  // A cell became current: its point goes into the input boxes.
  void SelectCell(int row, int column);
  // The end of an in-place edit of x or y: the cell's text becomes the value, read as a typed box
  // is. Refused as a box is (the point keeps its value).
  Outcome EditCell(int row, int column, std::string_view text);
  // The mark of a row's check box.
  void SetOff(int row, bool off);

  Outcome Sort(bool byY);
  void SwapXY();
  // "Line active | inactive": the current point's mark inverted.
  Outcome ToggleCurrent();
  // x and y of the marked cells set to 0.
  void ZeroCells(const CellRange& marked);
  // "remove marked lines", after the question (No is the button Return presses).
  Outcome RemoveLines(Dialogs& dlg, const CellRange& marked);
  // Tab-separated text distributed over the cells from the current cell on (from its x cell when
  // the number or mark column is current: those take no values), the list lengthened as far as
  // the text reaches (blank lines at its end reach nowhere). The editor's own copy of whole rows
  // (number, off mark, x, y) goes back into its columns from the current row on, each point with
  // its mark. Refused, with nothing
  // changed, when an x or y cell holds no number single precision holds or the list would pass
  // its bound. Values beyond the y column are not taken, and the outcome says so.
  Outcome Paste(std::string_view text);
  // The text of the marked cells, as spreadsheets take it (a switched-off point's mark as "off").
  std::string CopyText(const CellRange& marked, bool decimalComma) const;
  // "Execute": the chosen manipulation with W as txtW holds it; refused, nothing modified, when a
  // manipulation with W is chosen and txtW holds no number.
  Outcome Manipulate();

  // The file `path` was read: its points replace the list, unchanged, its comment shows, the
  // caption names it by `fileName`.
  void Loaded(XyFileContent content, const std::string& fileName, const std::string& path);
  void LoadCancelled() { lblZeile.clear(); }
  // The list was written to `path`: that file holds it now, and the caption names it by `fileName`.
  void Saved(const std::string& fileName, const std::string& path);
  // A list kept when the last session was ended from outside: it replaces the list with every
  // point and mark, held by no file, so still to be saved.
  void TakenBack(XyFileContent content);
  // The file that holds the list as shown; "" while the list is changed or no file holds it.
  std::string FileOfList() const { return list.Changed() ? "" : file; }

 private:
  // The grid rebuilt from the list: row 0 and the x cell current.
  void ShowList();
  void ShowEmptyList();
};

}  // namespace qv
