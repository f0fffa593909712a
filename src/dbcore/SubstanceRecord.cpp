/*
 * Maps database records of the two formats onto a substance and back again. ApplyZ06Record and
 * ApplyZ07Record first take the format's own fields, then give a RecordReader the shared property
 * sets; the reader counts each value it cannot take in a LoadProblems and leaves that target
 * unchanged. The writers copy a base record and write every value the substance holds over it
 * through WriteSubstanceValues, then add the fields that only one format has. Both directions
 * share the conversion helpers: rounding, 16-bit limits, the AUGUST fit and the availability
 * tests.
 */
#include "dbcore/SubstanceRecord.h"

#include "common/Clock.h"
#include "common/SinglePrecision.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace qv {
namespace {

// A magnitude at or below this counts as "not given" in the availability and default tests.
constexpr float kTiny = 1e-6f;
// Turn a record's van der Waals volume and area into UNIQUAC r and q when a *.Z07 record gives
// none, e.g. a volume of 0.01517 gives r = 1.0.
constexpr double kVdwVolumeToR = 65.91957811470007;  // 1000 / 15.17
constexpr double kVdwAreaToQ = 4e-09;                // 10 / 2.5E+09

// The substance name of a record's name field: zero bytes read as blanks, the synonyms behind the
// first ";" dropped, surrounding blanks removed.
std::string NameOfField(std::string field) {
  for (char& c : field)
    if (c == '\0') c = ' ';
  // Example: "Water;Oxidane  " keeps "Water".
  const std::size_t semi = field.find(';');
  if (semi != std::string::npos) field.resize(semi);
  return Trim(field);
}

// Takes the data values of one record into a substance, one field at a time: a value that cannot
// be taken counts as a failed step and leaves its target as it was.
class RecordReader {
 public:
  // Holds references only, so the record, the substance and the problems must outlive the reader;
  // the loaders use it inside one call.
  RecordReader(const DbDaten& d, SubstanceData& s, LoadProblems& p) : d_(d), s_(s), p_(p) {}

  // No bounds check: k must lie in 0..141.
  float Value(int k) const { return d_[static_cast<std::size_t>(k)]; }

  // NaN and infinities are refused; the target keeps its earlier value.
  void Copy(float& target, int k) {
    if (std::isfinite(Value(k)))
      target = Value(k);
    else
      Fail();
  }
  void Copy(double& target, int k) {
    if (std::isfinite(Value(k)))
      target = Value(k);
    else
      Fail();
  }
  void Round4(float& target, int k) { Round4Of(target, Value(k)); }
  void Round4Of(float& target, double x) {
    if (!RoundTo4(x, target)) Fail();
  }
  // Limits are stored as floats; 272.5 becomes 272 and 273.5 becomes 274.
  void Integer(int& target, int k) {
    if (!ToInteger16(Value(k), target)) Fail();
  }
  // The upper limit always sits at the index after the lower one.
  void Limits(int& lo, int& hi, int kLo) {
    Integer(lo, kLo);
    Integer(hi, kLo + 1);
  }
  // Only the first failure records a name; CommonTexts has already set the name before the reader
  // exists, so it is this record's name.
  void Fail() {
    if (p_.failedSteps == 0) p_.nameAtFirstFailure = s_.komp.Name.trimmed();
    ++p_.failedSteps;
  }

  // From the ANTOINE sets on, both formats load the same way.
  void PropertySets() {
    Antoine(s_.antoineLow, dbv::AntoineLowA);
    Antoine(s_.antoineHigh, dbv::AntoineHighA);
    FrostKalkwarf();
    Wagner();
    AugustAndDefaultEquation();
    Hvap();
    RhoLiquid();
    RhoSolid();
    Cp(s_.cpIgPoly, dbv::CpIgPolyC0);
    s_.cpIgPolyAvailable = CpSetAvailable(s_.cpIgPoly);
    CpIgSinh();
    s_.cpIgSinhAvailable = CpSetAvailable(s_.cpIgSinh);
    Formation();
    Cp(s_.cpSolid, dbv::CpSolidC0);
    s_.cpSolidAvailable = CpSetAvailable(s_.cpSolid);
    Cp(s_.cpLiquid, dbv::CpLiquidC0);
    s_.cpLiquidAvailable = CpSetAvailable(s_.cpLiquid);
    Exergy();
  }

