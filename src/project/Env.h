#pragma once
// What a procedure of the main program works with: the shared state, the dialog seam and the
// window hooks. The program holds one; tests build one from a fresh state and doubles.
#include "common/Dialogs.h"
#include "project/ProjectState.h"
#include "project/ShellUi.h"

namespace qv {

struct Env {
  ProjectState& st;
  Dialogs& dlg;
  ShellUi& ui;
};

}  // namespace qv
