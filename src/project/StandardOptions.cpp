#include "project/StandardOptions.h"

namespace qv {

void SetStandardOptions(ProjectState& st, ShellUi& ui) {
  st.ManualK = false;
  if (auto* kStop = ui.Get<ManualKButton>()) kStop->SetKStopVisible(KStopVisible(st));
  st.RefSystem = 1;
  st.Tu = kStandardTemperature;
  st.pu = kStandardPressure;
  st.GMinProcedure = kGMinNewton;
  st.Trennzeichen = ";";
  st.CpWarnungAus = false;
  st.StoechTestAus = false;
  st.HLV_Method = 2;
  st.NP = 120;
  st.XiStandard = true;
  st.TcritCheckAus = false;
  st.ExergieTabelle = 1;
}

}  // namespace qv
