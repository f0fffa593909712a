#include "definition/StoichiometryView.h"

#include "common/Index.h"
#include "definition/ActiveReactions.h"
#include "definition/MixtureChange.h"
#include "definition/Stoichiometry.h"
#include "project/ProjectReset.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

// The counts as far as the project's arrays are sized for them.
int ShownSubstances(const ProjectState& st) {
  return std::clamp(std::min<int>(st.KompCount, static_cast<int>(st.Komp.size()) - 1), 0, kMatrixSize);
}
int ShownReactions(const ProjectState& st) {
  const int sized = static_cast<int>(std::min(st.ReactionActive.size(), st.ActiveReaction.size())) - 1;
  return std::clamp(std::min(st.ReactionCount, sized), 0, kMatrixSize);
}

std::vector<bool> ActiveOf(const ProjectState& st, int reactions) {
  std::vector<bool> active(Idx(reactions), st.ActiveReactionCount == 0);
  for (int k = 1; k <= st.ActiveReactionCount && Idx(k) < st.ActiveReaction.size(); ++k) {
    const int r = st.ActiveReaction[Idx(k)];
    if (r >= 1 && r <= reactions) active[Idx(r - 1)] = true;
  }
  return active;
}

// The active reactions of the project as the boxes say, in ascending order.
void StoreActiveReactions(ProjectState& st, const std::vector<bool>& active) {
  const int reactions = std::min(static_cast<int>(active.size()), ShownReactions(st));
  st.ActiveReactionPrev = st.ActiveReaction;
  st.ActiveReactionCount = 0;
  for (int r = 1; r <= reactions; ++r)
    if (active[Idx(r - 1)]) st.ActiveReaction.at(Idx(++st.ActiveReactionCount)) = r;
  for (int r = 1; r <= reactions; ++r) st.ReactionActive.at(Idx(r)) = active[Idx(r - 1)];
}

// A sum of cells: nullopt as soon as a cell holds no number, since no sum can be formed then.
class CellSum {
 public:
  void Add(const std::string& cell) {
    const std::optional<double> value = CellNumber(cell);
    if (!value) formed_ = false;
    sum_ += value.value_or(0.0);
  }
  std::string Text(bool decimalComma) const {
    if (!formed_) return "";
    return std::isfinite(sum_) ? LocaleGeneralNumber(sum_, decimalComma) : " Overflow";
  }

 private:
  double sum_ = 0;
  bool formed_ = true;
};

constexpr const char* kFillIn = "Fill in the stoichiometric matrix!";
constexpr const char* kMatrixKept = "The matrix is not taken.";

// The entered coefficients into Nu, the substances of no reaction marked; refused, with Nu as it
// was, when a cell holds no number or one beyond the range.
Outcome TakeCells(ProjectState& st, const StoichiometryEntry& entry) {
  if (const auto bad = UnreadableCell(entry)) {
    const std::string cell = "The coefficient of substance K" + std::to_string(bad->first + 1) + " in reaction R" +
                             std::to_string(bad->second + 1);
    const std::string& text = entry.cells[Idx(bad->first)][Idx(bad->second)];
    const TypedRead read = CellRead(text).read;
    return Outcome::Refused({read == TypedRead::BeyondRange ? cell + " lies beyond the range of numbers."
                                                            : TypedRefusalText(cell, text, read, kMatrixKept),
                             "ERROR", MsgIcon::Critical});
  }
  for (std::size_t i = 0; i < entry.cells.size() && i < Idx(kMatrixSize); ++i)
    for (std::size_t r = 0; r < entry.cells[i].size() && r < Idx(kMatrixSize); ++r)
      st.Nu[i + 1][r + 1] = *CellNumber(entry.cells[i][r]);
  MarkNotInvolved(st);
  return {};
}

// The project as the entry defines it, on a copy: its active reactions and its matrix taken (the
// outcome refuses a cell that cannot be read). The window's tests look at the copy, and Continue
// takes it into the project only once every check has passed, so that the active reactions never
// change without the arrays sized for them, and leaving the window any other way (Cancel, the back
// button, the close box) leaves the project as it was.
struct Trial {
  ProjectState st;
  Outcome outcome;
};
Trial WithEntry(const ProjectState& st, const StoichiometryEntry& entry) {
  Trial trial{st, {}};
  StoreActiveReactions(trial.st, entry.active);
  trial.outcome = TakeCells(trial.st, entry);
  return trial;
}

}  // namespace

StoichiometryView BuildStoichiometryView(const ProjectState& st) {
  StoichiometryView v;
  v.substances = ShownSubstances(st);
  v.reactions = ShownReactions(st);
  for (int i = 1; i <= v.substances; ++i) {
    v.names.push_back(st.Komp[Idx(i)].Name.trimmed());
    std::vector<std::string> row;
    for (int r = 1; r <= v.reactions; ++r) row.push_back(LocaleGeneralNumber(st.Nu[Idx(i)][Idx(r)], st.DecimalComma));
    v.entry.cells.push_back(std::move(row));
  }
  v.entry.active = ActiveOf(st, v.reactions);
  v.oneReaction = v.reactions == 1;
  v.continueCaption = std::string("Continue >\n") + (st.NoDbProject ? "Calculation" : "Models");
  v.backToSelection = !st.NoDbProject;
  v.testSwitchedOff = st.StoechTestAus;
  return v;
}

