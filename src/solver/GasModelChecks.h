#pragma once
// Checks of the chosen real-gas model on each pure gas at the conditions of the calculation,
// made by the first stage before the second one uses the model:
// - the virial equation (Pitzer's correlation of the second virial coefficient) gives a molar
//   volume below the co-volume b of the Peng-Robinson equation: the equation is not suited;
// - below the critical temperature the gas volume of the model lies below the critical volume:
//   the substance would not be a gas;
// - the virial equation above 4000 kPa, where the truncated series is no longer reliable.
#include "dbcore/Records.h"
#include "exchange/SharedCodes.h"

namespace qv::thermo {

struct GasModelFindings {
  bool virialUnsuited = false;  // v(virial) < b(Peng-Robinson)
  bool belowCritical = false;   // T < Tc and v(model) < v(critical)
};

// The findings for one substance as a pure gas at T (K) and p (kPa); nothing is found for the
// ideal gas or when the critical data are missing.
GasModelFindings CheckPureGas(const KompRec& k, VapourModelCode gasModel, double T, double p);

// The molar volume of the pure substance by the model (m^3/kmol): RT/p + B for the virial
// equation, the stable root (lower fugacity) of the cubic equation of state; 0 when it cannot be
// computed.
double ModelGasVolume(const KompRec& k, VapourModelCode gasModel, double T, double p);

constexpr double kVirialPressureLimit = 4000;  // kPa

}  // namespace qv::thermo
