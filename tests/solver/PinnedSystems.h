#pragma once
// Systems the random searches found, kept by the tests as data (fixtures/pinned_systems.txt): every
// number of a system is stored exactly (hexadecimal floating point), so a test means the same on
// every platform, whatever a standard library's random distributions draw from a seed. The
// systems a procedure does not solve yet are named in fixtures/known_failures.txt, with the
// procedure and why; the tests skip them by name.
//
// pinned_systems.txt: lines of blank-separated words, '#' begins a comment line. A system is
//   system <name> <group>
//   conditions <TP|TV> <gas|liquid> <T> <p> <pRef> <V>
//   size <substances> <reactions>
// and one line per substance: species <n0> <mu0> <pure 0|1> <molar volume> <nu per reaction>.
// known_failures.txt: <name> <NEWTON|NAPHTALI> <why, the rest of the line>.
#include "solver/Equilibrium.h"

#include <string>
#include <vector>

namespace qv::thermo::test {

struct PinnedSystem {
  std::string name, group;
  EquilibriumProblem problem;
};

struct KnownFailure {
  std::string name, procedure, why;
};

// The readers of the two files: false, with the file's line and what is wrong, at the first fault.
bool ParsePinnedSystems(const std::vector<std::string>& lines, std::vector<PinnedSystem>& out, std::string& why);
bool ParseKnownFailures(const std::vector<std::string>& lines, std::vector<KnownFailure>& out, std::string& why);

// The files of the source tree, read once (a fault fails the test that asked).
const std::vector<PinnedSystem>& PinnedSystems();
const std::vector<KnownFailure>& KnownFailures();
// The systems of a group, in the order of the file.
std::vector<PinnedSystem> PinnedGroup(const std::string& group);
// Whether the procedure ("NEWTON" or "NAPHTALI") is known to fail on the system of that name.
bool KnownToFail(const std::string& name, const std::string& procedure);

}  // namespace qv::thermo::test
