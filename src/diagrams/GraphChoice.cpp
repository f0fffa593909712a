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

int ChoiceKind(const GraphInputView& view, int list, int index) {
  if (list < 0 || list > 1) return 0;
  const std::vector<KindEntry>& entries = view.lists[list];
  return index >= 0 && index < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(index)].kind : 0;
}

}  // namespace qv
