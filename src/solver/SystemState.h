#pragma once
// The state functions of a whole system (one ideal mixing phase and pure condensed phases) for
// given amounts, temperature and pressure, as a mixture or with every substance separated as a
// pure substance at the same T and p. Written once for plain numbers and for Jet numbers, which
// carry first and second derivatives along the extent of reaction for the diagrams.
#include "solver/Constants.h"
#include "solver/Equilibrium.h"

#include <cmath>
#include <vector>

namespace qv::thermo {

// A number with its first and second derivative with respect to one variable.
struct Jet {
  double v = 0, d1 = 0, d2 = 0;
  Jet() = default;
  Jet(double value, double first = 0, double second = 0) : v(value), d1(first), d2(second) {}
};
inline Jet operator+(Jet a, Jet b) { return {a.v + b.v, a.d1 + b.d1, a.d2 + b.d2}; }
inline Jet operator-(Jet a, Jet b) { return {a.v - b.v, a.d1 - b.d1, a.d2 - b.d2}; }
inline Jet operator-(Jet a) { return {-a.v, -a.d1, -a.d2}; }
inline Jet operator*(Jet a, Jet b) {
  return {a.v * b.v, a.d1 * b.v + a.v * b.d1, a.d2 * b.v + 2 * a.d1 * b.d1 + a.v * b.d2};
}
inline Jet operator/(Jet a, Jet b) {
  const double q = a.v / b.v;
  const double q1 = (a.d1 - q * b.d1) / b.v;
  const double q2 = (a.d2 - 2 * q1 * b.d1 - q * b.d2) / b.v;
  return {q, q1, q2};
}
inline Jet& operator+=(Jet& a, Jet b) { return a = a + b; }
inline Jet Log(Jet a) { return {std::log(a.v), a.d1 / a.v, a.d2 / a.v - (a.d1 * a.d1) / (a.v * a.v)}; }
inline double Log(double a) { return std::log(a); }
inline double Value(double a) { return a; }
inline double Value(const Jet& a) { return a.v; }

// One substance at T: its standard functions (see solver/StandardState.h) and its phase.
struct SpeciesData {
  double g = 0, h = 0, s = 0, cp = 0;  // at T and pRef for condensed, p0 for the gas
  double v = 0;                        // condensed molar volume, m^3/kmol
  bool pure = false;                   // forms a pure condensed phase of its own
};

struct SystemModel {
  std::vector<SpeciesData> species;
  MixingPhase mixing = MixingPhase::IdealGas;
  double T = 0;     // K
  double pRef = 0;  // kPa, the pressure at which the condensed data hold
};

template <class S>
struct SystemState {
  S G, H, S_, V, U, A, Cp, Cv;
  S gasAmount, mixAmount;
  S gasVolume;  // of the gas phase alone (at constant volume its room, apart from the condensed phases')
};

// The state for amounts n at pressure p; `separated`: every substance as a pure substance.
template <class S>
SystemState<S> EvaluateSystem(const SystemModel& m, const std::vector<S>& n, S p, bool separated) {
  const double T = m.T, R = kGasConstant;
  SystemState<S> st{};
  S mix = 0;
  for (std::size_t i = 0; i < n.size(); ++i)
    if (!m.species[i].pure) mix += n[i];
  st.mixAmount = mix;
  const bool gas = m.mixing == MixingPhase::IdealGas;
  for (std::size_t i = 0; i < n.size(); ++i) {
    const SpeciesData& sp = m.species[i];
    const S amount = n[i];
    if (Value(amount) <= 0) continue;
    const bool condensed = sp.pure || !gas;
    S h = S(sp.h), s = S(sp.s), v = S(0);
    if (condensed) {
      h = h + S(sp.v) * (p - S(m.pRef));
      v = S(sp.v);
    }
    if (!sp.pure) {
      S dilution = separated ? S(1) : amount / mix;  // x_i
      if (gas)
        s = s - S(R) * Log(dilution * p / S(kStandardPressure));
      else
        s = s - S(R) * Log(dilution);
      if (gas) {
        v = S(R * T) / p;
        st.gasAmount += amount;
        st.gasVolume += amount * v;
      }
    }
    st.H += amount * h;
    st.S_ += amount * s;
    st.V += amount * v;
    st.Cp += amount * S(sp.cp);
  }
  st.G = st.H - S(T) * st.S_;
  st.U = st.H - p * st.V;
  st.A = st.G - p * st.V;
  st.Cv = st.Cp - S(R) * st.gasAmount;
  return st;
}

}  // namespace qv::thermo
