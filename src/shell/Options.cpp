#include "shell/Options.h"

#include "common/Index.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr const char* kNotPossible = "Execution not possible";

// The number a box shows: the general form with a leading blank for a value that is not negative.
std::string BoxText(double x) { return StrNumber(x); }

// The value of a box: what the user typed, read whole, or the stored value when the text is the
// one shown. An empty box is 0 (and refused as such); a text that holds no number is refused as it
// stands.
TypedNumber Typed(const std::string& text, const std::string& shown, double stored, bool commaAsPoint = false) {
  if (text == shown) return {TypedRead::Number, stored};
  std::string t = text;
  if (commaAsPoint) std::replace(t.begin(), t.end(), ',', '.');
  return ReadTypedNumber(t);
}

bool Positive(double x) { return std::isfinite(x) && x > 0; }

// The boxes by the names of their controls, for the refusals that name them.
constexpr const char* kTuControl = "txtTu";
constexpr const char* kPuControl = "txtpu";
constexpr const char* kXiBeginControl = "txtXi0";
constexpr const char* kXiEndControl = "txtXi1";

// The codes of the window's rows of buttons, in their order.
constexpr std::array kHlvButtons = {kHvapDatabase, kHvapFromVapourPressure, kHvapChen, kHvapKobayashi};
constexpr std::array kRefButtons = {kRefFormation, kRefConventionalEntropy};
constexpr std::array kExergyButtons = {kExergyTable1, kExergyTable2, kExergyTable3};

}  // namespace

std::array<bool, kExergyTables> UsableExergyTables(const ProjectState& st) {
  std::array<bool, kExergyTables> usable{true, true, true};
  for (int i = 1; i <= st.KompCount && i < static_cast<int>(st.Komp.size()); ++i) {
    const KompRec& k = st.Komp[Idx(i)];
    if (k.Ex0Chem == 0) usable[0] = false;
    if (k.DbWert1 == 0) usable[1] = false;
    if (k.DbWert2 == 0) usable[2] = false;
  }
  return usable;
}

int ExergyTableButton(ExergyTableCode exergyTable, const std::array<bool, kExergyTables>& usable) {
  if (!usable[0] && !usable[1] && !usable[2]) return -1;
  const int chosen = exergyTable == kExergyTableUnset ? 0 : PositionOf(exergyTable, kExergyButtons);
  if (chosen < 0) return -1;
  if (usable[Idx(chosen)]) return chosen;
  static constexpr int kFallback[kExergyTables][2] = {{1, 2}, {0, 2}, {0, 1}};
  for (int candidate : kFallback[chosen])
    if (usable[Idx(candidate)]) return candidate;
  return -1;
}

OptionsView BuildOptionsView(const ProjectState& st) {
  OptionsView v;
  v.manualK = st.ManualK || st.NoDbProject;
  v.manualKEnabled = !st.NoDbProject;
  v.cpWarningOff = st.CpWarnungAus;
  v.cpWarningEnabled = !st.NoDbProject;
  v.tcritCheckOff = st.TcritCheckAus;
  v.stoechTestOff = st.StoechTestAus;
  v.procedureEnabled = st.PhaseChoice != kPhaseVapourLiquid;
  v.gMinButton = IsOneOf(st.GMinProcedure, kGMinProcedures) ? CodeNumber(st.GMinProcedure) : 0;
  v.hlvButton = PositionOf(st.HLV_Method, kHlvButtons);
  // The reference buttons in the order of the codes: formation quantities, conventional entropies.
  v.refButton = PositionOf(st.RefSystem, kRefButtons);
  v.xiButton = st.XiStandard ? 0 : 1;
  v.tu = BoxText(st.Tu);
  v.pu = BoxText(st.pu);
  v.xiBegin = BoxText(st.XiBegin);
  v.xiEnd = BoxText(st.XiEnd);
  v.np = st.NP;
  v.exergyEnabled = UsableExergyTables(st);
  if (std::none_of(v.exergyEnabled.begin(), v.exergyEnabled.end(), [](bool b) { return b; }))
    // Only said: the stored choice stays until the user chooses (there is nothing to choose).
    v.exergyWarning = "None of the tables is suited for all substances.\r\nCalculation of exergy not possible";
  else
    v.exergyButton = ExergyTableButton(st.ExergieTabelle, v.exergyEnabled);
  return v;
}

