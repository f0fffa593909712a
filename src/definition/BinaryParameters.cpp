#include "definition/BinaryParameters.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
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

std::string ParameterName(const ProjectState& st, const SubstancePair& pair, int position) {
  const std::string forward = "(" + PairCode(pair) + ")";
  if (position >= KijPosition(1) && position < KijPosition(1) + kKijCoefficients)
    return "The coefficient a" + std::to_string(position - KijPosition(1)) + " of k" + forward;
  constexpr int kCoefficients = 3;  // a0 to a2 of each side's parameter; the pair's own has up to a4
  const int side = std::min((position - 1) / kCoefficients, 2);
  const bool wilson = st.GEModel == kGeWilson, nrtl = st.GEModel == kGeNrtl;
  if (position < 1 || position > KijPosition(0) || (!wilson && !nrtl))
    return "The parameter " + std::to_string(position) + " of the pair " + PairCode(pair);
  const bool dimensionless = st.GEParUnit == kParDimensionless;
  std::string quantity;
  if (side == 2)
    quantity = (wilson ? "A" : "alpha") + forward;
  else
    quantity = std::string(wilson ? (dimensionless ? "LAMBDA" : "lambda") : (dimensionless ? "TAU" : "Par")) +
               (side == 0 ? forward : "(" + std::to_string(pair.j) + " - " + std::to_string(pair.i) + ")");
  // A dimensionless parameter of a side is one number, without coefficients.
  if (dimensionless && side < 2) return "The parameter " + quantity;
  return "The coefficient a" + std::to_string(position - 1 - side * kCoefficients) + " of " + quantity;
}

Outcome EnterParameter(Env& env, const SubstancePair& pair, int position, std::string_view text, float beforeEdit) {
  ProjectState& st = env.st;
  float& stored = ParameterAt(st, pair, position);
  // A box emptied on the way to another number is not 0: the parameter keeps its value.
  const TypedRead read = ReadTypedNumber(text).read;
  const std::optional<float> value = read == TypedRead::Empty ? std::nullopt : ParameterValue(text);
  const float now = value.value_or(beforeEdit);
  if (stored != now) st.ProjectChanged = true;
  stored = now;
  if (value) return {};
  const std::string name = ParameterName(st, pair, position);
  const std::string kept = "It keeps its value" + ParameterText(beforeEdit) + ".";
  if (read == TypedRead::NoNumber || read == TypedRead::Empty)
    return Outcome::Refused({TypedRefusalText(name, text, read, kept), "Input refused", MsgIcon::Exclamation});
  return Outcome::Refused({name + ", \"" + Excerpt(Trim(text)) + "\", lies beyond the range of a parameter (" +
                               MaxSingleText() + "); it keeps its value" + ParameterText(beforeEdit) + ".",
                           "Input refused", MsgIcon::Exclamation});
}

}  // namespace qv
