#pragma once
// What the program logic asks of the windows: menu states, the manual-K button, closing sets of
// windows and the mouse pointer. The application object implements it; the logic and its tests
// work against this interface, and the default does nothing.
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

// What a window is to the open project. The named window sets below are made of kinds, so a
// window joins the sets that close it by naming its kind where it registers.
enum class WindowKind : unsigned {
  Other = 0,                     // opened and closed on its own: options, editors, dialogs
  ComponentSelection = 1u << 0,  // the component selection
  Definition = 1u << 1,          // stoichiometry, models, conditions of reaction
  ResultWindow = 1u << 2,        // the results of a calculation
  Results = 1u << 3,             // the other windows of a calculation's results and its diagrams
  CalculationAid = 1u << 4,      // minimum initial amounts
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
    kResultWindows | WindowKind::ComponentSelection | WindowKind::Definition;
// What a loaded project file replaces.
inline constexpr WindowSet kWindowsReplacedByLoad = kResultWindows | WindowKind::Definition;
inline constexpr WindowSet kComponentSelectionWindow{static_cast<unsigned>(WindowKind::ComponentSelection)};
inline constexpr WindowSet kCalculationResultWindow{static_cast<unsigned>(WindowKind::ResultWindow)};

// The mouse pointer value of the hourglass.
constexpr int kHourglass = 11;

class ShellUi {
 public:
  virtual ~ShellUi() = default;
  virtual void SetMenuEnabled(Menu, bool) {}
  virtual void SetKStopVisible(bool) {}
  // Closes the open windows of the set, in the order they were registered.
  virtual void CloseWindows(WindowSet) {}
  virtual int MousePointer() const { return 0; }
  virtual void SetMousePointer(int) {}
  // The component selection's text box with the loaded database's file name (in the system's
  // encoding, as file names are), when it is open.
  virtual void SetStoffwahlDatabaseText(const std::string&) {}
  // Item i (1..12) of the main window's editor menu.
  virtual void SetSubstanceMenuItem(int /*i*/, bool /*visible*/, const std::string& /*caption*/) {}
};

}  // namespace qv
