#include "dbcore/UnifacCore.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"
#include "dbcore/SubstanceRecord.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

namespace qv {
namespace {

struct LayoutBounds {
  int maxMainGroup;
  int maxSubgroup;
  int presetUpTo;       // main groups 1..presetUpTo start as missing pairs
  int mainGroupColumn;  // first of its three columns (1-based)
  bool keepBC;
};

LayoutBounds BoundsOf(UnifacParLayout layout) {
  switch (layout) {
    case UnifacParLayout::ModifiedStandard: return {150, 120, 64, 36, true};
    case UnifacParLayout::ModifiedChosen: return {150, 300, 150, 37, true};
    case UnifacParLayout::Original: break;
  }
  return {44, 185, 0, 36, false};
}

// A file of `lines` lines that ends before `what`.
std::string EndsBefore(std::size_t lines, const std::string& what) {
  return "the file ends after line " + std::to_string(lines) + ", before " + what;
}

// Free-format numbers across lines: separated by commas, blanks or line ends. Each token keeps
// its line, so that what is wrong with it can be named there.
class FreeFormatReader {
 public:
  explicit FreeFormatReader(const std::vector<std::string>& lines) : lines_(lines) {}

  // The next number, `what` naming it in the reason when it is missing or no number.
  bool Number(double& v, const std::string& what) {
    std::string t;
    if (!Next(t, what)) return false;
    if (!ParseNumber(t, v)) return Fail(what + " " + QuotedExcerpt(t) + " is not a number");
    if (!FitsSingle(v)) return Fail(what + " " + t + " lies beyond single precision");
    return true;
  }
  bool Integer(int& v, int lo, int hi, const std::string& what) {
    std::string t;
    long long n = 0;
    if (!Next(t, what)) return false;
    if (!ParseInteger(t, n, lo, hi))
      return Fail(what + " " + QuotedExcerpt(t) + " is not a whole number from " + std::to_string(lo) + " to " +
                  std::to_string(hi));
    v = static_cast<int>(n);
    return true;
  }
  // The line after the one the last token came from (from 0).
  std::size_t NextLine() const { return line_; }
  // What is wrong, with its line: "line 12: ...".
  const std::string& Why() const { return why_; }

 private:
  struct Token {
    std::string text;
    std::size_t line;
  };
  bool Next(std::string& token, const std::string& what) {
    while (pending_.empty()) {
      if (line_ >= lines_.size()) {
        why_ = EndsBefore(lines_.size(), what);
        return false;
      }
      if (!SplitLine(lines_[line_++])) {
        at_ = line_ - 1;
        return Fail("two commas with no number between them");
      }
    }
    token = std::move(pending_.front().text);
    at_ = pending_.front().line;
    pending_.pop_front();
    return true;
  }
  bool Fail(const std::string& why) {
    why_ = LineMessage(at_ + 1, why);
    return false;
  }
  bool SplitLine(const std::string& line) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
      const std::size_t comma = line.find(',', start);
      pieces.push_back(line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      std::vector<std::string> words = Words(pieces[i]);
      // Two commas with nothing between them leave a field without a number.
      if (words.empty() && i + 1 < pieces.size()) return false;
      for (std::string& w : words) pending_.push_back({std::move(w), line_ - 1});
    }
    return true;
  }
  static std::vector<std::string> Words(const std::string& piece) {
    std::vector<std::string> words;
    std::string word;
    for (char c : piece) {
      if (c == ' ' || c == '\t') {
        if (!word.empty()) words.push_back(word);
        word.clear();
      } else {
        word += c;
      }
    }
    if (!word.empty()) words.push_back(word);
    return words;
  }

