#pragma once
// The Gibbs-function window of a vapour-liquid calculation: the texts, colours and states of its
// boxes, and the geometry of the sketch (the tie line between G(V) and G(L), its ticks and the
// marker of the vapour fraction), so that the window only paints what it is given.
#include "project/ProjectState.h"

#include <array>
#include <string>

namespace qv {

// Whose colour a box takes: the result window's column colours, or the window's own background
// (a box without a value).
enum class GibbsColour { VColumn, GlobalColumn, LColumn, PureColumn, WindowBackground };

struct GibbsBox {
  std::string text;
  bool enabled = true;  // a G value of exactly 0 counts as missing: the box is greyed
  GibbsColour background = GibbsColour::WindowBackground;
  std::string tooltip;
  bool visible = true;
};

struct GibbsView {
  std::string caption;  // "Gibbs Function G / kJ (here: extensive quantity!)"
  std::string note;     // empty unless the two-phase G lies below both homogeneous ones
  GibbsBox homogeneousV, global, homogeneousL, phaseV, phaseL, pure;
  std::string etaText;     // "Vapour fraction eta(V) = 0.4321"
  bool etaVisible = true;  // the text and the marker; hidden for eta(V) outside 0..1
  bool pureLinesVisible = false;
};

GibbsView BuildGibbsView(const ProjectState& st);

// Geometry in twips, in the coordinates of the sketch's frame.
struct SketchPoint {
  double x = 0, y = 0;
};
struct SketchLine {
  SketchPoint from, to;
};
struct SketchRect {
  double left = 0, top = 0, width = 0, height = 0;
};

// Where the boxes G(V) and G(L) stand in the frame as designed.
inline constexpr SketchRect kGibbsVBox{240, 960, 1452, 492};
inline constexpr SketchRect kGibbsLBox{3600, 960, 1452, 492};

struct GibbsSketch {
  SketchLine tieLine;                     // from the V end to the L end, under the two boxes
  std::array<SketchLine, 3> ticks;        // at eta(V) = 1 (V end), 0.5 and 0 (L end)
  std::array<double, 3> tickCaptionLeft;  // left edges of the captions "1", "0.5", "0"
  SketchPoint marker;                     // top-left of the eta marker (an upward arrow)
};

// The sketch for the boxes G(V) and G(L) where they stand, a marker `markerWidth` wide and the
// vapour fraction eta(V): 1 at the V end (left), 0 at the L end (right).
GibbsSketch LayoutGibbsSketch(const SketchRect& boxV, const SketchRect& boxL, double markerWidth, double etaV);

}  // namespace qv
