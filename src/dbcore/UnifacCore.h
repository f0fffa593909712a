#pragma once
// UNIFAC group-contribution activity coefficients: the parameter files of the modified (Dortmund)
// and the original method, the substances' group strings, and the two calculations. Pure
// functions; the program's routines bind them to the project state.
#include "common/Outcome.h"

#include <string_view>
#include <vector>

namespace qv {

// The parameter files of the two methods in the program folder.
inline constexpr const char* kModifiedUnifacFile = "MODUNIF4B.PAR";
inline constexpr const char* kOriginalUnifacFile = "OUNIF1.PAR";

struct UnifacSubgroup {
  float R = 0;  // relative van der Waals volume
  float Q = 0;  // relative van der Waals surface
  int mainGroup = 0;
};

// The three parameter-file layouts.
enum class UnifacParLayout {
  ModifiedStandard,  // MODUNIF4B.PAR: subgroups 1..120, main group in columns 36-38
  ModifiedChosen,    // another modified file: subgroups 1..300, main group in columns 37-39
  Original,          // OUNIF1.PAR: main groups 0..44, subgroups 1..185, only a(m,n) kept
};

// The value that marks a modified-UNIFAC main-group pair the file does not give.
constexpr float kModUnifacMissing = 9000.0f;

struct UnifacTables {
  int maxMainGroup = 0;
  std::vector<float> A, B, C;             // (m, n) at m * (maxMainGroup + 1) + n
  std::vector<UnifacSubgroup> subgroups;  // by subgroup number, 0..max

  void Reset(int mainGroups, int maxSubgroup);
  std::size_t Pair(int m, int n) const {
    return static_cast<std::size_t>(m) * static_cast<std::size_t>(maxMainGroup + 1) + static_cast<std::size_t>(n);
  }
  // False for a subgroup number outside the table.
  bool HasSubgroup(int k) const { return k >= 1 && k < static_cast<int>(subgroups.size()); }
};

// Reads a parameter file: a count and that many records of eight free-format numbers
// (m, n, a(m,n), b(m,n), c(m,n), a(n,m), b(n,m), c(n,m)), then a count on a line of its own and
// that many fixed-column subgroup lines (k in columns 3-5, R in 19-26, Q in 29-35, the main group
// as the layout says). Refused, with the line and what is wrong there ("line 12: interaction
// record 3: a(m,n) "x" is not a number"), when anything cannot be read or an index lies outside its
// bounds; `tables` then stays as it was. The modified layouts preset every main-group pair they
// cover as missing (a = 9000) except the diagonal.
ReadResult ParseUnifacParameters(std::string_view bytes, UnifacParLayout layout, UnifacTables& tables);

// One substance: its subgroups k with their counts nu.
struct GroupCount {
  int subgroup = 0;
  int count = 0;
  bool operator==(const GroupCount&) const = default;
};
using Molecule = std::vector<GroupCount>;

// Decodes a group string of up to 7 fields of 6 characters, each a 5-digit number 1000 nu + k and
// a separator. Empty, zero, negative and non-numeric fields are skipped. A subgroup given twice
// keeps the later count (`replaceRepeated`, the modified method) or adds up (the original
// method). False when a field does not fit its integer type.
bool DecodeGroupString(std::string_view groups, bool replaceRepeated, Molecule& out);

// The mixture check's test: the first field of the string holds a positive number.
bool FirstGroupPresent(std::string_view groups);

// What of a mixture's UNIFAC calculation neither the temperature nor the composition moves: its
// distinct subgroups in the order of first appearance with their counts per substance, their main
// groups and surfaces, and each substance's r and q. Built once for a mixture whose coefficients
// are wanted again and again (an equilibrium search); the tables must outlive no use of it.
struct UnifacMixture {
  UnifacMixture(const UnifacTables& tables, const std::vector<Molecule>& molecules);
  std::size_t Entries() const { return subgroup.size(); }
  double Count(std::size_t entry, std::size_t substance) const { return count[entry * substances + substance]; }

  std::size_t substances = 0;
  std::vector<int> subgroup;   // per entry
  std::vector<double> count;   // per entry and substance
  bool known = true;           // every subgroup lies in the table (else the rest stays empty)
  bool hasGroup199 = false;    // the placeholder subgroup the modified method refuses
  std::vector<int> mainGroup;  // per entry
  std::vector<double> Q;       // per entry
  std::vector<double> r, q;    // per substance
};

// What a calculation by the modified method returns: success; refused or failed (subgroup 199, a
// subgroup outside the table, a missing main-group pair, a value that is not finite); T not
// positive.
enum ModifiedUnifacCode { kModUnifacOk = 0, kModUnifacFailed = -2, kModUnifacNoTemperature = -3 };

// Modified UNIFAC (Dortmund). x and gamma are 0-based, one entry per substance; gamma receives
// the coefficients. On kModUnifacFailed the substances computed before the failure keep their
// coefficients, the others are 0.
int ModifiedUnifacGammas(const UnifacTables& tables, const std::vector<Molecule>& molecules, double T,
                         const std::vector<double>& x, std::vector<double>& gamma);
int ModifiedUnifacGammas(const UnifacTables& tables, const UnifacMixture& mixture, double T,
                         const std::vector<double>& x, std::vector<double>& gamma);

// The same in two parts, for many compositions at one temperature: what depends on T alone (the
// group interactions and the substances' sums over their groups), then the coefficients of a
// composition from it. The codes as above (the second part gives the first part's failure).
struct ModifiedUnifacAtT {
  double T = 0;
  int code = kModUnifacNoTemperature;
  std::vector<double> psi, rho, W, lnW;
};
void PrepareModifiedUnifac(const UnifacTables& tables, const UnifacMixture& mixture, double T, ModifiedUnifacAtT& at);
int ModifiedUnifacGammas(const UnifacMixture& mixture, const ModifiedUnifacAtT& at, const std::vector<double>& x,
                         std::vector<double>& gamma);
// The same as ln gamma, for a caller that wants the logarithms (an entry may then be beyond what
// its exponential holds: the caller checks).
int ModifiedUnifacLnGammas(const UnifacMixture& mixture, const ModifiedUnifacAtT& at, const std::vector<double>& x,
                           std::vector<double>& lnGamma);

enum class OrigUnifacStatus {
  Ok,
  MissingPair,  // a zero a(m,n) between different main groups: computed with 0, gamma filled
  Failed,       // no meaningful value (T not positive, subgroup outside the table, overflow):
                // gamma left as it was
};

// Original UNIFAC with temperature-independent parameters. A mole fraction of exactly 0 is
// replaced by 1E-10 in `x`. The main-group pairs (7, 31) and (22, 23) may be 0 in either order.
OrigUnifacStatus OriginalUnifacGammas(const UnifacTables& tables, const std::vector<Molecule>& molecules, float T,
                                      std::vector<double>& x, std::vector<double>& gamma);
OrigUnifacStatus OriginalUnifacGammas(const UnifacTables& tables, const UnifacMixture& mixture, float T,
                                      std::vector<double>& x, std::vector<double>& gamma);

}  // namespace qv
