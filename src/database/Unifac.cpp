#include "database/Unifac.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/SinglePrecision.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Helpers.h"

#include <algorithm>

namespace qv {
namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

ReadResult ReadParFile(const ProjectState& st, const std::string& name, UnifacParLayout layout, UnifacTables& tables) {
  std::string bytes;
  if (ReadResult read = ReadProgramFile(st, name, bytes); !read) {
    read.reason = "The UNIFAC parameter file cannot be read: " + read.reason + ".";
    return read;
  }
  ReadResult parsed = ParseUnifacParameters(bytes, layout, tables);
  if (!parsed) {
    const bool hasFolder = name.find_first_of("/\\") != std::string::npos;
    parsed.reason = "The UNIFAC parameter file " + PathText(hasFolder ? name : InAppPath(st, name)) +
                    " is damaged: " + parsed.reason + ".";
  }
  return parsed;
}

// The modified-UNIFAC file the start-up found, in its layout.
ReadResult ReadModifiedTables(const ProjectState& st, UnifacTables& tables) {
  return Upper(st.UnifModFile) == kModifiedUnifacFile ? ReadModUnifacPar(st, tables)
                                                      : ReadModUnifacParChosen(st, tables);
}

// The substances' molecules from their group strings; false when a string cannot be decoded.
template <class GroupText>
bool Molecules(int n, GroupText groupOf, bool replaceRepeated, std::vector<Molecule>& out) {
  out.assign(Idx(n), {});
  for (int i = 1; i <= n; ++i)
    if (!DecodeGroupString(groupOf(i), replaceRepeated, out[Idx(i - 1)])) return false;
  return true;
}

// Copies elements 1..n of a 1-based array into a 0-based one.
std::vector<double> ZeroBased(const std::vector<double>& v, int n) {
  return std::vector<double>(v.begin() + 1, v.begin() + 1 + n);
}

float Product(const std::vector<double>& gamma, int n) {
  if (gamma.size() < Idx(n) + 1) return 0;
  float p = 1;
  for (int i = 1; i <= n; ++i) p *= SingleOrInfinity(gamma.at(Idx(i)));
  return p;
}

// The lowest critical temperature of the substances and whether each has its first group.
struct MixtureFacts {
  float lowestTc = 0;
  bool allHaveGroups = true;
};

template <class GroupText>
MixtureFacts FactsOf(const ProjectState& st, GroupText groupOf) {
  MixtureFacts f;
  f.lowestTc = st.Komp.at(1).Tc;
  for (int i = 1; i <= st.KompCount; ++i) {
    f.lowestTc = std::min(f.lowestTc, st.Komp.at(Idx(i)).Tc);
    if (!FirstGroupPresent(groupOf(i))) f.allHaveGroups = false;
  }
  return f;
}

// A file the check could not read is said as such, with the line where it is damaged, not as
// missing parameters: it gives none.
void NoteUnreadable(const ReadResult& read, std::string& fault, bool& paramsOk, std::string& message) {
  if (read) return;
  fault = read.reason;
  paramsOk = false;
  message += read.reason + kCrLf;
}

}  // namespace

ReadResult ReadModUnifacPar(const ProjectState& st, UnifacTables& tables) {
  return ReadParFile(st, kModifiedUnifacFile, UnifacParLayout::ModifiedStandard, tables);
}

ReadResult ReadModUnifacParChosen(const ProjectState& st, UnifacTables& tables) {
  return ReadParFile(st, st.UnifModFile, UnifacParLayout::ModifiedChosen, tables);
}

ReadResult ReadOrigUnifacPar(const ProjectState& st, UnifacTables& tables) {
  return ReadParFile(st, kOriginalUnifacFile, UnifacParLayout::Original, tables);
}

bool ModUnifacGamma(ProjectState& st, double T, const std::vector<double>& x, std::vector<double>& gamma) {
  UnifacTables tables;
  if (!ReadModifiedTables(st, tables)) {
    gamma.assign(Idx(std::max(st.KompCount, 0)) + 1, 0.0);
    return false;
  }
  return ModUnifacGammaWith(tables, st, T, x, gamma);
}

bool ModUnifacGammaWith(const UnifacTables& tables, const ProjectState& st, double T, const std::vector<double>& x,
                        std::vector<double>& gamma) {
  const int n = std::max(st.KompCount, 0);
  gamma.assign(Idx(n) + 1, 0.0);
  std::vector<Molecule> molecules;
  const auto groups = [&](int i) { return st.Komp.at(Idx(i)).ModUnifGruppen.str(); };
  if (x.size() < Idx(n) + 1 || !Molecules(n, groups, true, molecules)) return false;
  std::vector<double> g;
  const int code = ModifiedUnifacGammas(tables, molecules, T == 0 ? 300 : T, ZeroBased(x, n), g);
  std::copy(g.begin(), g.end(), gamma.begin() + 1);
  return code == kModUnifacOk;
}

