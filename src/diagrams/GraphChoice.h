#pragma once
// The diagram choice without widgets: what the window shows for a reaction type, a phase choice
// and the option chosen last, and which kind an entry selects.
#include "diagrams/DiagramKinds.h"

#include <string>
#include <vector>

namespace qv {

struct GraphInputView {
  std::string caption = "Diagram Specifications";
  std::vector<KindEntry> lists[2];  // cmbDiagram, cmbDiagram1
  int funktionsart = 0;             // the option chosen: the enabled list
  std::string lblZ;
  bool addCurveFrameVisible = false;  // a diagram window is open: new diagram or add the curve
  int heightTwips = 0;
};

// Window heights with and without the add-curve frame.
constexpr int kGraphInputHeightWithDiagram = 4300, kGraphInputHeight = 3500;

GraphInputView BuildGraphInputView(ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice, int funktionsart,
                                   bool graph2DLoaded);

}  // namespace qv
