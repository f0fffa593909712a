#pragma once
// The rules of the conditions window: what it shows of the project state and what each of its
// inputs does to the state (temperature and pressure with the special case of a single given
// quantity, given extents of reaction, minimum initial amounts, pure solid and liquid phases,
// phases, state definition and reaction type, amounts with their unit and total). The window only
// maps its controls to and from these.
#include "common/ListItem.h"
#include "common/Outcome.h"
#include "project/Env.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

inline constexpr const char* kNotPossible = "Execution not possible";
inline constexpr const char* kConditionsCaption = "Initial State and Conditions of Reaction";
inline constexpr const char* kRunningCaption = " calculation running ...";

// ------------------------------------------------------------------------------------------
// Lists: item texts with the codes they stand for.
const std::vector<ListItem>& PhaseItems();            // codes: PhaseChoice
const std::vector<ListItem>& StateDefinitionItems();  // codes: StateDefinition
const std::vector<ListItem>& ReactionTypeItems();     // codes: ReakTyp

// ------------------------------------------------------------------------------------------
// What the window shows when it opens.
enum class AmountLook { Plain, PureSolid, PureLiquid };
struct SubstanceRowView {
  std::string name;
  std::string amount;  // in the input unit
  bool pureS = false, pureL = false;
  AmountLook look = AmountLook::Plain;
};
struct ConditionsView {
  bool empty = false;                  // no active reaction: the window keeps its design state
  std::string status;                  // " Database: ...,  Project: ..."
  std::vector<SubstanceRowView> rows;  // 1..N in order
  std::string sumTip;                  // tool tip of the total: the pure phases do not count
  bool modelsEnabled = true;
  bool stateDefinitionEnabled = true;
  bool startStateEnabled = true;
  bool startStateTall = false;    // the second start-state value is shown
  std::string startStateCaption;  // its caption
  std::string tText, pText;
  InputUnitCode inputUnit = kInputAmount;
  int phaseIndex = 0, stateIndex = 1, reactionIndex = 0;
  int xiCount = 0;  // active reactions: rows of the extents frame
};

// Brings the condition codes into line with the project (the pure-phase marks of the chosen heat
// capacities, the state definition without a database or with manual K, codes 0 as 1) and keeps
// the start values of T and p. Run when the window opens.
void NormaliseConditions(ProjectState& st);
ConditionsView BuildConditionsView(const ProjectState& st);
std::string ConditionsStatusText(const ProjectState& st);

// ------------------------------------------------------------------------------------------
// Temperature and pressure.
struct SpecialCase {
  bool active = false;
  std::string text;  // the explanation shown while it is active
};
// All substances but one form pure phases, or the reaction type is isosteric.
SpecialCase CheckSpecialCase(const ProjectState& st);

struct TpBox {
  std::string text;
  bool enabled = true;
  bool unreadable = false;  // the greyed box of the quantity that is calculated
};
struct TpView {
  SpecialCase special;
  TpBox t, p;
};
// The T and p boxes after a check of the special case, from their current texts: in the special
// case the box of the quantity not given carries -Kx; a given quantity that is not positive gets
// its last positive value back. Keeps SonderfallState.
TpView RefreshTp(ProjectState& st, const std::string& tText, const std::string& pText, double kx);
// T_Input and p_Input from the boxes; the positive ones become the start values. Only a number is
// stored: for a box that holds none (empty, no number, one beyond the range) the value it had when
// the edit began (`atEditStart`, as the box got the keyboard) comes back, never the number typed on
// the way (373 of "373-"); the start refuses the box as it stands.
struct TpValues {
  double T = 0, p = 0;
};
void ReadTp(ProjectState& st, const std::string& tText, const std::string& pText,
            std::optional<TpValues> atEditStart = std::nullopt);

// ------------------------------------------------------------------------------------------
// Given extents of reaction.
// Refused, with its message, when the given extents would use a substance up below zero.
Outcome CheckXiInput(const ProjectState& st);
// Chooses "up to equilibrium" (false) or given extents (true).
void SetXiGiven(ProjectState& st, bool given);
// A typed extent of active reaction k (from 1); a text that holds no number sets the extent it had
// when the edit began (`atEditStart`), else keeps it.
void XiTyped(ProjectState& st, int k, const std::string& text, std::optional<double> atEditStart = std::nullopt);
// Closing the extents' frame: refused, naming the box, when an extent's text holds no number.
Outcome CheckXiTexts(const std::vector<std::string>& xiTexts);
// The start's first check: refused, naming the box and its text, when the temperature, the
// pressure or an amount box (from substance 1) holds a text without a number. An empty box is
// judged as the value 0 by the checks that follow.
Outcome CheckTypedConditions(const ProjectState& st, const std::string& tText, const std::string& pText,
                             const std::vector<std::string>& amountTexts);

