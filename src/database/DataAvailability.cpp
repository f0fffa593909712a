#include "database/DataAvailability.h"

#include "common/Index.h"
#include "common/SinglePrecision.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/CodeNames.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr float kTiny = 1e-6f;

// A liquid density is given by a set with a validity range, or by a single point (limits 0).
bool HasLiquidDensity(const RhoRec& r) { return r.TLo > 0 || (r.TLo == 0 && r.THi == 0 && r.A > 0); }

int SizedCount(const ProjectState& st) { return std::min<int>(st.KompCount, static_cast<int>(st.Komp.size()) - 1); }

std::string NewLine(const ProjectState& st) { return st.NL.empty() ? "\r\n " : st.NL; }

void Warn(Message& r, MsgIcon icon, const char* title) {
  r.icon = icon;
  r.title = title;
}

Message ReportWithoutDatabase(const std::string& NL) {
  return {NL + "1) Project without database" + NL + "   The equilibrium constants are given by hand:" + NL +
              "   quantities of formation, heat capacities and critical data are not needed.",
          "Project without database", MsgIcon::Information};
}

// Section 1; false when the report ends with it.
bool FormationSection(const ProjectState& st, const std::string& NL, Message& r) {
  r.text += NL + "1) Quantities of Formation" + NL;
  if (st.AllFormationH && st.AllFormationG) {
    r.text +=
        "    ideal-gas functions available for all substances" + NL + "    (homogeneous reactions can be calculated)";
    return true;
  }
  Warn(r, MsgIcon::Critical, "Calculation of homogeneous reactions not possible");
  if (!st.AllFormationH) r.text += "   Enthalpy of Formation (ideal gas) not available for all substances" + NL;
  if (!st.AllFormationG) r.text += "   Gibbs-Function of Formation (ideal gas) not available for all substances" + NL;
  r.text += "   Equilibrium calculation of the homogeneous reactions is not possible" + NL +
            "   (Match the lacking data => Data / Editor ...) ";
  return st.AllFormationH;
}

void RealFormationSection(const ProjectState& st, const std::string& NL, Message& r) {
  std::string lines;
  for (int i = 1; i <= SizedCount(st); ++i) {
    const auto k = Idx(i);
    if (st.Dhf298Available.at(k) && st.Dgf298Available.at(k)) lines += "   - Substance " + std::to_string(i) + NL;
  }
  if (lines.empty()) return;
  r.text += NL + NL + "   For the following substance(s) the Real Functions of Formation " + NL +
            "   (T = 298.15 K, normal pressure) are available:" + NL + lines +
            "   (can be used as pure-substance phase)";
}

void DataSections(const ProjectState& st, const std::string& NL, Message& r) {
  const char* possibly = "Calculation possibly successful";
  r.text += NL + NL + "2) Heat capacities cp(V) (ideal gas)" + NL;
  if (st.AllCpIg) {
    r.text += "   available for all substances";
  } else {
    Warn(r, MsgIcon::Exclamation, possibly);
    r.text += "   not available for all substances." + NL +
              "   It will be calculated by using Ulichs's 1st approximation. " + NL +
              "   (you can match the lacking data => Data / Editor ...)";
  }

  r.text += NL + NL + "3) Data for vapour-phase calculation" + NL;
  if (st.AllOmega && st.AllCritical) {
    r.text += "   available for all substances";
  } else {
    if (!st.AllCritical) {
      Warn(r, MsgIcon::Exclamation, possibly);
      r.text += "   T(cr) or p(cr) resp. not available for all substances" + NL;
    }
    if (!st.AllOmega)
      r.text += "   acentric factor omega not available for all substances." + NL +
                "   calculation of the vapour phase is possible only by using the ideal-gas equation" + NL +
                "   (you can match the lacking data => Data / Editor ...)";
  }

  r.text += NL + NL + "4) Vapour-pressure data" + NL;
  if (st.AllVapourPressure) {
    r.text += "   available for all substances";
  } else {
    Warn(r, MsgIcon::Exclamation, possibly);
    r.text += "   not available for all substances." + NL + "   calculation for the L-phase not possible!" + NL +
              "   (you can match the lacking data => Data / Editor ...)";
  }

  r.text += NL + NL + "5) L-Density = Fu(T)" + NL +
            (st.AllRhoLiquid ? "   available for all substances" : "   not available for all substances") + NL;
}

}  // namespace

