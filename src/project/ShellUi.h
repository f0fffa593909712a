#pragma once
// What the program logic asks of the windows: menu states, closing sets of windows and the mouse
// pointer, which concern every window; and the capabilities of single windows, by their types
// (env.ui.Get<ManualKButton>()), which the windows provide. The application object implements
// it; the logic and its tests work against this interface, and the default does nothing.
#include "project/Capability.h"

#include <string>

namespace qv {

struct ProjectState;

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

// What a window is to the open project. The named window sets below are made of kinds, so a
// window joins the sets that close it by naming its kind where it registers.
enum class WindowKind : unsigned {
  Other = 0,                     // opened and closed on its own: options, editors, dialogs
  ComponentSelection = 1u << 0,  // the component selection
  Definition = 1u << 1,          // stoichiometry, models, conditions of reaction
  ResultWindow = 1u << 2,        // the results of a calculation
  Results = 1u << 3,             // the other windows of a calculation's results and its diagrams
  CalculationAid = 1u << 4,      // minimum initial amounts
  SubstanceEditor = 1u << 5,     // the substance data editor: its data belong to the project it was opened on
};

// A named set of windows, by their kinds.
struct WindowSet {
  unsigned kinds = 0;
  constexpr bool Contains(WindowKind kind) const { return (kinds & static_cast<unsigned>(kind)) != 0; }
  bool operator==(const WindowSet&) const = default;
};
constexpr WindowSet operator|(WindowSet a, WindowKind b) { return {a.kinds | static_cast<unsigned>(b)}; }
constexpr WindowSet operator|(WindowKind a, WindowKind b) { return WindowSet{static_cast<unsigned>(a)} | b; }

// The windows of a calculation's results, which a new calculation or a change of the procedure
// makes stale.
inline constexpr WindowSet kResultWindows = WindowKind::ResultWindow | WindowKind::Results;
// Every window of the open project.
inline constexpr WindowSet kProjectWindows =
    kResultWindows | WindowKind::ComponentSelection | WindowKind::Definition | WindowKind::CalculationAid;
// What a new project or a newly opened database replaces.
inline constexpr WindowSet kWindowsReplacedByNewProject =
    kResultWindows | WindowKind::ComponentSelection | WindowKind::Definition | WindowKind::SubstanceEditor;
// What a loaded project file replaces.
inline constexpr WindowSet kWindowsReplacedByLoad =
    kResultWindows | WindowKind::Definition | WindowKind::SubstanceEditor;
// What a changed mixture (its substances or its active reactions) makes stale besides the
// conditions window, which is built anew: the last calculation's windows and the minimum amounts.
inline constexpr WindowSet kWindowsOfTheMixture = kResultWindows | WindowKind::CalculationAid;
inline constexpr WindowSet kSubstanceEditorWindow{static_cast<unsigned>(WindowKind::SubstanceEditor)};
inline constexpr WindowSet kComponentSelectionWindow{static_cast<unsigned>(WindowKind::ComponentSelection)};
inline constexpr WindowSet kCalculationResultWindow{static_cast<unsigned>(WindowKind::ResultWindow)};

// The mouse pointer value of the hourglass.
constexpr int kHourglass = 11;

class ShellUi : public Capabilities {
 public:
  virtual ~ShellUi() = default;
  virtual void SetMenuEnabled(Menu, bool) {}
  // Closes the open windows of the set, in the order they were registered.
  virtual void CloseWindows(WindowSet) {}
  virtual int MousePointer() const { return 0; }
  virtual void SetMousePointer(int) {}
  // Before a solver runs: st.WorkDir names the session's folder for the solver files, made anew
  // when it has gone during the session (a cleaner of old temporary folders removed it).
  virtual void KeepWorkFolder(ProjectState&) {}
};

// The capabilities of single windows that the logic asks for.

// The main window's "Manual K input" button on its tool bar.
class ManualKButton {
 public:
  virtual ~ManualKButton() = default;
  virtual void SetKStopVisible(bool visible) = 0;
};

// The main window's database-editor menu: item i (1..12) for substance i.
class SubstanceEditMenu {
 public:
  virtual ~SubstanceEditMenu() = default;
  virtual void SetSubstanceMenuItem(int i, bool visible, const std::string& caption) = 0;
};

// The names of the project's substances beside the rows of a window (the conditions window
// provides it while it is open): shown anew after a name changed; nothing else of the window does.
class SubstanceNameLabels {
 public:
  virtual ~SubstanceNameLabels() = default;
  virtual void ShowSubstanceNames() = 0;
};

// The component selection's box with the loaded database's file name (in the system's encoding,
// as file names are): the component selection provides it while it is open.
class DatabaseNameBox {
 public:
  virtual ~DatabaseNameBox() = default;
  virtual void SetDatabaseText(const std::string& fileTitle) = 0;
};

}  // namespace qv
