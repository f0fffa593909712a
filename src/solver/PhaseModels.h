#pragma once
// The models of the mixing phases: the real gas (the virial equation with a corresponding-states
// second virial coefficient, Soave-Redlich-Kwong and Peng-Robinson, each with its mixing rule)
// and the liquid mixture (Wilson with Porter's term, NRTL, original and modified UNIFAC through
// the database core's routines). One small interface serves the equilibrium and the state
// functions:
// - ln phi_i (gas, at T and p) or ln gamma_i (liquid, at T) for the mole fractions of the phase,
//   and their derivatives n d(ln coefficient_i)/d(n_j) at constant T and p for the Newton matrix;
// - the residual functions of the gas (the mixture less the ideal gas of the same T, p and
//   composition: departure functions) or the excess functions of the liquid (the mixture less
//   the ideal mixture of the pure liquids at T and p), per mole of the phase.
// An ideal phase has no model object (a null pointer): its coefficients are 1 and its residual
// functions 0, which `PhaseResidual` and `LnCoefficientsOf` return for it.
#include "dbcore/SubstanceRecord.h"
#include "dbcore/UnifacCore.h"
#include "exchange/Stage2Files.h"
#include "solver/DenseAlgebra.h"
#include "solver/Fault.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qv::thermo {

// Per mole of the phase: kJ/kmol, kJ/(kmol K), m^3/kmol.
struct ResidualProperties {
  double g = 0, h = 0, s = 0, v = 0;
};

class PhaseModel {
 public:
  explicit PhaseModel(int size) : size_(size) {}
  virtual ~PhaseModel() = default;
  PhaseModel(const PhaseModel&) = delete;
  PhaseModel& operator=(const PhaseModel&) = delete;

  // The number of substances of the phase: the length of every x.
  int Size() const { return size_; }
  virtual bool IsGas() const = 0;

  // ln phi_i or ln gamma_i at the mole fractions x (zeros allowed: the coefficient at infinite
  // dilution). False when the model has no value there.
  virtual bool LnCoefficients(double T, double p, const Vec& x, Vec& lnCoefficient) const = 0;

  // The same and d(i, j) = n d(ln coefficient_i)/d(n_j) at constant T and p (n the amount of the
  // phase): zero rows and columns weighted by x (Gibbs-Duhem and homogeneity).
  // (By difference quotients of LnCoefficients; a model with closed forms overrides it.)
  virtual bool LnCoefficientsAndDerivatives(double T, double p, const Vec& x, Vec& lnCoefficient, Mat& d) const;
  // d alone, where the caller has the coefficients at x already: a model whose closed forms do not
  // need them skips them (a Newton step takes the derivatives at the state it has just evaluated).
  virtual bool Derivatives(double T, double p, const Vec& x, Mat& d) const;

  // The residual (gas) or excess (liquid) functions of the phase at x.
  virtual bool Residual(double T, double p, const Vec& x, ResidualProperties& out) const;

  // ln coefficient of each substance alone in the phase (x its unit vector; 0 where the model has
  // no value there), kept for the last T and p: every solve of a phase at one state asks for them.
  const Vec& PureLnCoefficients(double T, double p) const;

  // Whether the gas model's fluid at x is a liquid: below the pseudo-critical temperature the
  // root the model takes (the only one, for the vapour's root) is denser than the critical
  // density. A vapour phase there is a liquid in disguise.
  virtual bool LiquidLike(double T, double p, const Vec& x) const;

 protected:
  // The temperature the model computes with: the original UNIFAC routine takes single precision,
  // so a difference quotient in T must divide by the difference of the rounded values.
  virtual double ModelTemperature(double T) const { return T; }
  // The values PureLnCoefficients keeps, into `out` (n zeros on entry): the coefficients of the
  // unit vectors (a model with a shorter way overrides it).
  virtual void ComputePureLnCoefficients(double T, double p, Vec& out) const;

 private:
  int size_;
  // The model is used by one thread: the last state's pure coefficients and the work arrays of
  // the difference quotients are kept.
  mutable double pureT_ = -1, pureP_ = -1;
  mutable Vec pure_, moved_, up_, down_, lnc_;
};

// ln coefficients of an ideal or a real phase; an ideal phase (null) gives zeros.
bool LnCoefficientsOf(const PhaseModel* model, double T, double p, const Vec& x, Vec& lnCoefficient);

// The residual or excess functions of a whole phase of amounts n (kmol, in the model's order):
// the molar values times the amount of the phase (kJ, kJ/K, m^3). Zero for an ideal phase or an
// empty one; false when the model has no value.
bool PhaseResidual(const PhaseModel* model, double T, double p, const Vec& n, ResidualProperties& out);

