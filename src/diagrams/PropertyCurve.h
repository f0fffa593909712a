#pragma once
// A property curve in the diagram window: one property function of the data editor's substance
// (kinds 101 to 109) over the temperature, drawn in pieces: inside its range of validity in the
// kind's colour, below and above it in red; kind 103 draws the polynomial and the sinh/cosh form
// of the ideal-gas heat capacity, each in its three pieces.
#include "diagrams/Graph2DLogic.h"
#include "diagrams/PropertySubstance.h"
#include "project/DiagramState.h"

namespace qv {

struct PropertyCurveInput {
  int kind = 0;
  const PropertySubstance* substance = nullptr;
  SkalierungRec scale;
  UlichOptionCode ulichOption =
      kUlichExact;  // the project's option: a heat capacity may be held above its record's limit
};

// Draws the pieces from slot 1 on, each in its own slot (the curves drawn before give their slots
// up). Equal or reversed x limits step nothing; a curve with no point inside the y range is drawn
// with a warning.
DrawResult DrawPropertyCurve(Graph2DLogic& window, const PropertyCurveInput& in);

}  // namespace qv