 private:
  // E.g. AntoineLowA = 37: coefficients 37 to 39, limits 40 and 41.
  void Antoine(AntoineRec& a, int k) {
    Copy(a.A, k);
    Copy(a.B, k + 1);
    Copy(a.C, k + 2);
    Limits(a.TLo, a.THi, k + 3);
  }
  // Nine coefficients from 25 to 33, then the limits 34 and 35.
  void FrostKalkwarf() {
    FrostKalkwarfRec& f = s_.frostKalkwarf;
    Copy(f.Reserve, dbv::FrostReserve);
    float* coefficients[] = {&f.A, &f.B, &f.C, &f.D, &f.E, &f.F, &f.G, &f.H, &f.I};
    int k = dbv::FrostA;
    for (float* c : coefficients) Copy(*c, k++);
    Limits(f.TLo, f.THi, dbv::FrostTLo);
  }
  // Ten values, A1 to pc, from 49 to 58, then the limits 59 and 60.
  void Wagner() {
    WagnerRec& w = s_.wagner;
    Copy(w.Reserve, dbv::WagnerReserve);
    float* coefficients[] = {&w.A1, &w.A2, &w.A3, &w.n3, &w.A4, &w.n4, &w.A5, &w.n5, &w.Tc, &w.pc};
    int k = dbv::WagnerA1;
    for (float* c : coefficients) Copy(*c, k++);
    Limits(w.TLo, w.THi, dbv::WagnerTLo);
  }
  // A line is fitted whenever pc and Tb are positive, even when the default equation is already
  // set; with Tc = 0 the fit counts a failed step.
  void AugustAndDefaultEquation() {
    const KompRec& c = s_.komp;
    if (c.pc > 0 && c.Tb > 0 && !FitAugustLine(c.Tb, c.Tc, c.pc, s_.august)) Fail();
    // A default that is already set is kept.
    if (s_.vpEquation != kVpNone) return;
    // The last test that applies decides: FROST/KALKWARF before WAGNER before the ANTOINE sets
    // before the fitted AUGUST line.
    if (c.Tc > kTiny && c.pc > kTiny && c.Tb > kTiny) {
      if (!FitAugustLine(c.Tb, c.Tc, c.pc, s_.august)) Fail();
      s_.vpEquation = kVpAugust;
    }
    // Each later test overrides the earlier ones; a set with an ANTOINE low TLo of 250 and a
    // WAGNER TLo of 200 ends with kVpWagner. For FROST/KALKWARF a negative TLo also counts.
    if (s_.antoineHigh.TLo > kTiny) s_.vpEquation = kVpAntoineHigh;
    if (s_.antoineLow.TLo > kTiny) s_.vpEquation = kVpAntoineLow;
    if (s_.wagner.TLo > kTiny) s_.vpEquation = kVpWagner;
    if (std::abs(s_.frostKalkwarf.TLo) > kTiny) s_.vpEquation = kVpFrostKalkwarf;
  }
  // Nine values from 97 to 105; the limits stay floats, not 16-bit whole numbers.
  void Hvap() {
    HvapRec& h = s_.hvap;
    float* fields[] = {&h.A, &h.Alpha, &h.Beta, &h.C, &h.D, &h.E, &h.Tc, &h.TLo, &h.THi};
    int k = dbv::HvapA;
    for (float* f : fields) Copy(*f, k++);
  }
  // Eight values from 14 to 21, with Tc at 21, then the limits 22 and 23.
  void RhoLiquid() {
    RhoRec& r = s_.rhoLiquid;
    Copy(r.Reserve, dbv::RhoLiquidReserve);
    float* fields[] = {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G, &r.Tc};
    int k = dbv::RhoLiquidA;
    for (float* f : fields) Copy(*f, k++);
    Limits(r.TLo, r.THi, dbv::RhoLiquidTLo);
  }
  void RhoSolid() {
    RhoRec& r = s_.rhoSolid;
    Copy(r.Reserve, dbv::RhoSolidReserve);
    float* fields[] = {&r.A, &r.B, &r.C, &r.D};
    int k = dbv::RhoSolidA;
    for (float* f : fields) Copy(*f, k++);
    Limits(r.TLo, r.THi, dbv::RhoSolidTLo);
    // A set with no A or no upper limit counts as absent.
    s_.rhoSolidAvailable = std::fabs(static_cast<float>(r.THi) * r.A) > kTiny;
  }
  void Cp(CpRec& cp, int k) {
    float* fields[] = {&cp.C0, &cp.C1, &cp.C2, &cp.C3, &cp.C4};
    for (float* f : fields) Copy(*f, k++);
    // The loop has moved k five places, so the limits come from C0 + 5 and C0 + 6, e.g. 62 gives
    // 67 and 68.
    Limits(cp.TLo, cp.THi, k);
  }
  void CpIgSinh() {
    CpRec& cp = s_.cpIgSinh;
    const int k = dbv::CpIgSinhC0;
    Copy(cp.C0, k);
    Copy(cp.C1, k + 1);
    // A negative C2 is taken by its magnitude.
    if (std::isfinite(Value(k + 2)))
      cp.C2 = std::fabs(Value(k + 2));
    else
      Fail();
    // A sinh term with C2 = 0 has no value; the set gets a harmless small C2 instead.
    if (std::fabs(cp.C0) > kTiny && std::fabs(cp.C2) < kTiny) cp.C2 = 0.1f;
    Copy(cp.C3, k + 3);
    Copy(cp.C4, k + 4);
    Limits(cp.TLo, cp.THi, dbv::CpIgSinhTLo);
  }
  void Formation() {
    KompRec& c = s_.komp;
    Copy(c.DhfIG, dbv::DhfIG);
    Copy(c.DgfIG, dbv::DgfIG);
    Copy(c.Dhf298, dbv::Dhf298);
    // The raw value is tested, so kGivenAsZero (1e-37) counts as given and 0 as not known.
    s_.dhf298Available = Value(dbv::Dhf298) != 0;
    Copy(c.Dgf298, dbv::Dgf298);
    s_.dgf298Available = Value(dbv::Dgf298) != 0;
    Copy(c.S298, dbv::S298);
    Copy(c.SIG, dbv::SIG);
  }
  void Exergy() {
    KompRec& c = s_.komp;
    Copy(c.SumSElem, dbv::SumSElem);
    Copy(c.Ex0Chem, dbv::Ex0Chem);
    Copy(c.DbWert1, dbv::DbWert1);
    Copy(c.DbWert2, dbv::DbWert2);
    Integer(c.Phase, dbv::Phase);
    // ExIG is derived only when both are non-zero; otherwise it keeps what it held. The sum is
    // formed in double precision, and a sum beyond single precision counts as a failure.
    if (c.DgfIG != 0 && c.Ex0Chem != 0) {
      const double exIG = static_cast<double>(c.DgfIG) + c.Ex0Chem;
      if (FitsSingle(exIG))
        c.ExIG = static_cast<float>(exIG);
      else
        Fail();
    }
  }

