#pragma once
// The binding of the diagram logic to the project state: the diagram data kept in the state's
// plain vectors, the substance of the data editor's property diagrams, and the preparation of a
// diagram (axis ranges and titles of the current kind). Everything else in the diagram layer
// takes plain structs and gives back the chart model.
#include "diagrams/DiagramData.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/PropertySubstance.h"
#include "shell/Env.h"

namespace qv {

// The diagram data of the state (GraXi, GraWerte, GraKopfX, GraKopfWerte); empty while none was
// read.
DiagramData DiagramDataOf(const ProjectState& st);
// Keeps the data in the state, in arrays sized for the points-per-curve option.
void StoreDiagramData(ProjectState& st, const DiagramData& data);

// The records of substance `k` (an index outside the project gives empty records).
PropertySubstance PropertySubstanceOf(const ProjectState& st, int k);

// Reads ksi_z_dz.gra of the program folder once after each second-stage run: when the state
// holds no data of the last run, reads them and sets GraDatenGelesen. False (with the message
// shown) when the file cannot be read.
bool EnsureDiagramData(Env& env);

// Computes the range table for GrafikArt, fetches its range into AktSkalierung and sets its
// titles.
void PrepareDiagram(ProjectState& st);

// The set-up of the diagram window from the state.
Graph2DSetup DiagramSetupOf(const ProjectState& st);

// The inputs of a drawing of GrafikArt; `data` and `substance` must outlive the inputs.
ResultCurveInput ResultCurveInputOf(const ProjectState& st, const DiagramData& data);
PropertyCurveInput PropertyCurveInputOf(const ProjectState& st, const PropertySubstance& substance);

}  // namespace qv