VpFlags UsableVapourPressureSets(const KompRec& c, const AntoineRec& low, const AntoineRec& high,
                                 const FrostKalkwarfRec& frostKalkwarf, const WagnerRec& wagner) {
  VpFlags vp{};
  vp[kVpAntoineLow] = VpSetAvailable(low);
  vp[kVpAntoineHigh] = VpSetAvailable(high);
  vp[kVpFrostKalkwarf] = VpSetAvailable(frostKalkwarf);
  vp[kVpWagner] = VpSetAvailable(wagner);
  vp[kVpAugust] = c.Tb > kTiny && c.Tc > kTiny && c.pc > kTiny;
  return vp;
}

void RefreshDataAvailability(ProjectState& st) {
  st.AllCritical = st.AllOmega = st.AllCpIg = st.AllFormationH = st.AllFormationG = true;
  st.AllRhoLiquid = st.AllWilsonVolume = true;
  bool allVapourPressure = true;
  for (int i = 1; i <= SizedCount(st); ++i) {
    const auto k = Idx(i);
    const KompRec& c = st.Komp.at(k);
    auto& vp = st.VpAvailable.at(k);
    vp = UsableVapourPressureSets(c, st.AntoineLow.at(k), st.AntoineHigh.at(k), st.FrostKalkwarf.at(k),
                                  st.WagnerVp.at(k));
    if (!st.PureS.at(k) && !st.PureL.at(k)) {
      if (c.Tc < kTiny || c.pc < kTiny) st.AllCritical = false;
      if (c.Omega == 0) st.AllOmega = false;
      if (!st.CpIgPolyAvailable.at(k) && !st.CpIgSinhAvailable.at(k)) st.AllCpIg = false;
    }
    if (std::fabs(SingleOrInfinity(st.WilsonVolume.at(k))) < kTiny) st.AllWilsonVolume = false;
    if (!HasLiquidDensity(st.RhoLiquid.at(k))) st.AllRhoLiquid = false;
    if (c.DhfIG == 0) st.AllFormationH = false;
    if (c.DgfIG == 0) st.AllFormationG = false;
    if (std::none_of(vp.begin(), vp.end(), [](bool usable) { return usable; })) allVapourPressure = false;
  }
  st.AllVapourPressure = allVapourPressure;
}

VapourModelCode ChosenVapourModel(const ProjectState& st) {
  return st.VapourModelTakenByData != kVapourModelUnset ? st.VapourModelTakenByData : st.VapourModel;
}

VapourModelCode AllowedVapourModel(const ProjectState& st, VapourModelCode model) {
  if (!st.AllCritical) return kGasIdeal;
  if (st.AllOmega) return model == kVapourModelUnset ? kGasSoaveRedlichKwong : model;
  return IsCubicGasModel(model) ? kGasVirial : model;
}

void CheckDataAvailability(ProjectState& st) {
  RefreshDataAvailability(st);
  const VapourModelCode chosen = ChosenVapourModel(st);
  st.VapourModel = AllowedVapourModel(st, chosen);
  st.VapourModelTakenByData = chosen != kVapourModelUnset && chosen != st.VapourModel ? chosen : kVapourModelUnset;
  if (!st.AllWilsonVolume) st.WilsonVolumeFixed = false;
}

Message BuildDataSituation(const ProjectState& st) {
  if (!st.ProjectDefined)
    return {"Via \"New project\" the substances and the reactions can be defined.", "Project not yet defined",
            MsgIcon::Critical};
  const std::string NL = NewLine(st);
  if (st.NoDbProject) return ReportWithoutDatabase(NL);
  Message r{"", "Set of data complete ", MsgIcon::Information};
  if (!FormationSection(st, NL, r)) return r;
  RealFormationSection(st, NL, r);
  DataSections(st, NL, r);
  return r;
}

void DatenSituation(Env& env) { ShowMessage(env.dlg, BuildDataSituation(env.st)); }

}  // namespace qv
