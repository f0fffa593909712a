#pragma once
// The checks of the stoichiometric matrix: the mass balance of every entered reaction, the rank
// of the reaction system, and the texts the stoichiometry window shows for them.
#include "common/Dialogs.h"
#include "common/NumberText.h"
#include "common/Outcome.h"
#include "project/Env.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Result of the mass balance: every coefficient of every entered reaction is 0.
constexpr int kMatrixEmpty = -1;
// A reaction fails the mass balance when |sum M(i) * Nu(i, r)| exceeds this (kg/kmol).
constexpr float kMassBalanceTolerance = 0.02f;

// Mass balance of the entered reactions 1..R with the molar masses of the substances:
// kMatrixEmpty, 0 (all balanced) or the lowest failing reaction number. A balance that leaves the
// floating-point range fails.
int StoechioTest(const ProjectState& st);

// KompNotInvolved(i) := substance i has the coefficient 0 in every entered reaction.
void MarkNotInvolved(ProjectState& st);

// Rank of the leading m x n block (m substances, n reactions) of A.
int MATRANG(int m, int n, const Matrix12& A);

// What the rank test tells the user.
struct RankOutcome {
  RankTestCode result = kRankNotPossible;  // RankTestResult
  Message message;
};
// The outcome for the rank F of the whole system, the rank S of the active reactions and the
// list of active reactions.
RankOutcome RankTestOutcome(int fullRank, int selectedRank, const std::vector<int>& active, const std::string& nl);

// The rank test on the matrix Nu (already taken from the grid, KompNotInvolved marked): the mass
// balance first (a failure is told and stops the test), then the active-reaction and rank-test
// matrices, both ranks and the outcome message. The rank of the whole system is computed at
// every test, so it follows the coefficients. Not ok when the mass balance stopped it.
struct RankTestRun {
  Outcome outcome;
  int fullSystemRank = 0;
  int selectedSystemRank = 0;
};
RankTestRun RunRankTest(ProjectState& st);

// "The stoichiometry of reaction no. r not in order." (or of "the reaction" when R is 1).
std::string UnbalancedText(int reaction, int reactionCount);

// The mass balance of the entered reactions, as "Continue" and every calculation start check it:
// refused with its reason, or only a warning while the blocking is switched off. The refusal
// says where the blocking can be switched off besides 'Options' (`switchPlace`).
Outcome MassBalanceCheck(const ProjectState& st, const std::string& switchPlace);

// The checks of "Continue" after the matrix was taken from the grid: the mass balance, with
// more than one reaction the rank test (`rankTest` runs it and leaves RankTestResult), the
// blocking switch. Ok when the definition may go on to the next window.
Outcome ContinueChecks(Env& env, const std::function<Outcome()>& rankTest);

// The equations of the reactions r with shown[r] (1..R): one line per reaction, ended by LF.
// With formulas the symbols are the substances' formulas without blanks, else "K1", "K2", ...
std::string ReactionEquations(const ProjectState& st, const std::vector<bool>& shown, bool withFormulas);

// A number in the locale's general form: up to 15 significant digits, a zero before the point,
// a comma as the decimal separator when the locale has one.
std::string LocaleGeneralNumber(double x, bool decimalComma);
std::string LocaleGeneralSingle(float x, bool decimalComma);

// A grid cell's text read whole, every "," read as "." (the grid shows the locale's separator).
TypedNumber CellRead(std::string_view text);
// The coefficient a cell holds: 0 when it is empty; nullopt when its text is no number, more than
// a number, or a number beyond the double-precision range.
std::optional<double> CellNumber(std::string_view text);

}  // namespace qv
