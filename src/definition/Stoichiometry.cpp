#include "definition/Stoichiometry.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "dbcore/SubstanceRecord.h"
#include "definition/ActiveReactions.h"
#include "project/Helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace qv {
namespace {

constexpr const char* kFillIn = "Fill in the stoichiometric matrix!";
// A pivot of the scaled elimination counts for the rank above this.
constexpr double kRankThreshold = 1e-10;

std::string BlockingOffText(bool withFirstLine) {
  return kCrLf + (withFirstLine ? "faulty stoichiometric matrix" + kCrLf + kCrLf : kCrLf) + "blocking is switched off" +
         kCrLf + kCrLf + "continuing calculation is meaningful only for certain tests";
}

std::string NoDatabaseNote(int reactionCount) {
  return kCrLf + kCrLf + "Note: The stoichiometric check is carried out by using the " + kCrLf +
         "molar masses. Your molar masses are in contradiction " + kCrLf +
         (reactionCount == 1 ? "with the reaction equation." : "with the reaction equations.");
}

// The coefficient in front of a symbol: none for 1, else the value and a blank.
std::string CoefficientText(double nu, bool decimalComma) {
  const float magnitude = SingleOrInfinity(std::fabs(nu));
  return magnitude == 1.0f ? "" : LocaleGeneralSingle(magnitude, decimalComma) + " ";
}

// A general number text with a zero before a leading point and the locale's decimal separator.
std::string Localized(std::string s, bool decimalComma) {
  if (!s.empty() && s[0] == '.') s.insert(0, "0");
  if (s.size() > 1 && s[0] == '-' && s[1] == '.') s.insert(1, "0");
  if (decimalComma) std::replace(s.begin(), s.end(), '.', ',');
  return s;
}

std::string DropLastTwo(const std::string& s) { return s.size() >= 2 ? s.substr(0, s.size() - 2) : std::string(); }

}  // namespace

int StoechioTest(const ProjectState& st) {
  const int n = std::clamp(st.KompCount, 0, kMatrixSize), reactions = std::clamp(st.ReactionCount, 0, kMatrixSize);
  float sum = 0;
  for (int r = 1; r <= reactions; ++r) {
    double m = 0;
    for (int i = 1; i <= n; ++i) {
      const double nu = st.Nu[Idx(i)][Idx(r)];
      sum += SingleOrInfinity(std::fabs(nu));
      m += static_cast<double>(st.Komp.at(Idx(i)).M) * nu;
    }
    const float balance = SingleOrInfinity(std::fabs(m));
    if (!(balance <= kMassBalanceTolerance)) return r;  // also a balance out of range
  }
  return sum == 0 ? kMatrixEmpty : 0;
}

void MarkNotInvolved(ProjectState& st) {
  const int n = std::clamp(st.KompCount, 0, kMatrixSize), reactions = std::clamp(st.ReactionCount, 0, kMatrixSize);
  for (int i = 1; i <= n; ++i) {
    bool involved = false;
    for (int r = 1; r <= reactions; ++r) involved = involved || st.Nu[Idx(i)][Idx(r)] != 0;
    st.KompNotInvolved[Idx(i)] = !involved;
  }
}

