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
  if (st.PhaseChoice != kPhaseVapour && st.PhaseChoice != kPhaseLiquid) return;
  for (int i = 1; i <= st.KompCount; ++i) {
    const float M = st.Komp.at(Idx(i)).M;
    const RhoRec& solid = st.RhoSolid.at(Idx(i));
    const RhoRec& liquid = st.RhoLiquid.at(Idx(i));
    double v = 0;
    if (st.PhaseChoice == kPhaseVapour) {
      if (st.PureS.at(Idx(i)) && solid.A > 0)
        v = ConstantMolarVolume(M, solid);
      else if (st.PureL.at(Idx(i)) && liquid.A > 0)
        v = ConstantMolarVolume(M, liquid);
    } else {
      v = ConstantMolarVolume(M, liquid);
      if (st.PureS.at(Idx(i)) && solid.A > 0) v = ConstantMolarVolume(M, solid);
    }
    st.MolVolCond.at(Idx(i)) = v;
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

VpResult EvalVapourPressure(const ProjectState& st, int i, double T, int equation, bool editorSet) {
  return VapourPressureOf(st, i, T, equation, editorSet);
}

Outcome VapourPressureWarning(const ProjectState& st, int i, const VpResult& vapourPressure) {
  if (!vapourPressure.WarnsOutsideRange()) return {};
  const KompRec* c = Slot(st.Komp, i);
  return Outcome{}.Tell({VapourPressureWarningText(vapourPressure.deviation),
                         "Warning concerning vapour pressure p0 of " + (c ? c->Name.trimmed() : ""),
                         MsgIcon::Exclamation});
}

std::optional<float> EvalRhoLiquid(const ProjectState& st, int i, double T) {
  const KompRec* c = Slot(st.Komp, i);
  const RhoRec* r = Slot(st.RhoLiquid, i);
  if (!c || !r) return std::nullopt;
  bool failed = true;
  const float v = LiquidMolarVolume(*r, c->M, c->Tc, T, failed);
  if (failed) return std::nullopt;
  return v;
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
  switch (static_cast<CpForm>(kind)) {
    case CpForm::IdealGasPolynomial: sets = &st.EditCpIgPoly; break;
    case CpForm::IdealGasSinh: sets = &st.EditCpIgSinh; break;
    case CpForm::Solid: sets = &st.EditCpSolid; break;
    case CpForm::Liquid: sets = &st.EditCpLiquid; break;
    default: return 0;
  }
  const CpRec* cp = Slot(*sets, i);
  return cp ? HeatCapacity(*cp, static_cast<CpForm>(kind), T, st.DipprC2Limit) : kNoValue;
}

CondensedPhases PrepareCondensedPhases(ProjectState& st) {
  CondensedPhases prepared;
  for (int i = 1; i <= st.KompCount; ++i) {
    const int equation = st.VpEquation.at(Idx(i));
    const VpResult p0 = EvalVapourPressure(st, i, st.T_Input, equation, false);
    prepared.warnings.Then(VapourPressureWarning(st, i, p0));
    st.VapourPressureT.at(Idx(i)) = (equation == kVpNone || p0.failed) ? 0 : p0.p0;
    // Only a liquid phase needs the vapour pressure: a failing equation then stops the calculation.
    const bool liquidPossible = st.PhaseChoice != kPhaseVapour || st.PureL.at(Idx(i));
    if (equation != kVpNone && p0.failed && liquidPossible) prepared.vapourPressureFailures += std::to_string(i) + " ";
  }
  if (st.NoDbProject) {
    MolarVolumesWithoutDatabase(st);
    return prepared;
  }
  for (int i = 1; i <= st.KompCount; ++i) {
    const std::optional<float> v = EvalRhoLiquid(st, i, st.T_Input);
    st.MolVolCond.at(Idx(i)) = v.value_or(0);
    if (!v) prepared.densityFailures += std::to_string(i) + " ";
  }
  return prepared;
}

}  // namespace qv
