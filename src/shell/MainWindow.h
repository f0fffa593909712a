#pragma once
// mdiQuorvel: the main window, the frame in which every other window of the main program opens.
#include "common/Outcome.h"
#include "diagrams/XyEditorCommands.h"
#include "frame/App.h"
#include "frame/MainFrame.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <map>
#include <string>

class QAction;
class QMdiArea;
class QMenu;
class QPushButton;
class QToolBar;

namespace qv {

class TerminationSignals;

// It provides the frame to the application object, its tool-bar button and editor menu to the
// logic and its pop-up menu to the X-Y editor, for as long as it exists.
class MdiQuorvel : public QMainWindow,
                   public MainFrame,
                   public ManualKButton,
                   public SubstanceEditMenu,
                   public XyEditorMenu {
  Q_OBJECT
 public:
  explicit MdiQuorvel(App& app);
  ~MdiQuorvel() override;

  // Start-up: the program's state, then the project named on the command line.
  void MDIForm_Load(const std::string& commandLine);

  // Handlers other windows call.
  void mnuOpenBank_Click(int index);
  // The database items of the menu: a new project when none with database is open.
  void OpenBankItem(int index);
  void mnuSaveProject_Click();
  void mnuDatenSituation_Click();
  void mnuProjekt_Neu_Click();
  void mnuLoadLastSession_Click();
  void mnuLoadProject_Click();
  void mnuStatus_Click();
  void mnuVantu_Click();
  // The exit routine; false when the user keeps the program running (No to the substance editor's
  // Close question, Cancel to the X-Y editor's or to the save question, No to ending without the
  // record no folder takes), or when the session was ended from outside meanwhile.
  bool mnuExit_Click();

  // The session to its end: the application's event loop; when a termination signal ends it (a
  // logout, a shutdown), what Exit keeps is kept without asking anyone, the X-Y editor's list not
  // saved among it, and what is lost is said on the error output, since no one reads a box then.
  // From the signal on, no action a question held up lets the project go.
  int Run(TerminationSignals& termination);

  // MainFrame, ManualKButton, SubstanceEditMenu: the capabilities it provides.
  void ShowChild(QWidget* w) override;
  void SetMenuEnabled(Menu m, bool on) override;
  void ActivateMainMenus() override;
  void SetKStopVisible(bool visible) override;
  void SetSubstanceMenuItem(int i, bool visible, const std::string& caption) override;
  // XyEditorMenu: the pop-up menu, "Paste" offered while the clipboard holds text.
  void ShowXyEditorMenu(int globalX, int globalY, bool copyAndDelete) override;

  QMdiArea* mdiArea() const { return mdi_; }
  QAction* Item(const QString& name) const;       // a menu item or tool-bar command by its name
  QMenu* PopupMenu() const { return mnuEdit2_; }  // mnuEdit2, shown by the X-Y editor
  QPushButton* cmdKStop() const { return cmdKStop_; }
  QPushButton* cmdErstnutzer() const { return cmdErstnutzer_; }
  QPushButton* cmdDiagnose() const { return cmdDiagnose_; }
  QToolBar* Toolbar1() const { return toolbar_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The one step every action that lets the project go takes first (the program's end, New
  // project, Open project, the last session): edits not applied in the substance editor are asked
  // about before anything else is asked or closed, and No stops the action with the editor in
  // front; then `alsoGoes` lets go what the action ends besides the project (at the program's end
  // the X-Y editor's list, which asks about itself); then a changed project is offered for saving.
  // False when the action stops, and once the session was ended from outside (which closes every
  // question without an answer).
  bool ProjectMayGo(const std::function<bool()>& alsoGoes = {});
  // The session ended from outside keeps what it can (Run).
  Outcome KeepAtTermination();
  // Start-up: the project named on the command line; a list the X-Y editor kept when the last
  // session was ended from outside, back in the X-Y editor.
  void LoadCommandLineProject(const std::string& file);
  void TakeBackKeptXyList();
  // "Save actual session as ...": true when the project was saved (not when the dialog was left
  // or the file could not be written).
  bool SaveProjectAs();
  void BuildMenus();
  void BuildToolbar();
  QSize OpeningSize() const;
  QAction* AddItem(QMenu* menu, const QString& name, const QString& caption, HelpTopic helpTopic,
                   void (MdiQuorvel::*handler)() = nullptr);
  void AfterLoad(const std::string& messageText, bool noteShown);
  void CloseProjectWindowsForLoad(bool includeStoffwahl);
  void ShowInfoBox();
  void ShowHelpHint();
  void FillWindowMenu();
  void MDIForm_Resize();

  App& app_;
  QMdiArea* mdi_;
  QToolBar* toolbar_ = nullptr;
  QPushButton* cmdDiagnose_ = nullptr;
  QPushButton* cmdErstnutzer_ = nullptr;
  QPushButton* cmdKStop_ = nullptr;
  QMenu* mnuEdit_ = nullptr;
  QMenu* mnuWindow_ = nullptr;
  QMenu* mnuEdit2_ = nullptr;
  std::map<QString, QAction*> items_;
  bool exiting_ = false;
};

}  // namespace qv
