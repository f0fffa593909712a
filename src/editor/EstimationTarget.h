#pragma once
// The group-contribution estimation hands its results to the substance data editor through this
// capability. The editor provides it while it is open; the estimation window asks for it when its
// transfer button is pressed and, when nothing provides it, writes into the project's data itself.
#include <array>

namespace qv {

// The tasks of the estimation window (JobackMode), set by its openers just before they show it.
enum EstimationTaskCode { kEstimateFormation = 0, kEstimateIdealGasCp = 1, kEstimateCriticalData = 2 };

// An estimated ideal-gas heat-capacity polynomial cp = C0 + C1 T + C2 T^2 + C3 T^3 in kJ/(kmol K)
// with T in K. The set is complete and usable as it stands: C4 is a given zero and the range is the
// one the increments were fitted for.
struct CpPolynomialEstimate {
  std::array<double, 4> C{};
  static constexpr int kTLo = 250, kTHi = 1000;  // K
};

class EstimationTarget {
 public:
  virtual ~EstimationTarget() = default;
  // The substance the editor shows: 1..N a substance of the project, 0 the database record the
  // component selection shows for viewing (which takes no estimate).
  virtual int ShownSubstance() const = 0;
  // The standard enthalpy (box 12) and Gibbs function (box 13) of formation of the ideal gas in
  // kJ/kmol, each written into its box as its plain number text as if the user had typed it;
  // the editor's change handling takes it into the working data, Apply into the project.
  virtual void TakeFormationEnthalpy(double dhfIG) = 0;
  virtual void TakeFormationGibbs(double dgfIG) = 0;
  // The ideal-gas polynomial into the boxes 15 to 21 as if typed: C0 to C3 as their plain number
  // texts, C4 " 0" (a given zero), TLo " 250", THi " 1000": a complete set, which the editor's
  // Apply finds usable.
  virtual void TakeCpPolynomial(const CpPolynomialEstimate& cp) = 0;
};

}  // namespace qv