  const std::vector<std::string>& lines_;
  std::size_t line_ = 0;  // the next line to split
  std::size_t at_ = 0;    // the line of the token taken last
  std::deque<Token> pending_;
  std::string why_;
};

std::string Columns(const std::string& line, std::size_t first, std::size_t count) {
  if (line.size() < first) return "";
  return line.substr(first - 1, count);
}

constexpr int kMaxCount = 32767;  // the counts of the file are 16-bit
constexpr const char* kValueNames[] = {"a(m,n)", "b(m,n)", "c(m,n)", "a(n,m)", "b(n,m)", "c(n,m)"};

bool ReadInteractions(FreeFormatReader& in, const LayoutBounds& b, UnifacTables& t) {
  int records = 0;
  if (!in.Integer(records, 0, kMaxCount, "the number of interaction records")) return false;
  for (int r = 1; r <= records; ++r) {
    const std::string record = "interaction record " + std::to_string(r) + ": ";
    int m = 0, n = 0;
    double v[6];
    if (!in.Integer(m, 0, b.maxMainGroup, record + "the main group m") ||
        !in.Integer(n, 0, b.maxMainGroup, record + "the main group n"))
      return false;
    for (int i = 0; i < 6; ++i)
      if (!in.Number(v[i], record + kValueNames[i])) return false;
    const std::size_t mn = t.Pair(m, n), nm = t.Pair(n, m);
    t.A[mn] = static_cast<float>(v[0]);
    t.A[nm] = static_cast<float>(v[3]);
    if (b.keepBC) {
      t.B[mn] = static_cast<float>(v[1]);
      t.C[mn] = static_cast<float>(v[2]);
      t.B[nm] = static_cast<float>(v[4]);
      t.C[nm] = static_cast<float>(v[5]);
    }
  }
  return true;
}

// One fixed-column subgroup line; "" when sound, else what is wrong with it.
std::string ReadSubgroupLine(const std::string& line, const LayoutBounds& b, UnifacTables& t) {
  int k = 0, mainGroup = 0;
  const double R = NumericPrefix(Columns(line, 19, 8));
  const double Q = NumericPrefix(Columns(line, 29, 7));
  const auto mainColumn = static_cast<std::size_t>(b.mainGroupColumn);
  const std::string mainColumns = "columns " + std::to_string(mainColumn) + "-" + std::to_string(mainColumn + 2);
  if (!ToInteger16(NumericPrefix(Columns(line, 3, 3)), k) || k < 1 || k > b.maxSubgroup)
    return "the subgroup number (columns 3-5) " + QuotedExcerpt(Columns(line, 3, 3)) + " lies outside 1 to " +
           std::to_string(b.maxSubgroup);
  if (!ToInteger16(NumericPrefix(Columns(line, mainColumn, 3)), mainGroup) || mainGroup < 0 ||
      mainGroup > b.maxMainGroup)
    return "the main group (" + mainColumns + ") " + QuotedExcerpt(Columns(line, mainColumn, 3)) +
           " lies outside 0 to " + std::to_string(b.maxMainGroup);
  if (!FitsSingle(R)) return "R (columns 19-26) lies beyond single precision";
  if (!FitsSingle(Q)) return "Q (columns 29-35) lies beyond single precision";
  t.subgroups[static_cast<std::size_t>(k)] = {static_cast<float>(R), static_cast<float>(Q), mainGroup};
  return {};
}

bool IsExemptZeroPair(int m, int n) {
  return (m == 7 && n == 31) || (m == 31 && n == 7) || (m == 22 && n == 23) || (m == 23 && n == 22);
}

// r and q of a substance: each product nu R (nu Q) in single precision, summed in double.
void SizeAndSurface(const UnifacTables& t, const Molecule& m, double& r, double& q) {
  r = q = 0;
  for (const GroupCount& g : m) {
    const UnifacSubgroup& s = t.subgroups[static_cast<std::size_t>(g.subgroup)];
    r += static_cast<float>(static_cast<float>(g.count) * s.R);
    q += static_cast<float>(static_cast<float>(g.count) * s.Q);
  }
}

// ln Gamma(k) for every entry k of a group set with surface fractions theta and interaction
// matrix psi (Psi(m, n) at psi[m * n + n], n the number of entries).
std::vector<double> GroupActivities(const std::vector<double>& Q, const std::vector<double>& theta,
                                    const std::vector<double>& psi) {
  const std::size_t n = Q.size();
  auto Psi = [&](std::size_t a, std::size_t b) { return psi[a * n + b]; };
  std::vector<double> denominators(n, 0.0);
  for (std::size_t m = 0; m < n; ++m)
    for (std::size_t j = 0; j < n; ++j) denominators[m] += theta[j] * Psi(j, m);
  std::vector<double> lnGamma(n, 0.0);
  for (std::size_t k = 0; k < n; ++k) {
    double into = 0, out = 0;
    for (std::size_t m = 0; m < n; ++m) {
      into += theta[m] * Psi(m, k);
      out += theta[m] * Psi(k, m) / denominators[m];
    }
    lnGamma[k] = Q[k] * (1 - std::log(into) - out);
  }
  return lnGamma;
}

}  // namespace

