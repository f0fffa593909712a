/*
 * Reads the two fixture files of the solver tests into lists: systems whose numbers are stored
 * exactly, and the systems a procedure is known not to solve. ParsePinnedSystems walks the lines,
 * skipping blank and '#' lines, and hands each remaining line to ReadSystem. ReadSystem reads the
 * conditions, size and species lines after it and moves the shared line index on to the last line
 * it read. ParseKnownFailures reads one entry per line. PinnedSystems and KnownFailures each parse
 * their file once into a function-local static through ReadFixture, and the lookups below scan
 * those lists in file order.
 */
#include "PinnedSystems.h"

#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <sstream>
#include <utility>

namespace qv::thermo::test {

namespace {

// Count rejects any size outside 1..12, so "size 13 2" fails the system.
constexpr int kMaxSize = 12;  // substances (and reactions) of a system, as the program takes them

// clang-format off
constexpr std::pair<EquilibriumStatus, const char*> kStatusNames[] = {
    {EquilibriumStatus::Converged,           "Converged"},
    {EquilibriumStatus::PracticallyComplete, "PracticallyComplete"},
    {EquilibriumStatus::IterationLimit,      "IterationLimit"},
    {EquilibriumStatus::NoDescent,           "NoDescent"},
    {EquilibriumStatus::ActiveSetCycling,    "ActiveSetCycling"},
    {EquilibriumStatus::Unbounded,           "Unbounded"},
    {EquilibriumStatus::NoRoomForGas,        "NoRoomForGas"},
    {EquilibriumStatus::Invalid,             "Invalid"},
};
// clang-format on

// The status a known failure names: one that does not reach the equilibrium.
bool FailureStatus(const std::string& word, EquilibriumStatus& status) {
  // A word that names no status returns false and leaves `status` as it was.
  for (const auto& [named, name] : kStatusNames)
    if (word == name) {
      status = named;
      // A known name still fails when Reached accepts its status, so only statuses short of the
      // equilibrium pass.
      return !Reached(named);
    }
  return false;
}

// An empty or all-blank line gives no words, and callers test for that before reading w[0].
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The rest of a line from its word after the first `count` on.
std::string RestOfLine(const std::string& line, std::size_t count) {
  constexpr const char* kBlanks = " \t";
  std::size_t at = 0;
  // Each round skips blanks, then finds the blank after the next word. For "a NEWTON
  // IterationLimit slow start" and count 3, this ends on the blank before "slow", giving "slow
  // start". Too few words give npos and an empty string.
  for (std::size_t k = 0; k < count && at != std::string::npos; ++k)
    at = line.find_first_of(kBlanks, line.find_first_not_of(kBlanks, at));
  at = at == std::string::npos ? at : line.find_first_not_of(kBlanks, at);
  return at == std::string::npos ? std::string() : line.substr(at);
}

// A number as the file writes it (hexadecimal floating point, e.g. -1.8p+1), read the same under
// every locale.
bool Number(const std::string& word, double& value) {
  const char* end = word.data() + word.size();
  // Hex format takes no "0x" prefix: "-1.8p+1" is -(1 + 8/16) * 2 = -3.
  const auto [at, ec] = std::from_chars(word.data(), end, value, std::chars_format::hex);
  // Trailing characters, overflow, infinities and NaN are all refused.
  return ec == std::errc() && at == end && std::isfinite(value);
}

bool Count(const std::string& word, int& value) {
  const char* end = word.data() + word.size();
  // Decimal only, and bounded by kMaxSize: "0" and "13" fail.
  const auto [at, ec] = std::from_chars(word.data(), end, value);
  return ec == std::errc() && at == end && value >= 1 && value <= kMaxSize;
}

// Returns false so that callers can end with `return Fault(...)`.
bool Fault(std::string& fault, const std::string& what) {
  fault = what;
  return false;
}

// Reads the lines of one system from `at` (its "system" line) on; false with the fault.
bool ReadSystem(const std::vector<std::string>& lines, std::size_t& at, PinnedSystem& s, std::string& fault) {
  // Moves `at` past blank and '#' lines. When the lines run out, `at` equals lines.size(), which
  // the caller's line number clamps.
  auto next = [&](std::vector<std::string>& w) {
    while (++at < lines.size()) {
      w = Words(lines[at]);
      if (!w.empty() && w[0][0] != '#') return true;
    }
    return false;
  };
  std::vector<std::string> w = Words(lines[at]);
  if (w.size() != 3 || w[0] != "system") return Fault(fault, "expected: system <name> <group>");
  s.name = w[1];
  s.group = w[2];
  EquilibriumProblem& p = s.problem;
  // The size test comes first, so the indexing after it stays within the words.
  if (!next(w) || w.size() != 7 || w[0] != "conditions" || (w[1] != "TP" && w[1] != "TV") ||
      (w[2] != "gas" && w[2] != "liquid") || !Number(w[3], p.T) || !Number(w[4], p.p) || !Number(w[5], p.pRef) ||
      !Number(w[6], p.V))
    return Fault(fault, "expected: conditions <TP|TV> <gas|liquid> <T> <p> <pRef> <V>");
  p.held = w[1] == "TP" ? HeldConstant::TemperaturePressure : HeldConstant::TemperatureVolume;
  p.mixing = w[2] == "gas" ? MixingPhase::IdealGas : MixingPhase::IdealLiquid;
  if (!next(w) || w.size() != 3 || w[0] != "size" || !Count(w[1], p.substances) || !Count(w[2], p.reactions))
    return Fault(fault, "expected: size <substances 1-12> <reactions 1-12>");
  // Each species line carries 5 fixed words plus one coefficient per reaction, so R = 2 needs 7
  // words.
  const std::size_t R = static_cast<std::size_t>(p.reactions);
  for (int i = 0; i < p.substances; ++i) {
    double n0 = 0, mu0 = 0, v = 0;
    // Amounts and molar volumes must not be negative, while mu0 may take any sign.
    if (!next(w) || w.size() != 5 + R || w[0] != "species" || !Number(w[1], n0) || !Number(w[2], mu0) ||
        (w[3] != "0" && w[3] != "1") || !Number(w[4], v) || n0 < 0 || v < 0)
      return Fault(fault, "expected: species <n0 >= 0> <mu0> <pure 0|1> <molar volume >= 0> and " + std::to_string(R) +
                              " coefficients");
    Vec nu(R);
    for (std::size_t r = 0; r < R; ++r)
      if (!Number(w[5 + r], nu[r])) return Fault(fault, "a coefficient is not a number");
    p.n0.push_back(n0);
    p.mu0.push_back(mu0);
    p.pure.push_back(w[3] == "1");
    p.vCond.push_back(v);
    p.nu.push_back(nu);
  }
  // The parsed fields are checked together only after every species line is read.
  if (!UsableProblem(p)) return Fault(fault, "the system " + s.name + " is not usable");
  return true;
}

std::vector<std::string> FixtureLines(const std::string& name) {
  std::vector<std::string> lines;
  std::string error;
  const std::string path = qv::test::SourceFolder() + "/tests/solver/fixtures/" + name;
  // A read error fails the calling test, but parsing still goes on with whatever lines came back.
  if (!ReadTextLines(path, lines, &error)) ADD_FAILURE() << path << ": " << error;
  return lines;
}

// The entries of a fixture file by its reader; a fault fails the test that asked.
template <class Entry, class Parse>
std::vector<Entry> ReadFixture(const std::string& name, Parse parse) {
  std::vector<Entry> read;
  std::string why;
  // The parsers assign their output only on success, so a fault leaves `read` empty.
  if (!parse(FixtureLines(name), read, why)) ADD_FAILURE() << name << " " << why;
  return read;
}

}  // namespace

bool ParsePinnedSystems(const std::vector<std::string>& lines, std::vector<PinnedSystem>& out, std::string& why) {
  std::vector<PinnedSystem> systems;
  // ReadSystem also advances `at`, so the next round starts after the system's last line.
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::vector<std::string> w = Words(lines[at]);
    if (w.empty() || w[0][0] == '#') continue;
    PinnedSystem s;
    std::string fault;
    if (!ReadSystem(lines, at, s, fault)) {
      why = "line " + std::to_string(std::min(at, lines.size() - 1) + 1) + ": " + fault;
      return false;
    }
    for (const PinnedSystem& other : systems)
      if (other.name == s.name) {
        // The line given is the last line of the repeated system, not its "system" line.
        why = "line " + std::to_string(at + 1) + ": the name " + s.name + " is given twice";
        return false;
      }
    systems.push_back(std::move(s));
  }
  out = std::move(systems);
  return true;
}

