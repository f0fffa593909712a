#pragma once
// The equilibrium mixture of the result window: the phase sums, which columns of the mixture
// table are shown, the table in the chosen output quantity, the start-state values for the
// conditions window, and the refusals of the diagram and analysis buttons.
#include "common/Outcome.h"
#include "project/ProjectState.h"
#include "results/ResultCodes.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace qv {

// The eight phase sums (SumN_Glob .. SumM_Pur) of the equilibrium mixture, computed afresh.
// The result window computes them after every second-stage run, before its refresh.
void ComputePhaseSums(ProjectState& st);

// What a second-stage run from the result window changes besides the results, after its
// refresh: after code 101 the constants are no longer manual (the guidance asks for given
// extents instead); after any other code the diagram data must be read again.
void FinishSecondStageRun(ProjectState& st, ReturnCode code);

// Caption and tool tip of the fifth output quantity: partial pressures for an ideal gas,
// fugacities otherwise.
struct OptionText {
  std::string caption, tip;
};
OptionText ActivityQuantityText(VapourModelCode vapourModel);

// Columns of the mixture table, in this order.
enum MixtureColumn { kColGlobal = 0, kColV = 1, kColL = 2, kColPure = 3 };

// The output quantities of the mixture (ResUnit), in the order of their options.
enum OutputQuantity { kAmounts = 0, kMoleFractions = 1, kMasses = 2, kMassFractions = 3, kActivities = 4 };

// The table in one output quantity.
struct OutputQuantityTable {
  int quantity = 0;                               // the option shown bold
  bool massFractionBold = false;                  // the xi(i) label beside the mass-fraction option
  bool globalEnabled = true;                      // the global column and its header
  std::vector<std::array<std::string, 4>> cells;  // per substance, by MixtureColumn
  // The sum boxes by MixtureColumn, with up to 7 significant digits (as the cells above the
  // exponent pattern) in the locale's separator; nullopt leaves the box as it is.
  std::array<std::optional<std::string>, 4> sums;
};

OutputQuantityTable BuildOutputQuantityTable(const ProjectState& st, int quantity);

// The text of one cell: below 0.0001 (zero and negative values included) in the exponent
// pattern, otherwise with up to 7 significant digits and the exponent where the value needs one
// (1.011146E+300); "." as the decimal point. The digits are those of single precision where it
// holds the value, else of the double (beyond the single range, below its normal range).
std::string MixtureCellText(double value);

struct MixtureView {
  ResultLayout layout = ResultLayout::Full;
  bool mixtureVisible = false;          // the frame of the mixture and the record frame
  std::string frameCaption;             // "Final mixture at T = 298.15 K, p = 101.325 kPa"
  std::array<bool, 4> columnVisible{};  // by MixtureColumn, for every substance row and its sum
  std::string liquidHeader;             // "L-phase" or, beside pure liquid phases only, "L Mixing  Phase"
  std::string pureHeader;               // "Pure Subst. Phase(s)" or "S,L Pure- Phase(s)"
  OutputQuantityTable table;            // in the quantity ResUnit
};

// The mixture after a second-stage run with `code`, from the phase sums in the state (compute
// them first). After an error or a practically complete reaction no mixture is shown: the values
// in the state are not those of this run.
MixtureView BuildMixtureView(const ProjectState& st, ReturnCode code);

// A result of the phase choice "Liquid Phase only" below the bubble pressure p(LV) of its liquid,
// which the second stage computes with the project's models: the liquid would boil. The hint names
// both pressures; nothing for any other result, nor after a run whose mixture is not shown.
Outcome BoilingLiquidHint(const ProjectState& st, ReturnCode code);

// The start-state values written into the conditions window: the volume, and the entropy,
// enthalpy or internal energy for the reaction types that keep one of them constant.
struct StartStateTexts {
  std::string volume;
  std::optional<std::string> keptFunction;  // nullopt: the label stays as it is
};
StartStateTexts BuildStartStateTexts(const ProjectState& st);

// Refusals of the diagram and analysis buttons: the text of the message (critical icon, title
// kRefusalTitle), nullopt when the window may open.
inline constexpr const char* kRefusalTitle = "Execution not possible";
std::optional<std::string> DiagramRefusal(const ProjectState& st);
std::optional<std::string> AnalysisRefusal(const ProjectState& st);

}  // namespace qv
