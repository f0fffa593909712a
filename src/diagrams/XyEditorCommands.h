#pragma once
// What the main window's pop-up menu of the X-Y editor (mnuEdit2) presses: the X-Y editor provides
// it while it is open.
#include "common/Outcome.h"

#include <string>

namespace qv {

class XyEditorCommands {
 public:
  virtual ~XyEditorCommands() = default;
  virtual void cmdClipboard_Click() = 0;      // Copy
  virtual void cmdClipEinfuegen_Click() = 0;  // Paste
  virtual void cmdEraseSelected_Click() = 0;  // marked cell(s) => 0
  virtual void cmdErase_Click() = 0;          // remove marked line(s)
};

// What the X-Y editor asks of the main window: its pop-up menu (mnuEdit2) at a point of the
// screen, with "Copy" and "Delete" offered as the list allows (the main window offers "Paste"
// while the clipboard holds text). The main window provides it.
class XyEditorMenu {
 public:
  virtual ~XyEditorMenu() = default;
  virtual void ShowXyEditorMenu(int globalX, int globalY, bool copyAndDelete) = 0;
};

// The X-Y editor's list across a session ended from outside (diagrams/XyListKeeping.h): the end
// keeps a list not saved, the next start takes it back. The X-Y editor provides it while it is open.
class XyListKeeping {
 public:
  virtual ~XyListKeeping() = default;
  virtual Outcome KeepUnsavedList() = 0;
  virtual Outcome TakeBack(const std::string& path) = 0;
};

}  // namespace qv
