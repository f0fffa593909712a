#pragma once
#include <array>
enum PhaseChoiceCode { kPhaseUnset = 0, kPhaseVapour = 1, kPhaseLiquid = 2, kPhaseVapourLiquid = 3 };
// Names and numbers that come close to a comparison of a shared code, and are none.
struct PhaseChoiceNames {
  int code;
};
std::array<int, 4> gasModel;
// A set of codes is asked by its predicate; only the predicate names its members.
constexpr bool IncludesLiquid(PhaseChoiceCode phases) { return phases == kPhaseLiquid || phases == kPhaseVapourLiquid; }