// ---- Gas ----------------------------------------------------------------------------------------

// What the real-gas models take from a substance: K, kPa, -, m^3/kmol (vc 0: estimated).
struct CriticalData {
  double Tc = 0, pc = 0, omega = 0, vc = 0;
};
CriticalData CriticalDataOf(const KompRec& k);

enum class MixingRuleKind { Lewis, VanDerWaals, Chueh };
// The root of the cubic: the vapour's (the largest) for the vapour beside a liquid, the one of
// lower Gibbs function for a single fluid phase.
enum class CubicRoot { Vapour, Stable };

struct GasModelSpec {
  // The vapour model (its row in exchange/CodeNames.h; the virial variants of the files are
  // kGasVirial here, their mixing rule in `rule`).
  VapourModelCode model = kGasIdeal;
  MixingRuleKind rule = MixingRuleKind::VanDerWaals;
  CubicRoot root = CubicRoot::Vapour;
  std::vector<CriticalData> substances;
  // k(ij) = a0 + a1 (T - T0) + a2 (T - T0)^2 + a3/T + a4 ln(T/K), T0 = 273.15 K, per pair i < j in
  // the order (0, 1), (0, 2), ..., (1, 2), ...; empty: every k(ij) is 0.
  std::vector<std::array<double, 5>> kij;
};

// The model the solver files' codes name: the gas-model code and the mixing rule (with or without
// k(ij)); substances and k(ij) are left to the caller.
GasModelSpec GasSpecFromCodes(VapourModelCode gasModelCode, MixingRuleCode mixingRule);
bool MixingRuleUsesKij(MixingRuleCode mixingRule);

// Null for the ideal gas (and for a code that names no real gas).
std::unique_ptr<PhaseModel> MakeGasModel(const GasModelSpec& spec);

// The second virial coefficient of a pure gas by Pitzer's correlation (Abbott's form), m^3/kmol,
// and its temperature derivative.
double SecondVirialCoefficient(const CriticalData& c, double T, double* dBdT = nullptr);
// The co-volume b of the Peng-Robinson equation, m^3/kmol.
double PengRobinsonCoVolume(const CriticalData& c);

// ---- Liquid -------------------------------------------------------------------------------------

enum class LiquidModelKind { Ideal, Wilson, Nrtl, OriginalUnifac, ModifiedUnifac };
struct LiquidModelSpec {
  LiquidModelKind kind = LiquidModelKind::Ideal;
  GeParUnitCode unit = kParJoulePerMol;  // of the Wilson and NRTL energy parameters
  // Per pair i < j (order as for k(ij)) the 20 values of the pair parameter window: Wilson
  // lambda(i-j) a0..a2, lambda(j-i) a0..a2, Porter's A(i-j) a0..a4; NRTL Par(i-j) a0..a2,
  // Par(j-i) a0..a2, alpha(i-j) a0..a2; dimensionless: the first of each group as a constant.
  std::vector<std::array<double, 20>> pairs;
  // Wilson: the molar volumes of the pure liquids at T (any one unit); false when not known.
  std::function<bool(double T, Vec& volumes)> wilsonVolumes;
  // UNIFAC: the parameter tables of the method and each substance's groups.
  std::shared_ptr<const UnifacTables> unifac;
  std::vector<Molecule> molecules;
  int size = 0;  // the number of substances
};

// Null for the ideal mixture; null with `why` when the data do not make a model.
std::unique_ptr<PhaseModel> MakeLiquidModel(const LiquidModelSpec& spec, std::string* why = nullptr);

// ---- The models of a second-stage task ----------------------------------------------------------

// The models of the mixing phases of a task: the gas and the liquid mixture over `members`, the
// substances that form no pure phase (in their order).
struct PhaseModelSet {
  std::vector<int> members;
  std::unique_ptr<PhaseModel> gas;     // null: ideal gas
  std::unique_ptr<PhaseModel> liquid;  // null: ideal mixture
  bool interactionsAllZero = false;    // a real liquid or k(ij) chosen, every parameter 0
};

// Builds them from the task, the substances of the working database (empty without database)
// and the UNIFAC tables of the chosen method (null when the file was not read); the fault (the
// second stage's code and why) when the models cannot be built.
std::optional<Fault> BuildPhaseModels(const solverfiles::ToDal2& task, const std::vector<SubstanceData>& substances,
                                      std::shared_ptr<const UnifacTables> unifac, PhaseModelSet& out);

// The parameter file of a UNIFAC method (kGeOriginalUnifac, kGeModifiedUnifac), read by the program.
const char* UnifacParameterFile(GeModelCode geModel);

}  // namespace qv::thermo
