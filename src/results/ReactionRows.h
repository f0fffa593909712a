#pragma once
// The upper part of the result window: one row per active reaction with delta(R)G0, the
// equilibrium constant K, Kp* and the extent of reaction, the labels of the constant columns
// that depend on the phases, and the manual input of K or delta(R)G0 with its conversions.
//
// The window writes the texts of a view into its boxes with their change handlers silenced:
// every knock-on effect of a written text (a manual conversion that recomputes DeltaRG0 and the
// other box) is already part of the view.
#include "common/Outcome.h"
#include "exchange/SolverCodes.h"
#include "project/ProjectState.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// What a box shows when a number cannot be converted or is out of range.
inline constexpr const char* kOverflowText = " Overflow";
// The second stage's marker of a K beyond the double range.
inline constexpr double kOverflowMarker = 1E+308;

enum class TextColour { Black, Red, DarkRed };

struct ReactionRowView {
  std::string label;  // "Reaction 3"
  std::string deltaG0Text;
  TextColour deltaG0Colour = TextColour::Black;
  std::string kText;
  TextColour kColour = TextColour::Black;
  std::string kpText;
  std::string xiText;  // the extent of reaction, in the locale's general form
  // The constants are written as if typed: the change handlers of the two boxes take them (with
  // manual input the input column sets DeltaRG0; ApplyWrittenRows).
  bool typed = false;
};

// How the substance rows of the mixture table are coloured.
enum class SubstanceRowStyle {
  Mixing,      // black text on the column's colour
  PureSolid,   // white text on black
  PureLiquid,  // white text on navy
};

// The labels over the K and Kp* columns: "x phi", "x f", or "product".
struct ConstantColumnLabels {
  std::string kLabel = " constant  K";  // Label3
  std::string kpLabel = " constant K";  // Label10
  bool phiVisible = true;               // LabelPhi
  bool phiAsF = false;                  // LabelPhi shows " f" (Arial) instead of phi (Symbol)
  bool kpPhiVisible = true;             // Label12
};

struct ReactionRowsView {
  std::vector<ReactionRowView> rows;  // one per active reaction, in order
  bool kpVisible = false;             // the Kp* header and boxes
  bool xiVisible = false;             // show the extents of reaction (a refresh never hides them)
  ConstantColumnLabels labels;
  std::string etaText;      // the vapour fraction
  bool etaVisible = false;  // only for vapour and liquid
  bool pureSumVisible = false;
  std::vector<SubstanceRowStyle> substanceStyles;  // one per substance, in order
};

// What the refresh after a second-stage run with `code` shows. A project without database shows
// its start temperature as the equilibrium temperature. The manual conversions of the texts it
// writes are folded in. After an error the constants are those the run started from (DeltaRG0),
// never the K values left from an earlier run; a K of 0 or below shows the overflow text in both
// boxes.
ReactionRowsView BuildReactionRows(const ProjectState& st, ReturnCode code);
// What the refresh does to the state: a project without database takes its start temperature and
// pressure as the equilibrium state, and the rows written pass the change handlers
// (ApplyWrittenRows); nothing else of the state changes.
void ApplyRefresh(ProjectState& st, const ReactionRowsView& view);

// What the calculation start writes into the rows of a freshly loaded window: K of the first
// stage in the exponent pattern, then delta(R)G0 at the equilibrium temperature, with the manual
// conversions folded in. A K of 0 or below, or the overflow marker, shows the overflow text in
// both boxes.
std::vector<ReactionRowView> BuildStartReactionRows(const ProjectState& st);

// What writing rows into the boxes does to the state: the change handlers take the constants of
// the rows written as if typed, so with manual input active DeltaRG0 becomes the value shown.
void ApplyWrittenRows(ProjectState& st, const std::vector<ReactionRowView>& rows);

// Manual input of equilibrium constants (with ManualK, and always without database).
bool ManualInputActive(const ProjectState& st);

// What a change handler writes into the other box of the row, and the DeltaRG0 it stores.
struct ManualConversion {
  std::string otherText;
  bool failed = false;            // the other box shows the overflow text in dark red
  std::optional<double> deltaG0;  // none: the value before stays
};

// The number a typed constant stands for: blanks, tabs and line breaks anywhere are ignored, and
// the rest is read whole ("." the decimal point, an exponent with E or D). nullopt when the text is
// empty, holds no number or more than a number, or a number beyond the range.
std::optional<double> ManualNumber(std::string_view text);

// The change handler of the delta(R)G0 box of active reaction `row` (1-based): active with manual
// input while delta(R)G0 is the input column. Sets DeltaRG0 from the text and gives K at T_Input;
// a text that gives no number (ManualNumber) leaves the K box empty and sets DeltaRG0 back to the
// value it had when the edit began (`atEditStart`), never to the number typed on the way (-20 of
// "-20e"); without one DeltaRG0 stays.
std::optional<ManualConversion> ApplyDeltaG0Text(ProjectState& st, int row, std::string_view text,
                                                 std::optional<double> atEditStart = std::nullopt);
// The change handler of the K box: active with manual input while K is the input column. Sets
// DeltaRG0 from K at T_Input; a K of 0 or below fails (overflow), a text that gives no number
// leaves the other box empty; both set DeltaRG0 back as above.
std::optional<ManualConversion> ApplyKText(ProjectState& st, int row, std::string_view text,
                                           std::optional<double> atEditStart = std::nullopt);

// "Calculate Equilibrium mixture" with manual input: the text of each active reaction's input box
// (`inputTexts` from reaction 1, of the input column) must give the delta(R)G0 the run computes
// with. Refused, naming the first box that does not (empty, no number, beyond the range, a K not
// above 0): the run would take the value from before.
Outcome CheckManualConstants(const ProjectState& st, const std::vector<std::string>& inputTexts);

// The option pair: 0 delta(R)G0 is typed, 1 K is typed. False (nothing changed) when manual
// input is not active.
bool SelectInputColumn(ProjectState& st, int index);

}  // namespace qv
