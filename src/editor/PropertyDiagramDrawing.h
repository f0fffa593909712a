#pragma once
// The property diagrams of the substance data editor (kinds 101 to 109), drawn from the working
// copies the editor has handed to the state for its substance (EditKompIndex). The diagram
// windows provide it.
namespace qv {

class PropertyDiagramDrawing {
 public:
  virtual ~PropertyDiagramDrawing() = default;
  // Draws the kind in a new diagram window.
  virtual void DrawPropertyDiagram(int kind) = 0;
};

}  // namespace qv
