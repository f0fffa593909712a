#pragma once
// A result curve in the diagram window: one quantity of the last second-stage run (kinds 3 to 26)
// over the extent of reaction, from the diagram data, with its symbol as the curve label and, for
// a state function, the marks of the pure substances where the state definition takes them.
#include "diagrams/DiagramData.h"
#include "diagrams/Graph2DLogic.h"
#include "exchange/SharedCodes.h"
#include "project/DiagramState.h"

namespace qv {

struct ResultCurveInput {
  int kind = 0;
  const DiagramData* data = nullptr;
  SkalierungRec scale;
  PhaseChoiceCode phaseChoice = kPhaseUnset;
  StateDefinitionCode stateDefinition = kPureToPure;
};

// Draws the curve into the next free slot. A curve with no point inside the axis ranges is drawn
// with a warning; without data rows the slot is given back and nothing is said.
DrawResult DrawResultCurve(Graph2DLogic& window, const ResultCurveInput& in);

}  // namespace qv
