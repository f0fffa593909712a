#include "diagrams/GraphChoice.h"

namespace qv {

GraphInputView BuildGraphInputView(int reakTyp, int phaseChoice, int funktionsart, bool graph2DLoaded) {
  GraphInputView v;
  v.lists[0] = ChoiceEntries(0, reakTyp, phaseChoice);
  v.lists[1] = ChoiceEntries(1, reakTyp, phaseChoice);
  v.funktionsart = funktionsart == 1 ? 1 : 0;
  v.lblZ = ChoiceZCaption(reakTyp);
  v.addCurveFrameVisible = graph2DLoaded;
  v.heightTwips = graph2DLoaded ? kGraphInputHeightWithDiagram : kGraphInputHeight;
  return v;
}

}  // namespace qv