bool OrigUnifacGamma(ProjectState& st, const std::vector<std::string>& groups, float T, std::vector<double>& x,
                     std::vector<double>& gamma) {
  UnifacTables tables;
  return ReadOrigUnifacPar(st, tables) && OrigUnifacGammaWith(tables, st, groups, T, x, gamma);
}

bool OrigUnifacGammaWith(const UnifacTables& tables, const ProjectState& st, const std::vector<std::string>& groups,
                         float T, std::vector<double>& x, std::vector<double>& gamma) {
  const int n = std::max(st.KompCount, 0);
  const auto size = Idx(n) + 1;
  std::vector<Molecule> molecules;
  if (groups.size() < size || x.size() < size || gamma.size() < size ||
      !Molecules(
          n, [&](int i) { return groups[Idx(i)]; }, false, molecules))
    return false;
  std::vector<double> xs = ZeroBased(x, n), gs = ZeroBased(gamma, n);
  const OrigUnifacStatus status = OriginalUnifacGammas(tables, molecules, T, xs, gs);
  std::copy(xs.begin(), xs.end(), x.begin() + 1);
  if (status != OrigUnifacStatus::Failed) std::copy(gs.begin(), gs.end(), gamma.begin() + 1);
  return status == OrigUnifacStatus::Ok;
}

UnifacUsability CheckUnifacUsability(Env& env) {
  ProjectState& st = env.st;
  UnifacUsability u;
  const int n = st.KompCount;
  if (n < 1) return u;
  std::string message;
  const std::vector<double> equimolar(Idx(n) + 1, 1.0 / n);

  st.KompSetChanged = true;
  const auto modGroups = [&](int i) { return st.Komp.at(Idx(i)).ModUnifGruppen.str(); };
  if (st.UnifModFile == kFileNotFound) {
    message += "Modified-UNIFAC parameter file not available!" + kCrLf;
  } else {
    UnifacTables tables;
    const ReadResult read = ReadModifiedTables(st, tables);
    NoteUnreadable(read, u.modFileFault, u.modParamsOk, message);
    const MixtureFacts f = FactsOf(st, modGroups);
    if (!f.allHaveGroups) {
      u.modGroupsOk = false;
    } else if (read) {
      const bool computed = ModUnifacGammaWith(tables, st, static_cast<float>(f.lowestTc / 2), equimolar, st.ActCoeffL);
      const float p = Product(st.ActCoeffL, n);
      if (p == 0) u.modParamsOk = false;
      u.modUsable = p > 0 && computed;
    }
  }

  st.KompSetChanged = true;
  const auto origGroups = [&](int i) { return st.Komp.at(Idx(i)).OrigUnifGruppen.str(); };
  if (st.UnifOrigFile == kFileNotFound) {
    message += "Original-Unifac parameter file lacking" + kCrLf;
  } else {
    UnifacTables tables;
    const ReadResult read = ReadOrigUnifacPar(st, tables);
    NoteUnreadable(read, u.origFileFault, u.origParamsOk, message);
    const MixtureFacts f = FactsOf(st, origGroups);
    if (!f.allHaveGroups) {
      u.origGroupsOk = false;
    } else if (read) {
      std::vector<std::string> texts(Idx(n) + 1);
      for (int i = 1; i <= n; ++i) texts[Idx(i)] = origGroups(i);
      // The test temperature lies below the lowest critical temperature; without one it is 300 K.
      float T = f.lowestTc - 10;
      if (!(T > 0)) T = 300;
      std::vector<double> x = equimolar;
      const bool computed = OrigUnifacGammaWith(tables, st, texts, T, x, st.ActCoeffL);
      const float p = Product(st.ActCoeffL, n);
      if (p == 0 || !computed) u.origParamsOk = false;
      u.origUsable = p > 0 && computed;
    }
  }
  if (!message.empty()) env.dlg.Message(message, "Warning", MsgIcon::Exclamation);
  return u;
}

void CheckUnifacParameters(Env& env) {
  const UnifacUsability u = CheckUnifacUsability(env);
  ProjectState& st = env.st;
  st.ModUnifUsable = u.modUsable;
  st.OrigUnifUsable = u.origUsable;
  st.OrigUnifGroupsOk = u.origGroupsOk;
  st.OrigUnifParamsOk = u.origParamsOk;
  st.ModUnifGroupsOk = u.modGroupsOk;
  st.ModUnifParamsOk = u.modParamsOk;
  st.ModUnifFileFault = u.modFileFault;
  st.OrigUnifFileFault = u.origFileFault;
}

}  // namespace qv