OptionsApplyResult ApplyOptions(Env& env, const OptionsView& shown, const OptionsEntry& e) {
  ProjectState& st = env.st;
  OptionsApplyResult result;
  const auto refuse = [&](const char* text, const char* control) {
    result.outcome = Outcome::Refused({text, kNotPossible, MsgIcon::Critical, control});
    return result;
  };
  const bool manualKAtOpen = st.ManualK;
  const GMinProcedureCode gMinAtOpen = st.GMinProcedure;

  if (const auto gMin = CodeFromNumber(e.gMinButton, kGMinProcedures); e.gMinButton != shown.gMinButton && gMin)
    st.GMinProcedure = *gMin;
  result.closeResultWindows = st.GMinProcedure != gMinAtOpen;
  if (const auto ref = CodeAt(e.refButton, kRefButtons); e.refButton != shown.refButton && ref) st.RefSystem = *ref;
  if (const auto table = CodeAt(e.exergyButton, kExergyButtons); e.exergyButton != shown.exergyButton && table)
    st.ExergieTabelle = *table;
  // Only a number is taken: an empty box, a text that holds no number and one beyond the range
  // are refused, naming the box.
  const auto noNumber = [&](const char* box, const std::string& text, const TypedNumber& typed, const char* control) {
    if (typed.read == TypedRead::Number) return false;
    result.outcome = Outcome::Refused(
        {TypedRefusalText(box, text, typed.read, "It keeps its value."), kNotPossible, MsgIcon::Critical, control});
    return true;
  };
  const TypedNumber tu = Typed(e.tu, shown.tu, st.Tu);
  if (noNumber("The surrounding temperature", e.tu, tu, kTuControl)) return result;
  if (!Positive(tu.value)) return refuse("not acceptable for surrounding temperature", kTuControl);
  st.Tu = tu.value;
  const TypedNumber pu = Typed(e.pu, shown.pu, st.pu);
  if (noNumber("The surrounding pressure", e.pu, pu, kPuControl)) return result;
  if (!Positive(pu.value)) return refuse("not acceptable for surrounding pressure", kPuControl);
  st.pu = pu.value;
  if (const auto hlvMethod = CodeAt(e.hlvButton, kHlvButtons); e.hlvButton != shown.hlvButton && hlvMethod)
    st.HLV_Method = *hlvMethod;
  const TypedNumber xiBeginTyped = Typed(e.xiBegin, shown.xiBegin, st.XiBegin, true);
  const TypedNumber xiEndTyped = Typed(e.xiEnd, shown.xiEnd, st.XiEnd, true);
  if (noNumber("Xi(start)", e.xiBegin, xiBeginTyped, kXiBeginControl) ||
      noNumber("Xi(end)", e.xiEnd, xiEndTyped, kXiEndControl)) {
    result.resetXiBoxes = true;
    return result;
  }
  const double xiBegin = xiBeginTyped.value, xiEnd = xiEndTyped.value;
  if (!(xiEnd > xiBegin)) {
    result.resetXiBoxes = true;
    return refuse("Xi(end) has to be larger than Xi(start)", kXiEndControl);
  }
  st.XiBegin = xiBegin;
  st.XiEnd = xiEnd;
  if (e.np != shown.np) st.NP = e.np;

  if (e.manualK != shown.manualK) {
    if (e.manualK && !TakesManualK(st.ReakTyp)) {
      result.outcome.Tell({"option \"manual input of user's K values (or delta(R)G0 values resp.)\"" + st.NL +
                               "only possible for isothermal reactions",
                           "Hint", MsgIcon::Exclamation});
      st.ManualK = false;
      result.manualKRefused = true;
    } else {
      st.ManualK = e.manualK;
    }
  }
  if (auto* kStop = env.ui.Get<ManualKButton>()) kStop->SetKStopVisible(KStopVisible(st));
  if (e.cpWarningOff != shown.cpWarningOff) st.CpWarnungAus = e.cpWarningOff;
  if (e.tcritCheckOff != shown.tcritCheckOff) st.TcritCheckAus = e.tcritCheckOff;
  if (e.stoechTestOff != shown.stoechTestOff) st.StoechTestAus = e.stoechTestOff;
  result.manualKChanged = st.ManualK != manualKAtOpen;
  return result;
}

}  // namespace qv
