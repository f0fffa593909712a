#include "database/Unifac.h"

#include "common/Index.h"

#include "common/TextFile.h"
#include "database/core/SubstanceRecord.h"
#include "project/Helpers.h"

#include <algorithm>

namespace qv {
namespace {

std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void ReadParFile(const ProjectState& st, const std::string& name, UnifacParLayout layout,
                 UnifacTables& tables, bool& error) {
  std::string bytes;
  if (!ReadFileBytes(InAppPath(st, name), bytes) || !ParseUnifacParameters(bytes, layout, tables))
    error = true;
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
  for (int i = 1; i <= n; ++i) p *= ToSingle(gamma.at(Idx(i)));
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

}  // namespace

void ReadModUnifacPar(const ProjectState& st, UnifacTables& tables, bool& error) {
  ReadParFile(st, kModUnifacFile, UnifacParLayout::ModifiedStandard, tables, error);
}

void ReadModUnifacParChosen(const ProjectState& st, UnifacTables& tables, bool& error) {
  ReadParFile(st, st.UnifModFile, UnifacParLayout::ModifiedChosen, tables, error);
}

void ReadOrigUnifacPar(const ProjectState& st, UnifacTables& tables, bool& error) {
  ReadParFile(st, kOrigUnifacFile, UnifacParLayout::Original, tables, error);
}

void ModUnifacGamma(ProjectState& st, double T, const std::vector<double>& x,
                    std::vector<double>& gamma, bool& error) {
  const int n = std::max(st.KompCount, 0);
  gamma.assign(Idx(n) + 1, 0.0);
  error = true;
  std::vector<Molecule> molecules;
  const auto groups = [&](int i) { return st.Komp.at(Idx(i)).ModUnifGruppen.str(); };
  if (x.size() < Idx(n) + 1 || !Molecules(n, groups, true, molecules)) return;
  UnifacTables tables;
  bool readError = false;
  if (Upper(st.UnifModFile) == kModUnifacFile)
    ReadModUnifacPar(st, tables, readError);
  else
    ReadModUnifacParChosen(st, tables, readError);
  if (readError) return;
  std::vector<double> g;
  const int code = ModifiedUnifacGammas(tables, molecules, T == 0 ? 300 : T, ZeroBased(x, n), g);
  std::copy(g.begin(), g.end(), gamma.begin() + 1);
  error = code != 0;
}

void OrigUnifacGamma(ProjectState& st, const std::vector<std::string>& groups, float T,
                     std::vector<double>& x, std::vector<double>& gamma, bool& error) {
  const int n = std::max(st.KompCount, 0);
  const auto size = Idx(n) + 1;
  error = true;
  std::vector<Molecule> molecules;
  if (groups.size() < size || x.size() < size || gamma.size() < size ||
      !Molecules(n, [&](int i) { return groups[Idx(i)]; }, false, molecules))
    return;
  UnifacTables tables;
  bool readError = false;
  ReadOrigUnifacPar(st, tables, readError);
  if (readError) return;
  std::vector<double> xs = ZeroBased(x, n), gs = ZeroBased(gamma, n);
  const OrigUnifacStatus status = OriginalUnifacGammas(tables, molecules, T, xs, gs);
  std::copy(xs.begin(), xs.end(), x.begin() + 1);
  if (status != OrigUnifacStatus::Failed) std::copy(gs.begin(), gs.end(), gamma.begin() + 1);
  error = status != OrigUnifacStatus::Ok;
}

void CheckUnifacParameters(Env& env, bool& modUnifUsable, bool& origUnifUsable,
                           bool& origUnifGroupsOk, bool& origUnifParamsOk, bool& modUnifGroupsOk,
                           bool& modUnifParamsOk) {
  ProjectState& st = env.st;
  modUnifUsable = origUnifUsable = false;
  origUnifGroupsOk = origUnifParamsOk = modUnifGroupsOk = modUnifParamsOk = true;
  const int n = st.KompCount;
  if (n < 1) return;
  std::string message;
  const std::vector<double> equimolar(Idx(n) + 1, 1.0 / n);
  bool error = false;

  st.KompSetChanged = true;
  const auto modGroups = [&](int i) { return st.Komp.at(Idx(i)).ModUnifGruppen.str(); };
  if (st.UnifModFile == kFileNotFound) {
    message += "Modified-UNIFAC parameter file not available!" + kCrLf;
  } else {
    const MixtureFacts f = FactsOf(st, modGroups);
    if (!f.allHaveGroups) {
      modUnifGroupsOk = false;
    } else {
      ModUnifacGamma(st, static_cast<float>(f.lowestTc / 2), equimolar, st.ActCoeffL, error);
      const float p = Product(st.ActCoeffL, n);
      if (p == 0) modUnifParamsOk = false;
      modUnifUsable = p > 0 && !error;
    }
  }

  st.KompSetChanged = true;
  const auto origGroups = [&](int i) { return st.Komp.at(Idx(i)).OrigUnifGruppen.str(); };
  if (st.UnifOrigFile == kFileNotFound) {
    message += "Original-Unifac parameter file lacking" + kCrLf;
  } else {
    const MixtureFacts f = FactsOf(st, origGroups);
    if (!f.allHaveGroups) {
      origUnifGroupsOk = false;
    } else {
      std::vector<std::string> texts(Idx(n) + 1);
      for (int i = 1; i <= n; ++i) texts[Idx(i)] = origGroups(i);
      // The test temperature lies below the lowest critical temperature; without one it is 300 K.
      float T = f.lowestTc - 10;
      if (!(T > 0)) T = 300;
      std::vector<double> x = equimolar;
      OrigUnifacGamma(st, texts, T, x, st.ActCoeffL, error);
      const float p = Product(st.ActCoeffL, n);
      if (p == 0 || error) origUnifParamsOk = false;
      origUnifUsable = p > 0 && !error;
    }
  }
  if (!message.empty()) env.dlg.Message(message, "Warning", MsgIcon::Exclamation);
}

void CheckUnifacParameters(Env& env) {
  ProjectState& st = env.st;
  CheckUnifacParameters(env, st.ModUnifUsable, st.OrigUnifUsable, st.OrigUnifGroupsOk, st.OrigUnifParamsOk,
                        st.ModUnifGroupsOk, st.ModUnifParamsOk);
}

}  // namespace qv
