/*
 * Holds the state changes and checks behind the conditions window, all working on one
 * ProjectState. NormaliseConditions sets the start values and the pure-phase marks from the Cp
 * equations when the window opens, and BuildConditionsView turns the state into what the window
 * shows. The typed handlers (ReadTp, XiTyped, AmountTyped) store only numbers and otherwise put
 * back the value from before the edit. The Check functions then refuse through an Outcome, naming
 * the box to mend. Whenever marks or amounts change, the derived AnyPureS, AnyPureL and SumN0Mix
 * are recomputed, because the mixture total leaves out substances marked as pure phases.
 */
#include "calculation/Conditions.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"

#include <cmath>
#include <limits>

namespace qv {
namespace {

// Passed to ShortPath as the length the project path is cut to in the status text.
constexpr int kProjectPathLength = 36;
// CheckAmounts refuses a sum of all initial amounts, pure phases included, below this; the negated
// comparison also refuses a NaN sum.
constexpr double kSmallestTotal = 1e-6;
// The amount a pure phase keeps when its minimum is 0: it must stay a phase.
constexpr const char* kPurePhaseMinimum = "0.000001";

// A substance is a pure phase when it carries either mark; InMixture is the negation of this.
bool Marked(const ProjectState& st, int i) { return st.PureS.at(Idx(i)) || st.PureL.at(Idx(i)); }

// Counts marks, not substances, so a substance marked both solid and liquid counts twice.
// CheckSpecialCase compares this count plus one with KompCount: 3 substances with 2 marks leave
// one in the mixture.
int CountMarks(const ProjectState& st) {
  int count = 0;
  for (int i = 1; i <= st.KompCount; ++i) count += (st.PureS.at(Idx(i)) ? 1 : 0) + (st.PureL.at(Idx(i)) ? 1 : 0);
  return count;
}

bool AnyOf(const std::vector<bool>& marks, int n) {
  for (int i = 1; i <= n; ++i)
    if (marks.at(Idx(i))) return true;
  return false;
}

// Widens the record's M to double so mass and amount arithmetic is done in double.
double MolarMass(const ProjectState& st, int i) { return static_cast<double>(st.Komp.at(Idx(i)).M); }

// A critical message under the kNotPossible title; callers return it as a refusal that ends the
// action.
Outcome Refusal(std::string text) { return Outcome::Refused({std::move(text), kNotPossible, MsgIcon::Critical}); }

// Appended to the typed-box refusals of CheckTypedConditions.
constexpr const char* kNotStarted = "The calculation is not started.";

// The window's boxes by the names of their controls, for the refusals that name them.
std::string TpControl(int k) { return ControlName("txtTP", k); }  // 0 the temperature, 1 the pressure
std::string AmountControl(int i) { return ControlName("txtCInput", i); }
std::string XiControl(int k) { return ControlName("txtXi", k); }  // from 0
constexpr const char* kTotalControl = "txtSumN0";

// A refusal of what a box holds, naming the box to mend.
Outcome BoxRefusal(std::string text, std::string control) {
  // The last field names the control of the box; as CheckSolverRanges notes, the keyboard goes to
  // that box.
  return Outcome::Refused({std::move(text), kNotPossible, MsgIcon::Critical, std::move(control)});
}

// What an amount box is called: its unit makes it an amount or a mass box.
std::string AmountBoxName(const ProjectState& st, int i) {
  // The unit picks the word: with mass input, substance 2 named "Water" gives "mass box of
  // substance 2 (Water)".
  return std::string(st.InputUnit == kInputMass ? "mass" : "amount") + " box of substance " + std::to_string(i) + " (" +
         st.Komp.at(Idx(i)).Name.trimmed() + ")";
}

// A typed temperature or pressure that gives none: empty, or a number not above 0. The box gets
// the last one given back.
bool GivesNone(const std::string& text) {
  // Only an empty box or a number not above 0 gives none: "0" and "-3" do, but "abc" or a number
  // beyond the range do not, so those stay for the start to refuse.
  const TypedNumber typed = ReadTypedNumber(text);
  return typed.read == TypedRead::Empty || (typed.read == TypedRead::Number && typed.value <= 0);
}

// Amount refusals carry the title "ERROR" instead of kNotPossible.
Outcome AmountsRefused(const std::string& text) { return Outcome::Refused({text, "ERROR", MsgIcon::Critical}); }

}  // namespace

// ------------------------------------------------------------------------------------------
// Lists

const std::vector<ListItem>& PhaseItems() {
  // Built once on the first call; the position in this list is what PositionOfCode and CodeOfItem
  // translate to and from codes.
  static const std::vector<ListItem> items = ItemsOf(kPhaseChoiceNames, &PhaseChoiceNames::window);
  return items;
}

const std::vector<ListItem>& StateDefinitionItems() {
  static const std::vector<ListItem> items = ItemsOf(kStateDefinitionNames, &StateDefinitionNames::window);
  return items;
}

const std::vector<ListItem>& ReactionTypeItems() {
  static const std::vector<ListItem> items = ItemsOf(kReactionTypeNames, &ReactionTypeNames::window);
  return items;
}

// ------------------------------------------------------------------------------------------
// Opening

void NormaliseConditions(ProjectState& st) {
  // T_Start always follows T_Input, while p_Start follows p_Input only when it is not negative.
  st.T_Start = st.T_Input;
  if (st.p_Input >= 0) st.p_Start = st.p_Input;
  // Projects without a database or with manual K allow only mixture-to-mixture.
  if (st.NoDbProject || st.ManualK) st.StateDefinition = kMixtureToMixture;
  if (st.PhaseChoice == kPhaseUnset) st.PhaseChoice = kPhaseVapour;
  if (st.ReakTyp == kReactionTypeUnset) st.ReakTyp = kIsothermalIsobaric;
  // The pure marks follow the Cp equation: a solid or liquid Cp sets the mark, any other clears it
  // in database projects, and projects without a database keep their marks.
  for (int i = 1; i <= st.KompCount; ++i) {
    const int cp = st.CpEquation.at(Idx(i));
    if (cp == kCpSolid)
      st.PureS.at(Idx(i)) = true;
    else if (!st.NoDbProject)
      st.PureS.at(Idx(i)) = false;
    if (cp == kCpLiquid)
      st.PureL.at(Idx(i)) = true;
    else if (!st.NoDbProject)
      st.PureL.at(Idx(i)) = false;
  }
  // Recomputed after the marks change, because MixtureTotal leaves out marked substances.
  st.AnyPureS = AnyOf(st.PureS, st.KompCount);
  st.AnyPureL = AnyOf(st.PureL, st.KompCount);
  st.SumN0Mix = MixtureTotal(st);
}

std::string ConditionsStatusText(const ProjectState& st) {
  // File names become the logic's text only to be shown (common/Ansi.h).
  const std::string database = PathText(FileTitle(ActiveDatabasePath(st)));
  // A project without a file shows "(unnamed)"; otherwise its path is shortened to
  // kProjectPathLength.
  const std::string project =
      st.ProjectFile.empty() ? "(unnamed)" : ShortPath(PathText(st.ProjectFile), kProjectPathLength);
  return " Database: " + UpperGerman(database) + ",  Project: " + UpperGerman(project);
}

ConditionsView BuildConditionsView(const ProjectState& st) {
  ConditionsView v;
  // With no active reaction only the empty flag is set and no other field is filled.
  if (st.ActiveReactionCount == 0) {
    v.empty = true;
    return v;
  }
  v.status = ConditionsStatusText(st);
  for (int i = 1; i <= st.KompCount; ++i) {
    SubstanceRowView row;
    row.name = st.Komp.at(Idx(i)).Name.str();
    // The rows show full precision; single precision is used only through SetInputUnit and
    // MixtureTotalText.
    row.amount = AmountText(st, i, false);
    row.pureS = st.PureS.at(Idx(i));
    row.pureL = st.PureL.at(Idx(i));
    // A substance with both marks looks like a pure solid.
    row.look = row.pureS ? AmountLook::PureSolid : row.pureL ? AmountLook::PureLiquid : AmountLook::Plain;
    v.rows.push_back(row);
  }
  // The tip explains a total that leaves out the marked substances.
  if (st.AnyPureS || st.AnyPureL) v.sumTip = " the sum is considering only the L mixing-phase and the gas phase ";
  v.modelsEnabled = !st.NoDbProject;
  v.stateDefinitionEnabled = !(st.NoDbProject || st.ManualK);
  v.startStateEnabled = StartStateAvailable(st);
  v.startStateCaption = StartStateCaption(st.ReakTyp);
  // A caption exists only for the isentropic, isenthalpic and isoenergetic types, and only then is
  // the start-state box shown tall.
  v.startStateTall = !v.startStateCaption.empty();
  v.tText = StrNumber(st.T_Input);
  v.pText = StrNumber(st.p_Input);
  v.inputUnit = st.InputUnit;
  v.phaseIndex = PositionOfCode(PhaseItems(), st.PhaseChoice);
  v.stateIndex = PositionOfCode(StateDefinitionItems(), st.StateDefinition);
  v.reactionIndex = PositionOfCode(ReactionTypeItems(), st.ReakTyp);
  v.xiCount = st.ActiveReactionCount;
  return v;
}

// ------------------------------------------------------------------------------------------
// Temperature and pressure

SpecialCase CheckSpecialCase(const ProjectState& st) {
  SpecialCase s;
  // The text depends only on the reaction type; whether it applies is decided on the next line.
  s.text = st.ReakTyp == kIsosteric
               ? "Kx-Specifaction according to Input of x(V), Calculation of  T OR p for Xi  = 0"
               : "Special case \"Pure Substance Phase\":  Only possible specification of  T  OR  p ";
  // Active when one substance is left in the mixture (marks plus one equal KompCount) or the
  // reaction is isosteric.
  s.active = CountMarks(st) + 1 == st.KompCount || st.ReakTyp == kIsosteric;
  return s;
}

TpView RefreshTp(ProjectState& st, const std::string& tText, const std::string& pText, double kx) {
  TpView v;
  v.special = CheckSpecialCase(st);
  v.t.text = tText;
  v.p.text = pText;
  // Outside the special case, the T box gets T_Start back only when leaving the special case with
  // no T given, while an empty or non-positive p box always gets p_Start back.
  if (!v.special.active) {
    if (st.SonderfallState && GivesNone(tText)) v.t.text = StrNumber(st.T_Start);
    if (GivesNone(pText)) v.p.text = StrNumber(st.p_Start);
    st.SonderfallState = false;
    return v;
  }
  st.SonderfallState = true;
  // SelectInputTp 0 means T is given and p is calculated; otherwise the roles swap.
  const bool tGiven = st.SelectInputTp == 0;
  TpBox& given = tGiven ? v.t : v.p;
  TpBox& calculated = tGiven ? v.p : v.t;
  calculated.enabled = false;
  calculated.unreadable = true;
  // The calculated box is disabled and shows -Kx, the mark that CheckSolverRanges skips as "not
  // given".
  calculated.text = StrNumber(-kx);
  // The given box is refilled from its start value only when it gives none.
  if (GivesNone(given.text)) given.text = StrNumber(tGiven ? st.T_Start : st.p_Start);
  return v;
}

void ReadTp(ProjectState& st, const std::string& tText, const std::string& pText, std::optional<TpValues> atEditStart) {
  // Only a number is stored: for an empty box, a text that holds no number and a number beyond the
  // range the value from before the edit comes back, and the start refuses the box as it stands.
  const auto typed = [](const std::string& text, std::optional<double> before) {
    const TypedNumber n = ReadTypedNumber(text);
    if (n.read == TypedRead::Number) return n.value;
    return before.value_or(std::numeric_limits<double>::infinity());
  };
  const double t = typed(tText, atEditStart ? std::optional(atEditStart->T) : std::nullopt);
  const double p = typed(pText, atEditStart ? std::optional(atEditStart->p) : std::nullopt);
  // The project file keeps the conditions: a new one is a change to save.
  if ((std::isfinite(t) && t != st.T_Input) || (std::isfinite(p) && p != st.p_Input)) st.ProjectChanged = true;
  if (std::isfinite(t)) st.T_Input = t;
  if (std::isfinite(p)) st.p_Input = p;
  // The start values follow only positive inputs, so a 0 or negative entry leaves the last start
  // value for RefreshTp to put back.
  if (st.T_Input > 0) st.T_Start = st.T_Input;
  if (st.p_Input > 0) st.p_Start = st.p_Input;
}

// ------------------------------------------------------------------------------------------
// Given extents of reaction

Outcome CheckXiInput(const ProjectState& st) {
  // Adds each active reaction's contribution to the initial amount: n0 = 1 with nu = -2 and Xi =
  // 0.6 gives -0.2, which is refused. The first substance that goes negative is named.
  for (int i = 1; i <= st.KompCount; ++i) {
    double n = st.n0.at(Idx(i));
    for (int k = 1; k <= st.ActiveReactionCount; ++k) n += st.NuActive[Idx(i)][Idx(k)] * st.XiInput.at(Idx(k));
    if (n < 0)
      return Refusal("the extent of reaction |Xi| for the initial amount of subst." + st.NL + "of the component (" +
                     std::to_string(i) + ") was chosen too great." + st.NL + st.NL +
                     "A reset to equilibrium calculation follows. ");
  }
  return {};
}

void SetXiGiven(ProjectState& st, bool given) { st.XiGiven = given; }

void XiTyped(ProjectState& st, int k, const std::string& text, std::optional<double> atEditStart) {
  // Indices outside 1..ActiveReactionCount are ignored.
  if (k < 1 || k > st.ActiveReactionCount) return;
  const TypedNumber typed = ReadTypedNumber(text);
  // A number is stored; any other text restores the value from the edit start, or leaves XiInput
  // alone when there is none.
  if (typed.read == TypedRead::Number)
    st.XiInput.at(Idx(k)) = typed.value;
  else if (atEditStart)
    st.XiInput.at(Idx(k)) = *atEditStart;
}

Outcome CheckXiTexts(const std::vector<std::string>& xiTexts) {
  // The boxes are counted from 0 but named from 1, so xiTexts[0] is "Xi(1)"; the first bad box
  // ends the check.
  for (std::size_t k = 0; k < xiTexts.size(); ++k)
    if (const TypedRead read = ReadTypedNumber(xiTexts[k]).read; read != TypedRead::Number)
      return BoxRefusal(TypedRefusalText("The box \"Xi(" + std::to_string(k + 1) + ")/ kmol\"", xiTexts[k], read,
                                         "The extents are not taken."),
                        XiControl(static_cast<int>(k)));
  return {};
}

Outcome CheckTypedConditions(const ProjectState& st, const std::string& tText, const std::string& pText,
                             const std::vector<std::string>& amountTexts) {
  const auto refused = [](const std::string& box, const std::string& text, const std::string& control) {
    const TypedRead read = ReadTypedNumber(text).read;
    if (read == TypedRead::Number) return Outcome{};
    return BoxRefusal(TypedRefusalText(box, text, read, kNotStarted), control);
  };
  // The order is T, then p, then the amounts from substance 1; the first box that is not a number
  // is the one refused.
  if (Outcome t = refused("The box \"Temperature T /K\"", tText, TpControl(0)); !t.ok) return t;
  if (Outcome p = refused("The box \"Pressure p/kPa\"", pText, TpControl(1)); !p.ok) return p;
  // When there are fewer texts than substances, only the given texts are checked.
  for (int i = 1; i <= st.KompCount && Idx(i) <= amountTexts.size(); ++i)
    if (Outcome n = refused("The " + AmountBoxName(st, i), amountTexts[Idx(i - 1)], AmountControl(i)); !n.ok) return n;
  return {};
}

std::vector<MinimumAmount> MinimumInitialAmounts(const ProjectState& st, const std::vector<std::string>& xiTexts) {
  std::vector<MinimumAmount> minima;
  for (int i = 1; i <= st.KompCount; ++i) {
    double used = 0;
    std::size_t box = 0;
    // box counts only active reactions, so xiTexts[box] belongs to the box-th active reaction
    // while Nu is indexed by the full reaction number r. A missing text counts as 0.
    for (int r = 1; r <= st.ReactionCount; ++r) {
      if (!st.ReactionActive.at(Idx(r))) continue;
      // The window refuses the texts that are no numbers before it asks (CheckXiTexts).
      const double xi = box < xiTexts.size() ? ReadTypedNumber(xiTexts[box]).value : 0;
      ++box;
      used += xi * st.Nu[Idx(i)][Idx(r)];
    }
    // The minimum is minus what the extents use: Nu = -1 with Xi = 2 gives used = -2 and a minimum
    // of 2. It is shown in single precision, and the second text shows " 0" in place of a negative
    // value.
    const auto m = static_cast<float>(-used);
    minima.push_back({StrSingle(m), m >= 0 ? StrSingle(m) : " 0"});
  }
  return minima;
}

std::vector<std::string> AppliedMinimumAmounts(const ProjectState& st, const std::vector<MinimumAmount>& minima) {
  std::vector<std::string> texts;
  for (int i = 1; i <= st.KompCount && Idx(i) <= minima.size(); ++i) {
    const std::string& real = minima[Idx(i - 1)].real;
    // A minimum that reads as 0 for a marked substance becomes kPurePhaseMinimum, so the pure
    // phase keeps an amount.
    texts.push_back(ReadTypedNumber(real).value == 0 && Marked(st, i) ? kPurePhaseMinimum : real);
  }
  return texts;
}

MinimumWindowLayout MinimumWindowSize(const ProjectState& st) {
  constexpr int kRowTwips = 320, kOneReaction = 2600, kSeveralReactions = 3400;
  MinimumWindowLayout layout;
  layout.noteVisible = st.ActiveReactionCount != 1;
  // 320 twips per substance plus 2600, or 3400 when the note shows: 4 substances with 2 active
  // reactions give 1280 + 3400 = 4680. The note also shows when there are 0 active reactions.
  layout.height = kRowTwips * st.KompCount + (layout.noteVisible ? kSeveralReactions : kOneReaction);
  return layout;
}

// ------------------------------------------------------------------------------------------
// Pure phases

int MixtureCpEquation(const ProjectState& st, int i) {
  // The sinh ideal-gas form is preferred over the polynomial; this is the equation a substance
  // gets back when its mark is removed.
  if (st.CpIgSinhAvailable.at(Idx(i))) return kCpIdealGasSinh;
  if (st.CpIgPolyAvailable.at(Idx(i))) return kCpIdealGasPolynomial;
  return kCpNone;
}

Outcome ApplyPureMark(ProjectState& st, PureKind kind, int i, bool ticked) {
  const bool solid = kind == PureKind::Solid;
  std::vector<bool>& mine = solid ? st.PureS : st.PureL;
  std::vector<bool>& other = solid ? st.PureL : st.PureS;
  const auto unmark = [&](std::vector<bool>& marks, int k) {
    marks.at(Idx(k)) = false;
    st.CpEquation.at(Idx(k)) = MixtureCpEquation(st, k);
  };
  Outcome outcome;
  // When a mark of the other kind exists, every mark of both kinds is cleared and the click turns
  // into an unmark.
  if (AnyOf(other, st.KompCount)) {
    // Only one kind of mark at a time: a click while the other kind exists clears every mark.
    for (int k = 1; k <= st.KompCount; ++k) {
      if (other.at(Idx(k))) unmark(other, k);
      if (mine.at(Idx(k))) unmark(mine, k);
    }
    ticked = false;
  }
  // Refuses the mark that would leave no substance in the mixture: 3 substances with 2 marks,
  // ticking an unmarked third gives 2 + 1 = 3. An already marked one adds 0.
  if (ticked && CountMarks(st) + (mine.at(Idx(i)) ? 0 : 1) == st.KompCount) {
    outcome = Refusal(" it is not meaningful to mark all substances as pure-substamce phases ");
    ticked = false;
  }
  if (ticked) {
    const bool hasData = solid ? st.CpSolidAvailable.at(Idx(i)) : st.CpLiquidAvailable.at(Idx(i));
    // With Cp data the mark sets the phase's Cp equation. A database project without data is
    // refused and unmarked, while a project without a database marks it with its Cp equation
    // unchanged.
    if (hasData) {
      mine.at(Idx(i)) = true;
      st.CpEquation.at(Idx(i)) = solid ? kCpSolid : kCpLiquid;
    } else if (!st.NoDbProject) {
      outcome = Refusal(solid ? "For this substance no heat capacity (solid phase) is available." + kCrLf +
                                    "(is is possible to supplement this in the data editor)"
                              : "For this substance no liquid heat capacity is available." + kCrLf +
                                    "(it is possible to supplement this in the data editor)");
      unmark(mine, i);
    } else {
      mine.at(Idx(i)) = true;
    }
  } else {
    unmark(mine, i);
  }
  // The flags and the total are recomputed for any path through this function; a resulting special
  // case makes the extents given.
  st.AnyPureS = AnyOf(st.PureS, st.KompCount);
  st.AnyPureL = AnyOf(st.PureL, st.KompCount);
  st.SumN0Mix = MixtureTotal(st);
  if (CheckSpecialCase(st).active) st.XiGiven = true;
  return outcome;
}

// ------------------------------------------------------------------------------------------
// Phases, state definition, reaction type

std::string StartStateCaption(ReactionTypeCode reactionType) {
  switch (reactionType) {
    case kIsentropicIsobaric:
    case kIsentropicIsochoric: return "Entropy S/(kJ/K)";
    case kIsenthalpicIsobaric: return "Enthalpy H/kJ";
    case kIsoenergeticIsochoric: return "Int. Energy U/kJ";
    default: return "";
  }
}

// The start state is unavailable only for a vapour-liquid choice in a project without a database.
bool StartStateAvailable(const ProjectState& st) { return !(st.NoDbProject && st.PhaseChoice == kPhaseVapourLiquid); }

std::pair<std::string, std::string> StartStateTips(StateDefinitionCode stateDefinition) {
  if (StartsAsPure(stateDefinition))
    return {" linear combination of the pure-substance volumes ",
            " linear combination of the pure-substance functions  "};
  return {" volume of the mixture ", " function of the mixture "};
}

Outcome ApplyPhaseChoice(Env& env, int index) {
  ProjectState& st = env.st;
  // Indices outside the list change nothing.
  if (index < 0 || index >= static_cast<int>(PhaseItems().size())) return {};
  const PhaseChoiceCode previous = st.PhaseChoice;
  st.PhaseChoice = CodeOfItem<PhaseChoiceCode>(PhaseItems()[Idx(index)].code);
  // Only the vapour-liquid choice is checked; every other choice is taken as it is.
  if (st.PhaseChoice != kPhaseVapourLiquid) return {};
  if (st.NoDbProject || st.ManualK) {
    // Here the previous choice comes back, while in the reaction-type case below the choice falls
    // to vapour.
    st.PhaseChoice = previous;
    return Refusal("For projects without database support only homogeneous (ideal) gas phase" + kCrLf +
                   "and homogeneous incompressible liquid phase is possible." + kCrLf +
                   "(additional pure-substance phase possible)");
  }
  if (!TakesVapourAndLiquid(st.ReakTyp)) {
    st.PhaseChoice = kPhaseVapour;
    return Refusal(
        "In the case \"two-phase equilibrium L - V\"  in the moment only isothermal-isobaric calculation possible");
  }
  // An accepted vapour-liquid choice switches the G minimisation to the Newton procedure.
  st.GMinProcedure = kGMinNewton;
  return {};
}

bool ApplyStateDefinition(ProjectState& st, int index) {
  if (index < 0 || index >= static_cast<int>(StateDefinitionItems().size())) return false;
  const StateDefinitionCode previous = st.StateDefinition;
  st.StateDefinition = CodeOfItem<StateDefinitionCode>(StateDefinitionItems()[Idx(index)].code);
  // Reports whether the code actually changed, not merely that a choice was made.
  return previous != st.StateDefinition;
}

Outcome ApplyReactionType(Env& env, int index) {
  ProjectState& st = env.st;
  Outcome outcome;
  if (index < 0 || index >= static_cast<int>(ReactionTypeItems().size())) return outcome;
  st.ReakTyp = CodeOfItem<ReactionTypeCode>(ReactionTypeItems()[Idx(index)].code);
  // Each failing check adds its refusal to the one outcome and resets the type to
  // isothermal-isobaric.
  if (!ComputedWithoutDatabase(st.ReakTyp) && st.NoDbProject) {
    outcome.Then(Refusal("for calculation without database only the variants " + st.NL +
                         "isothermal-isobaric and isothermal-isochoric are possible"));
    st.ReakTyp = kIsothermalIsobaric;
  }
  if (!TakesVapourAndLiquid(st.ReakTyp) && st.PhaseChoice == kPhaseVapourLiquid) {
    outcome.Then(Refusal("In the case \"Two-phase equilibrium L - V\"  only isothermal-isobaric calculation possible"));
    st.ReakTyp = kIsothermalIsobaric;
  }
  // Types that do not take manual K switch it off; the user is told only when it was on. The K
  // Stop button is hidden only when that window exists.
  if (!TakesManualK(st.ReakTyp)) {
    if (st.ManualK)
      outcome.Tell(
          {"For non-isothermal reactions the specification of delta(R)G0- or K resp. by the user is "
           "not reasonable. " +
               kCrLf + "The option \"K Stop\" will be switched off.",
           "Note", MsgIcon::Information});
    st.ManualK = false;
    if (auto* kStop = env.ui.Get<ManualKButton>()) kStop->SetKStopVisible(false);
  }
  // An isosteric run always has given extents, all set to 0, which matches the "Xi = 0" text of
  // CheckSpecialCase.
  if (st.ReakTyp == kIsosteric) {
    st.XiGiven = true;
    for (int r = 1; r <= st.ActiveReactionCount; ++r) st.XiInput.at(Idx(r)) = 0;
  }
  if (CheckSpecialCase(st).active) st.XiGiven = true;
  return outcome;
}

// ------------------------------------------------------------------------------------------
// Amounts

bool InMixture(const ProjectState& st, int i) { return !Marked(st, i); }

double ShownAmount(const ProjectState& st, int i) {
  const double n = st.n0.at(Idx(i));
  // With mass input the box shows M·n0: M = 18 with n0 = 2 kmol shows 36.
  return st.InputUnit == kInputMass ? MolarMass(st, i) * n : n;
}

namespace {

// An amount or total as the boxes show it: its 7 digits, or all of them for one beyond the single
// range (which the calculation start then refuses, naming its box).
std::string ShownNumber(double x, bool singlePrecision) {
  // Single precision is used only when asked for and when the value fits.
  return singlePrecision && FitsSingle(x) ? StrSingle(static_cast<float>(x)) : StrNumber(x);
}

}  // namespace

std::string AmountText(const ProjectState& st, int i, bool singlePrecision) {
  return ShownNumber(ShownAmount(st, i), singlePrecision);
}

Outcome SetInputUnit(ProjectState& st, InputUnitCode unit) {
  // Mass input is refused when any molar mass is not positive; the negated comparison also catches
  // NaN.
  if (unit == kInputMass)
    for (int i = 1; i <= st.KompCount; ++i)
      if (!(MolarMass(st, i) > 0))
        return Refusal("Substance " + std::to_string(i) + " has no molar mass:" + kCrLf +
                       "its mass cannot be turned into an amount of substance.");
  st.InputUnit = unit;
  // After the unit changes, each amount is read back from its own single-precision text in the new
  // unit, so n0 matches what the box shows.
  for (int i = 1; i <= st.KompCount; ++i) AmountTyped(st, i, AmountText(st, i, true));
  st.SumN0Mix = RoundToSingle(MixtureTotal(st));
  return {};
}

void AmountTyped(ProjectState& st, int i, const std::string& text, std::optional<double> atEditStart) {
  const TypedNumber typed = ReadTypedNumber(text);
  const double before = st.n0.at(Idx(i));
  // Only a number is taken: for an empty box, a text without a number ("-" on the way to "-5",
  // "abc") and one beyond the range the amount from before the edit comes back, never 0 or the
  // number typed on the way in silence; the start refuses the box as it stands.
  if (typed.read != TypedRead::Number) {
    if (!atEditStart) return;
    st.n0.at(Idx(i)) = *atEditStart;
  } else if (st.InputUnit == kInputMass) {
    const double m = MolarMass(st, i);
    // A mass is divided by the molar mass: 36 with M = 18 gives 2 kmol.
    st.n0.at(Idx(i)) = m > 0 ? typed.value / m : 0;  // the kg unit cannot be chosen without molar masses
  } else {
    st.n0.at(Idx(i)) = typed.value;
  }
  // Only a real change of n0 marks the project as changed.
  if (st.n0.at(Idx(i)) != before) st.ProjectChanged = true;
  st.SumN0Mix = MixtureTotal(st);
}

double MixtureAmount(const ProjectState& st) {
  double sum = 0;
  // Sums in kmol over the mixture only; MixtureTotal is the same sum in the shown unit.
  for (int i = 1; i <= st.KompCount; ++i)
    if (InMixture(st, i)) sum += st.n0.at(Idx(i));
  return sum;
}

double MixtureMolarMass(const ProjectState& st) {
  const double amount = MixtureAmount(st);
  // Returns 0 when there is no mixture amount, so RescaleToTotal's division yields a non-finite
  // value that it then rejects.
  if (!(amount > 0)) return 0;
  double mass = 0;
  for (int i = 1; i <= st.KompCount; ++i)
    if (InMixture(st, i)) mass += MolarMass(st, i) * st.n0.at(Idx(i));
  return mass / amount;
}

double CalcKxOfInput(const ProjectState& st) {
  const double s = MixtureAmount(st);
  double kx = 1;
  // Returns 1 when there is no mixture amount or no active reaction.
  if (!(s > 0) || st.ActiveReactionCount < 1) return kx;
  for (int i = 1; i <= st.KompCount; ++i) {
    if (!InMixture(st, i)) continue;
    const double x = st.n0.at(Idx(i)) / s;
    // Substances with a zero fraction are skipped. With x = 0.25 at exponent -1 and x = 0.75 at
    // exponent 1, Kx = 4 · 0.75 = 3.
    if (x > 0) kx *= std::pow(x, st.NuActive[Idx(i)][1]);
  }
  return kx;
}

double MixtureTotal(const ProjectState& st) {
  double total = 0;
  for (int i = 1; i <= st.KompCount; ++i)
    if (InMixture(st, i)) total += ShownAmount(st, i);
  return total;
}

std::string MixtureTotalText(const ProjectState& st) { return ShownNumber(MixtureTotal(st), true); }

Outcome CheckSolverRanges(const ProjectState& st, double T, double p) {
  std::string beyond, first;  // the lines, and the box of the first: the keyboard goes there
  const auto add = [&](const std::string& line, const std::string& control) {
    beyond += kCrLf + "- " + line;
    if (first.empty()) first = control;
  };
  // Zero or negative: not given (the quantity the solver computes carries -Kx), judged later.
  if (std::isfinite(T) && T > 0 && !TemperatureInRange(T))
    add("the box \"Temperature T /K\": " + Trim(StrNumber(T)) + " K, outside " + TemperatureRangeText(), TpControl(0));
  if (std::isfinite(p) && p > 0 && !PressureInRange(p))
    add("the box \"Pressure p/kPa\": " + Trim(StrNumber(p)) + " kPa, outside " + PressureRangeText(), TpControl(1));
  // Amounts are compared in kmol even with mass input, as the message says.
  for (int i = 1; i <= st.KompCount; ++i)
    if (st.n0.at(Idx(i)) > kLargestAmount)
      add("the " + AmountBoxName(st, i) + ": " + Trim(StrNumber(st.n0.at(Idx(i)))) + " kmol, more than " +
              LargestAmountText(),
          AmountControl(i));
  if (beyond.empty()) return {};
  return BoxRefusal("The solvers do not compute with these values:" + beyond, first);
}

Outcome CheckAmounts(const ProjectState& st) {
  const std::string notInOrder = "amount of substances not in order";
  double sum = 0;
  for (int i = 1; i <= st.KompCount; ++i) {
    const double n = st.n0.at(Idx(i));
    // The first negative or non-finite amount is refused and named; the total then counts pure
    // phases too.
    if (n < 0)
      return AmountsRefused(notInOrder + kCrLf + "(substance " + std::to_string(i) + " has a negative initial amount)");
    if (!std::isfinite(n))
      return AmountsRefused(notInOrder + kCrLf + "(the amount of substance " + std::to_string(i) +
                            " lies beyond the range of numbers)");
    sum += n;
  }
  if (!(sum >= kSmallestTotal)) return AmountsRefused(notInOrder);
  return {};
}

Outcome RescaleToTotal(ProjectState& st, const std::string& totalText) {
  const double amount = MixtureAmount(st);
  // Without a positive mixture amount there is nothing to scale.
  if (!(amount > 0)) return Refusal("Composition of the mixture is not in order");
  const TypedNumber total = ReadTypedNumber(totalText);
  if (total.read == TypedRead::NoNumber || total.read == TypedRead::BeyondRange)
    return BoxRefusal(TypedRefusalText("The total", totalText, total.read, "The amounts keep their values."),
                      kTotalControl);
  const double typed = total.value;
  // A total in mass input is turned into an amount through the mean molar mass of the mixture.
  const double wanted = st.InputUnit == kInputMass ? typed / MixtureMolarMass(st) : typed;
  // A non-positive or non-finite target ends the rescale without scaling, and the outcome is not
  // ok.
  if (!(wanted > 0) || !std::isfinite(wanted)) return {false, {}};
  // Only the mixture substances are scaled: 1 and 3 kmol with a typed total of 8 give a factor of
  // 2, so 2 and 6.
  const double factor = wanted / amount;
  for (int i = 1; i <= st.KompCount; ++i)
    if (InMixture(st, i)) st.n0.at(Idx(i)) *= factor;
  st.SumN0Mix = MixtureTotal(st);
  return {};
}

}  // namespace qv
