// Feeds arbitrary bytes to the reader of X-Y files, to the reader of the X-Y list kept at a
// session's end and, as clipboard text, to the editor's paste at each column: whatever is taken
// must be points the list can hold; a file read must write and read back to the same points and
// the same bytes, with nothing passed over; a kept list the same, every mark kept; a paste grows
// the list by no more points than the text has lines, and a text pasted with empty lines after it
// gives the same list. A text typed as x, pasted as x and read as a file's x is taken with the same
// number by all three, or refused by all three.
#include "diagrams/KeptXyListForm.h"
#include "diagrams/XyEditor.h"
#include "diagrams/XyFile.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

bool Holdable(const std::vector<qv::XyPoint>& points) {
  if (static_cast<long long>(points.size()) > qv::kMaxXyPoints) return false;
  for (const qv::XyPoint& p : points)
    if (!qv::FitsSingle(p.X) || !qv::FitsSingle(p.Y)) return false;
  return true;
}

void ReadFile(std::string_view bytes, const std::string& delimiter) {
  qv::XyFileContent content;
  if (!qv::ParseXyText(bytes, content)) return;
  if (!Holdable(content.points)) __builtin_trap();
  const std::string written = qv::XyFileText(content.comment, content.points, delimiter);
  qv::XyFileContent again;
  if (!qv::ParseXyText(written, again) || !again.passedOver.empty()) __builtin_trap();
  if (qv::XyFileText(again.comment, again.points, delimiter) != written) __builtin_trap();
}

void ReadKept(std::string_view bytes) {
  qv::XyFileContent content;
  if (!qv::ParseKeptXyList(bytes, content)) return;
  if (!Holdable(content.points)) __builtin_trap();
  const std::string written = qv::KeptXyListText(content.comment, content.points);
  qv::XyFileContent again;
  if (!qv::ParseKeptXyList(written, again) || again.points != content.points || again.comment != content.comment)
    __builtin_trap();
  if (qv::KeptXyListText(again.comment, again.points) != written) __builtin_trap();
}

constexpr int kRowsBefore = 3;

qv::XyEditor PastedInto(std::string_view text, int column, qv::Outcome& pasted) {
  qv::XyEditor editor;
  editor.list.GrowTo(kRowsBefore);
  editor.currentRow = 1;
  editor.currentColumn = column;
  pasted = editor.Paste(text);
  return editor;
}

void Paste(std::string_view text, int column) {
  qv::Outcome pasted;
  const qv::XyEditor editor = PastedInto(text, column, pasted);
  if (!Holdable(editor.list.Points())) __builtin_trap();
  if (!pasted.ok && editor.list.Count() != kRowsBefore) __builtin_trap();  // a refused paste changes nothing
  const auto lines = static_cast<long long>(qv::ClipboardCells(text).size());
  if (editor.list.Count() > std::max<long long>(kRowsBefore, 1 + lines)) __builtin_trap();
  (void)editor.CopyText({0, editor.list.Count() - 1, 0, qv::kGridColumns - 1}, true);
  qv::Outcome endsEmpty;
  if (PastedInto(std::string(text) + "\r\n\r\n", column, endsEmpty).list.Points() != editor.list.Points())
    __builtin_trap();
}

// One field, as the three ways in take it: typed into the x box, pasted into the x column, read
// as the x of a file's line (a field without the file's line ends and delimiters).
void TypedPastedAndReadAgree(std::string_view text) {
  if (text.find_first_of("\r\n\t;") != std::string_view::npos) return;
  const std::string field(text);
  qv::XyEditor typed;
  typed.xText = field;
  typed.yText = "1";
  const bool typedTaken = typed.TakeInput().ok;
  qv::XyEditor pasted;
  const bool pasteTaken = pasted.Paste(field + "\t1").ok;
  qv::XyFileContent file;
  const bool fileTaken = qv::ParseXyText("comment\r\n" + field + ";1\r\n", file).ok;
  if (typedTaken != fileTaken || pasteTaken != fileTaken) __builtin_trap();
  if (!fileTaken) return;
  if (typed.list.Points() != file.points || pasted.list.Points() != file.points) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const char* delimiters[] = {";", ",", qv::kTab};
  ReadFile(text, delimiters[size % 3]);
  ReadKept(text);
  Paste(text, static_cast<int>(size % qv::kGridColumns));
  TypedPastedAndReadAgree(text);
  return 0;
}
