#pragma once
// "Vantu - Tool for the Laboratory": the calculator's main window. It sets up the program-wide
// values, opens the working windows from its menus, loads and saves sessions from its tool bar,
// and saves the session at every exit.
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "common/TextFile.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <string>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;
class QToolButton;

namespace qv {
class PrintSeam;
}  // namespace qv

namespace vantu {

using qv::PrintSeam;

class Frmunits;
class frmAtomtabelle;
class frmCalcMolmasse;
class frmDruckblatt;
class frmGemische;
class frmVantuOptions;

class MDIVantu : public QMainWindow {
 public:
  // `programFolder` holds the session file, or `configFolder` (the user's configuration folder)
  // when the program folder cannot be written. `endProgram` ends the program (the event loop).
  MDIVantu(VantuState& st, qv::Dialogs& dlg, PrintSeam& printer, std::string programFolder, std::string configFolder,
           std::function<void()> endProgram, QWidget* parent = nullptr);
  ~MDIVantu() override;

  void mnuUnit_Click();
  void mnuMolCalc_Click();
  void mnuKonz_Click(int index);
  void mnuOptions_Click();
  void mnuInfo_Click();
  void Toolbar1_ButtonClick(int index);
  void Picture1_Click();
  void cmdExit_Click();
  // Saves the session and ends the program; asks first about an unsaved record of results, and
  // returns false when the user keeps the program running.
  bool ProgrammBeenden();
  // Ended from outside (a logout, a shutdown): keeps the session as the exit keeps it, asking
  // nothing, since no one is there to answer; the messages say what could not be kept (for the
  // error output). Nothing when the program has ended already.
  qv::Outcome EndFromOutside();

  void SaveProject(const std::string& file);
  void LoadProject(const std::string& file);
  void SaveProjectAs();
  void SelectForLoadProject();

  // The record sheet and the atom table, opened from the working windows.
  void ShowDruckblatt();
  void ShowAtomtabelle();
  // The open record sheet shows the record again after something was appended to it: an edit in
  // the sheet would otherwise write the sheet's older text back over the addition.
  void ShowRecordChange();
  // Shows in the status bar why a formula of the working window in `from` cannot be read, wrapped
  // to the window's width ("" clears it); it goes when that window closes.
  void ShowProblem(const std::string& problem, const QObject* from);

  // The windows while they are open (null when closed).
  Frmunits* units() const;
  frmCalcMolmasse* molmasse() const;
  frmGemische* gemische() const;
  frmDruckblatt* druckblatt() const;
  frmVantuOptions* options() const;
  frmAtomtabelle* atomtabelle() const;
  bool Ended() const { return ended_; }
  QMdiArea* mdiArea() const { return mdi_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void MDIForm_Load();
  bool MDIForm_QueryUnload();
  void BuildMenus();
  void BuildToolBar();
  void ReadSessionAtStart();
  void ReopenWindow(int code);
  // Opens the mixture window of a menu entry afresh; false for an entry without a mode.
  bool OpenMixtureWindow(int menuIndex);
  QMdiSubWindow* AddChild(QWidget* form, int left, int top);
  void CloseChild(QPointer<QMdiSubWindow>& frame);
  void MakeRoomFor(const QWidget* frame);
  void RememberFolderOf(const std::string& path);
  qv::FileDialogRequest ProjectDialog(const char* title) const;
  void ShowLoadError(const std::string& error, const std::string& file);
  bool WriteProject(const std::string& file, std::string& error);
  // The session file is the program's own name: never reached through a symbolic link.
  bool IsSessionFile(const std::string& file) const;
  qv::LinkUse LinksAt(const std::string& file) const;
  qv::Outcome SaveSession();

  VantuState& st_;
  qv::Dialogs& dlg_;
  PrintSeam& printer_;
  std::string programFolder_;
  std::string configFolder_;
  std::function<void()> endProgram_;
  bool ended_ = false;

  QMdiArea* mdi_;
  QLabel* problem_ = nullptr;             // why the last formula could not be read, in the status bar
  const QObject* problemFrom_ = nullptr;  // the frame of the window whose formula it is
  QPushButton* cmdExit_;
  QPointer<QMdiSubWindow> unitsFrame_, molmasseFrame_, gemischeFrame_;
  QPointer<frmDruckblatt> druckblatt_;
  QPointer<frmVantuOptions> options_;
  QPointer<frmAtomtabelle> atomtabelle_;
};

}  // namespace vantu
