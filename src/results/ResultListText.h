#pragma once
// Shared by the sections of the list of results (not a public interface): the text being built
// and the facts of the calculation that several sections decide on.
#include "project/ProjectState.h"
#include "results/ResultNumbers.h"

#include <string>
#include <string_view>

namespace qv::resultlist {

inline constexpr std::string_view NL = kResultNL;
inline constexpr double kR = kGasConstant;

// The phase state of the equilibrium mixture. A result file that gives 0 means the V phase.
PhaseChoiceCode PhaseState(const ProjectState& st);
// Some substance forms a pure solid or pure liquid phase.
inline bool HasPurePhases(const ProjectState& st) { return st.AnyPureS || st.AnyPureL; }
bool IsPurePhase(const ProjectState& st, int i);
// The formula of substance i as its fixed field of 16 characters.
std::string Formula(const ProjectState& st, int i);

struct Text {
  std::string s;
  template <class... Pieces>
  void Add(const Pieces&... pieces) {
    (s.append(std::string_view(pieces)), ...);
  }
};

// "  " and 67 "-".
inline std::string Rule67() { return "  " + std::string(67, '-'); }

// The sections that follow the extents of reaction.
void AppendChecks(Text& t, ProjectState& st);  // with database
void AppendNoDbDifferences(Text& t, const ProjectState& st);
void AppendProducts(Text& t, const ProjectState& st);  // with database, unless XiGiven
void AppendNoDbProducts(Text& t, const ProjectState& st);

}  // namespace qv::resultlist
