#pragma once
// The main program's application object: the one shared state, the dialog seam, the solver
// launcher and the printer, the registry of its windows and the capabilities they provide. Each
// window has one instance that App creates on first use, shows as a child of the main window (or
// modally), and forgets when the window closes. App is the ShellUi the logic talks to; it
// forwards menu states to the main window.
//
// A window is known by its class. A window registers once, with its kind (which decides the
// named window sets that close it), and every other window opens it by its class name:
//   app.Register<FrmKModell>(WindowKind::Definition);          // in its subsystem's registration
//   app.Show<FrmKModell>();                                     // anywhere above the frame
// Show, ShowModal, IsLoaded and Close need only a declaration of the class (class FrmKModell;),
// so a window opens a window of another subsystem without including it. Anything more than
// opening goes through a capability the other window provides (project/Capability.h):
//   app.ProvideLoading<ResultRunning, FrmCalcResults>();        // in the results' registration
//   if (auto* results = app_.Get<ResultRunning>()) results->StartCalculation();
#include "common/Dialogs.h"
#include "common/PrivateFolder.h"
#include "common/gui/Printing.h"
#include "common/gui/WindowFocus.h"
#include "frame/HelpTopics.h"
#include "project/Env.h"
#include "project/ProjectState.h"
#include "project/ShellUi.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

class QDialog;

namespace qv {

class App;
class HelpWindow;
class ProgramLauncher;

// A window's key: the address of a tag that exists once per window class.
using WindowKey = const void*;
template <class W>
inline constexpr char kWindowTag = 0;
template <class W>
constexpr WindowKey KeyOf() {
  return &kWindowTag<W>;
}

using WindowFactory = std::function<QWidget*(App&)>;

class App : public QObject, public ShellUi {
  Q_OBJECT
 public:
  App(Dialogs& dialogs, std::string appPath);
  ~App() override;

  ProjectState st;

 private:
  BoxFocusingDialogs boxFocusing_;  // every message of the windows and their logic passes here

 public:
  Dialogs& dlg;
  Env env{st, dlg, *this};
  // How the windows print: the system's print dialog; tests put in one that prints into PDF files.
  std::unique_ptr<PrintSeam> printer = std::make_unique<QtPrintSeam>();
  // How the windows run the solver programs: as processes of the program folder; tests put in a
  // fake.
  std::unique_ptr<ProgramLauncher> solverLauncher;

  // Registration. A later registration of the same window replaces the earlier one in its place.
  template <class W>
  void Register(WindowKind kind) {
    RegisterWindow(KeyOf<W>(), kind, [](App& app) -> QWidget* { return new W(app); });
  }
  // A window made by `make`: one that takes more than the application object to build.
  template <class W>
  void RegisterWith(WindowKind kind, WindowFactory make) {
    RegisterWindow(KeyOf<W>(), kind, std::move(make));
  }
  void RegisterWindow(WindowKey key, WindowKind kind, WindowFactory make);
  // The windows registered, in the order of registration.
  std::vector<WindowKey> RegisteredWindows() const;

  // The window, created when it is not open yet; nullptr when the window is not registered.
  template <class W>
  W* Load() {
    return qobject_cast<W*>(Load(KeyOf<W>()));
  }
  // Shows modeless (a child of the main window when there is one), in front with the keyboard;
  // shown from a modal window, once that window has closed.
  template <class W>
  QWidget* Show() {
    return Show(KeyOf<W>());
  }
  // Shows as a modal dialog; the dialog's result. When it closes, the window the user worked in
  // has the keyboard again.
  template <class W>
  int ShowModal() {
    return ShowModal(KeyOf<W>());
  }
  // The open window; nullptr when it is not open.
  template <class W>
  W* Loaded() const {
    return LoadedAs<W, W>();
  }
  // The open window registered as K, as the class W it is made of.
  template <class K, class W>
  W* LoadedAs() const {
    return qobject_cast<W*>(LoadedWidget(KeyOf<K>()));
  }
  template <class W>
  bool IsLoaded() const {
    return LoadedWidget(KeyOf<W>()) != nullptr;
  }
  template <class W>
  void Close() {
    Close(KeyOf<W>());
  }

  // Capabilities of a window, provided where the window registers (W's class is known there).
  // The window W provides I while it is open.
  template <class I, class W>
  void ProvideWhileOpen() {
    Provide<I>([this]() -> I* { return Loaded<W>(); });
  }
  // The window W provides I; asking for I loads it.
  template <class I, class W>
  void ProvideLoading() {
    Provide<I>([this]() -> I* { return Load<W>(); });
  }

  QWidget* Load(WindowKey key);
  QWidget* Show(WindowKey key);
  int ShowModal(WindowKey key);
  QWidget* LoadedWidget(WindowKey key) const;
  void Close(WindowKey key);
  // Closes a window by itself (its own Cancel, Continue or Back).
  void CloseWindow(QWidget* w);

  // Called by a window's close handling: closing starts, is refused, or the window is gone.
  void FormClosing(QWidget* w);
  void FormStaysOpen(QWidget* w);
  void FormClosed(QWidget* w);
  // How modal dialogs run: exec() in the program; tests replace it to drive the dialog.
  std::function<int(QDialog*)> execModal;

  // ShellUi
  void SetMenuEnabled(Menu m, bool on) override;
  bool MenuEnabled(Menu m) const;
  void CloseWindows(WindowSet set) override;
  // True while CloseWindows closes the windows of a project being replaced: their content goes
  // with it, so a window asks no question then (its answer could not keep the project).
  bool ClosingWindowSet() const { return closingSet_; }
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int pointer) override;
  void KeepWorkFolder(ProjectState& state) override;
  // What the session's end does with the solvers' work, done now: a solver still running is ended
  // and the working folder removed. For an end that runs no destructor (the display gone, where
  // the toolkit ends the program at once).
  void EndSolverWork();

  // Help: the topic's page in the help window.
  void ShowHelp(HelpTopic topic);
  void CloseAllHelp();
  HelpTopic LastHelpTopic() const { return lastHelpTopic_; }

 private:
  struct Entry {
    WindowKey key;
    WindowKind kind;
    WindowFactory make;
  };
  const Entry* Find(WindowKey key) const;
  WindowKey KeyOfWidget(const QWidget* w) const;

  // The session's own folder for the solver files (st.WorkDir), removed when the session ends.
  PrivateFolder workFolder_{UserRuntimeFolder(), "quorvel-"};
  std::vector<Entry> windows_;  // in the order of registration
  std::map<WindowKey, QPointer<QWidget>> open_;
  std::set<WindowKey> closing_;
  std::map<Menu, bool> menus_;
  int pointer_ = 0;
  bool closingSet_ = false;
  QPointer<HelpWindow> help_;
  HelpTopic lastHelpTopic_{};
};

}  // namespace qv
