#pragma once
// The main program's application object: the one shared state, the dialog seam, and the registry
// of its windows. Each window has one default instance that App creates on first use, shows as an
// MDI child of the main window (or modally), and forgets when the window closes. App is the
// ShellUi the logic talks to; it forwards menu and button states to the main window.
#include "common/Dialogs.h"
#include "project/Env.h"
#include "project/ProjectState.h"
#include "project/ShellUi.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <set>

class QDialog;

namespace qv {

class App;
class MdiQuorvel;
class HelpWindow;

using FormFactory = std::function<QWidget*(App&)>;

class App : public QObject, public ShellUi {
  Q_OBJECT
 public:
  App(Dialogs& dialogs, std::string appPath);
  ~App() override;

  ProjectState st;
  Dialogs& dlg;
  Env env{st, dlg, *this};

  // Windows.
  void RegisterForm(Form id, FormFactory factory);
  // The window, created (loaded) when it is not yet; nullptr when no factory is registered.
  QWidget* Load(Form id);
  // Loads and shows modeless (an MDI child when a main window exists), brought forward.
  QWidget* Show(Form id);
  // Loads and shows as a modal dialog; returns the dialog's result.
  int ShowModal(Form id);
  template <class T>
  T* Loaded(Form id) const {
    auto it = forms_.find(id);
    return it == forms_.end() ? nullptr : qobject_cast<T*>(it->second.data());
  }
  bool IsFormLoaded(Form id) const override;
  void UnloadForm(Form id) override;
  // Called by a window's close handling once the window has agreed to close.
  void FormClosing(Form id);
  void FormStaysOpen(Form id) { closing_.erase(id); }
  void FormClosed(Form id);
  // How modal dialogs run: exec() in the program; tests replace it to drive the dialog.
  std::function<int(QDialog*)> execModal;

  // ShellUi
  void SetMenuEnabled(Menu m, bool on) override;
  bool MenuEnabled(Menu m) const;
  void SetKStopVisible(bool visible) override;
  bool KStopShown() const { return kStopVisible_; }
  int MousePointer() const override { return pointer_; }
  void SetMousePointer(int pointer) override;
  void SetStoffwahlDatabaseText(const std::string& text) override;
  void SetSubstanceMenuItem(int i, bool visible, const std::string& caption) override;

  // Help: the topic's page in the help window.
  void ShowHelp(int topic);
  void CloseAllHelp();
  int LastHelpTopic() const { return lastHelpTopic_; }

  MdiQuorvel* mainWindow = nullptr;

 private:
  std::map<Form, FormFactory> factories_;
  std::map<Form, QPointer<QWidget>> forms_;
  std::set<Form> closing_;
  std::map<Menu, bool> menus_;
  bool kStopVisible_ = false;
  int pointer_ = 0;
  QPointer<HelpWindow> help_;
  int lastHelpTopic_ = 0;
};

}  // namespace qv
