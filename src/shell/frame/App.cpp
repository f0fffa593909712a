/*
 * Keeps at most one instance per form, created by its registered factory. The closing_ set makes a
 * window that has agreed to close count as unloaded even before its deletion clears the QPointer.
 */
#include "shell/frame/App.h"

#include "common/gui/QtText.h"
#include "shell/frame/HelpWindow.h"
#include "shell/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>

namespace qv {

App::App(Dialogs& dialogs, std::string appPath) : dlg(dialogs) {
  st.AppPath = std::move(appPath);
  // By default a modal dialog runs its own event loop; tests swap this out.
  execModal = [](QDialog* d) { return d->exec(); };
}

App::~App() {
  CloseAllHelp();
  // Windows still open are deleted; they find themselves already forgotten.
  auto open = std::move(forms_);
  forms_.clear();
  for (auto& [id, w] : open) delete w.data();
}

void App::RegisterForm(Form id, FormFactory factory) { factories_[id] = std::move(factory); }

QWidget* App::Load(Form id) {
  if (IsFormLoaded(id)) return forms_[id];
  auto f = factories_.find(id);
  if (f == factories_.end()) return nullptr;
  // Clears a stale closing mark left on a window that was reloaded before its deletion.
  closing_.erase(id);
  QWidget* w = f->second(*this);
  forms_[id] = w;
  return w;
}

QWidget* App::Show(Form id) {
  QWidget* w = Load(id);
  if (!w) return nullptr;
  // Dialogs always open as top-level windows, even when a main window exists.
  if (mainWindow && !qobject_cast<QDialog*>(w)) {
    mainWindow->ShowChild(w);
  } else {
    w->show();
    w->raise();
    w->activateWindow();
  }
  return w;
}

int App::ShowModal(Form id) {
  auto* d = qobject_cast<QDialog*>(Load(id));
  if (!d) return 0;
  d->setModal(true);
  return execModal(d);
}

bool App::IsFormLoaded(Form id) const {
  auto it = forms_.find(id);
  // A deleted window, or one that is closing, counts as not loaded.
  return it != forms_.end() && !it->second.isNull() && closing_.count(id) == 0;
}

void App::UnloadForm(Form id) {
  if (!IsFormLoaded(id)) return;
  QWidget* w = forms_[id];
  // An MDI child is closed through its sub window so the frame closes with it.
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  const bool closed = sub ? sub->close() : w->close();
  // If QueryUnload refused, close returns false and the entry stays.
  if (closed) {
    forms_.erase(id);
    closing_.erase(id);
  }
}

void App::FormClosing(Form id) { closing_.insert(id); }

void App::FormClosed(Form id) {
  auto it = forms_.find(id);
  // The entry is kept only for a live window that is not marked closing.
  if (it != forms_.end() && (it->second.isNull() || closing_.count(id))) forms_.erase(it);
  closing_.erase(id);
}

void App::SetMenuEnabled(Menu m, bool on) {
  menus_[m] = on;
  if (mainWindow) mainWindow->SetMenuEnabled(m, on);
}

bool App::MenuEnabled(Menu m) const {
  auto it = menus_.find(m);
  return it != menus_.end() && it->second;
}

void App::SetKStopVisible(bool visible) {
  kStopVisible_ = visible;
  if (mainWindow) mainWindow->SetKStopVisible(visible);
}

void App::SetMousePointer(int pointer) {
  // The override cursor is pushed and popped only on a change to or from the hourglass, which
  // keeps Qt's cursor stack balanced.
  if (pointer == kHourglass && pointer_ != kHourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (pointer != kHourglass && pointer_ == kHourglass)
    QApplication::restoreOverrideCursor();
  pointer_ = pointer;
}

void App::SetStoffwahlDatabaseText(const std::string& text) {
  // Called by name; nothing happens when the form is not loaded.
  if (QWidget* w = IsFormLoaded(Form::frmStoffwahl) ? forms_[Form::frmStoffwahl].data() : nullptr)
    QMetaObject::invokeMethod(w, "SetDatabaseText", Q_ARG(QString, FromAnsi(text)));
}

void App::SetSubstanceMenuItem(int i, bool visible, const std::string& caption) {
  if (mainWindow) mainWindow->SetSubstanceMenuItem(i, visible, FromAnsi(caption));
}

void App::ShowHelp(int topic) {
  lastHelpTopic_ = topic;
  // Created on first use.
  if (!help_) help_ = new HelpWindow(st.AppPath + "/help");
  help_->ShowTopic(topic);
  help_->show();
  help_->raise();
}

void App::CloseAllHelp() {
  if (help_) {
    help_->close();
    // The QPointer turns null on delete, so a later ShowHelp creates a new window.
    delete help_.data();
  }
}

}  // namespace qv
