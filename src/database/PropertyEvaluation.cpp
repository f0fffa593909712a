#include "database/PropertyEvaluation.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"

namespace qv {
namespace {

template <class T>
const T* Slot(const std::vector<T>& v, int i) {
  return i >= 0 && Idx(i) < v.size() ? &v[Idx(i)] : nullptr;
}

bool HasVapourPressureSets(const ProjectState& st, int i, bool editorSet) {
  if (editorSet)
    return Slot(st.EditAntoineLow, i) && Slot(st.EditAntoineHigh, i) && Slot(st.EditFrostKalkwarf, i) &&
           Slot(st.EditWagnerVp, i) && Slot(st.EditAugustVp, i);
  return Slot(st.AntoineLow, i) && Slot(st.AntoineHigh, i) && Slot(st.FrostKalkwarf, i) && Slot(st.WagnerVp, i) &&
         Slot(st.AugustVp, i);
}

VpResult VapourPressureOf(const ProjectState& st, int i, double T, int equation, bool editorSet) {
  if (!HasVapourPressureSets(st, i, editorSet)) return VpResult{0, 0, true, false};
  const auto k = Idx(i);
  if (editorSet)
    return VapourPressure(
        {st.EditAntoineLow[k], st.EditAntoineHigh[k], st.EditFrostKalkwarf[k], st.EditWagnerVp[k], st.EditAugustVp[k]},
        equation, T);
  return VapourPressure({st.AntoineLow[k], st.AntoineHigh[k], st.FrostKalkwarf[k], st.WagnerVp[k], st.AugustVp[k]},
                        equation, T);
}

// A project without database: the coefficient A of a density set is a constant density.
double ConstantMolarVolume(float M, const RhoRec& r) { return r.A > 0 ? static_cast<double>(M) / r.A : 0; }

void MolarVolumesWithoutDatabase(ProjectState& st) {
  if (st.PhaseChoice != 1 && st.PhaseChoice != 2) return;
  for (int i = 1; i <= st.KompCount; ++i) {
    const float M = st.Komp.at(i).M;
    const RhoRec& solid = st.RhoSolid.at(i);
    const RhoRec& liquid = st.RhoLiquid.at(i);
    double v = 0;
    if (st.PhaseChoice == 1) {
      if (st.PureS.at(i) && solid.A > 0)
        v = ConstantMolarVolume(M, solid);
      else if (st.PureL.at(i) && liquid.A > 0)
        v = ConstantMolarVolume(M, liquid);
    } else {
      v = ConstantMolarVolume(M, liquid);
      if (st.PureS.at(i) && solid.A > 0) v = ConstantMolarVolume(M, solid);
    }
    st.MolVolCond.at(i) = v;
  }
}

}  // namespace

bool EstimateAugustEquation(ProjectState& st, int i) {
  const KompRec* c = Slot(st.Komp, i);
  if (!c || !Slot(st.AugustVp, i)) return false;
  return FitAugustLine(c->Tb, c->Tc, c->pc, st.AugustVp[Idx(i)]);
}

std::string VapourPressureWarningText(int deviation) {
  return " T outside validity of parameters! (T - T(lim)= " + StrNumber(deviation) + " K)";
}

float EvalVapourPressure(Env& env, int i, double T, int equation, bool editorSet, bool warn, int& deviation,
                         bool& failed) {
  const VpResult r = VapourPressureOf(env.st, i, T, equation, editorSet);
  deviation = r.deviation;
  failed = r.failed;
  if (warn && r.WarnsOutsideRange()) {
    const KompRec* c = Slot(env.st.Komp, i);
    env.dlg.Message(VapourPressureWarningText(r.deviation),
                    "Warning concerning vapour pressure p0 of " + (c ? c->Name.trimmed() : ""), MsgIcon::Exclamation);
  }
  return r.p0;
}

float EvalRhoLiquid(const ProjectState& st, int i, double T, bool& failed) {
  const KompRec* c = Slot(st.Komp, i);
  const RhoRec* r = Slot(st.RhoLiquid, i);
  failed = true;
  if (!c || !r) return 0;
  return LiquidMolarVolume(*r, c->M, c->Tc, T, failed);
}

float EvalRhoLiquidEdit(const ProjectState& st, int i, double T, int& lo, int& hi) {
  const RhoRec* r = Slot(st.EditRhoLiquid, i);
  return r ? LiquidDensity(*r, T, lo, hi) : kNoValue;
}

float EvalRhoSolidEdit(const ProjectState& st, int i, double T, int& lo, int& hi) {
  const RhoRec* r = Slot(st.EditRhoSolid, i);
  return r ? SolidDensity(*r, T, lo, hi) : kNoValue;
}

float EvalHvapEdit(const ProjectState& st, int i, double T) {
  const HvapRec* h = Slot(st.EditHvapFunc, i);
  return h ? EnthalpyOfVaporisation(*h, T) : kNoValue;
}

float EvalCpEdit(const ProjectState& st, int i, int kind, double T) {
  const std::vector<CpRec>* sets = nullptr;
  switch (kind) {
    case 1: sets = &st.EditCpIgPoly; break;
    case 2: sets = &st.EditCpIgSinh; break;
    case 4: sets = &st.EditCpSolid; break;
    case 5: sets = &st.EditCpLiquid; break;
    default: return 0;
  }
  const CpRec* cp = Slot(*sets, i);
  return cp ? HeatCapacity(*cp, static_cast<CpForm>(kind), T, st.DipprC2Limit) : kNoValue;
}

void PrepareCondensedPhases(Env& env, std::string& vapourPressureFailures, std::string& densityFailures) {
  ProjectState& st = env.st;
  vapourPressureFailures.clear();
  densityFailures.clear();
  for (int i = 1; i <= st.KompCount; ++i) {
    int deviation = 0;
    bool failed = false;
    const int equation = st.VpEquation.at(i);
    const float p0 = EvalVapourPressure(env, i, st.T_Input, equation, false, true, deviation, failed);
    st.VapourPressureT.at(i) = (equation == 0 || failed) ? 0 : p0;
    // Only a liquid phase needs the vapour pressure: a failing equation then stops the calculation.
    const bool liquidPossible = st.PhaseChoice != 1 || st.PureL.at(i);
    if (equation != 0 && failed && liquidPossible) vapourPressureFailures += std::to_string(i) + " ";
  }
  if (st.NoDbProject) {
    MolarVolumesWithoutDatabase(st);
    return;
  }
  for (int i = 1; i <= st.KompCount; ++i) {
    bool failed = false;
    const float v = EvalRhoLiquid(st, i, st.T_Input, failed);
    st.MolVolCond.at(i) = failed ? 0 : v;
    if (failed) densityFailures += std::to_string(i) + " ";
  }
}

}  // namespace qv
