#pragma once
// Which window is in front with the keyboard around a dialog and when a window opens.
//
// When a modal dialog closes, the toolkit leaves the activation to the window system: without a
// window manager no window is active any more, with one the dialog's parent (the main window) is
// activated and every widget in it hears of it. Either way the window the user worked in is not
// reliably the one in front. A DialogFocus around the dialog gives the activation and the keyboard
// back to the widget that had them, or to the window a command opened while the dialog was up.
#include "common/Dialogs.h"

#include <QPointer>
#include <QWidget>

#include <string>

namespace qv {

class DialogFocus {
 public:
  DialogFocus();
  ~DialogFocus();
  DialogFocus(const DialogFocus&) = delete;
  DialogFocus& operator=(const DialogFocus&) = delete;

  // The window a command opened while a dialog is up (a choice made in a modal window opens the
  // window it chose): it, not the window the dialog came from, is in front when the dialog closes.
  // False when no dialog is up.
  static bool HandTo(QWidget* opened);

 private:
  QPointer<QWidget> had_;     // the control that had the keyboard, else the active window
  QPointer<QWidget> opened_;  // the window a command opened meanwhile
};

// The window that asks for a dialog, its parent: the window the user works in, else `fallback`.
QWidget* AskingWindow(QWidget* fallback);

// Brings a window in front with the keyboard: its top-level window activated, its frame in the
// main window's area the active one, the focus on the control that had it last in the window
// (else on its first control that takes the focus).
void BringForward(QWidget* window);

// After a refusal of what was typed into a box: the box named `name` (its control's name) of the
// window the user works in comes in front with the keyboard, its tab page shown and its text
// selected, so that what is typed next replaces it. False when that window has no such box to
// take the keyboard.
bool GiveKeyboardToBox(const std::string& name);

// The dialogs of the windows: `asking` asks, and after a message that refuses the entry of a box
// the keyboard goes to that box (GiveKeyboardToBox). Every message of the windows passes here,
// whoever shows it (a window or the logic it calls).
class BoxFocusingDialogs : public Dialogs {
 public:
  explicit BoxFocusingDialogs(Dialogs& asking) : asking_(asking) {}
  MsgAnswer Message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) override {
    return asking_.Message(text, title, icon, buttons);
  }
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override {
    return asking_.Input(prompt, title, defaultText);
  }
  std::optional<std::string> OpenFile(const FileDialogRequest& request) override { return asking_.OpenFile(request); }
  std::optional<std::string> SaveFile(const FileDialogRequest& request) override { return asking_.SaveFile(request); }
  void ToBox(const std::string& box) override {
    asking_.ToBox(box);
    GiveKeyboardToBox(box);
  }

 private:
  Dialogs& asking_;
};

}  // namespace qv
