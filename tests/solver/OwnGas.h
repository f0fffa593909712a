#pragma once
// The gas of a second-stage task by the tests' own formulas, for the balances the tests do
// themselves (OwnEndState.h): each vapour model of the code table (exchange/CodeNames.h) from the
// textbook's forms, written here apart from the solver's models. The ideal gas; the virial
// equation truncated after B, Pitzer's correlation of B in Abbott's form, the cross coefficients
// from the combining rules of Prausnitz and Chueh; the cubic equations of Soave-Redlich-Kwong and
// Peng-Robinson in their polynomial forms, Soave's alpha function, the mixture by van der Waals'
// one-fluid rule (a(ij) the geometric mean) or by Chueh's (a(ij) of the combined critical data);
// under Lewis's rule every gas its own pure gas at T and p. A cubic takes the root of the lower
// Gibbs function where it has two (a task of the vapour alone).
#include "solver/Stage2.h"

#include <string>
#include <vector>

namespace qv::test {

class OwnGas {
 public:
  // The gas of the task's model over its gas substances (those in no pure condensed phase).
  OwnGas(const thermo::Stage2Task& task, const std::vector<SubstanceData>& substances);

  // Whether the test has formulas of its own for the task's model: a model added to the table
  // without them is named by Why().
  bool Known() const { return known_; }
  const std::string& Why() const { return why_; }
  // Whether the fugacity coefficients follow from the gas's composition in one way (the ideal gas,
  // the virial equation, a cubic under Lewis's rule): the gas's Gibbs function is then convex in
  // its amounts and an equilibrium found is the one. A cubic under a mixing rule takes the root of
  // the lower Gibbs function of each composition, which jumps between its vapour and its liquid
  // branch: there an equilibrium may be one of several.
  bool OneBranch() const;

  // Per substance (in the task's order; 0 for those not in the gas) ln phi of the gas of amounts n
  // (per substance) at T and p. False where the model has no value there.
  bool LnPhi(double T, double p, const std::vector<double>& n, std::vector<double>& lnPhi) const;
  // The residual functions of that gas: the gas less the ideal gas of the same T, p and amounts.
  struct Residual {
    double H = 0, S = 0, V = 0;  // kJ, kJ/K, m^3
  };
  bool ResidualOf(double T, double p, const std::vector<double>& n, Residual& r) const;
  // Whether the root the gas takes at amounts n is its liquid branch (a cubic whose lower Gibbs
  // function is that of the smaller root).
  bool LiquidRoot(double T, double p, const std::vector<double>& n) const;

 private:
  enum class Kind { Ideal, Virial, SoaveRedlichKwong, PengRobinson };
  enum class Rule { Lewis, VanDerWaals, Chueh };
  struct Critical {
    double Tc = 0, pc = 0, omega = 0, vc = 0;
  };
  struct Pair {
    double Tc = 0, pc = 0, omega = 0;
  };
  Pair Combined(std::size_t a, std::size_t b) const;
  // The mole fractions of the gas; false where it has none.
  bool Fractions(const std::vector<double>& n, std::vector<double>& y) const;
  // Virial: B(ij) and dB(ij)/dT.
  void Virial(double T, std::vector<std::vector<double>>& B, std::vector<std::vector<double>>& dB) const;
  // Cubic: a(ij), da(ij)/dT, b(i).
  void Cubic(double T, std::vector<std::vector<double>>& a, std::vector<std::vector<double>>& da,
             std::vector<double>& b) const;
  // The fluid of a cubic at T and p with a and b: Z of the root taken, and whether it is the smaller.
  struct Root {
    double Z = 0;
    bool liquid = false;
  };
  bool CubicRoot(double T, double p, double a, double b, Root& root) const;
  // g(residual)/RT of the cubic's fluid at Z, A = a p/(RT)^2, B = b p/RT.
  double CubicG(double Z, double A, double B) const;
  double CubicLogRatio(double Z, double B) const;  // the log term of g and h
  double Delta() const;                            // d1 - d2 of the generic form

  Kind kind_ = Kind::Ideal;
  Rule rule_ = Rule::VanDerWaals;
  bool known_ = true;
  std::string why_;
  std::vector<int> members_;  // the gas substances, in the task's order
  std::vector<Critical> critical_;
};

}  // namespace qv::test