  const DbDaten& d_;
  SubstanceData& s_;
  LoadProblems& p_;
};

// The first-then-second rule of the two melting-temperature places.
void MeltingTemperature(RecordReader& r, float& target, int first, int second) {
  r.Copy(target, first);
  if (target < kTiny) r.Copy(target, second);
}

// Only Name1 gives the name; Name2 is not read.
template <class Rec>
void CommonTexts(const Rec& rec, KompRec& c) {
  c.Formel = rec.Formel.str();
  c.Name = NameOfField(rec.Name1.str());
  c.CASNr = rec.CASNr.str();
  c.ModUnifGruppen = rec.ModUnifGruppen.str();
  c.OrigUnifGruppen = rec.OrigUnifGruppen.str();
}

void SetValue(DbDaten& d, int k, double v) { d[static_cast<std::size_t>(k)] = SingleOrInfinity(v); }

// Writes the values every written record carries, whatever its format.
void WriteSubstanceValues(const SubstanceData& s, DbDaten& d) {
  const KompRec& c = s.komp;
  SetValue(d, dbv::M, c.M);
  SetValue(d, dbv::WilsonVolume, s.wilsonVolume);
  SetValue(d, dbv::Tc, c.Tc);
  SetValue(d, dbv::pc, c.pc);
  SetValue(d, dbv::RhoC, c.RhoC);
  SetValue(d, dbv::Omega, c.Omega);
  SetValue(d, dbv::Tb, c.Tb);

  const RhoRec& rl = s.rhoLiquid;
  SetValue(d, dbv::RhoLiquidReserve, rl.Reserve);
  const float rhoLiquid[] = {rl.A, rl.B, rl.C, rl.D, rl.E, rl.F, rl.G, rl.Tc};
  int k = dbv::RhoLiquidA;
  for (float v : rhoLiquid) SetValue(d, k++, v);
  SetValue(d, dbv::RhoLiquidTLo, rl.TLo);
  SetValue(d, dbv::RhoLiquidTLo + 1, rl.THi);

  const FrostKalkwarfRec& f = s.frostKalkwarf;
  SetValue(d, dbv::FrostReserve, f.Reserve);
  const float frost[] = {f.A, f.B, f.C, f.D, f.E, f.F, f.G, f.H, f.I};
  k = dbv::FrostA;
  for (float v : frost) SetValue(d, k++, v);
  SetValue(d, dbv::FrostTLo, f.TLo);
  SetValue(d, dbv::FrostTLo + 1, f.THi);

  // Each ANTOINE set is five consecutive values, A, B, C, TLo and THi, the layout Antoine() reads.
  for (const auto& [a, k0] :
       {std::pair{&s.antoineLow, dbv::AntoineLowA}, std::pair{&s.antoineHigh, dbv::AntoineHighA}}) {
    const float antoine[] = {a->A, a->B, a->C, static_cast<float>(a->TLo), static_cast<float>(a->THi)};
    k = k0;
    for (float v : antoine) SetValue(d, k++, v);
  }

  const WagnerRec& w = s.wagner;
  SetValue(d, dbv::WagnerReserve, w.Reserve);
  const float wagner[] = {w.A1, w.A2, w.A3, w.n3, w.A4, w.n4, w.A5, w.n5, w.Tc, w.pc};
  k = dbv::WagnerA1;
  for (float v : wagner) SetValue(d, k++, v);
  SetValue(d, dbv::WagnerTLo, w.TLo);
  SetValue(d, dbv::WagnerTLo + 1, w.THi);

  // Each heat-capacity set is seven consecutive values, C0 to C4 and then the limits, as Cp()
  // reads them.
  for (const auto& [cp, k0] : {std::pair{&s.cpIgPoly, dbv::CpIgPolyC0}, std::pair{&s.cpIgSinh, dbv::CpIgSinhC0},
                               std::pair{&s.cpLiquid, dbv::CpLiquidC0}, std::pair{&s.cpSolid, dbv::CpSolidC0}}) {
    const float values[] = {
        cp->C0, cp->C1, cp->C2, cp->C3, cp->C4, static_cast<float>(cp->TLo), static_cast<float>(cp->THi)};
    k = k0;
    for (float v : values) SetValue(d, k++, v);
  }
  // A sinh set with C2 = 0 would have no value: it is stored with the small C2 the loader gives it.
  if (std::fabs(s.cpIgSinh.C0) > kTiny && std::fabs(s.cpIgSinh.C2) < kTiny) SetValue(d, dbv::CpIgSinhC0 + 2, 0.1);

  SetValue(d, dbv::Dhf298, c.Dhf298);
  SetValue(d, dbv::DhfIG, c.DhfIG);
  SetValue(d, dbv::Dgf298, c.Dgf298);
  SetValue(d, dbv::DgfIG, c.DgfIG);
  SetValue(d, dbv::S298, c.S298);
  SetValue(d, dbv::SIG, c.SIG);
  // Both places of the melting temperature: each format's loader prefers another one.
  SetValue(d, dbv::MeltingFirst, c.Tm);
  SetValue(d, dbv::MeltingSecond, c.Tm);

  const HvapRec& h = s.hvap;
  const float hvap[] = {h.A, h.Alpha, h.Beta, h.C, h.D, h.E, h.Tc, h.TLo, h.THi};
  k = dbv::HvapA;
  for (float v : hvap) SetValue(d, k++, v);

  const RhoRec& rs = s.rhoSolid;
  // From 118: the reserve, A to D at 119 to 122, the limits at 123 and 124.
  const float rhoSolid[] = {rs.Reserve, rs.A, rs.B, rs.C, rs.D, static_cast<float>(rs.TLo), static_cast<float>(rs.THi)};
  k = dbv::RhoSolidReserve;
  for (float v : rhoSolid) SetValue(d, k++, v);

  SetValue(d, dbv::SumSElem, c.SumSElem);
  SetValue(d, dbv::Ex0Chem, c.Ex0Chem);
  SetValue(d, dbv::DbWert1, c.DbWert1);
  SetValue(d, dbv::DbWert2, c.DbWert2);
  SetValue(d, dbv::Phase, c.Phase);
}

// The name is left to each format's writer, which stores it untrimmed in *.Z06 and trimmed in
// *.Z07.
template <class Rec>
void WriteCommonTexts(const SubstanceData& s, Rec& rec) {
  rec.Formel = s.komp.Formel.str();
  rec.CASNr = s.komp.CASNr.str();
  rec.ModUnifGruppen = s.komp.ModUnifGruppen.str();
  rec.OrigUnifGruppen = s.komp.OrigUnifGruppen.str();
}

// Struktur exists only in *.Z07, so it is not carried; a *.Z07 record made from a *.Z06 record
// keeps an empty one.
template <class From, class To>
void CarryCommon(const From& from, To& to) {
  to.Formel = from.Formel.str();
  to.Name1 = from.Name1.str();
  to.Name2 = from.Name2.str();
  to.CASNr = from.CASNr.str();
  to.ModUnifGruppen = from.ModUnifGruppen.str();
  to.OrigUnifGruppen = from.OrigUnifGruppen.str();
  to.Nr = from.Nr;
  to.Daten = from.Daten;
}

}  // namespace

