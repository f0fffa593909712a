#include "common/SinglePrecision.h"

#include "common/NumberText.h"

#include <algorithm>

namespace qv {

std::string MaxSingleText() { return GeneralSingle(static_cast<float>(kMaxSingle)); }
std::string MinSingleText() { return GeneralSingle(static_cast<float>(kMinSingle)); }

float SingleOrInfinity(double v) {
  if (std::isnan(v) || std::fabs(v) <= kMaxSingle) return static_cast<float>(v);
  return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
}

float SingleClamped(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<float>(std::clamp(v, -kMaxSingle, kMaxSingle));
}

float SingleOr(double v, float otherwise) { return FitsSingle(v) ? static_cast<float>(v) : otherwise; }

double RoundToSingle(double v) {
  const volatile float kept = SingleOrInfinity(v);
  return kept;
}

}  // namespace qv
