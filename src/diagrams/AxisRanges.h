#pragma once
// The axis-range table and the diagram titles: before a diagram is drawn, the ranges of every
// kind of its family are computed into the table (result kinds from the diagram data, property
// kinds from the substance's property functions at the ends of their range of validity), the
// current kind's range is fetched into the scale, and the titles are set. A range the user types
// is written back into the table until the next diagram is prepared.
#include "diagrams/DiagramData.h"
#include "diagrams/PropertySubstance.h"
#include "project/DiagramState.h"

namespace qv {

// Fills the table for the family of `kind`: for a result kind the x range and the y range of
// every kind 3 to 26; for a property kind (100 and above) the x range and the y ranges of the
// property kinds. Every stored range is usable: its minimum lies below its maximum.
void BerechneSkalierung(SkalierungsTabelleRec& table, int kind, const DiagramData& data,
                        const PropertySubstance& substance);
// The parts of the computation, for the tests and the benchmark.
void ComputeResultRanges(SkalierungsTabelleRec& table, int kind, const DiagramData& data);
void ComputePropertyRanges(SkalierungsTabelleRec& table, int kind, const PropertySubstance& substance);

// Copies the x range and the y range of `kind` from the table into `scale` (titles untouched).
void HoleSkalierung(const SkalierungsTabelleRec& table, int kind, SkalierungRec& scale);
// Writes the limits of `scale` back into the table at the places of `kind`.
void SpeichereSkalierung(int kind, SkalierungsTabelleRec& table, const SkalierungRec& scale);
// Sets the three titles of `scale` for `kind`.
void SetzeDiagrammTitel(SkalierungRec& scale, int kind, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice,
                        int vpEquation);

// The temperature limits of the range of validity a property kind is drawn with, from the
// records the drawing reads; `lo2`, `hi2` the second function of kind 103.
struct ValidityLimits {
  double lo = 0, hi = 0, lo2 = 0, hi2 = 0;
};
ValidityLimits DrawingLimits(int kind, const PropertySubstance& substance);

}  // namespace qv
