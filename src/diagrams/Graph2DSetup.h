#pragma once
// What the diagram window's set-up reads from the state: the scale with its titles, where the
// diagram comes from, what the diagram data hold, and the sizes of the screen and the chart.
#include "exchange/SharedCodes.h"
#include "project/DiagramState.h"

namespace qv {

struct Graph2DSetup {
  SkalierungRec scale;
  bool graphFromEditor = false;  // a property diagram of the data editor
  int kind = 0;
  StateDefinitionCode stateDefinition = kPureToPure;
  bool xiGiven = false;
  bool diagramDataRead = false;             // the header records of the diagram data hold values
  int screenPixels = 1024;                  // screen width in pixels: below 800 the fonts are smaller
  int chartWidth = 800, chartHeight = 500;  // pixels
  int headerTextWidth = 0;                  // pixels the title takes, to centre it
};

}  // namespace qv
