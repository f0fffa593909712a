#pragma once
// The check the database generator makes of every substance's vapour pressure: the equation a
// loader makes the substance's default must follow the substance's WAGNER set (the set fitted
// through the critical point to the best curve known) over the liquid range that matters, from
// max(Tm, T at 0.1 kPa) to 0.95 Tc. A default equation that strays from it gives wrong boiling
// and dew points wherever the project does not choose another equation.
#include "database/generator/SourceTable.h"

namespace qv {

// The largest relative deviation allowed.
constexpr double kMaxDefaultVpDeviation = 0.02;

struct VpCheck {
  bool checked = false;  // false: no default equation, no WAGNER set, or no liquid range
  int equation = 0;      // the default equation (VpEquation code)
  double from = 0, to = 0;
  double worst = 0;       // the relative deviation p(default) / p(WAGNER) - 1 of largest size
  double worstAt = 0;     // where it lies, K
  bool evaluated = true;  // false when an equation gave no value at worstAt
  bool passes() const {
    return !checked || (evaluated && worst <= kMaxDefaultVpDeviation && worst >= -kMaxDefaultVpDeviation);
  }
};

// Checks the substance as the databases carry it (single-precision values, the default equation
// the loaders choose); Tm and Tc are the substance's own.
VpCheck CheckDefaultVapourPressure(const SourceSubstance& s);

}  // namespace qv
