#include "project/State.h"

bool Split(const ProjectState& st) { return st.PhaseChoice >= 3; }
