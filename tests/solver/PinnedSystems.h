#pragma once
// Systems the random searches found, kept by the tests as data (fixtures/pinned_systems.txt): every
// number of a system is stored exactly (hexadecimal floating point), so a test means the same on
// every platform, whatever a standard library's random distributions draw from a seed. The
// systems a procedure does not solve yet are named in fixtures/known_failures.txt, with the
// procedure, the status it ends with and why; the tests of the groups leave them out, and one test
// runs them all and expects that status, never convergence (an entry that converges goes).
//
// pinned_systems.txt: lines of blank-separated words, '#' begins a comment line. A system is
//   system <name> <group>
//   conditions <TP|TV> <gas|liquid> <T> <p> <pRef> <V>
//   size <substances> <reactions>
// and one line per substance: species <n0> <mu0> <pure 0|1> <molar volume> <nu per reaction>.
// known_failures.txt: <name> <NEWTON|NAPHTALI> <status> <why, the rest of the line>, the status by
// its name in EquilibriumStatus (one that does not reach the equilibrium: IterationLimit, ...).
#include "solver/Equilibrium.h"

#include <string>
#include <vector>

namespace qv::thermo::test {

struct PinnedSystem {
  std::string name, group;
  EquilibriumProblem problem;
};

struct KnownFailure {
  std::string name, procedure;
  EquilibriumStatus status = EquilibriumStatus::Invalid;  // what the procedure ends the system with
  std::string why;
};

// The name of a status in EquilibriumStatus, as known_failures.txt writes it.
std::string StatusName(EquilibriumStatus status);

// The readers of the two files: false, with the file's line and what is wrong, at the first fault.
bool ParsePinnedSystems(const std::vector<std::string>& lines, std::vector<PinnedSystem>& out, std::string& why);
bool ParseKnownFailures(const std::vector<std::string>& lines, std::vector<KnownFailure>& out, std::string& why);

// The files of the source tree, read once (a fault fails the test that asked).
const std::vector<PinnedSystem>& PinnedSystems();
const std::vector<KnownFailure>& KnownFailures();
// The systems of a group, in the order of the file.
std::vector<PinnedSystem> PinnedGroup(const std::string& group);
// The system of that name (nullptr: none).
const PinnedSystem* FindPinned(const std::string& name);
// Whether the procedure ("NEWTON" or "NAPHTALI") is known to fail on the system of that name.
bool KnownToFail(const std::string& name, const std::string& procedure);

}  // namespace qv::thermo::test
