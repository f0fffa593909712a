#include "results/RecordFile.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/Clock.h"
#include "common/Dialogs.h"
#include "common/Index.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "project/Helpers.h"
#include "results/ResultNumbers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace qv {
namespace {

constexpr double kZeroCelsius = 273.15;
constexpr int kFixedHeadRows = 14;   // T, p, V, S, H, U of start and end
constexpr int kSubstanceBlocks = 8;  // n0, x0, m0, m0-frac, n_equ, x_equ, m_equ, m_equ-frac
constexpr int kReactionBlocks = 4;   // Xi, K, delta(R)g0, delta(R)g
constexpr int kEfficiencyRows = 11;
// Two digits give 99 names a day; numbering goes on with three rather than overwrite a file.
constexpr int kLastNumberOfADay = 999;
constexpr const char* kTab = "\t";

// A row a column has no value for (its calculation had fewer substances or reactions).
const double kNoValue = std::numeric_limits<double>::quiet_NaN();

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// A share as the record keeps it, in single precision.
double Share(double x, double sum) { return sum != 0 ? RoundToSingle(x / sum) : 0.0; }

// A column laid out for n substances and r reactions, laid out again for N >= n and R >= r.
std::vector<double> Relayout(const std::vector<double>& column, int n, int r, int N, int R) {
  std::vector<double> out;
  out.reserve(static_cast<std::size_t>(kFixedHeadRows + kSubstanceBlocks * N + kReactionBlocks * R + kEfficiencyRows));
  std::size_t k = 0;
  auto take = [&](int count) {
    for (int c = 0; c < count; ++c) out.push_back(k < column.size() ? column[k++] : kNoValue);
  };
  auto pad = [&](int count) { out.insert(out.end(), static_cast<std::size_t>(count), kNoValue); };
  take(kFixedHeadRows);
  for (int b = 0; b < kSubstanceBlocks; ++b) take(n), pad(N - n);
  for (int b = 0; b < kReactionBlocks; ++b) take(r), pad(R - r);
  take(kEfficiencyRows);
  return out;
}

std::string RecordField(double v, bool decimalComma) { return std::isnan(v) ? "" : LocaleNumber(v, decimalComma); }

// The name and molar mass of each substance of the project, as the head of a record file names them.
std::vector<std::pair<std::string, float>> SubstancesOf(const ProjectState& st) {
  std::vector<std::pair<std::string, float>> substances;
  for (int i = 1; i <= st.KompCount && i < static_cast<int>(st.Komp.size()); ++i)
    substances.emplace_back(st.Komp[Idx(i)].Name.str(), st.Komp[Idx(i)].M);
  return substances;
}

// The record's substances from the project's: all of them for a new file, those beyond the ones
// the file names already when a calculation with more substances joins it.
void TakeRecordSubstances(ProjectState& st, bool newFile) {
  if (newFile) st.RecordSubstances.clear();
  const auto now = SubstancesOf(st);
  for (std::size_t i = st.RecordSubstances.size(); i < now.size(); ++i) st.RecordSubstances.push_back(now[i]);
}

}  // namespace

const char* const kRecordCommaWarningText =
    "Comma as delimiter character is not recommende in the case\r\n"
    "of computer setting \"Germany\". The content of the Clipboard\r\n"
    "will be not Excel-compatible.\r\n"
    "semicolon recommended";

