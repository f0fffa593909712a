#include "project/StandardOptions.h"

namespace qv {

void SetStandardOptions(ProjectState& st, ShellUi& ui) {
  st.ManualK = false;
  if (auto* kStop = ui.Get<ManualKButton>()) kStop->SetKStopVisible(KStopVisible(st));
  st.RefSystem = kRefFormation;
  st.Tu = kStandardTemperature;
  st.pu = kStandardPressure;
  st.GMinProcedure = kGMinNewton;
  st.Trennzeichen = ";";
  st.CpWarnungAus = false;
  st.StoechTestAus = false;
  st.HLV_Method = kHvapFromVapourPressure;
  st.NP = 120;
  st.XiStandard = true;
  st.TcritCheckAus = false;
  st.ExergieTabelle = kExergyTable1;
}

}  // namespace qv
