#pragma once
// The structural groups of the group-contribution estimation (Joback's method, with Lydersen's
// form of the critical data) and their increments, index 0 to 40 as the window lists them.
#include <array>

namespace qv {

constexpr int kGroupCount = 41;
// "-N= (nonring)" has no increments of the Gibbs function, of the heat capacity, of the critical
// volume and of the melting temperature: its zeros there are no values.
constexpr int kGroupChainNitrogen = 33;
// "=NH" has no increments of the critical data at all.
constexpr int kGroupImine = 35;

// One group: the frame it stands in (1 to 6), its text, its number of atoms and its increments of
// the molar mass (kg/kmol), of the enthalpy and Gibbs function of formation of the ideal gas
// (kJ/mol) and of the heat-capacity coefficients a, b, c, d (cp in kJ/(kmol K), T in K).
struct GroupIncrement {
  int frame;
  const char* text;
  int atoms;
  double M, dhf, dgf, cpA, cpB, cpC, cpD;
};
extern const std::array<GroupIncrement, kGroupCount> kGroupIncrements;

// The increments of the critical data of the same groups: critical temperature and pressure (the
// correlations' own units), critical volume (cm^3/mol), normal boiling and melting temperature (K).
struct CriticalIncrement {
  double Tc, pc;
  int Vc;
  double Tb, Tf;
};
extern const std::array<CriticalIncrement, kGroupCount> kCriticalIncrements;

// The six frames of groups: caption and the first and last group index.
struct GroupFrame {
  const char* caption;
  int first, last;
};
extern const std::array<GroupFrame, 6> kGroupFrames;

}  // namespace qv
