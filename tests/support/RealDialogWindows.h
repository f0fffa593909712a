#pragma once
// The main program's windows on the sample project (SampleWindows) with the program's real
// dialogs: the project loads with the scripted ones (a message while loading would wait for an
// answer no one gives), then every question is a real box, answered as a user answers it.
#include "common/gui/QtDialogs.h"
#include "support/SampleWindows.h"
#include "support/SwitchedDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <string>

namespace qv::test {

// The user names a file in a file dialog's name box and takes it, as its Save or Open button does.
// The name goes into the box itself: the dialog's own selectFile leaves a box that has the keyboard
// as it is, holding the file it offered, which exists, and taken so the dialog would ask whether
// to replace it.
inline void ChooseFile(QFileDialog* chooser, const std::string& file) {
  auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setText(QFileInfo(QString::fromStdString(file)).absoluteFilePath());
  static_cast<QDialog*>(chooser)->accept();
}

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