// Halves move toward positive infinity, e.g. 18.01528 gives 18.0153. A rounded value beyond single
// precision is refused and leaves out unchanged.
bool RoundTo4(double x, float& out) {
  if (!std::isfinite(x)) return false;
  const double r = std::floor(x * 10000.0 + 0.5) / 10000.0;
  if (!FitsSingle(r)) return false;
  out = static_cast<float>(r);
  return true;
}

// 32767.4 gives 32767; 32767.6 rounds to 32768 and is refused.
bool ToInteger16(double x, int& out) {
  if (!std::isfinite(x)) return false;
  const double r = std::nearbyint(x);  // the default rounding: halves to the even neighbour
  if (r < -32768.0 || r > 32767.0) return false;
  out = static_cast<int>(r);
  return true;
}

// Subtracting ln 101.325 = A + B/Tb from ln pc = A + B/Tc gives B. A is then taken from the
// single-precision B, so the stored pair passes through (Tc, pc). Water, Tb 373.15, Tc 647.1, pc
// 22064, gives B about -4745 and A about 17.33.
bool FitAugustLine(float Tb, float Tc, float pc, AugustRec& out) {
  const double tb = Tb, tc = Tc, p = pc;
  // The negated test also refuses a NaN pressure.
  if (!(p > 0) || tb == tc || tc == 0) return false;
  const double b = tc * tb * std::log(p / 101.325) / (tb - tc);
  if (!FitsSingle(b)) return false;
  const float storedB = static_cast<float>(b);
  const double a = std::log(p) - storedB / tc;
  if (!FitsSingle(a) || !std::isfinite(Tb) || !std::isfinite(Tc)) return false;
  out = AugustRec{static_cast<float>(a), storedB, Tb, Tc};
  return true;
}