namespace {

// The first free record file name of the day in `folder`, claimed at once (created empty), so that
// another session started from this folder takes the next name. `claimed` is false when the folder
// takes no new file: the record's write will say why.
struct RecordName {
  std::string name;
  bool claimed = false;
};
RecordName ClaimRecordName(const std::string& folder, const std::tm& today) {
  const std::string stem = TwoDigits(today.tm_year % 100) + TwoDigits(today.tm_mon + 1) + TwoDigits(today.tm_mday);
  for (int n = 1;; ++n) {
    const std::string name = stem + TwoDigits(n) + ".CSV";
    const std::string path = (std::filesystem::path(folder) / name).string();
    if (ClaimNewFile(path)) return {name, true};
    std::error_code ec;
    if (n >= kLastNumberOfADay || !std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return {name};
  }
}

// Removes a record file that holds nothing (claimed, never written).
void RemoveIfEmpty(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_regular_file(std::filesystem::symlink_status(path, ec)) &&
      std::filesystem::file_size(path, ec) == 0)
    std::filesystem::remove(path, ec);
}

std::string CalculationsText(const ProjectState& st) {
  return "The record of " + std::to_string(st.RecordCount) + " calculation(s)";
}

// Why the record's folder did not take the record: the folder itself where it cannot be written
// (a program folder that turned read-only), else the write's own reason (a full disk).
std::string FolderReason(const std::string& folder, bool programFolder, const std::string& writeError) {
  if (IsWritableFolder(folder)) return writeError;
  return (programFolder ? "the program folder " : "the folder ") + PathText(folder) + " cannot be written";
}

// The pending record written to a record file of the day claimed in the user's folder, which
// st.RecordFile then names; the empty file claimed before is removed. "" when written, else why not.
std::string WriteInUserFolder(ProjectState& st, const std::tm& today) {
  std::error_code ec;
  std::filesystem::create_directories(st.UserFolder, ec);
  const RecordName claimed = ClaimRecordName(st.UserFolder, today);
  const std::string path = (std::filesystem::path(st.UserFolder) / claimed.name).string();
  if (!claimed.claimed) return FolderReason(st.UserFolder, false, "cannot create " + PathText(path));
  const std::string before = InAppPath(st, st.RecordFile);
  st.RecordFile = path;
  std::string error;
  if (!WriteRecordCsv(st, today, &error)) {
    RemoveIfEmpty(path);
    st.RecordFile = before;
    return FolderReason(st.UserFolder, false, error);
  }
  RemoveIfEmpty(before);
  return "";
}

// WritePendingRecord, its refusal saying what follows for the record (`notWritten`).
Outcome WriteRecordOrSayWhy(ProjectState& st, const std::tm& today, const std::string& notWritten) {
  if (!st.RecordPending) return {};
  std::string error;
  if (WriteRecordCsv(st, today, &error)) {
    st.RecordPending = false;
    return {};
  }
  // A file named without a folder lies in the program folder.
  const bool inProgramFolder = std::filesystem::path(st.RecordFile).is_relative();
  const std::string folder = std::filesystem::path(InAppPath(st, st.RecordFile)).parent_path().string();
  std::vector<std::string> reasons = {FolderReason(folder, inProgramFolder, error)};
  if (inProgramFolder && !st.UserFolder.empty()) {
    if (const std::string why = WriteInUserFolder(st, today); !why.empty()) {
      reasons.push_back(why);
    } else {
      st.RecordPending = false;
      return Outcome{}.Tell(
          {CalculationsText(st) + " was written to " + PathText(st.RecordFile) + ":" + kCrLf + reasons.front() + ".",
           kRecordErrorTitle, MsgIcon::Exclamation});
    }
  }
  std::string text = CalculationsText(st) + notWritten;
  for (const std::string& reason : reasons) text += kCrLf + reason;
  return Outcome::Refused({text, kRecordErrorTitle, MsgIcon::Critical});
}

}  // namespace

std::string NewRecordFileName(const ProjectState& st, const std::tm& today) {
  ChDirAppPath(st);
  // A program folder that cannot be written (a shared installation) keeps no record: it goes to
  // the user's folder, named in full, so that the window shows where.
  const std::string folder = FolderForNewFiles(st.AppPath, st.UserFolder);
  const std::string name = ClaimRecordName(folder, today).name;
  return folder == st.AppPath ? name : (std::filesystem::path(folder) / name).string();
}

std::string NewRecordFileName(const ProjectState& st) { return NewRecordFileName(st, LocalToday()); }

Outcome WritePendingRecord(ProjectState& st, const std::tm& today) {
  return WriteRecordOrSayWhy(st, today, " could not be written:");
}

Outcome WritePendingRecord(ProjectState& st) { return WritePendingRecord(st, LocalToday()); }

Outcome EndRecordFile(ProjectState& st) {
  Outcome outcome = WriteRecordOrSayWhy(st, LocalToday(), " could not be written and is lost:");
  st.RecordPending = false;
  if (!st.RecordFile.empty()) RemoveIfEmpty(InAppPath(st, st.RecordFile));
  return outcome;
}

