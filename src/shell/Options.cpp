#include "shell/Options.h"

#include "common/Index.h"

namespace qv {

std::array<bool, 3> UsableExergyTables(const ProjectState& st) {
  std::array<bool, 3> usable{true, true, true};
  for (int i = 1; i <= st.KompCount && i < static_cast<int>(st.Komp.size()); ++i) {
    const KompRec& k = st.Komp[Idx(i)];
    if (k.Ex0Chem == 0) usable[0] = false;
    if (k.DbWert1 == 0) usable[1] = false;
    if (k.DbWert2 == 0) usable[2] = false;
  }
  return usable;
}

int ExergyTableButton(int stored, const std::array<bool, 3>& usable) {
  if (!usable[0] && !usable[1] && !usable[2]) return -1;
  if (stored < 0 || stored > 3) return -1;
  const int chosen = stored <= 1 ? 0 : stored - 1;
  if (usable[Idx(chosen)]) return chosen;
  static constexpr int kFallback[3][2] = {{1, 2}, {0, 2}, {0, 1}};
  for (int candidate : kFallback[chosen])
    if (usable[Idx(candidate)]) return candidate;
  return -1;
}

OptionsApplyResult ApplyOptions(Env& env, const OptionsEntry& e, int gMinAtOpen,
                                bool manualKAtOpen) {
  ProjectState& st = env.st;
  OptionsApplyResult result;
  const auto refuse = [&](const char* text) {
    env.dlg.Message(text, "Execution not possible", MsgIcon::Critical);
    result.refused = true;
    return result;
  };

  if (e.gMinButton == 1 || e.gMinButton == 2) st.GMinProcedure = e.gMinButton;
  result.closeResultWindows = st.GMinProcedure != gMinAtOpen;
  if (e.refButton == 0 || e.refButton == 1) st.RefSystem = e.refButton + 1;
  if (e.exergyButton >= 0 && e.exergyButton <= 2) st.ExergieTabelle = e.exergyButton + 1;
  if (!(e.tu > 0)) return refuse("not acceptable for surrounding temperature");
  st.Tu = e.tu;
  if (!(e.pu > 0)) return refuse("not acceptable for surrounding pressure");
  st.pu = e.pu;
  if (e.hlvButton >= 0 && e.hlvButton <= 3) st.HLV_Method = e.hlvButton + 1;
  if (!(e.xiEnd > e.xiBegin)) {
    result.resetXiBoxes = true;
    return refuse("Xi(end) has to be larger than Xi(start)");
  }
  st.XiBegin = e.xiBegin;
  st.XiEnd = e.xiEnd;
  st.NP = e.np;

  if (e.manualK && st.ReakTyp >= 3) {
    env.dlg.Message("option \"manual input of user's K values (or delta(R)G0 values resp.)\"" + st.NL +
                        "only possible for isothermal reactions",
                    "Hint", MsgIcon::Exclamation);
    st.ManualK = false;
    result.manualKRefused = true;
  } else {
    st.ManualK = e.manualK;
  }
  env.ui.SetKStopVisible(KStopVisible(st));
  st.CpWarnungAus = e.cpWarningOff;
  st.TcritCheckAus = e.tcritCheckOff;
  st.StoechTestAus = e.stoechTestOff;
  result.manualKChanged = st.ManualK != manualKAtOpen;
  return result;
}

}  // namespace qv