bool ParseKnownFailures(const std::vector<std::string>& lines, std::vector<KnownFailure>& out, std::string& why) {
  std::vector<KnownFailure> failures;
  for (std::size_t at = 0; at < lines.size(); ++at) {
    const std::vector<std::string> w = Words(lines[at]);
    if (w.empty() || w[0][0] == '#') continue;
    EquilibriumStatus status = EquilibriumStatus::Invalid;
    // At least four words are needed, so an entry without a reason is refused.
    if (w.size() < 4 || (w[1] != "NEWTON" && w[1] != "NAPHTALI") || !FailureStatus(w[2], status)) {
      why = "line " + std::to_string(at + 1) +
            ": expected: <name> <NEWTON|NAPHTALI> <a status short of the equilibrium, e.g. IterationLimit> <why>";
      return false;
    }
    // The reason keeps its own spacing, taken from the raw line rather than the split words.
    failures.push_back({w[0], w[1], status, RestOfLine(lines[at], 3)});
  }
  out = std::move(failures);
  return true;
}

const std::vector<PinnedSystem>& PinnedSystems() {
  // The static is built once. After a fault, only the first caller's test fails, and later callers
  // get the empty list.
  static const std::vector<PinnedSystem> systems = ReadFixture<PinnedSystem>("pinned_systems.txt", ParsePinnedSystems);
  return systems;
}

const std::vector<KnownFailure>& KnownFailures() {
  static const std::vector<KnownFailure> failures = ReadFixture<KnownFailure>("known_failures.txt", ParseKnownFailures);
  return failures;
}

// Returns copies, so callers may change the problems freely.
std::vector<PinnedSystem> PinnedGroup(const std::string& group) {
  std::vector<PinnedSystem> systems;
  for (const PinnedSystem& s : PinnedSystems())
    if (s.group == group) systems.push_back(s);
  return systems;
}

// The pointer points into the static list and stays valid for the whole run. Names are unique, so
// at most one system matches.
const PinnedSystem* FindPinned(const std::string& name) {
  for (const PinnedSystem& s : PinnedSystems())
    if (s.name == name) return &s;
  return nullptr;
}

std::string StatusName(EquilibriumStatus status) {
  for (const auto& [named, name] : kStatusNames)
    if (named == status) return name;
  // A status missing from the table is shown by its number.
  return "status " + std::to_string(static_cast<int>(status));
}

// The procedure is matched as the file spells it, "NEWTON" or "NAPHTALI".
bool KnownToFail(const std::string& name, const std::string& procedure) {
  for (const KnownFailure& f : KnownFailures())
    if (f.name == name && f.procedure == procedure) return true;
  return false;
}

}  // namespace qv::thermo::test
