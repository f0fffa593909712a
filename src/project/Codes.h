#pragma once
// The codes and fixed values of the main program alone. The codes it shares with the solver
// programs (models, conditions, standard state, sizes) are in exchange/SharedCodes.h; the
// vapour-pressure and heat-capacity codes and the database kinds live with the database core
// (VpCode, CpCode, DbKindCode), which the solver programs share too.
#include "exchange/SharedCodes.h"

#include <array>

namespace qv {

// What the last rank test of the stoichiometric matrix found (RankTestResult).
enum class RankTestCode : int { kRankIndependent = 0, kRankDependent = 1, kRankNotPossible = 2 };
using enum RankTestCode;
inline constexpr std::array kRankTestCodes = {kRankIndependent, kRankDependent, kRankNotPossible};

// The unit of the initial amounts the user types (InputUnit); the conditions window's options in
// this order.
enum class InputUnitCode : int { kInputAmount = 0, kInputMass = 1 };
using enum InputUnitCode;
inline constexpr std::array kInputUnits = {kInputAmount, kInputMass};

// The temperature of a constant heat capacity of reaction until the user chooses one, K.
constexpr double kDefaultDeltaCpTemperature = 273.15;

}  // namespace qv
