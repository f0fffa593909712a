#pragma once
// What the application object needs of the main window: the frame its child windows open in and
// the menu items the logic switches. The main window implements it, so the frame never needs
// the main window's class.
#include "project/ShellUi.h"

#include <QString>

class QWidget;

namespace qv {

class MainFrame {
 public:
  virtual ~MainFrame() = default;
  // Shows a window as a child of the main window, brought forward.
  virtual void ShowChild(QWidget* w) = 0;
  virtual void SetMenuEnabled(Menu m, bool on) = 0;
  virtual void SetKStopVisible(bool visible) = 0;
  virtual void SetSubstanceMenuItem(int i, bool visible, const QString& caption) = 0;
};

}  // namespace qv
