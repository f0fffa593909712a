/*
 * Builds the record of results as one text in the state, and turns it into clipboard text, file
 * bytes and printed lines. It also asks before an unsaved record is saved, discarded or deleted.
 * Each record line starts with ProtZeilenAnfang, a line break plus an eight-blank indent, which
 * the header sets. Conversion modes 0..5 and menu indices 0..6 are looked up in fixed tables. Menu
 * index 4 is a separator with mode 0, so menu indices 5 and 6 stand for modes 4 and 5.
 */
#include "calculator/core/Record.h"

#include "calculator/core/CalcHelpers.h"
#include "common/TextFile.h"

#include <array>
#include <filesystem>

namespace vantu {

std::string RecordLineStart() { return "\r\n" + std::string(8, ' '); }

// This assigns rather than appends: the header starts the record text afresh and sets the line
// start that later titles use.
void SchreibProtKopf(VantuState& st, const std::tm& today) {
  st.ProtZeilenAnfang = RecordLineStart();
  st.ProtokollText = st.ProtZeilenAnfang + "Vantu - Record of Results from  " + ShortDate(today) + st.ProtZeilenAnfang;
}

namespace {
std::string TitleLine(const VantuState& st) {
  const std::string title = ModeRecordTitle(st.KonzModus);
  return title.empty() ? "" : st.ProtZeilenAnfang + title + "\r\n";
}
}  // namespace

void SchreibProtTitel(VantuState& st) { st.ProtokollText += TitleLine(st); }

// The title is appended unless the record already ends with it, so two calls in a row give one
// title. Once a table follows the title, the next call writes it again. For a mode without a
// title, the empty TitleLine always matches, so nothing is added.
void SchreibProtTitelEinmal(VantuState& st) {
  if (!st.ProtokollText.ends_with(TitleLine(st))) SchreibProtTitel(st);
}

namespace {
const std::array<const char*, 6> kWindowTitles = {
    "",
    "mole fractions => mass fractions",
    "mass fraction => mole fraction",
    "weighed portions => mole/mass fractions",
    "mass fractions and volume => portions to be weighed",
    "mole fractions and volume => portions to be weighed",
};
const std::array<const char*, 6> kRecordTitles = {
    "",
    "mole fractions => mass fractions",
    "mass fractions => mole fractions",
    "Masses => mole and mass fractions",
    "mass fractions and volume => portions to be weighed",
    "mole fractions and volume => portions to be weighed",
};
const std::array<const char*, 7> kMenuCaptions = {
    "",
    "mole fractions => mass fractions",
    "mass fractions => mole fractions",
    "weighed portions => mole/mass fractions",
    "-",
    "mass fractions and volume => portions to be weighed (\"recipe\")",
    "mole fractions and volume => portions to be weighed (\"recipe\")",
};
const std::array<int, 7> kMenuModes = {0, 1, 2, 3, 0, 4, 5};

// An index outside the table gives an empty text, just as the entries at index 0 do.
std::string Entry(const auto& table, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[static_cast<std::size_t>(index)] : "";
}

// A line counts as a rule only if it holds nothing but dashes and blanks and at least one dash, so
// an empty or all-blank line is no rule.
bool IsRule(std::string_view line) {
  bool dash = false;
  for (char c : line) {
    if (c == '-')
      dash = true;
    else if (c != ' ')
      return false;
  }
  return dash;
}
}  // namespace

std::string ModeWindowTitle(int mode) { return Entry(kWindowTitles, mode); }
std::string ModeRecordTitle(int mode) { return Entry(kRecordTitles, mode); }
std::string MixtureMenuCaption(int menuIndex) { return Entry(kMenuCaptions, menuIndex); }
int ModeOfMenuIndex(int menuIndex) {
  return menuIndex >= 0 && menuIndex <= 6 ? kMenuModes[static_cast<std::size_t>(menuIndex)] : 0;
}

// Each CR and each LF ends a line on its own and is copied unchanged. Example: "1.5|2" with
// dezimalKomma gives "1,5", a tab, then "2". The loop runs while start <= size, so a text ending
// in a line break gets one last empty line, and an empty source gives "".
std::string ClipboardText(std::string_view source, bool dezimalKomma) {
  std::string out;
  std::size_t start = 0;
  while (start <= source.size()) {
    std::size_t end = source.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = source.size();
    std::string line(source.substr(start, end - start));
    const bool rule = IsRule(line);
    for (char& c : line) {
      if (rule && c == '-')
        c = ' ';
      else if (c == '.' && dezimalKomma)
        c = ',';
      else if (c == '|' || c == ';')
        c = '\t';
    }
    out += line;
    if (end == source.size()) break;
    out += source[end];
    start = end + 1;
  }
  return out;
}

std::string RecordFileBytes(const VantuState& st) { return st.ProtokollText + "\r\n"; }

// Cancelling the dialog returns false with nothing changed. The chosen file name is stored before
// the write; the folder and the saved flag change only after the write succeeds.
bool SchreibProtDatei(VantuState& st, qv::Dialogs& dlg) {
  const qv::FileDialogRequest request{.title = "Save record as ...",
                                      .initialDir = st.ProtPfad,
                                      .fileName = st.ProtDateiName,
                                      .filter = "Text (*.TXT)|*.TXT",
                                      .defaultExt = ".TXT",
                                      .confirmOverwrite = true};
  const auto path = dlg.SaveFile(request);
  if (!path) return false;
  const std::filesystem::path chosen(*path);
  st.ProtDateiName = chosen.filename().string();
  std::string error;
  if (!qv::WriteFileAtomic(*path, RecordFileBytes(st), &error)) {
    dlg.Message("The record was not saved:" + qv::kCrLf + error, "ERROR", qv::MsgIcon::Critical);
    return false;
  }
  st.ProtPfad = chosen.parent_path().string();
  st.ProtokollUngesichert = false;
  return true;
}

namespace {
std::string AboutUnsavedRecord(const char* question) {
  return "The record of results has not been saved." + qv::kCrLf + qv::kCrLf + question;
}
}  // namespace

// No discards at once. Yes discards only if the save then succeeds, so cancelling the file dialog
// or a failed write keeps the record. Cancel keeps it too.
bool MayDiscardRecord(VantuState& st, qv::Dialogs& dlg) {
  if (!st.ProtokollUngesichert) return true;
  const qv::MsgAnswer answer = dlg.Message(AboutUnsavedRecord("Save the record?"), "Warning", qv::MsgIcon::Question,
                                           qv::MsgButtons::YesNoCancel);
  if (answer == qv::MsgAnswer::No) return true;
  return answer == qv::MsgAnswer::Yes && SchreibProtDatei(st, dlg);
}

bool MayDeleteRecord(const VantuState& st, qv::Dialogs& dlg) {
  if (!st.ProtokollUngesichert) return true;
  // Return keeps the record: deleting unsaved results takes a Yes on purpose.
  return dlg.Message(AboutUnsavedRecord("Delete it all the same?"), "Delete List", qv::MsgIcon::Question,
                     qv::MsgButtons::YesNoDefaultNo) == qv::MsgAnswer::Yes;
}

// Advice is due in the modes below 4 when there are more than five components.
bool LandscapeAdviceDue(const VantuState& st) { return st.KonzModus < 4 && st.KompZahl > 5; }

// The printed lines begin with seven empty lines, followed by the record's own lines.
std::vector<std::string> PrintedLines(const VantuState& st) {
  std::vector<std::string> lines(7);
  for (auto& line : qv::SplitLines(st.ProtokollText)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace vantu
