#include "diagrams/GraphChoice.h"

namespace qv {

GraphInputView BuildGraphInputView(ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice, int funktionsart,
                                   bool graph2DLoaded) {
  GraphInputView v;
  v.lists[kQuantityList] = ChoiceEntries(kQuantityList, reakTyp, phaseChoice);
  v.lists[kReactionFunctionList] = ChoiceEntries(kReactionFunctionList, reakTyp, phaseChoice);
  v.funktionsart = funktionsart == kReactionFunctionList ? kReactionFunctionList : kQuantityList;
  v.lblZ = ChoiceZCaption(reakTyp);
  v.addCurveFrameVisible = graph2DLoaded;
  v.heightTwips = graph2DLoaded ? kGraphInputHeightWithDiagram : kGraphInputHeight;
  return v;
}

}  // namespace qv
