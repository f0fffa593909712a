#include "project/State.h"

bool Liquid(const ProjectState& st) { return st.PhaseChoice > kPhaseVapour; }
bool Gas(const ProjectState& st) { return kPhaseLiquid >= st.PhaseChoice; }
bool Split(const ProjectState& st) {
  const PhaseChoiceCode phases = PhaseOf(st);
  return phases >= kPhaseVapourLiquid;
}
bool Named(const ProjectState& st) { return IncludesLiquid(st.PhaseChoice) && st.PhaseChoice != kPhaseLiquid; }
