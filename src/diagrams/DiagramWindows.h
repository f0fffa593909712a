#pragma once
// What the diagram road asks of the windows: the diagram window and the diagram choice are
// opened, closed and driven through this seam, which the window registry implements; the logic
// and its tests work against it.
#include <string>

namespace qv {

// Where a diagram window opens in the main window's area: at the top left (a diagram drawn from
// the results or from the data editor), or at the top of its right edge (drawn from the X-Y
// editor, which stands at the right as well).
enum class Graph2DPlace { Left, Right };

class DiagramWindows {
 public:
  virtual ~DiagramWindows() = default;
  virtual bool Graph2DLoaded() const = 0;
  virtual void UnloadGraph2D() = 0;
  // Loads the diagram window when it is not (its set-up reads the state) and shows it; a window
  // loaded here opens at `place`, one loaded before stays where it is.
  virtual void ShowGraph2D(Graph2DPlace place) = 0;
  // Presses the diagram window's "Draw curve".
  virtual void DrawInGraph2D() = 0;
  // Presses the button of the diagram window that takes the X-Y editor's handed-over points: as a
  // curve (cmdManuKurve) or as the point set (cmdManuPoints).
  virtual void AddXyPoints(bool asCurve) = 0;
  virtual void UnloadGraphInput() = 0;
  // The result window's "Diagram Fu(Xi)" button, when that window is loaded.
  virtual void SetResultDiagramCaption(const std::string& caption) = 0;
  // Brings the main window's own menus back (the diagram window stays open).
  virtual void FocusMainMenus() = 0;
};

}  // namespace qv