void UnifacTables::Reset(int mainGroups, int maxSubgroup) {
  maxMainGroup = mainGroups;
  const auto pairs = static_cast<std::size_t>(mainGroups + 1) * static_cast<std::size_t>(mainGroups + 1);
  A.assign(pairs, 0.0f);
  B.assign(pairs, 0.0f);
  C.assign(pairs, 0.0f);
  subgroups.assign(static_cast<std::size_t>(maxSubgroup) + 1, {});
}

ReadResult ParseUnifacParameters(std::string_view bytes, UnifacParLayout layout, UnifacTables& tables) {
  const LayoutBounds b = BoundsOf(layout);
  UnifacTables t;
  t.Reset(b.maxMainGroup, b.maxSubgroup);
  for (int m = 1; m <= b.presetUpTo; ++m)
    for (int n = 1; n <= b.presetUpTo; ++n) t.A[t.Pair(m, n)] = m == n ? 0.0f : kModUnifacMissing;

  const std::vector<std::string> lines = SplitLines(bytes);
  FreeFormatReader in(lines);
  int subgroupLines = 0;
  if (!ReadInteractions(in, b, t) || !in.Integer(subgroupLines, 0, kMaxCount, "the number of subgroups"))
    return ReadResult::Failed(in.Why());
  const std::size_t first = in.NextLine();
  for (int i = 0; i < subgroupLines; ++i) {
    const std::size_t at = first + static_cast<std::size_t>(i);
    if (at >= lines.size())
      return ReadResult::Failed(
          EndsBefore(lines.size(), "subgroup " + std::to_string(i + 1) + " of " + std::to_string(subgroupLines)));
    if (std::string why = ReadSubgroupLine(lines[at], b, t); !why.empty())
      return ReadResult::Failed(LineMessage(at + 1, why));
  }
  tables = std::move(t);
  return {};
}

bool DecodeGroupString(std::string_view groups, bool replaceRepeated, Molecule& out) {
  const std::string text = std::string(groups) + ",";
  Molecule molecule;
  for (std::size_t field = 0; field < 7; ++field) {
    const std::size_t at = field * 6;
    const double value = at < text.size() ? NumericPrefix(text.substr(at, 5)) : 0;
    int v = 0;
    if (!ToInteger16(value, v)) return false;
    if (v <= 0) continue;
    const GroupCount g{v % 1000, v / 1000};
    auto same =
        std::find_if(molecule.begin(), molecule.end(), [&](const GroupCount& e) { return e.subgroup == g.subgroup; });
    if (same == molecule.end())
      molecule.push_back(g);
    else
      same->count = replaceRepeated ? g.count : same->count + g.count;
  }
  out = std::move(molecule);
  return true;
}

bool FirstGroupPresent(std::string_view groups) {
  return NumericPrefix(groups.substr(0, std::min<std::size_t>(5, groups.size()))) > 0;
}

UnifacMixture::UnifacMixture(const UnifacTables& t, const std::vector<Molecule>& molecules)
    : substances(molecules.size()) {
  const std::size_t n = substances;
  std::vector<std::vector<double>> counts;  // [entry][substance], in the order of first appearance
  for (std::size_t i = 0; i < n; ++i) {
    for (const GroupCount& g : molecules[i]) {
      std::size_t e = 0;
      while (e < subgroup.size() && subgroup[e] != g.subgroup) ++e;
      if (e == subgroup.size()) {
        subgroup.push_back(g.subgroup);
        counts.emplace_back(n, 0.0);
      }
      counts[e][i] = g.count;
      known = known && t.HasSubgroup(g.subgroup);
      hasGroup199 = hasGroup199 || g.subgroup == 199;
    }
  }
  for (const auto& row : counts) count.insert(count.end(), row.begin(), row.end());
  if (!known) return;
  for (int k : subgroup) {
    const UnifacSubgroup& sg = t.subgroups[static_cast<std::size_t>(k)];
    mainGroup.push_back(sg.mainGroup);
    Q.push_back(sg.Q);
  }
  r.assign(n, 0.0);
  q.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) SizeAndSurface(t, molecules[i], r[i], q[i]);
}

int ModifiedUnifacGammas(const UnifacTables& t, const std::vector<Molecule>& molecules, double T,
                         const std::vector<double>& x, std::vector<double>& gamma) {
  return ModifiedUnifacGammas(t, UnifacMixture(t, molecules), T, x, gamma);
}

int ModifiedUnifacGammas(const UnifacTables& t, const UnifacMixture& mix, double T, const std::vector<double>& x,
                         std::vector<double>& gamma) {
  ModifiedUnifacAtT at;
  PrepareModifiedUnifac(t, mix, T, at);
  return ModifiedUnifacGammas(mix, at, x, gamma);
}

