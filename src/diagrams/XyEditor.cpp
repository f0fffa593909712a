#include "diagrams/XyEditor.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cctype>

namespace qv {
namespace {

constexpr const char* kNotPossible = "Execution not possible";
constexpr const char* kOffMark = "off";
constexpr const char* kTakenBackName = "the list not saved in the last session";
constexpr std::string_view kAppendingCaption = "Appending line #";
// The caption while points are appended: the line the next point goes to.
std::string AppendingCaption(int line) { return std::string(kAppendingCaption) + std::to_string(line); }

const char* AxisName(int column) { return column == kXColumn ? "x" : "y"; }

// A typed x or y (an input box, a grid cell) read by the check of files and pastes: the same text
// gives the same number, or is refused as they refuse it, never read as 0. `where` names the
// typed value in the refusal ("The x typed"), `kept` says what stays as it was; `control` is the
// box typed into, which gets the keyboard back.
struct TypedValue {
  float value = 0;
  Outcome refusal;
};
TypedValue ReadTyped(const std::string& where, std::string_view text, const std::string& kept,
                     const std::string& control = {}) {
  TypedValue typed;
  std::string problem;
  if (!FieldValue(text, typed.value, problem))
    typed.refusal = Outcome::Refused({where + ", " + QuotedExcerpt(text) + ", " + problem + kCrLf + kept, kNotPossible,
                                      MsgIcon::Exclamation, control});
  return typed;
}

// The editor's own copy of whole rows (CopyText over every column): in each line the point's
// number, its off mark (empty or "off"), x and y.
bool IsCopiedRows(const std::vector<std::vector<std::string>>& cells) {
  const auto pointNumber = [](const std::string& cell) {
    const std::string number = Trim(cell);
    return !number.empty() && std::all_of(number.begin(), number.end(),
                                          [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
  };
  return std::all_of(cells.begin(), cells.end(), [&](const std::vector<std::string>& row) {
    if (row.size() != static_cast<std::size_t>(kGridColumns) || !pointNumber(row[kNumberColumn])) return false;
    const std::string mark = Trim(row[kOffColumn]);
    return mark.empty() || mark == kOffMark;
  });
}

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
  constexpr const char* kNotTaken = "The point is not taken.";
  const TypedValue x = ReadTyped("The x typed", xText, kNotTaken, ControlName("y", 0));
  if (!x.refusal.ok) return x.refusal;
  const TypedValue y = ReadTyped("The y typed", yText, kNotTaken, ControlName("y", 1));
  if (!y.refusal.ok) return y.refusal;
  if (EditModus) {
    if (AktPunkt < 1 || AktPunkt > list.Count()) return Outcome{false, {}};
    list.Set(AktPunkt, x.value, y.value);
    return {};
  }
  if (!list.Add(x.value, y.value)) return Outcome::Refused(ListFull());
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
  const std::string line = std::to_string(row + 1);
  const TypedValue typed = ReadTyped(std::string("The ") + AxisName(column) + " typed into line " + line, text,
                                     "Point " + line + " keeps its value.");
  if (!typed.refusal.ok) return typed.refusal;
  const float value = typed.value;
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
  // The editor's own copy of whole rows goes back into its columns, the off marks included, whatever
  // cell is current. Otherwise the number and mark columns take no values: a block pasted there
  // goes into x and y.
  const bool wholeRows = IsCopiedRows(cells);
  const int firstRow = list.Empty() ? 0 : std::max(currentRow, 0);
  const int firstColumn = wholeRows ? kNumberColumn : std::max(currentColumn, kXColumn);
  const long long reach = static_cast<long long>(firstRow) + static_cast<long long>(cells.size());
  if (reach > kMaxXyPoints)
    return Outcome::Refused({"The pasted text reaches past point " + std::to_string(kMaxXyPoints) +
                                 ": the list holds at most " + std::to_string(kMaxXyPoints) + " points.",
                             kNotPossible, MsgIcon::Exclamation});
  // Every x and y cell is checked before the list changes.
  struct Value {
    int row, column;
    float v = 0;
    bool off = false;  // the mark column's
  };
  std::vector<Value> values;
  std::size_t firstBeyond = 0;  // the first line with a value beyond the y column, from 1
  for (std::size_t line = 0; line < cells.size(); ++line)
    for (std::size_t c = 0; c < cells[line].size(); ++c) {
      const int column = firstColumn + static_cast<int>(c);
      if (column > kYColumn && firstBeyond == 0 && cells[line][c].find_first_not_of(" ") != std::string::npos)
        firstBeyond = line + 1;
      if (column > kYColumn || column == kNumberColumn) continue;  // the numbers follow the rows
      Value value{firstRow + static_cast<int>(line), column};
      std::string problem;
      if (column == kOffColumn)
        value.off = Trim(cells[line][c]) == kOffMark;
      else if (!FieldValue(cells[line][c], value.v, problem))
        return Outcome::Refused(
            {"Line " + std::to_string(line + 1) + " of the pasted text: " + AxisName(column) + " " + problem,
             kNotPossible, MsgIcon::Exclamation});
      values.push_back(value);
    }
  // Each line's first cell went into x or y: the list grows only by points that took a value.
  list.GrowTo(static_cast<int>(reach));
  for (const Value& v : values)
    if (v.column == kXColumn)
      list.SetX(v.row + 1, v.v);
    else if (v.column == kYColumn)
      list.SetY(v.row + 1, v.v);
    else if (list.At(v.row + 1).Aus != v.off)
      list.SetOff(v.row + 1, v.off);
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
  double w = 0;
  std::string typed(txtW);
  std::replace(typed.begin(), typed.end(), ',', '.');
  if (UsesW(manipulation) && !ParseNumber(typed, w))
    return Outcome::Refused({"W = " + QuotedExcerpt(txtW) + " is not a number." + kCrLf + "No value is modified.",
                             kNotPossible, MsgIcon::Exclamation, "txtW"});
  Outcome done = qv::Manipulate(list, manipulation, w);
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

void XyEditor::Saved(const std::string& fileName, const std::string& path) {
  list.MarkSaved();
  caption = "Saved: " + fileName;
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