bool CpSetAvailable(const CpRec& cp) {
  return (std::fabs(cp.C0) > kTiny || std::fabs(cp.C1) > kTiny) && cp.TLo > kTiny && cp.THi > kTiny;
}

bool CpSinhSetAvailable(const CpRec& cp) {
  return std::fabs(cp.C0) > kTiny && std::fabs(cp.C1) > kTiny && cp.TLo > kTiny && cp.THi > kTiny;
}

// ANTOINE and FROST/KALKWARF need a positive A, not just a non-zero one.
bool VpSetAvailable(const AntoineRec& r) { return r.A > kTiny && r.TLo > kTiny && r.THi > kTiny; }
bool VpSetAvailable(const FrostKalkwarfRec& r) { return r.A > kTiny && r.TLo > kTiny && r.THi > kTiny; }
bool VpSetAvailable(const WagnerRec& r) { return std::fabs(r.A1) > kTiny && r.TLo > kTiny && r.THi > kTiny; }
// No limits are tested; the fit stores Tb and Tc as the limits.
bool VpSetAvailable(const AugustRec& r) { return r.A > kTiny && std::fabs(r.B) > kTiny; }

// The texts come first so that a failure can name the record. Tb, Tc and pc are loaded before
// PropertySets because the AUGUST fit uses them.
LoadProblems ApplyZ06Record(const DbRecZ06& rec, SubstanceData& s) {
  LoadProblems problems;
  KompRec& c = s.komp;
  CommonTexts(rec, c);
  c.SerNr = rec.Nr;
  RecordReader r(rec.Daten, s, problems);
  r.Round4(c.M, dbv::M);
  r.Copy(c.Tb, dbv::Tb);
  MeltingTemperature(r, c.Tm, dbv::MeltingFirst, dbv::MeltingSecond);
  r.Copy(c.Wert12, dbv::Wert12);
  r.Copy(s.wilsonVolume, dbv::WilsonVolume);
  r.Round4(c.Tc, dbv::Tc);
  r.Round4(c.pc, dbv::pc);
  r.Copy(c.RhoC, dbv::RhoC);
  r.Copy(c.Omega, dbv::Omega);
  r.PropertySets();
  return problems;
}

