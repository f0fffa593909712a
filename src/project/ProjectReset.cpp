#include "project/ProjectReset.h"

#include "common/Index.h"
#include "dbcore/SubstanceRecord.h"
#include "project/StandardOptions.h"

namespace qv {
namespace {

template <class T>
void Size(std::vector<T>& v, int n) {
  v.assign(Idx(n + 1), T{});
}

}  // namespace

void RedimComponents(ProjectState& st, int n) {
  if (n < 0) n = 0;
#define QV_SIZE(Type, name) Size(st.name, n);
  QV_SUBSTANCE_VECTORS(QV_SIZE)
#undef QV_SIZE
  st.BinaryPar.Redim(n);
  // The substance the editor was opened on is gone with the others: no estimate may reach the
  // substance that takes its place.
  st.EditKompIndex = 0;
}

void RedimReactionData(ProjectState& st, int n) {
  // Below 1 there is nothing to allocate; the arrays are left empty and no error is reported.
  const int size = n < 1 ? -1 : n;
#define QV_SIZE(Type, name) Size(st.name, size);
  QV_ACTIVE_REACTION_VECTORS(QV_SIZE)
#undef QV_SIZE
}

void RedimReactions(ProjectState& st, int n) {
  if (n < 0) n = 0;
#define QV_SIZE(Type, name) Size(st.name, n);
  QV_REACTION_VECTORS(QV_SIZE)
#undef QV_SIZE
}

void RedimDatabaseIndex(ProjectState& st, int n) {
  if (n < 0) n = 0;
  const auto size = Idx(n) + 1;
  st.DbNumber.assign(size, 0);
  st.DbFormula.assign(size, {});
  st.DbStruktur.assign(size, {});
  st.DbName.assign(size, {});
  st.DbCAS.assign(size, {});
}

void SizeIndexForProjectWithoutDatabase(ProjectState& st) {
  st.DbCount = kMaxSubstances;
  RedimDatabaseIndex(st, kMaxSubstances);
}

bool HoldsSubstance(const ProjectState& st, int i) {
  if (i < 0) return false;
#define QV_HOLDS(Type, name) \
  if (Idx(i) >= st.name.size()) return false;
  QV_SUBSTANCE_VECTORS(QV_HOLDS)
#undef QV_HOLDS
  return true;
}

bool HoldsProject(const ProjectState& st) {
  // Position 0 of an empty count needs no element.
  const auto holds = [](const auto& v, int n) { return n == 0 || (n > 0 && Idx(n) < v.size()); };
  const int n = st.KompCount, r = st.ReactionCount, a = st.ActiveReactionCount;
  if (n < 0 || n > kMatrixSize || r < 0 || r > kMatrixSize) return false;
  if (n > 0 && !HoldsSubstance(st, n)) return false;
  if (n >= 2 && st.BinaryPar.N() < n) return false;  // the pairs
  return holds(st.ActiveReaction, a) && (!st.NoDbProject || holds(st.DeltaRG0, a)) &&
         (!st.XiGiven || holds(st.XiInput, a));
}

void SetStartModelCodes(ProjectState& st) {
  st.MixingRule = kMixVanDerWaals;
  st.GEParUnit = kParKelvin;
  st.GEModel = kGeIdealMixture;
  st.WilsonVolumeFixed = false;
}

void ClearProjectForNew(ProjectState& st, ShellUi& ui) {
  ResetProject(st, ui);
  st.Nu = {};
  st.NuActive = {};
  st.KompCount = 0;
  RedimComponents(st, kStartSubstanceSize);  // every substance value and binary parameter cleared
  RedimReactions(st, 0);
  RedimReactionData(st, 0);
  SetStartModelCodes(st);
  st.RankTestResult = kRankIndependent;
  st.ProjectComment.clear();
}

void ResetProject(ProjectState& st, ShellUi& ui) {
  st.ProjectComplete = false;
  st.ProjectDefined = false;
  st.GraphFromEditor = false;

  // Cells beyond the fixed matrix do not exist; the loops stop there.
  for (int r = 1; r <= st.ReactionCount && r <= kMatrixSize; ++r)
    for (int i = 1; i <= st.KompCount && i <= kMatrixSize; ++i) st.Nu[i][r] = 0;

  // The substances as far as the arrays hold them (a project may be sized for fewer).
  for (int i = 1; i <= st.KompCount && HoldsSubstance(st, i); ++i) {
    st.PureS[Idx(i)] = false;
    st.PureL[Idx(i)] = false;
    st.CpEquation[Idx(i)] = kCpNone;
    st.VpEquation[Idx(i)] = kVpNone;
    for (int j = 1; j <= st.KompCount && i <= st.BinaryPar.N() && j <= st.BinaryPar.N(); ++j)
      for (int k = kKijFirstParameter; k <= kKijLastParameter; ++k) st.BinaryPar(k, i, j) = 0;
  }

  SetStandardOptions(st, ui);

  st.NoDbProject = false;
  st.VapourModel = kGasIdeal;
  st.VapourModelTakenByData = kVapourModelUnset;
  st.XiGiven = false;

  st.T_Input = kStandardTemperature;
  st.DeltaCpTemperature = kDefaultDeltaCpTemperature;
  st.p_Input = kStandardPressure;
  st.T_Calc = 0;
  st.P_Equ = 0;

  st.Funktionsart = 0;
  st.InputUnit = kInputAmount;
  st.PhaseChoice = kPhaseVapour;
  st.UlichOption = kUlichExact;
  st.StateDefinition = kMixtureToMixture;

  st.G_HomV = st.G_HomL = st.G_S0L0 = st.G_V = st.G_L = st.G_Global = 0;
  st.P_LV = st.P_VL = st.EtaV = 0;

  st.FullRankPending = true;
  st.XiBegin = 0;
  st.XiEnd = 1;
  st.GrafikArt = 1;
  st.ProjectFile.clear();

  st.ActiveReactionCount = 0;
  st.ReactionCount = 0;
  st.ProjectChanged = false;
  st.SavedProject.clear();

  for (Menu m : {Menu::mnuCalc, Menu::mnuStoechio, Menu::mnuModell, Menu::mnuEdit, Menu::mnuSaveProject,
                 Menu::SaveButton, Menu::mnuDatensituation})
    ui.SetMenuEnabled(m, false);
}

}  // namespace qv
