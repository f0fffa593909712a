#pragma once
// The names under which the program shows the shared codes: one table per code, with a column for
// each place whose wording differs (the windows' lists, the list of results and its checks, the
// solver's report). A place that shows a code by name takes the name from here.
#include "exchange/SharedCodes.h"

#include <array>
#include <cstddef>

namespace qv {

// The row of `code` in a name table; nullptr when the code names nothing.
template <class Row, std::size_t N>
constexpr const Row* NamesOf(const std::array<Row, N>& table, int code) {
  for (const Row& row : table)
    if (row.code == code) return &row;
  return nullptr;
}
// The name of `code` in column `column` of a name table; "" when the code names nothing.
template <class Row, std::size_t N>
constexpr const char* NameOf(const std::array<Row, N>& table, int code, const char* Row::*column) {
  const Row* row = NamesOf(table, code);
  return row ? row->*column : "";
}

struct GeModelNames {
  int code;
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

struct VapourModelNames {
  int code;
  const char* window;  // the model window's list
  const char* list;    // the list of results
  const char* solver;  // the solver's report
};
// clang-format off
inline constexpr std::array<VapourModelNames, 4> kVapourModelNames = {{
    // code                  window                 list                        solver
    {kGasIdeal,             "Ideal-gas equation",  "ideal-gas equation",       "ideal gas (phi = 1)"},
    {kGasVirial,            "Virial equation",     "Virial-EOS (Pitzer/Curl)", "virial equation (Pitzer's second virial coefficients)"},
    {kGasSoaveRedlichKwong, "Soave-Redlich-Kwong", "Soave/Redlich/Kwong",      "Soave-Redlich-Kwong"},
    {kGasPengRobinson,      "Peng-Robinson",       "Peng/Robinson",            "Peng-Robinson"},
}};
// clang-format on

struct MixingRuleNames {
  int code;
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

// The phases, in the order the conditions window lists them.
struct PhaseChoiceNames {
  int code;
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
  int code;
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
  int code;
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

}  // namespace qv