// Unlike *.Z06, the second melting place is preferred here.
LoadProblems ApplyZ07Record(const DbRecZ07& rec, SubstanceData& s) {
  LoadProblems problems;
  KompRec& c = s.komp;
  CommonTexts(rec, c);
  c.Struktur = rec.Struktur.str();
  // The serial number and the melting temperature are taken as from a *.Z06 record, so that a
  // working database written for this substance carries them.
  c.SerNr = rec.Nr;
  RecordReader r(rec.Daten, s, problems);
  r.Copy(s.wilsonVolume, dbv::WilsonVolume);
  r.Copy(c.Tb, dbv::Tb);
  MeltingTemperature(r, c.ZusatzWert, dbv::MeltingSecond, dbv::MeltingFirst);
  c.Tm = c.ZusatzWert;
  // When no r is given, it is derived and rounded to 4 decimals; a non-finite product counts as a
  // failure.
  if (r.Value(dbv::UniquacR) >= kTiny)
    r.Copy(c.UniquacR, dbv::UniquacR);
  else
    r.Round4Of(c.UniquacR, r.Value(dbv::VdwVolume) * kVdwVolumeToR);
  if (r.Value(dbv::UniquacQ) >= kTiny)
    r.Copy(c.UniquacQ, dbv::UniquacQ);
  else
    r.Round4Of(c.UniquacQ, r.Value(dbv::VdwArea) * kVdwAreaToQ);
  r.Round4(c.M, dbv::M);
  r.Round4(c.Tc, dbv::Tc);
  r.Round4(c.pc, dbv::pc);
  r.Copy(c.RhoC, dbv::RhoC);
  r.Copy(c.Omega, dbv::Omega);
  r.PropertySets();
  return problems;
}

// The problems are dropped; the fresh slot has vpEquation 0, so the default equation is always
// chosen.
SubstanceData SubstanceFromZ06(const DbRecZ06& rec) {
  SubstanceData s;
  ApplyZ06Record(rec, s);
  return s;
}

SubstanceData SubstanceFromZ07(const DbRecZ07& rec) {
  SubstanceData s;
  ApplyZ07Record(rec, s);
  return s;
}

// The serial number is narrowed to 16 bits; Wert12 is written only in this format.
DbRecZ06 RecordFromSubstanceZ06(const SubstanceData& s, const DbRecZ06& base) {
  DbRecZ06 rec = base;
  WriteCommonTexts(s, rec);
  rec.Name1 = s.komp.Name.str();
  rec.Nr = static_cast<std::int16_t>(s.komp.SerNr);
  WriteSubstanceValues(s, rec.Daten);
  SetValue(rec.Daten, dbv::Wert12, s.komp.Wert12);
  return rec;
}

// The UNIQUAC r and q are written as held; the van der Waals values stay as in base.
DbRecZ07 RecordFromSubstanceZ07(const SubstanceData& s, const DbRecZ07& base, int position) {
  DbRecZ07 rec = base;
  WriteCommonTexts(s, rec);
  rec.Struktur = s.komp.Struktur.str();
  rec.Name1 = s.komp.Name.trimmed();
  rec.Nr = static_cast<std::int16_t>(position);
  WriteSubstanceValues(s, rec.Daten);
  SetValue(rec.Daten, dbv::UniquacR, s.komp.UniquacR);
  SetValue(rec.Daten, dbv::UniquacQ, s.komp.UniquacQ);
  return rec;
}

// Every field except the date and the count keeps its default.
DbRecZ06 HeaderRecordZ06(int count, const std::string& date) {
  DbRecZ06 rec;
  rec.Formel = date;
  rec.Nr = static_cast<std::int16_t>(count);
  return rec;
}

DbRecZ07 HeaderRecordZ07(int count, const std::string& date) {
  DbRecZ07 rec;
  rec.Formel = date;
  rec.Nr = static_cast<std::int16_t>(count);
  return rec;
}

std::string DbHeaderDate() { return MonthDayYear(LocalToday()); }

DbRecZ07 ToZ07(const DbRecZ06& rec) {
  DbRecZ07 out;
  CarryCommon(rec, out);
  return out;
}

DbRecZ06 ToZ06(const DbRecZ07& rec) {
  DbRecZ06 out;
  CarryCommon(rec, out);
  return out;
}

}  // namespace qv
