#pragma once
// The substance data editor without widgets: the texts of its 107 boxes, the working copies of
// the shown substance's data that the boxes keep up to date, and what the window shows beside
// the boxes (types of the heat-capacity sets, the diagram choices, the usable vapour-pressure
// sets, the AUGUST line). Opening reads the project and changes nothing in it; only Apply
// (EditorApply.h) writes the project.
#include "common/Outcome.h"
#include "dbcore/SubstanceRecord.h"
#include "editor/EditorFields.h"
#include "project/ProjectState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The heat-capacity diagram choices of the option buttons (the diagram kind is 100 + choice).
enum CpDiagramChoiceCode {
  kCpDiagramNone = 0,
  kCpDiagramPolynomial = 1,
  kCpDiagramSinh = 2,
  kCpDiagramBoth = 3,
  kCpDiagramSolid = 4,
  kCpDiagramLiquid = 5,
};
// The editor's diagram kinds.
enum EditorDiagramKind {
  kDiagramCpPolynomial = 101,
  kDiagramCpSinh = 102,
  kDiagramCpBoth = 103,
  kDiagramCpSolid = 104,
  kDiagramCpLiquid = 105,
  kDiagramRhoLiquid = 106,
  kDiagramRhoSolid = 107,
  kDiagramHvap = 108,
  kDiagramVapourPressure = 109,
};
constexpr int kCpDiagramKindBase = 100;

// What the "<>" mark and a value given as zero look like in a box, and how a given zero is stored.
inline constexpr const char* kEmptyMark = "<>";
inline constexpr const char* kZeroShown = " 0";
inline constexpr const char* kGivenZeroText = "1E-37";
// Whether a value is the stored mark of a value given as zero (kGivenAsZero).
bool IsGivenZero(double v);

// The option buttons of the heat-capacity diagrams: the ideal-gas ones (polynomial, sinh/cosh,
// both) and the condensed-phase ones (solid, liquid); `selected` -1 when none is.
struct OptionGroup3 {
  std::array<bool, 3> enabled{true, true, true};
  int selected = -1;
};
struct OptionGroup2 {
  std::array<bool, 2> enabled{true, true};
  int selected = -1;
};

class SubstanceEditor {
 public:
  // The editor filled for substance `e` (1..N; 0 the display slot, only to view).
  static SubstanceEditor Open(const ProjectState& st, int e);

  int Substance() const { return e_; }
  bool WithoutDatabase() const { return noDb_; }
  const std::string& Text(int b) const { return texts_.at(static_cast<std::size_t>(b)); }
  bool BoxEnabled(int b) const { return enabled_.at(static_cast<std::size_t>(b)); }
  // The numeric value of a box: its text read whole, blanks anywhere ignored ("D" an exponent
  // letter as in the files); 0 for an empty box or "<>" (no value), infinite beyond the range. A
  // box that still shows the number it was filled with gives the stored value itself: its text has
  // only 7 digits, and a value nobody touched must not change in the last bit. A text that holds
  // no number gives 0 as well: whatever uses a value checks the box first (CheckEntries).
  double Value(int b) const;
  // Whether the box gives a value: a number, or no value (empty, "<>"); not a text that holds no
  // number, nor a number beyond the range, which keep the working copy as it was until
  // CheckEntries names the box.
  bool GivesValue(int b) const;

  // A box's text changed (typed, pasted or written by code): the working copy of its group follows
  // a number; for a text that gives no value it takes back the value it held when the box got the
  // keyboard (BeginEdit), never the number typed on the way (1.2 of "1.2.3").
  void SetText(int b, std::string_view text);
  // The box got the keyboard: its edit begins.
  void BeginEdit(int b);
  // An option button of the heat-capacity diagrams clicked.
  void ChooseIdealGasOption(int index);
  void ChooseCondensedOption(int index);
  // "recalculate": the AUGUST line through (Tb, 101.325 kPa) and (Tc, pc) of the boxes into its
  // boxes and the working copy. Refused with a message when a box of the three cannot be stored
  // (CheckEntries) or the data give no line: one of them missing or given as zero, a temperature
  // not above 0 K, Tb not below Tc.
  Outcome RecalculateAugust();

  // Whether the texts of the number boxes among `boxes` can be stored where their values go: a
  // number, a temperature limit a 16-bit whole number, every other value within single precision,
  // 0 or no closer to 0 than the smallest normal single (the Wilson volume too: the database files
  // hold it so). Refused naming the first box that
  // cannot, its message ending with `consequence`. Disabled boxes are not looked at.
  Outcome CheckEntries(const std::vector<int>& boxes, const std::string& consequence) const;

