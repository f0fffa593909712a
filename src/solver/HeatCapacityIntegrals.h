#pragma once
// The heat-capacity functions of the database in closed form, with their exact integrals
// int cp dT and int cp/T dT, and the choices of the heat capacity of reaction (Ulich's options)
// applied to one substance.
#include "dbcore/PropertyFunctions.h"
#include "exchange/SharedCodes.h"

#include <optional>

namespace qv::thermo {

class HeatCapacityFunction {
 public:
  enum class Shape {
    None,           // no function: cp = 0
    Power4,         // C0 + C1 T + C2 T^2 + C3 T^3 + C4 T^4
    InverseSquare,  // C1 + C2 T + C3 T^2 + C4 / T^2 (a polynomial set with C0 = 0)
    Cubic,          // C0 + C1 T + C2 T^2 + C3 T^3 + C4 / T^2
    SinhCosh,       // C0 + C1 ((C2/T)/sinh(C2/T))^2 + C3 ((C4/T)/cosh(C4/T))^2
  };

  HeatCapacityFunction() = default;
  // The function that serves a set in the given form, chosen exactly as the database's
  // evaluator chooses it (C0 = 0, the bound on |C4|, the DIPPR limit on |C2| for solid and
  // liquid sets).
  HeatCapacityFunction(const CpRec& set, CpForm form, float dipprC2Limit);

  Shape GetShape() const { return shape_; }
  bool IsPolynomial() const {
    return shape_ == Shape::Power4 || shape_ == Shape::InverseSquare || shape_ == Shape::Cubic;
  }
  double TLo() const { return tLo_; }
  double THi() const { return tHi_; }

  double Cp(double T) const;
  // Antiderivatives: int cp dT and int cp/T dT (T > 0).
  double H(double T) const;
  double S(double T) const;

 private:
  Shape shape_ = Shape::None;
  double c_[5] = {0, 0, 0, 0, 0};
  double tLo_ = 0, tHi_ = 0;
};

struct Increments {
  double dh = 0;  // h(T) - h(T0), kJ/kmol
  double ds = 0;  // s(T) - s(T0), kJ/(kmol K)
  double cp = 0;  // the cp that holds at T
  // The temperature whose cp the option takes (T itself when cp(T) is exact, 298.15 K, the mean
  // or the chosen one for a constant cp, the upper limit for a polynomial held above it); 0 when
  // no heat capacity is taken.
  double cpAt = 0;
};

// The increments from T0 to T of a substance with heat-capacity function f, its cp taken as the
// user chose for the heat capacity of reaction (`option`, see UlichOptionCode): every cp taken as 0
// for Ulich's first approximation, a constant cp at 298.15 K, at the mean of 298.15 K and T or at
// `constantCpTemperature`, a polynomial held at its value above its upper limit, or cp(T) exactly.
Increments HeatIncrements(const HeatCapacityFunction& f, UlichOptionCode option, double constantCpTemperature,
                          double T0, double T);

// Where cp first turns negative on the way from `from` to `to`, K (sampled finely, both ends
// included, the crossing then found by bisection); none where it stays >= 0. Used to refuse
// functions that turn negative where they are used, naming where.
std::optional<double> WhereCpTurnsNegative(const HeatCapacityFunction& f, double from, double to);

}  // namespace qv::thermo
