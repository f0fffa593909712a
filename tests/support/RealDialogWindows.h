#pragma once
// The main program's windows on the sample project (SampleWindows) with the program's real
// dialogs: the project loads with the scripted ones (a message while loading would wait for an
// answer no one gives), then every question is a real box, answered as a user answers it.
#include "common/gui/QtDialogs.h"
#include "support/DialogScript.h"
#include "support/SampleWindows.h"
#include "support/SwitchedDialogs.h"

namespace qv::test {

class RealDialogWindows : public SampleWindows {
 protected:
  void SetUp() override {
    SampleWindows::SetUp();
    real.SetParent(w.get());
    seam.UseReal();
  }
  void TearDown() override {
    seam.UseScripted();  // nothing asks for real while the windows go
    SampleWindows::TearDown();
  }
  Dialogs& Seam() override { return seam; }
  // The program started again: it loads with the scripted dialogs, then asks for real.
  void Restart() {
    seam.UseScripted();
    Start();
    real.SetParent(w.get());
    seam.UseReal();
  }

  QtDialogs real;
  SwitchedDialogs seam{dlg, real};
};

}  // namespace qv::test
