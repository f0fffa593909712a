#pragma once
// What the program logic asks of the windows: menu states, the manual-K button, opening and
// closing the project windows and the mouse pointer. The main window implements it; the logic
// and its tests work against this interface, and the default does nothing.
#include <string>

namespace qv {

// Menu items and tool-bar buttons of the main window that the logic switches.
enum class Menu {
  mnuCalc,
  mnuStoechio,
  mnuModell,
  mnuEdit,
  mnuSaveProject,
  SaveButton,  // tool-bar button 8, enabled together with mnuSaveProject
  mnuDatensituation,
  mnuOptions,
};

// The windows of the main program, by their names.
enum class Form {
  frmConditions,
  frmStoffwahl,
  frmCalcResults,
  frmResultTabelle,
  frmThAnalysis,
  frmKModell,
  frmStoechioMatrix,
  frmGraph2D,
  frmGraphInput,
  frmCalcN0Min,
  frmManuInput,
  frmBankEdit,
  frmJOBACK,
  frmOptions,
  frmR_Input,
  frmMMInput,
  frmGEInput,
  frmKijInput,
  frmCmnDlg,
  frmPhantom,
};

// The mouse pointer value of the hourglass.
constexpr int kHourglass = 11;

class ShellUi {
 public:
  virtual ~ShellUi() = default;
  virtual void SetMenuEnabled(Menu, bool) {}
  virtual void SetKStopVisible(bool) {}
  virtual bool IsFormLoaded(Form) const { return false; }
  virtual void UnloadForm(Form) {}
  virtual int MousePointer() const { return 0; }
  virtual void SetMousePointer(int) {}
  // The component selection's text box with the loaded database's file name.
  virtual void SetStoffwahlDatabaseText(const std::string&) {}
  // Item i (1..12) of the main window's editor menu.
  virtual void SetSubstanceMenuItem(int /*i*/, bool /*visible*/, const std::string& /*caption*/) {}
};

}  // namespace qv
