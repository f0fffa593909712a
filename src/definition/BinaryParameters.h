#pragma once
// The pairs of substances and where each pair's 20 values lie in BinaryPar: positions 1 to 12
// are the activity-coefficient parameters, 13 to 17 the coefficients of the k(ij) function.
#include "common/Outcome.h"
#include "project/Env.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// An unordered pair of substances, i < j.
struct SubstancePair {
  int i = 1, j = 2;
  bool operator==(const SubstancePair&) const = default;
};

// The pairs numbered 1, 2, ... in the order (1, 2), (1, 3), ..., (1, N), (2, 3), ..., (N-1, N):
// element p - 1 is pair p. Any project size up to 12 substances (66 pairs).
std::vector<SubstancePair> PairList(int n);
// "i - j", the numbers without blanks.
std::string PairCode(const SubstancePair& pair);

// One element of BinaryPar: (parameter k, substance a, substance b).
struct ParSlot {
  int k = 0, a = 0, b = 0;
  bool operator==(const ParSlot&) const = default;
};
// Where position p (1..20) of a pair lies.
constexpr int kPairPositions = 20;
ParSlot PositionSlot(const SubstancePair& pair, int position);
// The position of the same parameter when the pair's substances are numbered the other way round
// (the second before the first): the parameters of 1-2 (positions 1 to 3) and of 2-1 (4 to 6)
// change places; the rest belongs to the pair as a whole (NRTL's alpha, PORTER's constant, the
// k(ij) function) and keeps its position.
int PositionFromOtherSide(int position);
// The k(ij) box b (1..5, coefficients a0..a4) lies at position 12 + b.
constexpr int KijPosition(int box) { return 12 + box; }
constexpr int kKijCoefficients = 5;

// What the parameter windows call the value at `position` of a pair under the project's model and
// unit, for the messages about it: "The coefficient a1 of lambda(2 - 1)", "The parameter
// TAU(1 - 2)", "The coefficient a0 of k(1 - 3)".
std::string ParameterName(const ProjectState& st, const SubstancePair& pair, int position);

float& ParameterAt(BinaryParArray& pars, const SubstancePair& pair, int position);
float ParameterAt(const BinaryParArray& pars, const SubstancePair& pair, int position);
float& ParameterAt(ProjectState& st, const SubstancePair& pair, int position);

// A parameter shown in a box: the single-precision value as plain text with a leading blank for
// values that are not negative.
std::string ParameterText(float value);
// A box text read whole as a parameter, in single precision: 0 when the box is empty; nullopt when
// the text is no number, more than a number, or a number beyond the single-precision range.
std::optional<float> ParameterValue(std::string_view text);

// A text the user types into the box of a position of a pair: its value is stored at once. An
// empty box, a text that is no number, and a number beyond the single-precision range are
// refused, naming the parameter (ParameterName): the position goes back to `beforeEdit`, the value
// it held when the edit began (not that of an earlier keystroke), and the outcome says why. The
// project counts as changed when the stored value changes.
Outcome EnterParameter(Env& env, const SubstancePair& pair, int position, std::string_view text, float beforeEdit);

}  // namespace qv