// Minimum initial amounts from the typed extents (the texts of the extent boxes, one per active
// reaction in order): per substance 1..N the minimum (any sign) and the minimum limited to >= 0.
struct MinimumAmount {
  std::string calculated;
  std::string real;
};
std::vector<MinimumAmount> MinimumInitialAmounts(const ProjectState& st, const std::vector<std::string>& xiTexts);
// The amount texts "Apply values" writes (kmol): a pure phase keeps a small positive amount.
std::vector<std::string> AppliedMinimumAmounts(const ProjectState& st, const std::vector<MinimumAmount>& minima);
// The height of the minimum-amounts window in twips and whether its note on several reactions shows.
struct MinimumWindowLayout {
  int height = 0;
  bool noteVisible = false;
};
MinimumWindowLayout MinimumWindowSize(const ProjectState& st);

// ------------------------------------------------------------------------------------------
// Pure solid and pure liquid phases.
enum class PureKind { Solid, Liquid };
// The user ticked (or unticked) a pure-phase box of substance i. Refused (with its message) when
// the mark cannot be set; the state then holds the marks as they end (read them back into the boxes).
Outcome ApplyPureMark(ProjectState& st, PureKind kind, int i, bool ticked);
// The heat-capacity function a substance falls back to without a pure-phase mark.
int MixtureCpEquation(const ProjectState& st, int i);

// ------------------------------------------------------------------------------------------
// Phases, state definition and reaction type. Each applies a choice of the list at `index` and
// returns the messages to show in order; the state then holds the codes the lists must show.
Outcome ApplyPhaseChoice(Env& env, int index);
// True when the definition changed (the start-state values no longer fit).
bool ApplyStateDefinition(ProjectState& st, int index);
Outcome ApplyReactionType(Env& env, int index);
// The caption of the second start-state value for a reaction type; "" when it is not shown.
std::string StartStateCaption(ReactionTypeCode reactionType);
// The start-state button works for every project except one without database with vapour and liquid.
bool StartStateAvailable(const ProjectState& st);
// Tool tip of the start-state labels by state definition.
std::pair<std::string, std::string> StartStateTips(StateDefinitionCode stateDefinition);

// ------------------------------------------------------------------------------------------
// Amounts and input unit.
bool InMixture(const ProjectState& st, int i);
// The amount of substance i in the input unit; single precision (7 digits) or full.
double ShownAmount(const ProjectState& st, int i);
std::string AmountText(const ProjectState& st, int i, bool singlePrecision);
// Switches the unit: every amount is rounded to the 7 digits shown in the new unit. Refused (with
// a message, the unit stays) for kg when a substance has no molar mass.
Outcome SetInputUnit(ProjectState& st, InputUnitCode unit);
// A typed amount of substance i (in the input unit); also refreshes MolarMassMix and the total. A
// text that holds no number sets the amount (kmol) it had when the edit began (`atEditStart`),
// else keeps it (the start refuses the box).
void AmountTyped(ProjectState& st, int i, const std::string& text, std::optional<double> atEditStart = std::nullopt);
double MixtureAmount(const ProjectState& st);
double MixtureMolarMass(const ProjectState& st);
// Kx of the entered composition for the first active reaction.
double CalcKxOfInput(const ProjectState& st);
// The total of the mixture part in the input unit, and its text.
double MixtureTotal(const ProjectState& st);
std::string MixtureTotalText(const ProjectState& st);
// The first check of a calculation, typed or loaded alike: a given (positive) temperature T or
// pressure p within the solvers' ranges and no amount beyond the largest they take; refused with
// a message naming each box that holds a value beyond them.
Outcome CheckSolverRanges(const ProjectState& st, double T, double p);
// Sum of all amounts at least 1E-06 and no amount negative; refused with its message otherwise.
Outcome CheckAmounts(const ProjectState& st);
// Enter in the total box: scales the mixture part to the typed total. Ok when the amounts changed
// (then the start state is computed); a mixture without amount, and a total that holds no number,
// are refused with a message; a typed total that is not positive changes nothing without one.
Outcome RescaleToTotal(ProjectState& st, const std::string& totalText);

}  // namespace qv
