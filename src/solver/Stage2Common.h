#pragma once
// The pieces of the second stage that the path of the ideal phases (Stage2.cpp) and the path with
// phase models (Stage2Phases.cpp) share.
#include "solver/EnergyBalance.h"
#include "solver/Equilibrium.h"
#include "solver/Fault.h"
#include "solver/HeatCapacityCheck.h"
#include "solver/Stage2.h"
#include "solver/SystemState.h"

#include <optional>
#include <string>
#include <vector>

namespace qv::thermo::stage2detail {

// The standard functions of the substances at one temperature (see solver/StandardState.h).
struct PureColumns {
  std::vector<double> g, h, cp, v, psat;
};
// The columns the first stage computed at the task's temperature (zeros without a database).
PureColumns ColumnsOfTask(const Stage2Task& t);
// Substance i at T from the columns, with g made consistent with the reactions; its vapour
// pressure (or Henry's constant), 0 when not known.
SpeciesData SpeciesFrom(const Stage2Task& t, const PureColumns& c, double g, double T, int i);
double VapourPressureFrom(const Stage2Task& t, const PureColumns& c, int i);

// exp(x), 1E+308 beyond what a double holds, 0 for NaN.
double SafeExp(double x);
// The standard potentials g made consistent with delta(R)G0; false when the reactions are not
// independent.
bool ConsistentPotentials(const Stage2Task& t, const std::vector<double>& deltaRG0, std::vector<double>& g);
ReturnCode CodeOf(EquilibriumStatus status);
const char* StatusText(EquilibriumStatus status);
// The name of the minimisation procedure for the information lines: the one the task asks for,
// NEWTON's when phase models are taken (NAPHTALI's has no procedure of its own for them).
std::string ProcedureText(const Stage2Task& t, bool phaseModels);
std::vector<std::string> FormulasOf(const std::vector<SubstanceData>& substances);

// Whether the run found reaction r practically complete (the task's reactions come first in the
// run's system).
bool PracticallyComplete(const EquilibriumResult& eq, int r);
// delta(R)z of such a reaction is 0: its equilibrium lies where an amount it needs is below the
// doubles, and that amount's potential taken at the 1E-300 floor would give the reaction an
// affinity it has not.
void ZeroWherePracticallyComplete(const EquilibriumResult& eq, std::vector<double>& deltaRZ);
// The amounts of the head (per substance, the extents, the phases' and the total amounts) as the
// result file holds them: one below 1E-300 kmol (beyond what the results hold, where a double turns
// denormal soon after) is 0.
void ZeroBelowTheSmallestAmount(Stage2Output& o);

// The scalars of the head from GStart on (solverfiles::HeadScalar) and the differences end -
// start, from the states of the start and the end as mixtures (sm, em) and as pure substances
// (sp, ep); n the end amounts.
void FillStateScalars(const Stage2Task& t, bool energies, const Vec& n, const SystemState<double>& sm,
                      const SystemState<double>& sp, const SystemState<double>& em, const SystemState<double>& ep,
                      Stage2Output& o);

// For a head filled up to its state values: the mean temperature, the figures of the record of
// calculations (with delta(R)G0 per reaction at the end temperature), the exergy analysis and the
// section of the thermodynamic analysis. False when a value of the head is not finite (nothing is
// written then).
bool CompleteHead(const Stage2Task& t, const std::vector<double>& endDeltaRG0,
                  const std::vector<SubstanceData>& substances, bool energies, solverfiles::FromDl2& res);

// At constant volume, where the rounding of the condensed amounts, as volume (see
// CondensedRounding), is more than the results' digits resolve of the gas's `room`: the warning
// that pressure and amounts are uncertain by that share, and its line in the information. (It
// goes in where the result has no other code; an error is left as it is.) `roomOfTheRounding`: the
// condensed feed fills the vessel and the gas it makes was given the room of that rounding; its
// partial pressures are those of the equilibrium whatever that room, its amounts follow the room.
// `expansion`: the part of the rounding that is the condensed phases' expansion over the end
// temperature's uncertainty (see CondensedExpansion), named apart.
void NoteUnresolvedRoom(double room, double rounding, solverfiles::FromDl2& res, bool roomOfTheRounding = false,
                        double expansion = 0);

// The liquids are incompressible: a pure liquid, or a liquid mixture's species, carries its
// standard state from p0 to the pressure p by v (p - p0). Where that is above 10 RT (a factor
// beyond e^10 on its fugacity, which no real liquid keeps) the model no longer holds: the warning,
// naming each such liquid. `liquidVolumes`: per substance the molar volume of its liquid where one
// is present at the end, else 0.
void NoteCompressedLiquids(const std::vector<double>& liquidVolumes, double p, double T,
                           const std::vector<std::string>& formulas, solverfiles::FromDl2& res);

// ---- The non-isothermal reaction types ----------------------------------------------------------

// Whether the reaction type moves the temperature (holds S, H or U instead).
bool NonIsothermal(const Stage2Task& t);
// Whether the start and the end are taken with every substance as a pure substance (the state
// definition of the task) rather than as the mixture.
bool StartAsPure(const Stage2Task& t);
bool EndAsPure(const Stage2Task& t);
// The function a reaction type holds (entropy, enthalpy or internal energy) of a state.
double HeldValue(EndCondition held, const SystemState<double>& st);
// That function of an end state less the start's (`target`): what the search for the end
// temperature drives to 0. Nothing where it is not finite.
std::optional<double> HeldExcess(EndCondition held, const SystemState<double>& st, double target);
// How the end found for a non-isothermal type (FindEndState) stands, from the heat capacities of
// that end state: it holds the start's function, or it misses it, and its temperature is then
// uncertain by the miss over the function's slope (Cv for U, Cp for H, Cp/T for S). A miss beyond
// 1E-4 of T is no end temperature (the fault); a smaller one gives the result as not converged,
// with the line that says why.
struct EndStanding {
  std::optional<Fault> fault;  // no end state
  std::string notHeld;         // the line of an end not converged
  std::string dataStep;        // the line of an end where the substances' functions step (see EndFound)
  double uncertainty = 0;      // K: of the end temperature (the resolution or the miss, over the slope)
};
EndStanding StandingOf(const Stage2Task& t, const EndFound& found, double Cp, double Cv);
// The lines of an end that holds the start's function only to a step of the data, or not at all
// (the result then not converged, saying why).
void NoteHeld(const EndStanding& standing, solverfiles::FromDl2& res);
// The volume by which the condensed phases (per substance their amount, 0 where none) expand when
// the temperature moves by dT at T: sum n |dv/dT| dT, from the substances' data. At constant volume
// an end temperature known to dT leaves the gas's room uncertain by as much.
double CondensedExpansion(const StandardTable& table, double T, double p, const Vec& condensed, double dT);
// The task as the first stage would have given it at temperature T: the substances' columns
// there and delta(R)G0 from them. False, saying why, when the data are not usable at T.
bool TaskAt(const Stage2Task& t, const StandardTable& table, double T, Stage2Task& at, std::string& why);
// The same for `at`, a task TaskAt made from t (at any temperature): only what depends on the
// temperature is written.
bool MoveTask(const Stage2Task& t, const StandardTable& table, double T, Stage2Task& at, std::string& why);
// The amount of substance the amounts n sum to, kmol (the feed's, for a task's n0).
double Amount(const Vec& n);
// The line of the information that names the end temperature found, and the message when none is.
std::string EndTemperatureLine(const Stage2Task& t, const Stage2Output& o);
std::string NoEndTemperature(const Stage2Task& t);
// The line of an end that is the lever mixture across a step moved to where the phases it holds
// coexist (EndStates::Settle).
std::string SettledMixtureLine(const Stage2Task& t);
// The fault of a search that found no end temperature: a heat capacity that turns negative on the
// way to the temperatures it tried (the error naming the substance and the temperature), else
// that no temperature holds the start's function.
Fault NoEndTemperatureFault(const Stage2Task& t, const StandardTable& table, const TriedTemperatures& tried,
                            const std::vector<std::string>& formulas);

}  // namespace qv::thermo::stage2detail
