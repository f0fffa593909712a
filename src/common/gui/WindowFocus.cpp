#include "common/gui/WindowFocus.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStackedWidget>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

// The dialogs up, innermost last.
std::vector<DialogFocus*>& DialogsUp() {
  static std::vector<DialogFocus*> up;
  return up;
}

// The frame in the main window's area that holds the widget; nullptr for a widget of a window
// standing alone.
QMdiSubWindow* FrameOf(QWidget* w) {
  for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (auto* frame = qobject_cast<QMdiSubWindow*>(p)) return frame;
  return nullptr;
}

bool Usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// Where the last dialog gave the keyboard back. Until the window system has activated that window
// again, the toolkit knows of no focus and no active window; a dialog that follows at once (a
// second message of the same step) belongs there and gives the keyboard back there as well.
QPointer<QWidget>& GivenBack() {
  static QPointer<QWidget> given;
  return given;
}

QWidget* Shown(QWidget* w) { return w && w->isVisible() ? w : nullptr; }

// The control the user works in: the one with the focus, else the active window, else where the
// last dialog gave the keyboard back.
QWidget* WorkingControl() {
  if (QWidget* focus = Shown(QApplication::focusWidget())) return focus;
  if (QWidget* active = Shown(QApplication::activeWindow())) return active;
  return Shown(GivenBack());
}

// The control of `window` that takes the keyboard: the one that had it last, else the first in
// the Tab order, else the window itself (which hands it to its focus proxy, if it has one).
QWidget* KeyboardControl(QWidget* window) {
  QWidget* last = window->focusWidget();
  if (last && (last == window || window->isAncestorOf(last)) && Usable(last)) return last;
  if (window->focusProxy() || (window->focusPolicy() & Qt::TabFocus)) return window;
  for (QWidget* c = window->nextInFocusChain(); c && c != window; c = c->nextInFocusChain())
    if (window->isAncestorOf(c) && Usable(c) && (c->focusPolicy() & Qt::TabFocus)) return c;
  return window;
}

// After a dialog: back to the control that had the keyboard; when the dialog's answer has hidden
// or disabled it, to its window; when that window has closed, the main window's area has chosen
// the window in front, and only the top-level window is activated again.
void ReturnTo(QWidget* control) {
  QWidget* top = control->window();
  if (!top->isVisible()) return;
  if (Usable(control)) {
    BringForward(control);
    return;
  }
  QMdiSubWindow* frame = FrameOf(control);
  if (frame && frame->isVisible() && frame->widget()) {
    BringForward(frame->widget());
    return;
  }
  top->activateWindow();
}

// The window a control belongs to: its frame's window in the main window's area, else its
// top-level window.
QWidget* FormOf(QWidget* control) {
  if (QMdiSubWindow* frame = FrameOf(control)) return frame->widget() ? frame->widget() : frame;
  return control->window();
}

// The tab pages that hold the control come forward: a control on a hidden page takes no keyboard.
void ShowPagesOf(QWidget* control) {
  for (QWidget* page = control; page && !page->isWindow(); page = page->parentWidget()) {
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    if (!stack) continue;
    if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
      tabs->setCurrentWidget(page);
    else
      stack->setCurrentWidget(page);
  }
}

}  // namespace

DialogFocus::DialogFocus() : had_(WorkingControl()) { DialogsUp().push_back(this); }

DialogFocus::~DialogFocus() {
  auto& up = DialogsUp();
  up.erase(std::remove(up.begin(), up.end(), this), up.end());
  if (opened_ && opened_->isVisible()) {
    BringForward(opened_);
    GivenBack() = opened_;
  } else if (had_) {
    ReturnTo(had_);
    GivenBack() = had_;
  }
}

bool DialogFocus::HandTo(QWidget* opened) {
  auto& up = DialogsUp();
  if (up.empty()) return false;
  up.back()->opened_ = opened;
  return true;
}

QWidget* AskingWindow(QWidget* fallback) {
  QWidget* working = WorkingControl();
  return working ? working->window() : fallback;
}

void BringForward(QWidget* window) {
  if (!window || !window->isVisible()) return;
  QWidget* top = window->window();
  if (QMdiSubWindow* frame = FrameOf(window)) {
    if (QMdiArea* area = frame->mdiArea()) area->setActiveSubWindow(frame);
    frame->raise();
  } else if (window->isWindow()) {
    window->raise();
  }
  top->activateWindow();
  KeyboardControl(window)->setFocus(Qt::OtherFocusReason);
}

bool GiveKeyboardToBox(const std::string& name) {
  QWidget* working = WorkingControl();
  if (!working) return false;
  QWidget* form = FormOf(working);
  auto* box = form->findChild<QWidget*>(QString::fromStdString(name));
  if (!box) return false;
  ShowPagesOf(box);
  if (!Usable(box)) return false;
  BringForward(box);
  if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->selectAll();
  GivenBack() = box;
  return true;
}

}  // namespace qv
