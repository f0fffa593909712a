#include "frame/App.h"

#include "calculation/ProcessLauncher.h"
#include "common/gui/WindowFocus.h"
#include "common/gui/WindowKit.h"
#include "frame/HelpWindow.h"
#include "frame/MainFrame.h"

#include <QApplication>
#include <QDialog>
#include <QMdiSubWindow>
#include <QPixmapCache>

#include <algorithm>
#include <utility>

namespace qv {

App::App(Dialogs& dialogs, std::string appPath)
    : boxFocusing_(dialogs), dlg(boxFocusing_), solverLauncher(std::make_unique<ProcessLauncher>()) {
  st.AppPath = std::move(appPath);
  st.WorkDir = workFolder_.path();
  execModal = [](QDialog* d) {
    const DialogFocus back;
    return d->exec();
  };
}

App::~App() {
  CloseAllHelp();
  // Windows still open are deleted; they find themselves already forgotten.
  auto open = std::move(open_);
  open_.clear();
  for (auto& [key, w] : open) delete w.data();
}

void App::RegisterWindow(WindowKey key, WindowKind kind, WindowFactory make) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [key](const Entry& e) { return e.key == key; });
  if (it != windows_.end())
    *it = {key, kind, std::move(make)};
  else
    windows_.push_back({key, kind, std::move(make)});
}

std::vector<WindowKey> App::RegisteredWindows() const {
  std::vector<WindowKey> keys;
  for (const Entry& e : windows_) keys.push_back(e.key);
  return keys;
}

const App::Entry* App::Find(WindowKey key) const {
  auto it = std::find_if(windows_.begin(), windows_.end(), [key](const Entry& e) { return e.key == key; });
  return it == windows_.end() ? nullptr : &*it;
}

WindowKey App::KeyOfWidget(const QWidget* w) const {
  for (const auto& [key, open] : open_)
    if (open.data() == w) return key;
  return nullptr;
}

QWidget* App::Load(WindowKey key) {
  if (QWidget* w = LoadedWidget(key)) return w;
  const Entry* entry = Find(key);
  if (!entry) return nullptr;
  closing_.erase(key);
  QWidget* w = entry->make(*this);
  KeepOnScreenWhenShown(w);
  open_[key] = w;
  return w;
}

QWidget* App::Show(WindowKey key) {
  QWidget* w = Load(key);
  if (!w) return nullptr;
  MainFrame* frame = Get<MainFrame>();
  if (frame && !qobject_cast<QDialog*>(w))
    frame->ShowChild(w);
  else
    w->show();
  KeepOnScreen(w);
  // Opened by a command, the window is in front with the keyboard, whatever the main window's area
  // would activate; opened from a modal window, it is once that window has closed.
  if (!DialogFocus::HandTo(w)) BringForward(w);
  return w;
}

int App::ShowModal(WindowKey key) {
  auto* d = qobject_cast<QDialog*>(Load(key));
  if (!d) return 0;
  d->setModal(true);
  return execModal(d);
}

QWidget* App::LoadedWidget(WindowKey key) const {
  auto it = open_.find(key);
  if (it == open_.end() || it->second.isNull() || closing_.count(key)) return nullptr;
  return it->second.data();
}

void App::Close(WindowKey key) {
  QWidget* w = LoadedWidget(key);
  if (!w) return;
  auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
  const bool closed = sub ? sub->close() : w->close();
  if (closed) {
    open_.erase(key);
    closing_.erase(key);
  }
}

void App::CloseWindow(QWidget* w) {
  if (WindowKey key = KeyOfWidget(w)) Close(key);
}

void App::CloseWindows(WindowSet set) {
  const bool outer = std::exchange(closingSet_, true);
  for (const Entry& e : windows_)
    if (set.Contains(e.kind)) Close(e.key);
  closingSet_ = outer;
}

void App::FormClosing(QWidget* w) {
  if (WindowKey key = KeyOfWidget(w)) closing_.insert(key);
}

void App::FormStaysOpen(QWidget* w) {
  if (WindowKey key = KeyOfWidget(w)) closing_.erase(key);
}

void App::FormClosed(QWidget* w) {
  // The style keeps its pictures of controls (a button, a frame) by the palette they are drawn
  // with, and many controls have a palette of their own (a colour, a style sheet) that no control
  // of a later window shares: the pictures go with their window, or every calculation's result
  // window would add its set to the cache until the cache is full.
  QPixmapCache::clear();
  const WindowKey key = KeyOfWidget(w);
  if (!key) return;
  open_.erase(key);
  closing_.erase(key);
}

void App::SetMenuEnabled(Menu m, bool on) {
  menus_[m] = on;
  if (MainFrame* frame = Get<MainFrame>()) frame->SetMenuEnabled(m, on);
}

bool App::MenuEnabled(Menu m) const {
  auto it = menus_.find(m);
  return it != menus_.end() && it->second;
}

void App::SetMousePointer(int pointer) {
  if (pointer == kHourglass && pointer_ != kHourglass)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (pointer != kHourglass && pointer_ == kHourglass)
    QApplication::restoreOverrideCursor();
  pointer_ = pointer;
}

void App::KeepWorkFolder(ProjectState& state) { state.WorkDir = workFolder_.Usable(); }

void App::EndSolverWork() {
  if (solverLauncher) solverLauncher->EndRunning();
  workFolder_.Remove();
}

void App::ShowHelp(HelpTopic topic) {
  lastHelpTopic_ = topic;
  if (!help_) help_ = new HelpWindow(st.AppPath + "/help");
  help_->ShowTopic(TopicNumber(topic));
  help_->show();
  help_->raise();
  help_->activateWindow();  // in front with the focus: Esc closes it at once
}

void App::CloseAllHelp() {
  if (help_) {
    help_->close();
    delete help_.data();
  }
}

}  // namespace qv
