/*
 * Binds the diagram layer to the project state. Diagram data is unpacked from the state's flat
 * vectors (GraXi, GraWerte, GraKopfX, GraKopfWerte) into a DiagramData and packed back, and a
 * PropertySubstance is assembled from the per-substance record vectors. EnsureDiagramData reads
 * the data file at most once, guarded by GraDatenGelesen. PrepareDiagram then fills the range
 * table, fetches AktSkalierung and sets the titles, and the *InputOf builders copy kind, scale and
 * options from the state for the drawing code. DrawChosenDiagram and OpenPropertyDiagram run these
 * steps against the window seam in a fixed order: data, preparation, show, draw.
 */
#include "diagrams/DiagramStateLink.h"

#include "common/Index.h"
#include "definition/ActiveReactions.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DesignFile.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/Graph2DAxes.h"

#include <algorithm>
#include <exception>

namespace qv {
namespace {

// A negative or too large index gives a default-constructed record, so a substance index outside
// the project yields empty records instead of an out-of-range read.
template <class T>
T RecordAt(const std::vector<T>& v, int k) {
  return k >= 0 && Idx(k) < v.size() ? v[Idx(k)] : T{};
}

// A diagram of the data editor shows the data as edited: its ranges, limits and colours come from
// the same working copies as its curve.
void UseWorkingCopies(const ProjectState& st, PropertySubstance& s) {
  // M and Tc come from the state's edit fields, not from the substance's component record. The
  // sinh heat capacity and the solid density are set only as edit copies in PropertySubstanceOf,
  // so they have no stored record to overwrite here.
  s.M = st.EditM;
  s.Tc = st.EditTc;
  s.cpIgPoly = s.editCpIgPoly;
  s.cpSolid = s.editCpSolid;
  s.cpLiquid = s.editCpLiquid;
  s.rhoLiquid = s.editRhoLiquid;
  s.hvap = s.editHvap;
  s.antoineLow = s.editAntoineLow;
  s.antoineHigh = s.editAntoineHigh;
  s.august = s.editAugust;
  s.frostKalkwarf = s.editFrostKalkwarf;
  s.wagner = s.editWagner;
}

// GraWerte is row-major with kDiagramColumns values per row, and rows count from 1, so row 0's
// cells stay 0. With 10 columns, row 2, column 3 would be cell 23.
std::size_t Cell(int r, int c) { return Idx(r * kDiagramColumns + c); }
// Header records count from 0 with kHeaderColumns values each, so HeaderCell(kHeaderRecords, 0) is
// the whole header size.
std::size_t HeaderCell(int k, int j) { return Idx(k * kHeaderColumns + j); }

}  // namespace

// GraXi[0] holds the row count, so this needs a count of at least 1 and at least one xi slot after
// it.
bool HoldsDiagramData(const ProjectState& st) { return !st.GraXi.empty() && st.GraXi[0] >= 1 && st.GraXi.size() > 1; }

DiagramData DiagramDataOf(const ProjectState& st) {
  DiagramData d;
  if (st.GraXi.empty()) return d;
  const int stored = static_cast<int>(st.GraXi.size()) - 1;
  // The stored count is clamped to the xi slots actually present. A count of 5 with only 3 slots
  // after it gives 3 rows, and a negative count gives none.
  const int n = std::clamp(static_cast<int>(st.GraXi[0]), 0, stored);
  for (int r = 1; r <= n; ++r) {
    DiagramData::Row row;
    row.xi = st.GraXi[Idx(r)];
    for (int c = 0; c < kDiagramColumns; ++c)
      if (Cell(r, c) < st.GraWerte.size()) row.values[Idx(c)] = st.GraWerte[Cell(r, c)];
    d.rows.push_back(row);
  }
  // The header is taken only when both header arrays hold all kHeaderRecords records. Otherwise
  // headerRead stays false and the header fields keep their defaults.
  d.headerRead = st.GraKopfX.size() >= kHeaderRecords && st.GraKopfWerte.size() >= HeaderCell(kHeaderRecords, 0);
  if (d.headerRead)
    for (int k = 0; k < kHeaderRecords; ++k) {
      d.headerXi[Idx(k)] = st.GraKopfX[Idx(k)];
      for (int j = 0; j < kHeaderColumns; ++j) d.header[Idx(k)][Idx(j)] = st.GraKopfWerte[HeaderCell(k, j)];
    }
  return d;
}

void StoreDiagramData(ProjectState& st, const DiagramData& data) {
  // The arrays are at least as large as the points-per-curve option asks, and larger when the data
  // holds more rows; unused slots stay 0.
  const int rows = std::max(MaxDiagramRows(st.NP), data.Rows());
  st.GraXi.assign(Idx(rows + 1), 0.0);
  st.GraWerte.assign(Cell(rows + 1, 0), 0.0);
  // Header arrays exist only while they hold the four records: the pure-substance marks ask.
  st.GraKopfX.clear();
  st.GraKopfWerte.clear();
  // Slot 0 carries the row count that DiagramDataOf and HoldsDiagramData read back.
  st.GraXi[0] = data.Rows();
  for (int r = 1; r <= data.Rows(); ++r) {
    st.GraXi[Idx(r)] = data.Xi(r);
    for (int c = 0; c < kDiagramColumns; ++c) st.GraWerte[Cell(r, c)] = data.Value(r, c);
  }
  // Without a header the header arrays stay empty, which DiagramSetupOf reads as no diagram data
  // read.
  if (!data.headerRead) return;
  st.GraKopfX.assign(kHeaderRecords, 0.0);
  st.GraKopfWerte.assign(HeaderCell(kHeaderRecords, 0), 0.0);
  for (int k = 0; k < kHeaderRecords; ++k) {
    st.GraKopfX[Idx(k)] = data.headerXi[Idx(k)];
    for (int j = 0; j < kHeaderColumns; ++j) st.GraKopfWerte[HeaderCell(k, j)] = data.HeaderValue(k, j);
  }
}

PropertySubstance PropertySubstanceOf(const ProjectState& st, int k) {
  PropertySubstance s;
  s.editCpIgPoly = RecordAt(st.EditCpIgPoly, k);
  s.editCpIgSinh = RecordAt(st.EditCpIgSinh, k);
  s.editCpSolid = RecordAt(st.EditCpSolid, k);
  s.editCpLiquid = RecordAt(st.EditCpLiquid, k);
  s.editRhoLiquid = RecordAt(st.EditRhoLiquid, k);
  s.editRhoSolid = RecordAt(st.EditRhoSolid, k);
  s.editHvap = RecordAt(st.EditHvapFunc, k);
  s.editAntoineLow = RecordAt(st.EditAntoineLow, k);
  s.editAntoineHigh = RecordAt(st.EditAntoineHigh, k);
  s.editAugust = RecordAt(st.EditAugustVp, k);
  s.editFrostKalkwarf = RecordAt(st.EditFrostKalkwarf, k);
  s.editWagner = RecordAt(st.EditWagnerVp, k);
  s.cpIgPoly = RecordAt(st.CpIgPoly, k);
  s.cpSolid = RecordAt(st.CpSolid, k);
  s.cpLiquid = RecordAt(st.CpLiquid, k);
  s.rhoLiquid = RecordAt(st.RhoLiquid, k);
  s.hvap = RecordAt(st.HvapFunc, k);
  s.antoineLow = RecordAt(st.AntoineLow, k);
  s.antoineHigh = RecordAt(st.AntoineHigh, k);
  s.august = RecordAt(st.AugustVp, k);
  s.frostKalkwarf = RecordAt(st.FrostKalkwarf, k);
  s.wagner = RecordAt(st.WagnerVp, k);
  s.vpEquation = RecordAt(st.VpEquation, k);
  // M and Tc come from the component record, and the working copies may replace them below.
  const KompRec c = RecordAt(st.Komp, k);
  s.M = c.M;
  s.Tc = c.Tc;
  // The property diagrams come only from the editor, so a redraw of one (a new range, a design
  // loaded) shows the data as edited too.
  if (st.GraphFromEditor || IsPropertyKind(st.GrafikArt)) UseWorkingCopies(st, s);
  // The limit is taken from the state whichever copy of the records is used.
  s.dipprC2Limit = st.DipprC2Limit;
  return s;
}

Outcome EnsureDiagramData(ProjectState& st) {
  // Once GraDatenGelesen is set, later calls succeed without reading. A failed read leaves it
  // false, so the next call reads again.
  if (st.GraDatenGelesen) return {};
  DiagramData data;
  const Outcome read = ReadDiagramDataFile(st.WorkDir, st.NP, data);
  // What was read before a failure stays, as the arrays of a broken read do.
  StoreDiagramData(st, data);
  st.GraDatenGelesen = read.ok;
  return read;
}

// The order matters. BerechneSkalierung fills the table entry of the kind, HoleSkalierung copies
// that entry into AktSkalierung, and the titles are then set on the scale just fetched.
void PrepareDiagram(ProjectState& st) {
  const DiagramData data = DiagramDataOf(st);
  const PropertySubstance substance = PropertySubstanceOf(st, st.EditKompIndex);
  BerechneSkalierung(st.SkalierungsTabelle, st.GrafikArt, data, substance);
  HoleSkalierung(st.SkalierungsTabelle, st.GrafikArt, st.AktSkalierung);
  SetzeDiagrammTitel(st.AktSkalierung, st.GrafikArt, st.ReakTyp, st.PhaseChoice, substance.vpEquation);
}

Graph2DSetup DiagramSetupOf(const ProjectState& st) {
  Graph2DSetup s;
  s.scale = st.AktSkalierung;
  s.graphFromEditor = st.GraphFromEditor;
  s.kind = st.GrafikArt;
  s.stateDefinition = st.StateDefinition;
  s.xiGiven = st.XiGiven;
  // The data counts as read only when the header arrays exist, which StoreDiagramData leaves only
  // after a read that got the header.
  s.diagramDataRead = st.GraKopfX.size() >= kHeaderRecords;
  return s;
}

LineMarkInput LineMarkInputOf(const ProjectState& st) {
  LineMarkInput in;
  in.kind = st.GrafikArt;
  in.scale = st.AktSkalierung;
  constexpr int kFirstActiveReaction = 1;
  // Slot 1 is the first active reaction; without it, xiEq keeps its default.
  if (st.Xi_Equ.size() > Idx(kFirstActiveReaction)) in.xiEq = st.Xi_Equ[Idx(kFirstActiveReaction)];
  in.xiGiven = st.XiGiven;
  in.xiMax = XiMax(st);
  in.xiMin = XiMin(st);
  return in;
}

ResultCurveInput ResultCurveInputOf(const ProjectState& st, const DiagramData& data) {
  ResultCurveInput in;
  in.kind = st.GrafikArt;
  // Only a pointer is kept, so `data` must outlive the returned input.
  in.data = &data;
  in.scale = st.AktSkalierung;
  in.phaseChoice = st.PhaseChoice;
  in.stateDefinition = st.StateDefinition;
  return in;
}

PropertyCurveInput PropertyCurveInputOf(const ProjectState& st, const PropertySubstance& substance) {
  PropertyCurveInput in;
  in.kind = st.GrafikArt;
  in.substance = &substance;
  in.scale = st.AktSkalierung;
  in.ulichOption = st.UlichOption;
  return in;
}

Outcome ApplyLoadedDesign(ProjectState& st, Graph2DLogic& window, const chart::ChartModel& loaded) {
  SkalierungRec scale = st.AktSkalierung;
  // This works on a copy, so AktSkalierung stays untouched when the design is refused.
  ScaleFromAxes(loaded, scale);
  // The limits as the axes keep them, as numbers: the axes take exactly the loaded limits.
  const RangeLimits limits{scale.XMin, scale.XMax, scale.YMin, scale.YMax};
  // Checked before any part is taken: a design refused leaves the window and the scale as they were.
  // (The design reader makes the same check and names the line; this one guards other callers.)
  if (const auto fault = RangeLimitsFault(loaded, limits, RangeInput::Panel)) return Outcome::Refused(*fault);
  // The design is loaded first. AcceptLimits then writes the limits into AktSkalierung and the
  // range table and sets the spacings automatic, and its outcome is chained onto the load's
  // outcome with Then.
  Outcome applied = window.LoadDesign(loaded);
  return applied.Then(AcceptLimits(window.chart, window.furniture.axes, st.AktSkalierung, st.SkalierungsTabelle,
                                   st.GrafikArt, limits, RangeInput::Panel));
}

DrawResult DrawCurrentKind(const ProjectState& st, Graph2DLogic& window) {
  // Every code from 101 up is drawn as a property curve. Every lower code, including one that
  // names no result kind, is drawn as a result curve from the state's diagram data.
  if (st.GrafikArt >= kFirstPropertyKind) {
    const PropertySubstance substance = PropertySubstanceOf(st, st.EditKompIndex);
    return DrawPropertyCurve(window, PropertyCurveInputOf(st, substance));
  }
  const DiagramData data = DiagramDataOf(st);
  window.resultCurveDrawn = true;
  return DrawResultCurve(window, ResultCurveInputOf(st, data));
}

bool DrawChosenDiagram(Env& env, DiagramWindows& windows, bool newDiagram) {
  try {
    // A failed read shows its messages and closes the diagram choice but leaves an open diagram
    // window as it is.
    if (const Outcome read = EnsureDiagramData(env.st); !read.ok) {
      ShowMessages(env.dlg, read);
      windows.UnloadGraphInput();
      return false;
    }
    // Closing the old window first makes ShowGraph2D load a new one; otherwise the curve is added
    // to the open window.
    if (newDiagram) windows.UnloadGraph2D();
    PrepareDiagram(env.st);
    windows.UnloadGraphInput();
    windows.ShowGraph2D(Graph2DPlace::Left);
    windows.DrawInGraph2D();
    windows.SetResultDiagramCaption(kDrawAddCurveCaption);
    return true;
  } catch (const std::exception& e) {
    env.dlg.Message(std::string("The diagram could not be drawn:") + kCrLf + e.what(), "Execution not possible",
                    MsgIcon::Critical);
    return false;
  }
}

void OpenPropertyDiagram(Env& env, DiagramWindows& windows, int kind) {
  ProjectState& st = env.st;
  // GraphFromEditor is set while the diagram is prepared and drawn, so PropertySubstanceOf takes
  // the working copies, and it is cleared afterwards.
  st.GraphFromEditor = true;
  st.GrafikArt = kind;
  // Any open diagram is closed first, so the property diagram always opens in a new window.
  windows.UnloadGraph2D();
  PrepareDiagram(st);
  windows.ShowGraph2D(Graph2DPlace::Left);
  windows.DrawInGraph2D();
  st.GraphFromEditor = false;
}

}  // namespace qv
