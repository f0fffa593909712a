#pragma once
// The mixture conversions: mole fractions, mass fractions, weighed portions and the portions to
// be weighed for a wanted volume, with their checks and the tables they append to the record.
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "common/SinglePrecision.h"

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

using KompArray = std::array<double, kMaxKomp + 1>;  // indexed 1..KompZahl
using KompSingles = std::array<float, kMaxKomp + 1>;

// What a calculation keeps per component until the next one; the record shows these values.
struct MixtureKept {
  KompArray a{};    // given shares (modes 1, 2), in the unit shown
  KompArray p{};    // weighed portions in g (mode 3)
  KompSingles w{};  // mass fractions
  KompSingles x{};  // mole fractions
  KompSingles m{};  // masses to be weighed, g
  KompSingles V{};  // volumes, cm^3
};

// What the window shows after a calculation.
struct MixtureOutcome {
  bool done = false;                     // false: refused, nothing computed or recorded
  std::optional<std::string> lastShare;  // new text of the last component's share box
  std::array<std::string, kMaxKomp + 1> result{}, result2{};
  std::vector<int> defaultedDensities;  // components that got the density 1000 kg/m^3
};

// The largest values the boxes of the mixture window take, so that every value taken calculates
// and the session file carries it: molar masses and densities are single-precision numbers
// (densities stored in g/cm^3, typed in kg/m^3); the volume is written with 15 digits, which
// carry 1E308 but round the largest double beyond the range.
inline constexpr double kLargestMolarMass = qv::kMaxSingle;         // kg/kmol
inline constexpr double kLargestDensity = 1000.0 * qv::kMaxSingle;  // kg/m^3
inline constexpr double kLargestVolume = 1E308;                     // cm^3
// The smallest density the boxes take, in kg/m^3: below it the density in g/cm^3 has no
// single-precision value but 0, which would stand for a density not given (and become 1000).
inline constexpr double kSmallestDensity = 1000.0 * std::numeric_limits<float>::denorm_min();
// A typed value beyond what its box takes, `what` naming the box ("the density of subst. 2"):
// the refusal to show.
qv::Message TooLargeRefused(std::string_view typed, const std::string& what, double largest);
// A typed value other than 0 nearer to 0 than its box takes.
qv::Message TooSmallRefused(std::string_view typed, const std::string& what, double smallest);

// True when every component 1..KompZahl has a molar mass of at least 1E-6 kg/kmol.
bool FuIsMolmassenKomplett(const VantuState& st);

// The conversions on shares in percent. Each calculates whatever is positive and finite, however
// small, and returns false, changing nothing, when a sum it divides by is not positive (or not
// finite).
bool MolZuMassenanteil(const VantuState& st, const KompArray& a, KompSingles& w);
bool MassenZuMolanteil(const VantuState& st, const KompArray& a, KompSingles& x);
// Weighed portions can add up beyond the range (2 x 1E308 g): that sum is refused as too large;
// Zero only when every portion is 0.
enum class SumCheck { Usable, Zero, TooLarge };
SumCheck EinwaageZuAnteilen(const VantuState& st, const KompArray& p, KompSingles& w, KompSingles& x);
bool MassenanteilZuEinwaage(const VantuState& st, const KompArray& a, MixtureKept& k);
bool MolanteilZuEinwaage(const VantuState& st, const KompArray& a, MixtureKept& k);

// The whole calculation of the mixture window for the current mode: reads the given texts
// (indexed 1..KompZahl), checks them (messages through `dlg`), computes, and appends to the
// record. `tabKopfSchreiben` is the window's flag for the table header.
MixtureOutcome BerechneGemisch(VantuState& st, MixtureKept& kept, bool& tabKopfSchreiben,
                               const std::array<std::string, kMaxKomp + 1>& given, qv::Dialogs& dlg);

// The record writers of a calculation.
void SchreibKompListe(VantuState& st);
void SchreibErgebnisTabelle(VantuState& st, const MixtureKept& kept, bool& tabKopfSchreiben);

}  // namespace vantu
