#include "project/State.h"

bool Split(const ProjectState& st) {
  const int phases = st.PhaseChoice;
  return phases >= kPhaseVapourLiquid || 3 == phases;
}
