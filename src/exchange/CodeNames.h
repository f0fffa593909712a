#pragma once
// The names under which the program shows the shared codes: one table per code, with a column for
// each place whose wording differs (the windows' lists, the list of results and its checks, the
// solver's report). A place that shows a code by name takes the name from here. The vapour models'
// table holds what else both programs know of each model: its family and its k(ij) file.
#include "exchange/SharedCodes.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>

namespace qv {

// The type of a name table's codes.
template <class Row>
using CodeOfRow = decltype(Row::code);

// The row of `code` in a name table; nullptr when the code names nothing.
template <class Row, std::size_t N>
constexpr const Row* NamesOf(const std::array<Row, N>& table, CodeOfRow<Row> code) {
  for (const Row& row : table)
    if (row.code == code) return &row;
  return nullptr;
}
// The name of `code` in column `column` of a name table; "" when the code names nothing.
template <class Row, std::size_t N>
constexpr const char* NameOf(const std::array<Row, N>& table, CodeOfRow<Row> code, const char* Row::*column) {
  const Row* row = NamesOf(table, code);
  return row ? row->*column : "";
}
// The codes of a name table, in its order: the codes a file may hold for it.
template <class Row, std::size_t N>
constexpr std::array<CodeOfRow<Row>, N> CodesOf(const std::array<Row, N>& table) {
  std::array<CodeOfRow<Row>, N> codes{};
  for (std::size_t i = 0; i < N; ++i) codes[i] = table[i].code;
  return codes;
}
// The codes of a table and after them `more`, codes a file holds beside the table's.
template <CodeEnum E, std::size_t N, std::size_t M>
constexpr std::array<E, N + M> WithCodes(const std::array<E, N>& codes, const std::array<E, M>& more) {
  std::array<E, N + M> all{};
  std::copy(codes.begin(), codes.end(), all.begin());
  std::copy(more.begin(), more.end(), all.begin() + N);
  return all;
}
// The codes of a table but `code`, one of them that a file holds under another (a list without
// it does not compile).
template <CodeEnum E, std::size_t N>
constexpr std::array<E, N - 1> WithoutCode(const std::array<E, N>& codes, E code) {
  std::array<E, N - 1> rest{};
  std::size_t k = 0;
  for (E c : codes) {
    if (c == code) continue;
    if (k == N - 1) throw std::invalid_argument("the code to leave out is none of the table's");
    rest[k++] = c;
  }
  return rest;
}

struct GeModelNames {
  GeModelCode code;
  const char* window;  // the model window's list
  const char* list;    // the list of results
  const char* check;   // the list's check of the activity coefficients
  const char* solver;  // the solver's report
};
// clang-format off
inline constexpr std::array<GeModelNames, 5> kGeModelNames = {{
    // code              window                        list               check              solver
    {kGeIdealMixture,   "Ideal mixture",              "ideale Mischung", "ideal mixture",   "ideal mixture (f = 1)"},
    {kGeWilson,         "Wilson",                     "WILSON",          "WILSON",          "WILSON"},
    {kGeNrtl,           "NRTL",                       "NRTL",            "NRTL",            "NRTL"},
    {kGeOriginalUnifac, "Original UNIFAC",            "Original UNIFAC", "Original UNIFAC", "Original UNIFAC"},
    {kGeModifiedUnifac, "Modified UNIFAC (Dortmund)", "Modified UNIFAC", "Modified UNIFAC", "Modified UNIFAC"},
}};
// clang-format on

// The vapour models, one row each: the family the programs treat it by, the names each place shows,
// and the file of k(ij) values the parameter window searches. The model window's list, the
// project's names, the list of results, the solver's report and its model factory read the models
// from here: a new model is its code (SharedCodes.h), its row here and its line in the solver's
// factory (solver/PhaseModels.cpp).
enum class GasFamily { Ideal, Virial, Cubic };
struct VapourModelRow {
  VapourModelCode code;
  GasFamily family;
  const char* window;   // the model window's list
  const char* list;     // the list of results
  const char* solver;   // the solver's report
  const char* kijFile;  // the k(ij) values of the model's own ("" none)
};
// clang-format off
inline constexpr std::array<VapourModelRow, 4> kVapourModelRows = {{
    // code                  family              window                 list                        solver                                                   k(ij) file
    {kGasIdeal,             GasFamily::Ideal,  "Ideal-gas equation",  "ideal-gas equation",       "ideal gas (phi = 1)",                                   ""},
    {kGasVirial,            GasFamily::Virial, "Virial equation",     "Virial-EOS (Pitzer/Curl)", "virial equation (Pitzer's second virial coefficients)", ""},
    {kGasSoaveRedlichKwong, GasFamily::Cubic,  "Soave-Redlich-Kwong", "Soave/Redlich/Kwong",      "Soave-Redlich-Kwong",                                   "KIJ_RKS.DAT"},
    {kGasPengRobinson,      GasFamily::Cubic,  "Peng-Robinson",       "Peng/Robinson",            "Peng-Robinson",                                         "KIJ_PR.DAT"},
}};
// clang-format on

// The row of a gas-model code of the project or the solver files (the virial variants of the
// files are the virial equation's); nullptr for no model (unset, or a code no row has).
constexpr const VapourModelRow* VapourModelRowOf(VapourModelCode gasModel) {
  const bool virialVariant = gasModel == kGasVirialVanDerWaals || gasModel == kGasVirialVanDerWaalsKij;
  return NamesOf(kVapourModelRows, virialVariant ? kGasVirial : gasModel);
}
constexpr bool InGasFamily(VapourModelCode gasModel, GasFamily family) {
  const VapourModelRow* row = VapourModelRowOf(gasModel);
  return row != nullptr && row->family == family;
}
constexpr bool IsVirialGasModel(VapourModelCode gasModel) { return InGasFamily(gasModel, GasFamily::Virial); }
constexpr bool IsCubicGasModel(VapourModelCode gasModel) { return InGasFamily(gasModel, GasFamily::Cubic); }
// A real gas: a model of the virial or the cubic family.
constexpr bool IsRealGasModel(VapourModelCode gasModel) {
  return IsVirialGasModel(gasModel) || IsCubicGasModel(gasModel);
}

struct MixingRuleNames {
  MixingRuleCode code;
  const char* window;  // the model window's list, which shows no k(ij) variant ("")
  const char* list;    // the list of results
};
// clang-format off
inline constexpr std::array<MixingRuleNames, 5> kMixingRuleNames = {{
    // code               window              list
    {kMixLewis,          "Lewis rule",       "Lewis-Randall Rule"},
    {kMixVanDerWaals,    "van-der-Waals MR", "v.d.Waals, kij = 0"},
    {kMixVanDerWaalsKij, "",                 "v.d.Waals, kij <> 0"},
    {kMixChueh,          "Chueh MR",         "Chueh, kij = 0"},
    {kMixChuehKij,       "",                 "Chueh, kij <> 0"},
}};
// clang-format on

// The options for the heat capacity of reaction, in the order the model window lists them.
struct UlichOptionNames {
  UlichOptionCode code;
  const char* window;  // the model window's list
  const char* tip;     // its tool tip there
};
// clang-format off
inline constexpr std::array<UlichOptionNames, 6> kUlichOptionNames = {{
    {kUlichHeldAboveLimit,      " from equ. cp(k) = f(T), special",
                                " \"special variant\": In the range of validity holds cp(k) = f(T), for T>Tmax holds "
                                "cp(k) = const = cp(k),Tmax; applied only to polynomials, not to sinh-equ."},
    {kUlichExact,               " from equ. cp(k) = f(T) for all temperat.",
                                " delta(R)cp from cp(k) = f(T), also when T is higher than T(upper limit) "},
    {kUlichZeroDeltaCp,         " ULICH's 1st approx.",
                                " delta(R)cp = 0; i. e. no heat capacities are needed for the calculation "},
    {kUlichAt298,               " ULICH's 2nd approx.",        " delta(R)cp from heat capacities for 298.15 K "},
    {kUlichAtMean,              " ULICH's 3rd approx.",        " delta(R)cp from heat capacities for mean value of T "},
    {kUlichAtChosenTemperature, " cp(k) = const, T chosen",
                                " delta(R)cp from heat capacities for your chosen temperature "},
}};
// clang-format on

// The phases, in the order the conditions window lists them.
struct PhaseChoiceNames {
  PhaseChoiceCode code;
  const char* window;  // the conditions window's list
};
// clang-format off
inline constexpr std::array<PhaseChoiceNames, 3> kPhaseChoiceNames = {{
    {kPhaseVapour,       "Vapour Phase only"},
    {kPhaseVapourLiquid, "V- and L-Phase Supposed"},
    {kPhaseLiquid,       "Liquid Phase only"},
}};
// clang-format on

struct ReactionTypeNames {
  ReactionTypeCode code;
  const char* window;  // the conditions window's list
  const char* list;    // the list of results
};
// clang-format off
inline constexpr std::array<ReactionTypeNames, 7> kReactionTypeNames = {{
    // code                  window                              list
    {kIsothermalIsobaric,    "isothermal-isobaric",              "isothermal-isobaric"},
    {kIsothermalIsochoric,   "isothermal-isochoric",             "isothermal-isochoric"},
    {kIsentropicIsobaric,    "isentropic-isobaric",              "isentropic-isobaric"},
    {kIsentropicIsochoric,   "isentropic-isochoric",             "isentropic-isochoric"},
    {kIsenthalpicIsobaric,   "isenthalpic-isobaric",             "isenthalpic-isobaric"},
    {kIsoenergeticIsochoric, "isoenergetic-isochoric",           "isoenergetic-isochoric"},
    {kIsosteric,             "isosteric (x(i)(V)=const); Xi=0",  "isosteric (x(i)(V) = const); specification of Kx"},
}};
// clang-format on

struct StateDefinitionNames {
  StateDefinitionCode code;
  const char* window;    // the conditions window's list
  const char* list;      // the list of results
  const char* listNote;  // its second line there ("" for none)
};
// clang-format off
inline constexpr std::array<StateDefinitionNames, 4> kStateDefinitionNames = {{
    // code             window                               list, note
    {kPureToPure,       "Pure Subst. => Pure Subst.",        "   Pure substances =>  Pure substances as final products",
                                                             "   (i. e. reaction incl. mixing and separation process)"},
    {kMixtureToMixture, "Mixture         => Mixture",        "   Mixture  => Mixture", ""},
    {kPureToMixture,    "Pure Subst. => Mixture",            "   Pure substances => Mixture",
                                                             "   (i. e. reaction incl. mixing)"},
    {kMixtureToPure,    "Mixture         => Pure Subst.",    "   Mixture  => Pure substances as final products",
                                                             "   (i. e. reaction incl. separation process)"},
}};
// clang-format on

// The codes each field of the solver files may hold: the codes of its table above, and the codes
// the files hold beside them. A model or a condition added to its table is read by both solvers
// without a word more in their readers.
// The activity-coefficient models, and UNIQUAC, which no window offers but a project may hold.
inline constexpr auto kGeModels = WithCodes(CodesOf(kGeModelNames), std::array{kGeUniquac});
// The vapour models, no model chosen yet (computed as the ideal gas), and the virial equation under
// its codes with van der Waals' rule.
inline constexpr auto kTaskGasModels = WithCodes(
    CodesOf(kVapourModelRows), std::array{kVapourModelUnset, kGasVirialVanDerWaals, kGasVirialVanDerWaalsKij});
inline constexpr auto kMixingRules = WithCodes(CodesOf(kMixingRuleNames), std::array{kMixingRuleUnset});
inline constexpr auto kUlichOptions = CodesOf(kUlichOptionNames);
// The phases chosen, and a stored 0, read as the vapour phase.
inline constexpr auto kPhaseChoices = WithCodes(CodesOf(kPhaseChoiceNames), std::array{kPhaseUnset});
// The reaction types: the isosteric type goes as the isothermal-isobaric one.
inline constexpr auto kTaskReactionTypes = WithoutCode(CodesOf(kReactionTypeNames), kIsosteric);
inline constexpr auto kStateDefinitions = CodesOf(kStateDefinitionNames);

}  // namespace qv