int MATRANG(int m, int n, const Matrix12& A) {
  m = std::clamp(m, 0, kMatrixSize);
  n = std::clamp(n, 0, kMatrixSize);
  // One row per reaction, one column per substance, scaled to a largest magnitude of 1 so that
  // no step of the elimination can leave the floating-point range.
  double scale = 0;
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= n; ++j) scale = std::max(scale, std::fabs(A[Idx(i)][Idx(j)]));
  if (scale == 0 || !std::isfinite(scale)) return 0;
  std::vector<std::vector<double>> w(Idx(n), std::vector<double>(Idx(m)));
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) w[Idx(j)][Idx(i)] = A[Idx(i + 1)][Idx(j + 1)] / scale;

  // Row echelon form with partial pivoting; a column without a usable pivot is passed over, so
  // a zero row or column lowers the rank of nothing else.
  int rank = 0;
  for (int col = 0; col < m && rank < n; ++col) {
    int pivot = rank;
    for (int row = rank + 1; row < n; ++row)
      if (std::fabs(w[Idx(row)][Idx(col)]) > std::fabs(w[Idx(pivot)][Idx(col)])) pivot = row;
    if (std::fabs(w[Idx(pivot)][Idx(col)]) <= kRankThreshold) continue;
    std::swap(w[Idx(pivot)], w[Idx(rank)]);
    for (int row = rank + 1; row < n; ++row) {
      const double f = w[Idx(row)][Idx(col)] / w[Idx(rank)][Idx(col)];
      for (int c = col; c < m; ++c) w[Idx(row)][Idx(c)] -= f * w[Idx(rank)][Idx(c)];
    }
    ++rank;
  }
  return rank;
}

RankOutcome RankTestOutcome(int full, int selected, const std::vector<int>& active, const std::string& nl) {
  const int n = static_cast<int>(active.size());
  const std::string f = std::to_string(full);
  std::string text = "Your system of reactions contains " + f + " not linearly dependent reactions." + nl + nl +
                     "test result for the reactions ";
  for (int a : active) text += std::to_string(a) + " ";
  text += ":" + nl;
  if (selected <= full) text += "rank of the matrix: " + std::to_string(selected) + nl + nl;

  RankOutcome out;
  const char* notPossible = " Continuing the calculation is not possible";
  if (selected == full && n == full) {
    out = {kRankIndependent,
           {"All selected reactions are linearly independent; " + nl +
                "there are no problems in continuing the calculation." + nl,
            "Matrix O.K.", MsgIcon::Information}};
  } else if (n < full) {
    out = {kRankNotPossible, {f + " reactions have to be selected! " + nl, notPossible, MsgIcon::Critical}};
  } else if (n == full) {
    out = {kRankNotPossible,
           {"You have not yet found a set of linearly independent reactions." + nl + nl +
                "Select a different combination from  " + f + " reactions and repeat testing." + nl,
            notPossible, MsgIcon::Critical}};
  } else {
    out = {kRankDependent,
           {"The selected system of equations still contains " + std::to_string(n - full) +
                " linearly dependent reaction(s)." + nl + nl + "Select altogether " + f +
                " reactions (click the resp. checkbox \"active\") " + nl + "and repeat testing." + nl + nl +
                " if necessary try it again with a different combination of " + f + " reactions until you have found " +
                f + " linearly independent " + nl + "reactions" + nl + nl +
                "In the case you are not eliminating the linearly dependent reactions, normally no calculation" + nl +
                "of the equilibrium mixture will be possible (but equlilibrium constants will be calculated).",
            " WARNING - Continuing the calculation possibly not successful", MsgIcon::Exclamation}};
  }
  out.message.text = text + out.message.text + nl;
  return out;
}

std::string UnbalancedText(int reaction, int reactionCount) {
  if (reactionCount == 1) return "The stoichiometry of the reaction is not in order.";
  return "The stoichiometry of reaction no. " + std::to_string(reaction) + " not in order.";
}

RankTestRun RunRankTest(ProjectState& st) {
  RankTestRun run;
  const int test = StoechioTest(st);
  if (test != 0) {
    run.outcome = Outcome::Refused({test == kMatrixEmpty ? kFillIn : UnbalancedText(test, st.ReactionCount),
                                    "Execution not possible", MsgIcon::Critical});
    return run;
  }
  CopyActiveReactions(st);
  BuildRankMatrixActive(st);
  BuildRankMatrixAll(st);
  run.fullSystemRank = MATRANG(st.KompCount, st.ReactionCount, st.RankMatrixAll);
  st.FullRankPending = false;
  run.selectedSystemRank = MATRANG(st.KompCount, st.ActiveReactionCount, st.RankMatrixActive);

  std::vector<int> active;
  for (int k = 1; k <= st.ActiveReactionCount; ++k) active.push_back(st.ActiveReaction.at(Idx(k)));
  const RankOutcome out = RankTestOutcome(run.fullSystemRank, run.selectedSystemRank, active, st.NL);
  st.RankTestResult = out.result;
  run.outcome.Tell(out.message);
  return run;
}

