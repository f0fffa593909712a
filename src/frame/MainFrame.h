#pragma once
// What the application object and the windows ask of the main window as the frame they open in:
// the main window provides it (app.Get<MainFrame>()), so the frame never needs its class.
#include "project/ShellUi.h"

class QWidget;

namespace qv {

class MainFrame {
 public:
  virtual ~MainFrame() = default;
  // Shows a window as a child of the main window, brought forward.
  virtual void ShowChild(QWidget* w) = 0;
  virtual void SetMenuEnabled(Menu m, bool on) = 0;
  // The main window becomes the active window again, with its own menus (a child stays open).
  virtual void ActivateMainMenus() = 0;
};

}  // namespace qv
