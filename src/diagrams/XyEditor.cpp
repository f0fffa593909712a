#include "diagrams/XyEditor.h"

#include "common/NumberText.h"

#include <algorithm>

namespace qv {
namespace {

constexpr const char* kNotPossible = "Execution not possible";
constexpr const char* kOffMark = "off";
constexpr const char* kTakenBackName = "the list not saved in the last session";
constexpr std::string_view kAppendingCaption = "Appending line #";
// The caption while points are appended: the line the next point goes to.
std::string AppendingCaption(int line) { return std::string(kAppendingCaption) + std::to_string(line); }

// A cell's text as a number: a decimal comma reads as a point, anything else after the number
// is passed over, no number reads 0 (the rule of typed values).
double TypedValue(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  return NumericPrefix(s);
}

Message NoPointValue(const std::string& why) { return {why, kNotPossible, MsgIcon::Exclamation}; }

Message ListFull() {
  return {"The list holds at most " + std::to_string(kMaxXyPoints) + " points: no point can be added.", kNotPossible,
          MsgIcon::Exclamation};
}

}  // namespace

std::string XyEditor::CellText(int row, int column, bool decimalComma) const {
  if (list.Empty()) return row == 0 && column == kXColumn ? kEmptyListText : "";
  if (row < 0 || row >= list.Count()) return "";
  const XyPoint& p = list.At(row + 1);
  switch (column) {
    case kNumberColumn: return std::to_string(row + 1);
    case kXColumn: return XyValueText(p.X, decimalComma);
    case kYColumn: return XyValueText(p.Y, decimalComma);
    default: return "";
  }
}

Outcome XyEditor::TakeInput() {
  const double x = TypedValue(xText), y = TypedValue(yText);
  for (double v : {x, y})
    if (std::string why = PointValueFault(v); !why.empty()) return Outcome::Refused(NoPointValue(why));
  if (EditModus) {
    if (AktPunkt < 1 || AktPunkt > list.Count()) return Outcome{false, {}};
    list.Set(AktPunkt, static_cast<float>(x), static_cast<float>(y));
    return {};
  }
  if (!list.Add(static_cast<float>(x), static_cast<float>(y))) return Outcome::Refused(ListFull());
  AktPunkt = list.Count();
  currentRow = list.Count() - 1;
  R1 = AppendingCaption(list.Count() + 1);
  lblZeile = "line" + std::to_string(list.Count() + 1);
  return {};
}

void XyEditor::SetInputMode(bool edit) {
  EditModus = edit && !list.Empty();
  if (!EditModus) {
    R1 = "Input mode = Add";
    lblZeile = " line " + std::to_string(list.Count() + 1);
    return;
  }
  SelectCell(currentRow, currentColumn);
  R1 = "Input mode = Edit";
}

void XyEditor::SelectCell(int row, int column) {
  currentRow = row;
  currentColumn = column;
  if (list.Empty() || row < 0 || row >= list.Count()) return;
  AktPunkt = row + 1;
  const XyPoint& p = list.At(AktPunkt);
  xText = StrSingle(p.X);
  yText = StrSingle(p.Y);
  if (EditModus) {
    R1 = "Input mode = Edit";
    lblZeile = " line " + std::to_string(AktPunkt);
  } else {
    lblZeile = " line " + std::to_string(list.Count() + 1);
  }
}

Outcome XyEditor::EditCell(int row, int column, std::string_view text) {
  if (list.Empty() || row < 0 || row >= list.Count() || (column != kXColumn && column != kYColumn)) return {};
  const double v = TypedValue(text);
  if (std::string why = PointValueFault(v); !why.empty()) return Outcome::Refused(NoPointValue(why));
  const auto value = static_cast<float>(v);
  const XyPoint& p = list.At(row + 1);
  if (column == kXColumn && p.X != value) list.SetX(row + 1, value);
  if (column == kYColumn && p.Y != value) list.SetY(row + 1, value);
  SelectCell(row, column);
  lblZeile = "line " + std::to_string(row + 1);
  return {};
}

void XyEditor::SetOff(int row, bool off) {
  if (row < 0 || row >= list.Count()) return;
  if (list.At(row + 1).Aus != off) list.SetOff(row + 1, off);
  AktPunkt = row + 1;
  currentRow = row;
  currentColumn = kOffColumn;
}

Outcome XyEditor::Sort(bool byY) {
  if (list.Empty()) return Outcome{false, {}};
  if (byY)
    list.SortByY();
  else
    list.SortByX();
  ShowList();
  return {};
}

void XyEditor::SwapXY() {
  if (list.Empty()) return;
  list.SwapXY();
  ShowList();
}

Outcome XyEditor::ToggleCurrent() {
  if (list.Empty() || AktPunkt < 1 || AktPunkt > list.Count()) return Outcome{false, {}};
  list.ToggleOff(AktPunkt);
  currentRow = AktPunkt - 1;
  return {};
}

void XyEditor::ZeroCells(const CellRange& marked) {
  if (list.Empty()) return;
  list.ZeroCells(marked);
  ShowList();
}

Outcome XyEditor::RemoveLines(Dialogs& dlg, const CellRange& marked) {
  if (list.Empty()) return Outcome{false, {}};
  if (marked.Empty() || marked.lastRow < 0)
    return Outcome::Refused({"No marked item!", kNotPossible, MsgIcon::Critical});
  const int a = std::max(marked.firstRow, 0) + 1, b = std::min(marked.lastRow + 1, list.Count());
  const std::string question = a == b
                                   ? "line " + std::to_string(a) + " really remove?"
                                   : "lines " + std::to_string(a) + " up to " + std::to_string(b) + " really remove?";
  if (dlg.Message(question, "WARNING", MsgIcon::Question, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes) return {};
  list.Remove(a, b);
  if (list.Empty()) {
    ShowEmptyList();
    return {};
  }
  ShowList();
  // The line a point typed next is appended as moved up with the lines removed.
  if (!EditModus && R1.starts_with(kAppendingCaption)) R1 = AppendingCaption(list.Count() + 1);
  return {};
}

Outcome XyEditor::Paste(std::string_view text) {
  const std::vector<std::vector<std::string>> cells = ClipboardCells(text);
  if (cells.empty()) return {};
  // The number and mark columns take no values: a block pasted there goes into x and y.
  const int firstRow = list.Empty() ? 0 : std::max(currentRow, 0), firstColumn = std::max(currentColumn, kXColumn);
  const long long reach = static_cast<long long>(firstRow) + static_cast<long long>(cells.size());
  if (reach > kMaxXyPoints)
    return Outcome::Refused({"The pasted text reaches past point " + std::to_string(kMaxXyPoints) +
                                 ": the list holds at most " + std::to_string(kMaxXyPoints) + " points.",
                             kNotPossible, MsgIcon::Exclamation});
  // Every x and y cell is checked before the list changes.
  struct Value {
    int row, column;
    float v;
  };
  std::vector<Value> values;
  std::size_t firstBeyond = 0;  // the first line with a value beyond the y column, from 1
  for (std::size_t line = 0; line < cells.size(); ++line)
    for (std::size_t c = 0; c < cells[line].size(); ++c) {
      const int column = firstColumn + static_cast<int>(c);
      if (column > kYColumn && firstBeyond == 0 && cells[line][c].find_first_not_of(" ") != std::string::npos)
        firstBeyond = line + 1;
      if (column > kYColumn) continue;
      Value value{firstRow + static_cast<int>(line), column, 0};
      std::string problem;
      if (!FieldValue(cells[line][c], value.v, problem))
        return Outcome::Refused({"Line " + std::to_string(line + 1) +
                                     " of the pasted text: " + (column == kXColumn ? "x " : "y ") + problem,
                                 kNotPossible, MsgIcon::Exclamation});
      values.push_back(value);
    }
  // Each line's first cell went into x or y: the list grows only by points that took a value.
  list.GrowTo(static_cast<int>(reach));
  for (const Value& v : values)
    if (v.column == kXColumn)
      list.SetX(v.row + 1, v.v);
    else
      list.SetY(v.row + 1, v.v);
  ShowList();
  SetInputMode(true);
  lblZeile = "line 1";
  Outcome pasted;
  if (firstBeyond > 0)
    pasted.Tell({"Line " + std::to_string(firstBeyond) +
                     " of the pasted text holds more values than x and y: the list took x and y, the values beyond "
                     "them were not taken.",
                 "Paste Clipboard", MsgIcon::Information});
  return pasted;
}

std::string XyEditor::CopyText(const CellRange& marked, bool decimalComma) const {
  std::vector<std::vector<std::string>> cells;
  const int firstRow = std::max(marked.firstRow, 0), lastRow = std::min(marked.lastRow, GridRows() - 1);
  const int firstColumn = std::max(marked.firstColumn, 0), lastColumn = std::min(marked.lastColumn, kGridColumns - 1);
  for (int row = firstRow; row <= lastRow; ++row) {
    std::vector<std::string> line;
    for (int column = firstColumn; column <= lastColumn; ++column) {
      const bool off = column == kOffColumn && !list.Empty() && list.At(row + 1).Aus;
      line.push_back(off ? kOffMark : CellText(row, column, decimalComma));
    }
    cells.push_back(std::move(line));
  }
  return ClipboardText(cells);
}

Outcome XyEditor::Manipulate() {
  Outcome done = qv::Manipulate(list, manipulation, TypedValue(txtW));
  if (done.ok) ShowList();
  return done;
}

void XyEditor::Loaded(XyFileContent content, const std::string& fileName, const std::string& path) {
  list.Replace(std::move(content.points));
  comment = std::move(content.comment);
  caption = "Loaded: " + fileName;
  file = path;
  if (list.Empty())
    ShowEmptyList();
  else
    ShowList();
  SetInputMode(false);
}

void XyEditor::Saved(const std::string& path) {
  list.MarkSaved();
  file = path;
}

void XyEditor::TakenBack(XyFileContent content) {
  Loaded(std::move(content), kTakenBackName, "");
  list.MarkUnsaved();
}

void XyEditor::ShowList() {
  ++rebuilds;
  currentRow = 0;
  currentColumn = kXColumn;
  SelectCell(currentRow, currentColumn);
}

void XyEditor::ShowEmptyList() {
  ++rebuilds;
  currentRow = 0;
  currentColumn = kXColumn;
  EditModus = false;
  AktPunkt = 0;
  R1 = "Input mode = Add";
  lblZeile = "line 1";
}

}  // namespace qv