void PrepareModifiedUnifac(const UnifacTables& t, const UnifacMixture& mix, double T, ModifiedUnifacAtT& at) {
  at.T = T;
  at.code = kModUnifacNoTemperature;
  if (!(T > 0)) return;
  at.code = kModUnifacFailed;
  if (!mix.known || mix.hasGroup199) return;
  const std::size_t n = mix.substances, G = mix.Entries();
  const std::vector<int>& mainGroup = mix.mainGroup;
  const std::vector<double>& Q = mix.Q;
  if (std::any_of(mainGroup.begin(), mainGroup.end(), [&](int m) { return m > t.maxMainGroup; })) return;
  std::vector<double>& psi = at.psi;
  psi.assign(G * G, 0.0);
  for (std::size_t p = 0; p < G; ++p) {
    for (std::size_t q = 0; q < G; ++q) {
      const std::size_t pair = t.Pair(mainGroup[p], mainGroup[q]);
      if (t.A[pair] > 8999) return;
      psi[p * G + q] = std::exp(-(t.A[pair] + t.B[pair] * T + t.C[pair] * T * T) / T);
    }
  }
  at.rho.assign(n, 0.0);
  for (std::size_t i = 0; i < n; ++i) at.rho[i] = std::pow(mix.r[i], 0.75);
  // W(m, i): the pure substance's sum over its groups of nu Q Psi(n, m).
  std::vector<double>& W = at.W;
  W.assign(G * n, 0.0);
  for (std::size_t m = 0; m < G; ++m)
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t e = 0; e < G; ++e) W[m * n + i] += mix.Count(e, i) * Q[e] * psi[e * G + m];
  at.lnW.resize(W.size());
  for (std::size_t k = 0; k < W.size(); ++k) at.lnW[k] = std::log(W[k]);
  at.code = kModUnifacOk;
}

int ModifiedUnifacLnGammas(const UnifacMixture& mix, const ModifiedUnifacAtT& at, const std::vector<double>& x,
                           std::vector<double>& lnGamma) {
  const std::size_t n = mix.substances;
  lnGamma.assign(n, 0.0);
  if (at.code == kModUnifacNoTemperature) return kModUnifacNoTemperature;
  if (x.size() < n) return kModUnifacFailed;
  if (at.code != kModUnifacOk) return at.code;
  const std::size_t G = mix.Entries();
  const std::vector<double>& Q = mix.Q;
  const std::vector<double>&r = mix.r, &q = mix.q, &rho = at.rho, &W = at.W, &lnW = at.lnW;
  double Sr = 0, Srho = 0, Sq = 0;
  for (std::size_t i = 0; i < n; ++i) {
    Sr += x[i] * r[i];
    Srho += x[i] * rho[i];
    Sq += x[i] * q[i];
  }
  std::vector<double> X(G, 0.0), S(G, 0.0), lnS(G, 0.0);
  for (std::size_t m = 0; m < G; ++m) {
    for (std::size_t i = 0; i < n; ++i) {
      X[m] += mix.Count(m, i) * x[i];
      S[m] += x[i] * W[m * n + i];
    }
    lnS[m] = std::log(S[m]);
  }
  for (std::size_t i = 0; i < n; ++i) {
    double D = 0;
    for (std::size_t m = 0; m < G; ++m)
      D += Q[m] * (W[m * n + i] * X[m] / S[m] - mix.Count(m, i) * (lnW[m * n + i] - lnS[m]));
    const double Vprime = rho[i] / Srho;
    const double F = q[i] / Sq;
    const double VoverF = r[i] * Sq / (q[i] * Sr);
    lnGamma[i] =
        (1 - Vprime + std::log(Vprime)) - 5 * q[i] * (1 - VoverF + std::log(VoverF)) + q[i] * (1 - std::log(F)) - D;
  }
  return kModUnifacOk;
}

int ModifiedUnifacGammas(const UnifacMixture& mix, const ModifiedUnifacAtT& at, const std::vector<double>& x,
                         std::vector<double>& gamma) {
  std::vector<double> lnGamma;
  const int code = ModifiedUnifacLnGammas(mix, at, x, lnGamma);
  gamma.assign(mix.substances, 0.0);
  if (code != kModUnifacOk) return code;
  for (std::size_t i = 0; i < mix.substances; ++i) {
    const double g = std::exp(lnGamma[i]);
    if (!std::isfinite(g)) return kModUnifacFailed;
    gamma[i] = g;
  }
  return kModUnifacOk;
}

