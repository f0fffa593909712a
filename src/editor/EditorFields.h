#pragma once
// The 107 boxes of the substance data editor as data: for each box the value it shows (a field of
// the component record, the Wilson volume or a field of a property-function record), the kind of
// number it holds, the tab it stands on, the function group it belongs to and its label.
#include "dbcore/SubstanceRecord.h"

#include <array>
#include <string>
#include <variant>
#include <vector>

namespace qv {

constexpr int kEditorBoxes = 107;

// The boxes with a name of their own.
namespace box {
constexpr int RhoC = 0, M = 6, Tb = 7, Tm = 8, Tc = 9, pc = 10, Omega = 11, DhfIG = 12, DgfIG = 13;
constexpr int WilsonVolume = 14, AugustA = 34, AugustB = 35, Name = 36, Formula = 37, Cas = 38;
constexpr int RhoLiquidA = 49, RhoSolidA = 59, Ex0Chem = 106;
}  // namespace box

// The tabs of the editor, in the order they are shown; the name, formula and CAS boxes stand
// above them.
enum EditorTab {
  kTabAboveTabs = -1,
  kTabSingleValues = 0,
  kTabVapourPressure = 1,
  kTabCpVapour = 2,
  kTabCpCondensed = 3,
  kTabDensity = 4,
  kTabHvap = 5,
};
constexpr int kEditorTabCount = 6;

// The boxes of one property function: a change of one reads them all into the working record.
enum class FunctionGroup {
  None,
  CpIgPoly,
  CpIgSinh,
  CpSolid,
  CpLiquid,
  AntoineLow,
  AntoineHigh,
  FrostKalkwarf,
  Wagner,
  August,
  Hvap,
  RhoLiquid,
  RhoSolid,
};

enum class FieldKind {
  Text,    // name, formula, CAS number
  Single,  // a single-precision value
  Double,  // the Wilson volume
  Limit,   // a temperature limit held as a 16-bit whole number
};

struct EditorField {
  int box = 0;
  FieldKind kind = FieldKind::Single;
  int tab = kTabSingleValues;
  FunctionGroup group = FunctionGroup::None;
  const char* label = "";
};

// The table, indexed by box number.
const std::array<EditorField, kEditorBoxes>& EditorFields();
// The boxes of a group in the order they are read (the AUGUST group's limits come from the boxes
// of Tb and Tc, which do not belong to it).
const std::vector<int>& GroupBoxes(FunctionGroup group);
// The caption of the frame a group's boxes stand in.
const char* GroupCaption(FunctionGroup group);
// The tab captions.
const char* TabCaption(int tab);
// The box's label and, for a box in a frame, the frame: "T(Lo)/K (ANTOINE (Lo-Pressure))".
std::string BoxName(int b);

// The field a box shows, in a substance's data (nothing for the three text boxes).
using FieldRef = std::variant<std::monostate, float*, int*, double*>;
FieldRef FieldOf(SubstanceData& s, int b);
// The value of that field as a number (0 for the text boxes).
double FieldValue(const SubstanceData& s, int b);
// Stores a number into the field, in its kind: single precision, or a whole number rounded with
// halves to the even neighbour.
void SetFieldValue(SubstanceData& s, int b, double value);

}  // namespace qv