Outcome StartNextRecordFile(ProjectState& st) {
  Outcome ended = EndRecordFile(st);
  if (st.SessionEnding) {
    st.RecordFile.clear();
    return ended;
  }
  st.RecordFile = NewRecordFileName(st);
  st.RecordCount = 0;
  return ended;
}

std::vector<std::string> RecordLabels(int n, int r) {
  std::vector<std::string> labels = {
      "T/K(start)", ansi("T/°C(start)"), "T/K(equ)", ansi("T/°C(equ)"), "p(start)", "p(equ)",   "V(start)",
      "V(equ)",     "S(start)",          "S(equ)",   "H(start)",        "H(equ)",   "U(start)", "U(equ)"};
  for (const char* name : {"n0", "x0", "m0", "m0-frac", "n_equ", "x_equ", "m_equ", "m_equ-frac"})
    for (int i = 1; i <= n; ++i) labels.push_back(std::string(name) + "(" + std::to_string(i) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("Xi(" + std::to_string(j) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("equ.const K" + std::to_string(j));
  for (int j = 1; j <= r; ++j) labels.push_back("delta(R)g0(" + std::to_string(j) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("delta(R)g(" + std::to_string(j) + ")");
  for (const char* name : {"T/K", "eta(C)", "del(R)g(0)", "ex(q)therm", "ex(V)therm", "q(rev)", "ex(q)rev",
                           "del(R)g(0)%", "ex(q)%", "ex(q)+w(el)%", "ex(V)%"})
    labels.push_back(name);
  return labels;
}

std::vector<double> RecordColumn(const ProjectState& st) {
  const int n = st.KompCount, r = st.ActiveReactionCount;
  const double pEqu = st.P_Equ;
  std::vector<double> c = {st.T_Input,
                           st.T_Input - kZeroCelsius,
                           st.T_Calc,
                           st.T_Calc - kZeroCelsius,
                           st.p_Input,
                           pEqu,
                           st.V_Start,
                           st.V_Equ,
                           st.S_Start,
                           st.S_Equ,
                           st.H_Start,
                           st.H_Equ,
                           st.H_Start - st.V_Start * st.p_Input,
                           st.H_Equ - pEqu * st.V_Equ};
  double sumN0 = 0, sumM0 = 0, sumN = 0, sumM = 0;
  for (int i = 1; i <= n; ++i) {
    sumN0 += At(st.n0, i);
    sumM0 += MolarMass(st, i) * At(st.n0, i);
    sumN += At(st.Nres_Glob, i);
    sumM += MolarMass(st, i) * At(st.Nres_Glob, i);
  }
  auto block = [&](auto value) {
    for (int i = 1; i <= n; ++i) c.push_back(value(i));
  };
  block([&](int i) { return At(st.n0, i); });
  block([&](int i) { return Share(At(st.n0, i), sumN0); });
  block([&](int i) { return MolarMass(st, i) * At(st.n0, i); });
  block([&](int i) { return Share(MolarMass(st, i) * At(st.n0, i), sumM0); });
  block([&](int i) { return At(st.Nres_Glob, i); });
  block([&](int i) { return Share(At(st.Nres_Glob, i), sumN); });
  block([&](int i) { return MolarMass(st, i) * At(st.Nres_Glob, i); });
  block([&](int i) { return Share(MolarMass(st, i) * At(st.Nres_Glob, i), sumM); });
  for (const std::vector<double>* v : {&st.Xi_Equ, &st.K_Equ, &st.DeltaRG0, &st.DeltaRZ})
    for (int j = 1; j <= r; ++j) c.push_back(At(*v, j));
  c.insert(c.end(), st.EffValues.begin(), st.EffValues.end());
  return c;
}

void AppendRecord(ProjectState& st) {
  const int n = st.KompCount, r = st.ActiveReactionCount;
  st.RecordTable.resize(static_cast<std::size_t>(std::max(st.RecordCount, 0)));
  TakeRecordSubstances(st, st.RecordTable.empty());
  if (st.RecordTable.empty()) {
    // A new file starts with the layout of its first calculation.
    st.RecordKompCount = n;
    st.RecordReactionCount = r;
  } else if (n != st.RecordKompCount || r != st.RecordReactionCount) {
    const int N = std::max(n, st.RecordKompCount), R = std::max(r, st.RecordReactionCount);
    for (std::vector<double>& column : st.RecordTable)
      column = Relayout(column, st.RecordKompCount, st.RecordReactionCount, N, R);
    st.RecordKompCount = N;
    st.RecordReactionCount = R;
  }
  st.RecordTable.push_back(Relayout(RecordColumn(st), n, r, st.RecordKompCount, st.RecordReactionCount));
  st.RecordCount = static_cast<int>(st.RecordTable.size());
  st.RecordRows = static_cast<int>(st.RecordTable.back().size());
  st.RecordPending = true;
}

bool RecordCommaWarning(const ProjectState& st) { return st.Trennzeichen == "," && st.DecimalComma; }

int SeparatorIndex(const std::string& separator) {
  if (separator == ",") return 1;
  if (separator == kTab) return 2;
  return 0;
}

std::string SeparatorOfIndex(int index) {
  if (index == 1) return ",";
  if (index == 2) return kTab;
  return ";";
}

bool WriteRecordCsv(ProjectState& st, const std::tm& today, std::string* error) {
  const std::string& sep = st.Trennzeichen;
  if (st.RecordTable.empty() || st.RecordKompCount <= 0) {
    st.RecordKompCount = st.KompCount;
    st.RecordReactionCount = st.ActiveReactionCount;
    TakeRecordSubstances(st, true);
  }
  const std::vector<std::string> labels = RecordLabels(st.RecordKompCount, st.RecordReactionCount);
  st.RecordRows = static_cast<int>(labels.size());

  std::vector<std::string> lines = {
      "QUORVEL - Reaction Equilibria",
      "record from " + MonthDayYear(today),
      "",
      ansi("Units: [T] = K or °C   [p] = kPa; [V] = m^3   [n] = kmol   [m] = kg    [Xi] = kmol   "
           "[z] = kJ/kmol   [Z} = kJ"),
      "",
      "No." + sep + "Substance" + sep + "Mol. Mass"};
  int number = 0;
  for (const auto& [name, M] : st.RecordSubstances)
    lines.push_back(std::to_string(++number) + sep + name + sep + LocaleSingle(M, st.DecimalComma));
  lines.emplace_back();
  std::string labelLine;
  for (const auto& l : labels) labelLine += l + sep;
  lines.push_back(labelLine);
  for (int c = 0; c < st.RecordCount && c < static_cast<int>(st.RecordTable.size()); ++c) {
    std::string line;
    for (double v : st.RecordTable[Idx(c)]) line += RecordField(v, st.DecimalComma) + sep;
    lines.push_back(line);
  }
  return WriteTextLines(InAppPath(st, st.RecordFile), lines, error, LinkUse::Never);
}

bool WriteRecordCsv(ProjectState& st) { return WriteRecordCsv(st, LocalToday()); }

std::string RecordClipboardText(std::string_view fileBytes, const std::string& separator) {
  std::string text;
  for (const std::string& line : SplitLines(fileBytes)) text += line + kCrLf;
  if (separator.empty()) return text;
  std::string out;
  for (std::size_t k = 0; k < text.size();) {
    if (text.compare(k, separator.size(), separator) == 0) {
      out += kTab;
      k += separator.size();
    } else {
      out += text[k++];
    }
  }
  return out;
}

RecordFileClosing CloseRecordFile(ProjectState& st, const std::tm& today) {
  RecordFileClosing outcome;
  const std::string path = InAppPath(st, st.RecordFile);
  std::string error;
  if (st.RecordPending && !WriteRecordCsv(st, today, &error)) {
    outcome.ok = false;
    outcome.message = "The record could not be written to the file " + PathText(st.RecordFile) + ":" + kCrLf + error +
                      kCrLf + "It is kept and written when the file is closed again or the program ends.";
    return outcome;
  }
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec) && std::filesystem::file_size(path, ec) == 0)
    std::filesystem::remove(path, ec);
  std::string bytes;
  if (ReadCheckedFile(path, bytes)) outcome.clipboard = RecordClipboardText(bytes, st.Trennzeichen);
  st.RecordFile = NewRecordFileName(st, today);
  st.RecordPending = false;
  st.RecordCount = 0;
  return outcome;
}

RecordFileClosing CloseRecordFile(ProjectState& st) { return CloseRecordFile(st, LocalToday()); }

}  // namespace qv