MatrixSums SumMatrix(const StoichiometryEntry& entry, bool decimalComma) {
  MatrixSums sums;
  const std::size_t reactions = entry.active.size();
  CellSum total;  // cell by cell, as the rows are summed
  for (const auto& row : entry.cells) {
    CellSum sum;
    for (std::size_t r = 0; r < reactions && r < row.size(); ++r) {
      if (!entry.active[r]) continue;
      sum.Add(row[r]);
      total.Add(row[r]);
    }
    sums.rows.push_back(sum.Text(decimalComma));
  }
  for (std::size_t r = 0; r < reactions; ++r) {
    CellSum sum;
    for (const auto& row : entry.cells)
      if (r < row.size()) sum.Add(row[r]);
    sums.columns.push_back(sum.Text(decimalComma));
  }
  sums.total = total.Text(decimalComma);
  return sums;
}

std::string ActiveSystemText(const std::vector<bool>& active, int substances) {
  const auto a = std::count(active.begin(), active.end(), true);
  return " actual system:\n  " + std::to_string(a) + (a == 1 ? " reaction" : " reactions") + " with altogether " +
         std::to_string(substances) + " substances";
}

StoichiometryEntry ToggleReaction(StoichiometryEntry entry, int r) {
  if (r < 0 || Idx(r) >= entry.active.size()) return entry;
  entry.active[Idx(r)] = !entry.active[Idx(r)];
  return entry;
}

void EnterCoefficient(StoichiometryEntry& entry, int substance, int reaction, const std::string& text) {
  if (substance < 0 || Idx(substance) >= entry.cells.size()) return;
  auto& row = entry.cells[Idx(substance)];
  if (reaction < 0 || Idx(reaction) >= row.size()) return;
  row[Idx(reaction)] = text;
}

std::optional<std::pair<int, int>> UnreadableCell(const StoichiometryEntry& entry) {
  // Column by column, as the matrix is read.
  const std::size_t reactions = entry.cells.empty() ? 0 : entry.cells.front().size();
  for (std::size_t r = 0; r < reactions; ++r)
    for (std::size_t i = 0; i < entry.cells.size(); ++i)
      if (r < entry.cells[i].size() && !CellNumber(entry.cells[i][r]))
        return std::pair{static_cast<int>(i), static_cast<int>(r)};
  return std::nullopt;
}

Outcome TakeMatrix(Env& env, const StoichiometryEntry& entry) { return TakeCells(env.st, entry); }

Outcome RankTestOfEntry(const ProjectState& st, const StoichiometryEntry& entry) {
  Trial trial = WithEntry(st, entry);
  if (!trial.outcome.ok) return trial.outcome;
  return trial.outcome.Then(RunRankTest(trial.st).outcome);
}

EquationsShown EquationsOfEntry(const ProjectState& project, const StoichiometryEntry& entry) {
  EquationsShown shown;
  const Trial trial = WithEntry(project, entry);
  shown.outcome = trial.outcome;
  if (!shown.outcome.ok) return shown;
  const ProjectState& st = trial.st;
  if (StoechioTest(st) == kMatrixEmpty) {
    shown.outcome = Outcome::Refused({kFillIn, "ERROR", MsgIcon::Critical});
    return shown;
  }
  std::vector<bool> lines = {false};  // reaction numbers from 1
  for (bool a : entry.active) lines.push_back(a || entry.active.size() == 1);
  shown.withFormulas = ReactionEquations(st, lines, true);
  shown.withSymbols = ReactionEquations(st, lines, false);
  shown.balanced = StoechioTest(st) == 0;
  return shown;
}

Outcome ApplyStoichiometry(Env& env, const StoichiometryEntry& entry) {
  Trial defined = WithEntry(env.st, entry);
  Outcome outcome = defined.outcome;
  if (!outcome.ok) return outcome;
  Env onTrial{defined.st, env.dlg, env.ui};
  outcome.Then(ContinueChecks(onTrial, [&defined] { return RunRankTest(defined.st).outcome; }));
  if (!outcome.ok) return outcome;
  CopyActiveReactions(defined.st);
  ProjectState& st = env.st;
  const int activeCountBefore = st.ActiveReactionCount;
  const Matrix12 activeBefore = st.NuActive;
  // Every check has passed: the definition becomes the project's, the arrays of the active
  // reactions sized in the same step as their number.
  st = std::move(defined.st);
  const bool countChanged = activeCountBefore != st.ActiveReactionCount;
  if (countChanged) RedimReactionData(st, st.ActiveReactionCount);
  // The reaction system is defined: the data diagnosis reports on it from here on.
  st.ProjectDefined = true;
  if (!st.NoDbProject) {
    env.ui.SetMenuEnabled(Menu::mnuModell, true);
    env.ui.SetMenuEnabled(Menu::mnuStoechio, true);
  } else {
    env.ui.SetMenuEnabled(Menu::mnuSaveProject, true);
    env.ui.SetMenuEnabled(Menu::SaveButton, true);
  }
  if (countChanged || st.NuActive != activeBefore)
    outcome.Then(MixtureChanged(env, MixtureChange::Reactions));
  else
    ShowConditionsAnew(env);
  return outcome;
}

void SwitchStoichiometryTest(ProjectState& st, bool off) { st.StoechTestAus = off; }

void StoichiometryClosed(Env& env) { env.ui.SetMenuEnabled(Menu::mnuCalc, env.st.ProjectComplete); }

}  // namespace qv
