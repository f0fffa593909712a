/*
 * Writes and reads the project and session files line by line, and moves a damaged session file
 * aside. A save builds the lines with ProjectLines and writes them only after ParseProject has
 * read them back, so the writer never produces a file its own reader refuses. A load runs from
 * ReadProjectFile through ParseProject, which reads through a LineCursor into a ProjectValues;
 * only when every line has passed does ApplyProject copy the values into the state, so a failure
 * at any line leaves the state as it was. TextLine and ReadTextLine are the pair that carries a
 * formula through one line each.
 */
#include "calculator/core/ProjectFile.h"

#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Mixture.h"
#include "calculator/core/Record.h"
#include "calculator/core/UnitTable.h"
#include "common/Ansi.h"
#include "common/Dialogs.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>

namespace vantu {

// The menu choice in letztesFenster is stored only while the molar-mass or mixture window is open;
// otherwise the unit converter's code or the no-window code is written, whatever letztesFenster
// holds.
std::int16_t WindowCodeForSave(std::int16_t letztesFenster, const OpenWindows& open) {
  if (open.molmasse || open.mixture) return letztesFenster;
  return open.units ? kUnitWindow : kNoWindow;
}

bool IsValidWindowCode(int code) {
  return code == kNoWindow || code == kUnitWindow || code == kMolmasseWindow ||
         ModeOfMenuIndex(code - kMixtureWindowBase) != 0;
}

// Line breaks become blanks so that the text keeps to its one line. Leading and trailing blanks
// force quotes because ReadTextLine trims an unquoted line. The empty text is written as one
// blank, which reads back as empty.
std::string TextLine(const std::string& text) {
  std::string clean = text;
  std::replace(clean.begin(), clean.end(), '\r', ' ');
  std::replace(clean.begin(), clean.end(), '\n', ' ');
  if (clean.empty()) return " ";
  const bool plain = clean.find_first_of(",\"") == std::string::npos && clean.front() != ' ' && clean.back() != ' ';
  if (plain) return clean;
  // Inner quotes are doubled. Example: a "b" is written as "a ""b""".
  std::string quoted = "\"";
  for (char c : clean) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// An unquoted line comes back trimmed. In a quoted line a doubled quote gives one quote, and the
// first single quote ends the text, so anything after it is dropped. Without a closing quote the
// text runs to the line's end.
std::string ReadTextLine(const std::string& line) {
  const std::string trimmed = qv::Trim(line);
  if (trimmed.empty() || trimmed[0] != '"') return trimmed;
  std::string text;
  for (std::size_t i = 1; i < trimmed.size(); ++i) {
    if (trimmed[i] != '"') {
      text += trimmed[i];
    } else if (i + 1 < trimmed.size() && trimmed[i + 1] == '"') {
      text += '"';
      ++i;
    } else {
      break;
    }
  }
  return text;
}

// The lines come in the order ParseProject reads them. Only components 1..KompZahl are written,
// each as seven lines, the last four always "0".
std::vector<std::string> ProjectLines(const VantuState& st, const std::tm& today) {
  std::vector<std::string> lines;
  auto integer = [&](long long v) { lines.push_back(qv::PrintInteger(v)); };
  integer(st.StartOption);
  lines.push_back(ShortDate(today));
  integer(st.LetztesFenster);
  integer(st.KompZahl);
  lines.push_back(qv::StrNumber(st.MischVolumen) + " ");  // always with a decimal point
  // ParseProject takes only exactly -1 as percent.
  integer(st.InProzent ? -1 : 0);
  integer(st.KonzModus);
  for (int i = 1; i <= st.KompZahl; ++i) {
    lines.push_back(TextLine(st.KompFormel.at(i)));
    lines.push_back(BareNumber(st.KompMolmasse.at(i)));
    lines.push_back(BareNumber(st.KompDichte.at(i)));
    lines.insert(lines.end(), 4, "0");
  }
  lines.push_back(std::to_string(st.EinheitStatus));
  for (int c = 1; c <= kCategoryCount; ++c) integer(st.EinheitWahl[c]);
  lines.push_back(TextLine(st.LetzteFormel));
  return lines;
}

bool SaveProjectFile(const VantuState& st, const std::string& path, const std::tm& today, std::string& error,
                     qv::LinkUse links) {
  const std::vector<std::string> lines = ProjectLines(st, today);
  ProjectValues check;
  std::string why;
  // The lines are read back with the parser that a load uses. If that read fails, WriteTextLines
  // is never called, so nothing at the path is touched.
  if (!ParseProject(lines, st, check, why)) {
    error = "Nothing was written to " + qv::PathText(path) + ": the file would not read back (" + why + ")";
    return false;
  }
  return qv::WriteTextLines(path, lines, &error, links);
}

namespace {

// Walks the lines of a project file; every read checks its value and names the line on failure.
class LineCursor {
 public:
  LineCursor(const std::vector<std::string>& lines, std::string& error) : lines_(lines), error_(error) {}

  // next_ counts the lines consumed. After a read it is therefore the 1-based number of the line
  // just read, which Invalid reports.
  bool Line(std::string& text) {
    if (next_ >= lines_.size()) return Fail("Input past end of file");
    text = lines_[next_++];
    return true;
  }
  bool Skip() {
    std::string ignored;
    return Line(ignored);
  }
  bool Number(double& value, const char* what) {
    std::string text;
    if (!Line(text)) return false;
    if (!qv::ParseNumber(text, value)) return Invalid(what);
    return true;
  }
  // The value must be whole and within lo..hi. "2.5" is refused, and so is NaN, because NaN never
  // equals its floor. The cast keeps the value as long as lo and hi lie within the int16 range.
  bool Integer(std::int16_t& value, int lo, int hi, const char* what) {
    double v = 0;
    if (!Number(v, what)) return false;
    if (v != std::floor(v) || v < lo || v > hi) return Invalid(what);
    value = static_cast<std::int16_t>(v);
    return true;
  }
  // A value other than 0 that single precision would hold as 0 is refused as the mixture window
  // refuses it: a density read as 0 would stand for one not given.
  bool Single(float& value, const char* what) {
    double v = 0;
    if (!Number(v, what)) return false;
    // Example: 1E-50 is refused, because as a float it would become 0.
    if (!qv::FitsSingle(v) || (v != 0 && std::fabs(v) < std::numeric_limits<float>::denorm_min())) return Invalid(what);
    value = static_cast<float>(v);
    return true;
  }
  // The volume: written with a decimal point; a decimal comma of older files is read as well. A
  // volume beyond what the mixture window takes is refused as the window refuses it: its 15 digits
  // would not read back.
  bool Volume(double& value) {
    std::string text;
    if (!Line(text)) return false;
    // Commas become points only when the line holds no point. "100,5" reads as 100.5, while
    // "1,000.5" is left as it stands for ParseNumber.
    if (text.find('.') == std::string::npos) std::replace(text.begin(), text.end(), ',', '.');
    if (!qv::ParseNumber(text, value) || std::fabs(value) > kLargestVolume) return Invalid("volume of the mixture");
    return true;
  }
  bool Text(std::string& value) {
    std::string text;
    if (!Line(text)) return false;
    value = ReadTextLine(text);
    return true;
  }
  // A formula no longer than the formula boxes take.
  bool Formula(std::string& value) {
    if (!Text(value)) return false;
    // The length is counted in bytes of the stored text.
    return value.size() <= kLongestFormula || Invalid("formula longer than a formula box takes");
  }
  bool Invalid(const char* what) { return Fail("Invalid value in line " + std::to_string(next_) + " (" + what + ")"); }

 private:
  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }
  const std::vector<std::string>& lines_;
  std::string& error_;
  std::size_t next_ = 0;
};

constexpr int kInt16Max = std::numeric_limits<std::int16_t>::max();
constexpr int kInt16Min = std::numeric_limits<std::int16_t>::min();

bool ReadComponents(LineCursor& in, ProjectValues& v) {
  for (int i = 1; i <= v.KompZahl; ++i) {
    if (!in.Formula(v.KompFormel[i]) || !in.Single(v.KompMolmasse[i], "molar mass") ||
        !in.Single(v.KompDichte[i], "density"))
      return false;
    // The four reserved lines are skipped without their values being checked.
    for (int reserved = 0; reserved < 4; ++reserved)
      if (!in.Skip()) return false;
  }
  return true;
}

bool ReadUnitChoices(LineCursor& in, const VantuState& st, ProjectValues& v) {
  // The upper bound of each unit choice comes from the unit table in st, so a file valid against
  // one table can be refused against another.
  if (!in.Integer(v.EinheitStatus, 1, kCategoryCount, "unit category")) return false;
  for (int c = 1; c <= kCategoryCount; ++c)
    if (!in.Integer(v.EinheitWahl[c], 0, UnitCount(st, c), "chosen unit")) return false;
  return true;
}

}  // namespace

// Only the first line is read, and nothing after it is checked.
bool ParseStartOption(const std::vector<std::string>& lines, std::int16_t& startOption, std::string& error) {
  LineCursor in(lines, error);
  return in.Integer(startOption, 0, 1, "start option");
}

bool ParseProject(const std::vector<std::string>& lines, const VantuState& st, ProjectValues& v, std::string& error) {
  LineCursor in(lines, error);
  double percent = 0;
  // The date line is skipped unchecked. The window code is first read over the whole int16 range,
  // so a whole number that is no known code fails with the same "window code" message.
  if (!in.Integer(v.StartOption, 0, 1, "start option") || !in.Skip() ||
      !in.Integer(v.LetztesFenster, kInt16Min, kInt16Max, "window code"))
    return false;
  if (!IsValidWindowCode(v.LetztesFenster)) return in.Invalid("window code");
  if (!in.Integer(v.KompZahl, kMinKomp, kMaxKomp, "number of components") || !in.Volume(v.MischVolumen) ||
      !in.Number(percent, "percent or fractions") || !in.Integer(v.KonzModus, 0, 5, "conversion mode"))
    return false;
  // Any number other than -1, 0 included, selects fractions.
  v.InProzent = percent == -1;
  // Nothing after the last formula is read, so extra lines at the end do not make a file invalid.
  return ReadComponents(in, v) && ReadUnitChoices(in, st, v) && in.Formula(v.LetzteFormel);
}

void ApplyProject(VantuState& st, const ProjectValues& v) {
  st.StartOption = v.StartOption;
  st.LetztesFenster = v.LetztesFenster;
  st.KompZahl = v.KompZahl;
  st.MischVolumen = v.MischVolumen;
  st.InProzent = v.InProzent;
  st.KonzModus = v.KonzModus;
  for (int i = 1; i <= v.KompZahl; ++i) {
    st.KompFormel[i] = v.KompFormel[i];
    st.KompMolmasse[i] = v.KompMolmasse[i];
    st.KompDichte[i] = v.KompDichte[i];
  }
  st.EinheitStatus = v.EinheitStatus;
  st.EinheitWahl = v.EinheitWahl;
  st.LetzteFormel = v.LetzteFormel;
}

std::string LoadErrorText(const std::string& error, const std::string& path) {
  const std::string shown = qv::PathText(path);
  return error.find(shown) == std::string::npos ? error + qv::kCrLf + shown : error;
}

LoadStatus ReadProjectFile(const std::string& path, VantuState& st, bool startOptionOnly, std::string& error,
                           qv::LinkUse links) {
  // symlink_status does not follow a link, so a link at the path, even a dangling one, counts as
  // present and is handed on to the read.
  std::error_code ec;
  // Whatever stands at the name (a folder, a link) is refused with its reason, not taken as missing.
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
    error = "File not found";
    return LoadStatus::Missing;
  }
  std::string bytes;
  if (!qv::ReadFileBytes(path, bytes, &error, qv::kMaxTextFileBytes, links)) return LoadStatus::Invalid;
  const std::vector<std::string> lines = qv::SplitLines(bytes);
  // With startOptionOnly the rest of the file goes unread, so a file damaged past its first line
  // still gives Ok here.
  if (startOptionOnly) {
    std::int16_t option = 0;
    if (!ParseStartOption(lines, option, error)) return LoadStatus::Invalid;
    st.StartOption = option;
    return LoadStatus::Ok;
  }
  ProjectValues values;
  if (!ParseProject(lines, st, values, error)) return LoadStatus::Invalid;
  ApplyProject(st, values);
  return LoadStatus::Ok;
}

std::string KeepDamagedSession(const std::string& sessionPath) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // symlink_status keeps a link from counting as the regular file it points to. A folder is no
  // regular file either, so in both cases nothing is moved and "" is returned.
  if (!fs::is_regular_file(fs::symlink_status(sessionPath, ec))) return {};
  const std::string kept = (fs::path(sessionPath).parent_path() / kDamagedSessionFileName).string();
  fs::rename(sessionPath, kept, ec);  // replaces a link at the name itself, never its target
  if (ec)
    return "The damaged session could not be kept aside as " + qv::PathText(kept) + " (" + ec.message() +
           "): the next exit writes over it.";
  return "The damaged session is kept as " + qv::PathText(kept) + "; the next exit writes a new session.";
}

}  // namespace vantu
