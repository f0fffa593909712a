#include "definition/BinaryParameters.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <cmath>

namespace qv {

std::vector<SubstancePair> PairList(int n) {
  std::vector<SubstancePair> pairs;
  for (int i = 1; i < n; ++i)
    for (int j = i + 1; j <= n; ++j) pairs.push_back({i, j});
  return pairs;
}

std::string PairCode(const SubstancePair& pair) { return std::to_string(pair.i) + " - " + std::to_string(pair.j); }

ParSlot PositionSlot(const SubstancePair& pair, int p) {
  const int k = 2 * ((p + 3) / 4) - 1 + (p - 1) % 2;
  const bool forward = (p - 1) % 4 < 2;
  return forward ? ParSlot{k, pair.i, pair.j} : ParSlot{k, pair.j, pair.i};
}

int PositionFromOtherSide(int position) {
  constexpr int kFirstOfOneSide = 1, kFirstOfOtherSide = 4, kCoefficients = 3;
  if (position >= kFirstOfOneSide && position < kFirstOfOtherSide) return position + kCoefficients;
  if (position >= kFirstOfOtherSide && position < kFirstOfOtherSide + kCoefficients) return position - kCoefficients;
  return position;
}

float& ParameterAt(BinaryParArray& pars, const SubstancePair& pair, int position) {
  const ParSlot s = PositionSlot(pair, position);
  return pars(s.k, s.a, s.b);
}

float ParameterAt(const BinaryParArray& pars, const SubstancePair& pair, int position) {
  const ParSlot s = PositionSlot(pair, position);
  return pars(s.k, s.a, s.b);
}

float& ParameterAt(ProjectState& st, const SubstancePair& pair, int position) {
  return ParameterAt(st.BinaryPar, pair, position);
}

std::string ParameterText(float value) { return StrSingle(value); }

std::optional<float> ParameterValue(std::string_view text) {
  const TypedNumber typed = ReadTypedNumber(text);
  if (typed.read != TypedRead::Empty && typed.read != TypedRead::Number) return std::nullopt;
  if (!FitsSingle(typed.value)) return std::nullopt;
  return static_cast<float>(typed.value);
}

Outcome EnterParameter(Env& env, const SubstancePair& pair, int position, std::string_view text, float beforeEdit) {
  ProjectState& st = env.st;
  float& stored = ParameterAt(st, pair, position);
  const std::optional<float> value = ParameterValue(text);
  const float now = value.value_or(beforeEdit);
  if (stored != now) st.ProjectChanged = true;
  stored = now;
  if (value) return {};
  const std::string kept = "It keeps its value" + ParameterText(beforeEdit) + ".";
  const TypedRead read = ReadTypedNumber(text).read;
  if (read == TypedRead::NoNumber)
    return Outcome::Refused(
        {TypedRefusalText("The parameter typed", text, read, kept), "Input refused", MsgIcon::Exclamation});
  return Outcome::Refused({"\"" + Excerpt(Trim(text)) + "\" lies beyond the range of a parameter (" + MaxSingleText() +
                               "); it keeps its value" + ParameterText(beforeEdit) + ".",
                           "Input refused", MsgIcon::Exclamation});
}

}  // namespace qv
