#include "database/ComponentLoading.h"

#include "common/Index.h"
#include "database/DatabaseFiles.h"
#include "project/ProjectReset.h"

namespace qv {
namespace {

// Reads the slot's record and maps it; false when the record could not be read.
bool LoadRecord(ProjectState& st, int record, SubstanceData& s, LoadProblems& problems) {
  if (!ReadDbRecord(st, record)) return false;
  problems = st.DbFileChannel.Kind() == kDbZ06 ? ApplyZ06Record(st.DbPufferZ06, s) : ApplyZ07Record(st.DbPufferZ07, s);
  return true;
}

void LoadIntoSlot(Env& env, int compIndex, int dbIndex) {
  ProjectState& st = env.st;
  const int kind = st.DbFileChannel.IsOpen() ? st.DbFileChannel.Kind() : st.DbKind;
  std::string name;
  if (HoldsSubstance(st, compIndex)) {
    SubstanceData s = SlotData(st, compIndex);
    name = s.komp.Name.trimmed();
    const int record = (compIndex >= 1 ? st.KompDbIndex[Idx(compIndex)] : dbIndex) + 1;
    LoadProblems problems;
    if (LoadRecord(st, record, s, problems)) {
      StoreSlotData(st, compIndex, s);
      if (!problems.any()) return;
      name = problems.nameAtFirstFailure;
    }
  }
  env.dlg.Message(LoadFailureText(kind, name), "Message from Sub LadeKomp", MsgIcon::Exclamation);
}

}  // namespace

SubstanceData SlotData(const ProjectState& st, int i) {
  const std::size_t k = Idx(i);
  SubstanceData s;
  s.komp = st.Komp.at(k);
  s.antoineLow = st.AntoineLow.at(k);
  s.antoineHigh = st.AntoineHigh.at(k);
  s.frostKalkwarf = st.FrostKalkwarf.at(k);
  s.wagner = st.WagnerVp.at(k);
  s.august = st.AugustVp.at(k);
  s.hvap = st.HvapFunc.at(k);
  s.rhoLiquid = st.RhoLiquid.at(k);
  s.rhoSolid = st.RhoSolid.at(k);
  s.cpIgPoly = st.CpIgPoly.at(k);
  s.cpIgSinh = st.CpIgSinh.at(k);
  s.cpSolid = st.CpSolid.at(k);
  s.cpLiquid = st.CpLiquid.at(k);
  s.wilsonVolume = st.WilsonVolume.at(k);
  s.vpEquation = st.VpEquation.at(k);
  s.rhoSolidAvailable = st.RhoSolidAvailable.at(k);
  s.cpIgPolyAvailable = st.CpIgPolyAvailable.at(k);
  s.cpIgSinhAvailable = st.CpIgSinhAvailable.at(k);
  s.cpSolidAvailable = st.CpSolidAvailable.at(k);
  s.cpLiquidAvailable = st.CpLiquidAvailable.at(k);
  s.dhf298Available = st.Dhf298Available.at(k);
  s.dgf298Available = st.Dgf298Available.at(k);
  return s;
}

void StoreSlotData(ProjectState& st, int i, const SubstanceData& s) {
  const std::size_t k = Idx(i);
  (void)SlotData(st, i);  // every array holds the slot: nothing is written half
  st.Komp[k] = s.komp;
  st.AntoineLow[k] = s.antoineLow;
  st.AntoineHigh[k] = s.antoineHigh;
  st.FrostKalkwarf[k] = s.frostKalkwarf;
  st.WagnerVp[k] = s.wagner;
  st.AugustVp[k] = s.august;
  st.HvapFunc[k] = s.hvap;
  st.RhoLiquid[k] = s.rhoLiquid;
  st.RhoSolid[k] = s.rhoSolid;
  st.CpIgPoly[k] = s.cpIgPoly;
  st.CpIgSinh[k] = s.cpIgSinh;
  st.CpSolid[k] = s.cpSolid;
  st.CpLiquid[k] = s.cpLiquid;
  st.WilsonVolume[k] = s.wilsonVolume;
  st.VpEquation[k] = s.vpEquation;
  st.RhoSolidAvailable[k] = s.rhoSolidAvailable;
  st.CpIgPolyAvailable[k] = s.cpIgPolyAvailable;
  st.CpIgSinhAvailable[k] = s.cpIgSinhAvailable;
  st.CpSolidAvailable[k] = s.cpSolidAvailable;
  st.CpLiquidAvailable[k] = s.cpLiquidAvailable;
  st.Dhf298Available[k] = s.dhf298Available;
  st.Dgf298Available[k] = s.dgf298Available;
}

std::string LoadFailureText(int kind, const std::string& name) {
  if (kind == kDbZ07) return "faulty database values for " + name + " found; " + kCrLf + "please contact the authors";
  return "Wrong database values for " + name + " found;" + kCrLf + "please contact the authors";
}

void LadeKomp(Env& env, int compIndex, int dbIndex) { LoadIntoSlot(env, compIndex, dbIndex); }

void LadeKompZ07(Env& env, int compIndex, int dbIndex) { LoadIntoSlot(env, compIndex, dbIndex); }

void LadeAlleKomp(Env& env) {
  const int count = env.st.KompCount;
  const int kind = env.st.DbFileChannel.Kind();
  for (int i = 1; i <= count; ++i) {
    if (kind == kDbZ06)
      LadeKomp(env, i, i);
    else if (kind == kDbZ07)
      LadeKompZ07(env, i, i);
  }
}

}  // namespace qv
