#pragma once
// The conservation laws of a reaction system in the form that keeps every amount's own relative
// accuracy: one law per component species, each written relative to its component.
//
// The reactions allow exactly the changes n - n0 = W xi, W the reaction space of the species that
// can exist. For a choice of component species C (one per independent conservation law, the
// others J formed from them) every law reads
//     n(c_k) + sum over j in J of beta(k, j) n(j) = b(k) = the same sum over n0,
// and with C the largest species every law is dominated by its component: the trace species of
// a law are balanced against each other, not against the bulk of the mixture. The coefficients
// come from exact integer arithmetic on the stoichiometric coefficients (fraction-free
// elimination), so that 3 - 3 x 1 is 0 and not a rounding error beside a trace of 1E-27.
#include "solver/DenseAlgebra.h"

#include <utility>
#include <vector>

namespace qv::thermo {

// The reactions as integer columns when every coefficient of a reaction becomes a whole number
// after multiplying the reaction by a power of ten (up to 1E7, the digits the files carry); the
// reaction space is unchanged. `exact` says whether that worked for every reaction.
struct IntegerReactions {
  std::vector<Vec> columns;  // columns[r][i] = factor[r] * nu[i][r]
  Vec factor;
  bool exact = true;
};
IntegerReactions ScaleToIntegers(const std::vector<Vec>& nu, int substances, int reactions);

// Which species the feed can form. Reactions that can run with what is present make their
// products available, and so on (`runs` records the order, as reaction and direction); a species
// left over cannot form exactly when a conservation law with non-negative weights on the absent
// species covers it (then its amount is held at zero by that law whatever the magnitudes), which a
// linear program on the stoichiometric coefficients alone decides.
struct Reachability {
  std::vector<bool> reached;  // made by the runs from the feed
  std::vector<bool> locked;   // cannot form at all
  std::vector<std::pair<int, int>> runs;
};
Reachability FindReachable(const IntegerReactions& reactions, const std::vector<Vec>& nu, const Vec& n0);

// A start at which every species that can form has a positive amount. The reactions that made new
// species available run in that order, each taking a share of its scarcest reactant, so the start
// is feasible and every amount is on the scale of what it is made from (a trace of 1E-18 gives
// products of about 1E-19, not of the rounding of the bulk). A species that only a combination of
// reactions can form comes from a linear program over the extents. False when that programme
// fails or finds amounts without limit (the stoichiometry is not mass-balanced).
bool InteriorStart(const std::vector<Vec>& nu, const IntegerReactions& reactions, const Reachability& reach,
                   const Vec& n0, Vec& n);

// The room of the gas at constant volume, as the start measures it: the vessel's volume, the room
// of the feed's gas, and whether that room was given apart from the vessel (a trace of gas beside a
// bulk solid), or is the vessel less the feed's condensed volume and so known only to the vessel's
// rounding.
struct FeedRoom {
  double vessel = 0;
  double feed = 0;
  bool givenApart = false;
};

// At constant volume the gas needs room beside the condensed phases: the feed's room less the
// volume by which the condensed phases at n exceed the feed's (n `volumeOf`, the molar volume of
// each condensed species, 0 for the gas's). Where the start n leaves hardly any (a vessel charged
// with a pure liquid and no gas is full, and a reaction that frees room may run along with others
// that take it), it moves towards the state of the feed with the most room (a linear programme
// over the extents), so far that the gas has half of that. False when no state of the feed leaves
// the gas room beyond rounding: the condensed phases fill the volume; n is then unchanged.
bool RoomForTheGas(const std::vector<Vec>& nu, const Vec& n0, const Vec& volumeOf, const FeedRoom& room, Vec& n);

// The space of the allowed changes when the `held` species stay at zero: independent columns
// w_c over all species (zero in the held rows), each a combination of the reactions given by
// `combination[c]` (per reaction), so that xi = sum over c of combination[c] * xi_c.
struct ReactionSpace {
  std::vector<Vec> columns;      // columns[c][i]
  std::vector<Vec> combination;  // combination[c][r]
  bool exact = true;
};
ReactionSpace AllowedReactions(const IntegerReactions& reactions, int substances, const std::vector<bool>& held);

// The laws for a component choice. `order` lists the species that may take part (not held), the
// smallest first; the first species whose rows of the reaction space are independent become the
// formed species J, the rest the components.
struct ComponentBasis {
  std::vector<int> components;  // c_k
  std::vector<int> formed;      // J
  Mat law;                      // law(k, i): coefficient of species i in law k (1 at c_k)
  bool exact = true;
};
ComponentBasis ChooseComponents(const ReactionSpace& space, int substances, const std::vector<int>& order);

// The laws for the choice where every reaction of the space forms a species of its own (one that
// no other reaction of the space changes), as formation reactions do: those are the formed
// species, and the laws follow by single divisions. False when the space is not of that kind.
bool ComponentsFromOwnSpecies(const ReactionSpace& space, int substances, const std::vector<bool>& held,
                              ComponentBasis& basis);

// The value of a law at the amounts n: the sum with its rounding error compensated, and set to 0
// when it is within the rounding of its terms (a feed that balances exactly in decimal digits
// leaves such a remainder in binary ones).
double LawValue(const Mat& law, int k, const Vec& n);

// The extents xi_c of the reaction space that lead from n0 to n, taken from the formed species
// (the small ones, each with its own relative accuracy). False when the system is singular.
// `kept`, when given, holds the factorisation of the formed species' rows of this basis between
// calls (made at the first call that needs it): the same results, one elimination per basis.
struct FormedRows {
  bool factored = false, singular = false;
  GeneralSolver solver;
};
bool ExtentsFromFormed(const ReactionSpace& space, const ComponentBasis& basis, const Vec& n0, const Vec& n,
                       Vec& xiSpace, FormedRows* kept = nullptr);

// The extents of the reactions as given (`reactions` scaled from them) that lead from n0 to n, both
// relative to the feed, times `scale`: zero when the system is singular.
Vec ExtentsOfReactions(const ReactionSpace& space, const IntegerReactions& reactions, const ComponentBasis& basis,
                       const Vec& n0, const Vec& n, double scale, FormedRows* kept = nullptr);

// The stability test of an absent mixing phase of the given species: D = sum over them of
// exp(g), g = the potentials the laws give them - their potential alone in the phase (x = 1); the
// phase forms when D > 1, with mole fractions proportional to the terms. The potentials of the
// free laws (laws of value zero that no present species carries) are not fixed: a phase can only
// form with no net content of them, so D is taken at its minimum over those potentials (a small
// convex problem, solved by Newton's method). An absent pure phase with a part in those laws
// limits them: above its potential it would form (with the trial phase, taking up its content), so
// the combination of their potentials it holds stays at or below that. Returns ln D (-inf when D
// falls without end: the phase cannot form; +inf when `needed`: a law only this phase can carry
// holds some content) and the ln mole fractions of the trial phase. `partners`, when given, gets per
// limit the amount of its pure phase that forms beside a unit of the trial phase, taking up its
// content of the free laws (zero for a limit that does not hold).
struct FreeLaws {
  std::vector<int> laws;
  std::vector<Vec> limits;  // per absent pure phase: its coefficients in the free laws
  Vec limitValues;          // ... and the largest value of their potentials' combination
  // The limit of absent pure phase i, whose potential exceeds what the fixed laws give it by
  // `gap` (none when it has no part in the free laws). True when it added one.
  bool AddLimit(const Mat& law, int i, double gap);
};
double StabilityAtMinimum(const Mat& law, const FreeLaws& free, const std::vector<int>& species, const Vec& g,
                          bool needed, Vec& lnX, Vec* partners = nullptr);

}  // namespace qv::thermo