  // The working copies of the substance's property functions (and, after Apply's reading, of its
  // record fields).
  const SubstanceData& Working() const { return work_; }
  // The vapour-pressure sets usable as the boxes stand (equation codes 0..6).
  const VpFlags& VpUsable() const { return vpUsable_; }
  bool DataChanged() const { return dataChanged_; }
  void ClearDataChanged() { dataChanged_ = false; }

  // What the window shows beside the boxes.
  float DipprC2Limit() const { return dipprLimit_; }
  const std::string& PolynomialType() const { return typeIgPoly_; }
  const std::string& SolidType() const { return typeSolid_; }
  const std::string& LiquidType() const { return typeLiquid_; }
  const OptionGroup3& IdealGasOptions() const { return optCpv_; }
  const OptionGroup2& CondensedOptions() const { return optCpLS_; }
  float AugustTLo() const { return work_.august.TLo; }
  float AugustTHi() const { return work_.august.THi; }
  int VpEquation() const { return vpEquation_; }
  int CpEquation() const { return cpEquation_; }
  int Phase() const { return phase_; }
  const std::string& Status() const { return status_; }

  // The diagram kind a heat-capacity button draws (its own option buttons, else the last choice
  // of its own group); 0 when there is none to draw.
  int CpDiagramKind(bool idealGas) const;
  // Whether the data of a diagram kind are there, by the boxes; refused with its message. The
  // boxes the diagram draws from are checked as Apply checks them first.
  Outcome CheckDiagram(int kind) const;
  // Hands the working copies to the diagrams: the state's working-copy records of the substance
  // and the DIPPR limit.
  void PublishWorkingCopies(ProjectState& st) const;

 private:
  struct AugustLine {
    AugustRec fit;
    std::string problem;
  };
  bool FitAugust(AugustLine& line) const;
  void ShowAugust(const AugustLine& line);
  void ReadGroup(FunctionGroup group);
  void ReadAllGroups();
  void CheckCpPolynomial();
  void CheckCpSinh();
  void CheckCondensed(FunctionGroup group);
  void SelectIdealGas(int index);
  void SelectCondensed(int index);
  void ShowMarks();
  void FillWithDatabase(const ProjectState& st);
  void FillWithoutDatabase(const ProjectState& st);
  void FillNumber(int b, double value);
  void ShowFilled(int b, const char* mark);
  std::string EntryProblem(int b) const;
  std::vector<int> DiagramBoxes(int kind) const;

  int e_ = 0;
  bool noDb_ = false;
  // The box being edited and the value its working copy held as the edit began.
  std::pair<int, double> editStart_{-1, 0};
  std::array<std::string, kEditorBoxes> texts_{};
  // The text each box was filled with and, for a box filled with a number, that number as stored.
  std::array<std::string, kEditorBoxes> filled_{};
  std::array<std::optional<double>, kEditorBoxes> stored_{};
  std::array<bool, kEditorBoxes> enabled_{};
  SubstanceData work_;
  VpFlags vpUsable_{};
  bool dataChanged_ = false;
  float dipprLimit_ = 100;
  std::string typeIgPoly_, typeSolid_, typeLiquid_;
  OptionGroup3 optCpv_;
  OptionGroup2 optCpLS_;
  int cpDiagramChoice_ = kCpDiagramNone;
  int vpEquation_ = 0, cpEquation_ = 0, phase_ = 0;
  std::string status_;
};

// The name of the controls of the boxes, "pp(b)", by which a refusal names its box.
inline constexpr const char* kBoxControl = "pp";
// An empty box, or one that shows "<>": no value.
bool IsEmptyMark(std::string_view text);
// The name of the state of aggregation at 25 degC (" V", "(L)" ...), empty for an unknown code.
std::string PhaseText(int phase);
// The DIPPR limit of a substance: 500 for helium (by its CAS number), else 100.
float DipprLimitOf(const KompRec& k);
// The three type captions of the condensed-phase heat capacities for a DIPPR limit.
std::array<std::string, 3> CondensedTypeCaptions(float dipprLimit);
// The equation of a vapour-pressure equation code, empty for a code without one.
const char* VpEquationFormula(int code);
// What is wrong with a normal boiling and a critical temperature, "" when nothing is. A missing
// value (0) is not wrong; a value given as zero is a temperature of 0 K.
std::string CriticalTemperatureProblem(double Tb, double Tc);
// What is wrong with a critical pressure, "" when nothing is: a missing value (0) is not wrong, a
// value given as zero or below is.
std::string CriticalPressureProblem(double pc);
// What is wrong with a molar mass, "" when nothing is: a missing one (0), one given as zero and
// one below 0 are.
std::string MolarMassProblem(double M);

}  // namespace qv
