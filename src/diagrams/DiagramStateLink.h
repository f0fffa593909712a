#pragma once
// The binding of the diagram logic to the project state: the diagram data kept in the state's
// plain vectors, the substance of the data editor's property diagrams, and the preparation of a
// diagram (axis ranges and titles of the current kind). Everything else in the diagram layer
// takes plain structs and gives back the chart model.
#include "diagrams/DiagramData.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/PropertyCurve.h"
#include "diagrams/PropertySubstance.h"
#include "diagrams/ResultCurve.h"
#include "project/Env.h"

namespace qv {

// The diagram data of the state (GraXi, GraWerte, GraKopfX, GraKopfWerte); empty while none was
// read.
DiagramData DiagramDataOf(const ProjectState& st);
// Whether the state holds diagram data of a calculation to draw from: a row at least.
bool HoldsDiagramData(const ProjectState& st);
// Keeps the data in the state, in arrays sized for the points-per-curve option.
void StoreDiagramData(ProjectState& st, const DiagramData& data);

// The records of substance `k` (an index outside the project gives empty records).
PropertySubstance PropertySubstanceOf(const ProjectState& st, int k);

// Reads ksi_z_dz.gra of the session's working folder once after each second-stage run: when the state
// holds no data of the last run, reads them and sets GraDatenGelesen. Refused with the message
// when the file cannot be read.
Outcome EnsureDiagramData(ProjectState& st);

// Computes the range table for GrafikArt, fetches its range into AktSkalierung and sets its
// titles.
void PrepareDiagram(ProjectState& st);

// The set-up of the diagram window from the state.
Graph2DSetup DiagramSetupOf(const ProjectState& st);

// Where the line markers stand: the kind and scale drawn, the final extent of the first active
// reaction and the extents its initial amounts allow.
LineMarkInput LineMarkInputOf(const ProjectState& st);

// The inputs of a drawing of GrafikArt; `data` and `substance` must outlive the inputs.
ResultCurveInput ResultCurveInputOf(const ProjectState& st, const DiagramData& data);
PropertyCurveInput PropertyCurveInputOf(const ProjectState& st, const PropertySubstance& substance);

// A design file's chart into the diagram window: its state rebuilt from it, the scale taken from
// its axes (as numbers, every digit kept) and the range table, the axis boxes and the spacings
// following it as when the range is typed. A range the axes cannot show is refused with the
// message a typed one gets, before any part is taken: the window, the scale and the table stay as
// they were. (The design reader refuses such a file first, naming its line.) A chart area larger
// than the window shows is cut to it, one too small for a diagram raised, and the outcome says so.
Outcome ApplyLoadedDesign(ProjectState& st, Graph2DLogic& window, const chart::ChartModel& loaded);

// Draws the current kind into the diagram window's chart (its "Draw curve").
DrawResult DrawCurrentKind(const ProjectState& st, Graph2DLogic& window);

// The diagram choice's "Draw Curve": reads the diagram data once after each run, closes an open
// diagram unless the curve is added to it, prepares ranges and titles, shows the diagram window
// and has it draw. Any failure on the way ends the road with a message; false then.
bool DrawChosenDiagram(Env& env, DiagramWindows& windows, bool newDiagram);

// A property diagram of the data editor's substance (kinds 101 to 109), always in a new window.
void OpenPropertyDiagram(Env& env, DiagramWindows& windows, int kind);

// Captions of the result window's diagram button.
inline constexpr const char* kDrawCurveCaption = "Draw Curve";
inline constexpr const char* kDrawAddCurveCaption = "Draw/Add Curve";

}  // namespace qv
