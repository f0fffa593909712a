// Feeds arbitrary bytes to the database reader in both formats: the index, every record mapped
// onto a substance, its property functions and the record written back.
#include "dbcore/DbChannel.h"
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"

#include <cstdint>
#include <string>
#include <type_traits>

namespace {

void Evaluate(const qv::SubstanceData& s) {
  const qv::VpSets sets{s.antoineLow, s.antoineHigh, s.frostKalkwarf, s.wagner, s.august};
  int lo = 0, hi = 0;
  bool failed = false;
  for (double T : {0.0, 77.35, 298.15, 373.15, 1000.0}) {
    for (int code = 0; code <= 7; ++code) (void)qv::VapourPressure(sets, code, T);
    for (qv::CpForm form :
         {qv::CpForm::IdealGasPolynomial, qv::CpForm::IdealGasSinh, qv::CpForm::Solid, qv::CpForm::Liquid}) {
      (void)qv::HeatCapacity(s.cpIgPoly, form, T, 100);
      (void)qv::HeatCapacity(s.cpIgSinh, form, T, 100);
    }
    (void)qv::LiquidDensity(s.rhoLiquid, T, lo, hi);
    (void)qv::LiquidMolarVolume(s.rhoLiquid, s.komp.M, s.komp.Tc, T, failed);
    (void)qv::SolidDensity(s.rhoSolid, T, lo, hi);
    (void)qv::EnthalpyOfVaporisation(s.hvap, T);
  }
}

template <class Rec>
void ReadAll(const qv::DbChannel& channel, const qv::DbIndex& index) {
  for (int p = 1; p <= index.count; ++p) {
    Rec rec;
    if (!channel.Read(p + 1, rec)) continue;
    qv::SubstanceData s;
    if constexpr (std::is_same_v<Rec, qv::DbRecZ06>) {
      qv::ApplyZ06Record(rec, s);
      qv::ApplyZ06Record(qv::RecordFromSubstanceZ06(s, rec), s);
    } else {
      qv::ApplyZ07Record(rec, s);
      qv::ApplyZ07Record(qv::RecordFromSubstanceZ07(s, rec, p), s);
    }
    Evaluate(s);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int kind : {6, 7}) {
    qv::DbChannel channel;
    qv::DbIndex index;
    if (!channel.OpenBytes(bytes, kind) || qv::ReadDbIndex(channel, index) != qv::IndexStatus::Ok) continue;
    if (kind == 6)
      ReadAll<qv::DbRecZ06>(channel, index);
    else
      ReadAll<qv::DbRecZ07>(channel, index);
  }
  return 0;
}
