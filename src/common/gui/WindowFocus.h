#pragma once
// Which window is in front with the keyboard around a dialog and when a window opens.
//
// When a modal dialog closes, the toolkit leaves the activation to the window system: without a
// window manager no window is active any more, with one the dialog's parent (the main window) is
// activated and every widget in it hears of it. Either way the window the user worked in is not
// reliably the one in front. A DialogFocus around the dialog gives the activation and the keyboard
// back to the widget that had them, or to the window a command opened while the dialog was up.
#include <QPointer>
#include <QWidget>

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

}  // namespace qv