OrigUnifacStatus OriginalUnifacGammas(const UnifacTables& t, const std::vector<Molecule>& molecules, float T,
                                      std::vector<double>& x, std::vector<double>& gamma) {
  return OriginalUnifacGammas(t, UnifacMixture(t, molecules), T, x, gamma);
}

OrigUnifacStatus OriginalUnifacGammas(const UnifacTables& t, const UnifacMixture& mix, float T, std::vector<double>& x,
                                      std::vector<double>& gamma) {
  const std::size_t n = mix.substances;
  if (!(T > 0) || x.size() < n || gamma.size() < n) return OrigUnifacStatus::Failed;
  if (!mix.known) return OrigUnifacStatus::Failed;
  for (std::size_t i = 0; i < n; ++i)
    if (x[i] == 0) x[i] = 1e-10;

  const std::size_t G = mix.Entries();
  const std::vector<int>& mainGroup = mix.mainGroup;
  const std::vector<double>& Q = mix.Q;
  std::vector<double> X(G, 0.0);
  for (std::size_t e = 0; e < G; ++e)
    for (std::size_t i = 0; i < n; ++i) X[e] += mix.Count(e, i) * x[i];
  const double temperature = T;
  std::vector<double> psi(G * G);
  int missingPairs = 0;
  for (std::size_t m = 0; m < G; ++m) {
    for (std::size_t k = 0; k < G; ++k) {
      const float a = t.A[t.Pair(mainGroup[m], mainGroup[k])];
      psi[m * G + k] = std::exp(-a / temperature);
      if (a == 0 && mainGroup[m] != mainGroup[k] && !IsExemptZeroPair(mainGroup[m], mainGroup[k])) ++missingPairs;
    }
  }

  // Combinatorial part.
  const std::vector<double>&r = mix.r, &q = mix.q;
  std::vector<double> l(n);
  double Sr = 0, Sq = 0, L = 0;
  for (std::size_t i = 0; i < n; ++i) {
    l[i] = 5 * (r[i] - q[i]) - (r[i] - 1);
    Sr += x[i] * r[i];
    Sq += x[i] * q[i];
    L += x[i] * l[i];
  }
  // Residual part: the mixture's group activities, then each pure substance's.
  double sumQX = 0;
  for (std::size_t e = 0; e < G; ++e) sumQX += Q[e] * X[e];
  std::vector<double> Theta(G);
  for (std::size_t e = 0; e < G; ++e) Theta[e] = Q[e] * X[e] / sumQX;
  const std::vector<double> lnGammaMix = GroupActivities(Q, Theta, psi);

  std::vector<double> result(n);
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::size_t> own;  // the substance's entries in the mixture list
    for (std::size_t e = 0; e < G; ++e)
      if (mix.Count(e, i) != 0) own.push_back(e);
    double sumNuQ = 0;
    for (std::size_t e : own) sumNuQ += mix.Count(e, i) * Q[e];
    const std::size_t m = own.size();
    std::vector<double> ownQ, ownTheta, ownPsi(m * m);
    for (std::size_t a = 0; a < m; ++a) {
      ownQ.push_back(Q[own[a]]);
      ownTheta.push_back(mix.Count(own[a], i) * Q[own[a]] / sumNuQ);
      for (std::size_t b = 0; b < m; ++b) ownPsi[a * m + b] = psi[own[a] * G + own[b]];
    }
    const std::vector<double> lnGammaPure = GroupActivities(ownQ, ownTheta, ownPsi);
    double lnResidual = 0;
    for (std::size_t a = 0; a < m; ++a) lnResidual += mix.Count(own[a], i) * (lnGammaMix[own[a]] - lnGammaPure[a]);

    const double Phi = r[i] * x[i] / Sr, theta = q[i] * x[i] / Sq;
    const double lnCombinatorial = std::log(Phi / x[i]) + 5 * q[i] * std::log(theta / Phi) + l[i] - Phi / x[i] * L;
    result[i] = std::exp(lnCombinatorial + lnResidual);
    if (!std::isfinite(result[i])) return OrigUnifacStatus::Failed;
  }
  std::copy(result.begin(), result.end(), gamma.begin());
  return missingPairs > 0 ? OrigUnifacStatus::MissingPair : OrigUnifacStatus::Ok;
}

}  // namespace qv