Outcome MassBalanceCheck(const ProjectState& st, const std::string& switchPlace) {
  const int test = StoechioTest(st);
  if (test == kMatrixEmpty) return Outcome::Refused({kFillIn, "ERROR", MsgIcon::Critical});
  if (test == 0) return {};
  if (st.StoechTestAus) return Outcome{}.Tell({BlockingOffText(true), "Warning", MsgIcon::Exclamation});
  std::string text = UnbalancedText(test, st.ReactionCount);
  if (st.NoDbProject) text += NoDatabaseNote(st.ReactionCount);
  text += kCrLf + kCrLf + "(this blocking can be switched off " + switchPlace + " or under 'Options')";
  return Outcome::Refused({text, "continuing calculation not possible", MsgIcon::Critical});
}

Outcome ContinueChecks(Env& env, const std::function<Outcome()>& rankTest) {
  ProjectState& st = env.st;
  st.ProjectComplete = false;
  if (Outcome balance = MassBalanceCheck(st, "here"); !balance.ok || !balance.messages.empty()) {
    if (!balance.ok && StoechioTest(st) > 0) env.ui.SetMenuEnabled(Menu::mnuOptions, true);
    return balance;
  }
  Outcome outcome;
  if (st.ReactionCount > 1) {
    outcome.Then(rankTest());
    outcome.ok = true;  // a rank test that stopped at the mass balance cannot happen here
    if (st.RankTestResult == kRankNotPossible) {
      if (!st.StoechTestAus)
        outcome.ok = false;
      else
        outcome.Tell({BlockingOffText(false), "Warning", MsgIcon::Exclamation});
    }
  }
  return outcome;
}

std::string ReactionEquations(const ProjectState& st, const std::vector<bool>& shown, bool withFormulas) {
  const int n = std::clamp(st.KompCount, 0, kMatrixSize), reactions = std::clamp(st.ReactionCount, 0, kMatrixSize);
  const auto symbol = [&](int i) {
    return withFormulas ? RemoveBlanks(st.Komp.at(Idx(i)).Formel.str()) : "K" + std::to_string(i);
  };
  const auto side = [&](int r, bool products) {
    std::string s;
    for (int i = 1; i <= n; ++i) {
      const double nu = st.Nu[Idx(i)][Idx(r)];
      if (products ? nu > 0 : nu < 0) s += CoefficientText(nu, st.DecimalComma) + symbol(i) + " + ";
    }
    return s;
  };
  std::string text;
  for (int r = 1; r <= reactions; ++r) {
    if (Idx(r) >= shown.size() || !shown[Idx(r)]) continue;
    std::string line = "R" + std::to_string(r) + ":      " + side(r, false);
    line = DropLastTwo(line) + " <==> " + side(r, true);
    text += DropLastTwo(line) + "\n";
  }
  return text;
}

std::string LocaleGeneralNumber(double x, bool decimalComma) { return Localized(GeneralNumber(x), decimalComma); }

std::string LocaleGeneralSingle(float x, bool decimalComma) { return Localized(GeneralSingle(x), decimalComma); }

TypedNumber CellRead(std::string_view text) {
  std::string s(text);
  std::replace(s.begin(), s.end(), ',', '.');
  return ReadTypedNumber(s);
}

std::optional<double> CellNumber(std::string_view text) {
  const TypedNumber cell = CellRead(text);
  if (cell.read == TypedRead::Empty || cell.read == TypedRead::Number) return cell.value;
  return std::nullopt;
}

}  // namespace qv
