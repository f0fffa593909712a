#pragma once
// One substance as a database record gives it: the component record, every property-function
// record, the Wilson volume, the default vapour-pressure equation and the availability flags that
// come straight from the record. The mapping record -> substance is what the component loaders
// do; the mapping substance -> record is what the database writers do. Both are pure functions,
// shared by the main program, the database generator and the solver programs.
#include "dbcore/Records.h"

#include <string>

namespace qv {

// Data values 1..141 of a record: value k is Daten[k].
namespace dbv {
constexpr int M = 1, WilsonVolume = 2, UniquacR = 3, UniquacQ = 4, VdwVolume = 5, VdwArea = 6;
constexpr int Tc = 7, pc = 8, RhoC = 9, Omega = 10, Tb = 11, Wert12 = 12;
constexpr int RhoLiquidReserve = 13, RhoLiquidA = 14, RhoLiquidTc = 21, RhoLiquidTLo = 22;
constexpr int FrostReserve = 24, FrostA = 25, FrostTLo = 34;
constexpr int AntoineLowA = 37, AntoineLowTLo = 40, AntoineHighA = 43, AntoineHighTLo = 46;
constexpr int WagnerReserve = 48, WagnerA1 = 49, WagnerTLo = 59;
constexpr int CpIgPolyC0 = 62, CpIgPolyTLo = 67, CpIgSinhC0 = 70, CpIgSinhTLo = 75;
constexpr int CpLiquidC0 = 78, CpLiquidTLo = 83;
constexpr int Dhf298 = 85, DhfIG = 86, Dgf298 = 87, DgfIG = 88, S298 = 89, SIG = 90;
constexpr int MeltingFirst = 92, MeltingSecond = 94;
constexpr int HvapA = 97, HvapTc = 103, HvapTLo = 104, HvapTHi = 105;
constexpr int CpSolidC0 = 111, CpSolidTLo = 116;
constexpr int RhoSolidReserve = 118, RhoSolidA = 119, RhoSolidTLo = 123;
constexpr int SumSElem = 132, Ex0Chem = 133, DbWert1 = 134, DbWert2 = 135, Phase = 136;
}  // namespace dbv

// Vapour-pressure equation codes (VpEquation) and heat-capacity function codes (CpEquation).
enum VpCode { kVpNone = 0, kVpAntoineLow = 1, kVpAntoineHigh = 2, kVpFrostKalkwarf = 4, kVpWagner = 5, kVpAugust = 6 };
enum CpCode { kCpNone = 0, kCpIdealGasPolynomial = 1, kCpIdealGasSinh = 2, kCpSolid = 3, kCpLiquid = 4 };

struct SubstanceData {
  KompRec komp;
  AntoineRec antoineLow, antoineHigh;
  FrostKalkwarfRec frostKalkwarf;
  WagnerRec wagner;
  AugustRec august;
  HvapRec hvap;
  RhoRec rhoLiquid, rhoSolid;
  CpRec cpIgPoly, cpIgSinh, cpSolid, cpLiquid;
  double wilsonVolume = 0;
  int vpEquation = kVpNone;
  bool rhoSolidAvailable = false;
  bool cpIgPolyAvailable = false, cpIgSinhAvailable = false;
  bool cpSolidAvailable = false, cpLiquidAvailable = false;
  bool dhf298Available = false, dgf298Available = false;
  bool operator==(const SubstanceData&) const = default;
};

// What went wrong while a record was mapped onto a substance: each value that could not be
// taken (not a finite number, a limit that is no 16-bit whole number, an AUGUST line that cannot
// be fitted) left its target as it was.
struct LoadProblems {
  int failedSteps = 0;
  std::string nameAtFirstFailure;  // the substance's name when the first step failed
  bool any() const { return failedSteps > 0; }
};

// Maps a record onto `s` as the component loaders do. Only the fields the format fills are
// written; every other field keeps what it held. `vpEquation` is given a default only while it
// is 0, and `komp.ExIG` is derived only when DgfIG and Ex0Chem are both given.
LoadProblems ApplyZ06Record(const DbRecZ06& rec, SubstanceData& s);
LoadProblems ApplyZ07Record(const DbRecZ07& rec, SubstanceData& s);

// The same onto an empty slot.
SubstanceData SubstanceFromZ06(const DbRecZ06& rec);
SubstanceData SubstanceFromZ07(const DbRecZ07& rec);

// The record a writer produces for one substance: `base` (the substance's record in the source
// database, or an empty record) with every value the substance holds written over it.
// A *.Z06 record carries the substance's serial number, a *.Z07 record `position`.
DbRecZ06 RecordFromSubstanceZ06(const SubstanceData& s, const DbRecZ06& base);
DbRecZ07 RecordFromSubstanceZ07(const SubstanceData& s, const DbRecZ07& base, int position);

// The header record: the write date in the formula field, empty names, the substance count.
DbRecZ06 HeaderRecordZ06(int count, const std::string& date);
DbRecZ07 HeaderRecordZ07(int count, const std::string& date);
// Today's date as the header stores it: mm-dd-yyyy.
std::string DbHeaderDate();

// A record of one format carried into the other: texts of the same name (cut or blank-filled)
// and data values of the same number.
DbRecZ07 ToZ07(const DbRecZ06& rec);
DbRecZ06 ToZ06(const DbRecZ07& rec);

// The conversions of the loaders. Each is false (and leaves `out` alone) when the value cannot be
// converted.
// Rounded to 4 decimals, half up, as a single-precision value.
bool RoundTo4(double x, float& out);
// To a 16-bit whole number, halves to the even neighbour.
bool ToInteger16(double x, int& out);

// The AUGUST line ln(p/kPa) = A + B/T through (Tb, 101.325 kPa) and (Tc, pc). False when the
// data give no finite line (Tb = Tc, Tc = 0, pc not positive, values not finite).
bool FitAugustLine(float Tb, float Tc, float pc, AugustRec& out);

// A heat-capacity set is usable when one of its first two coefficients is non-zero and both
// limits are at least 1 K.
bool CpSetAvailable(const CpRec& cp);
// The sinh/cosh set of the ideal-gas heat capacity needs both C0 and C1 and both limits.
bool CpSinhSetAvailable(const CpRec& cp);

// A vapour-pressure set is usable when its leading coefficient is given (A above zero, for WAGNER
// A1 non-zero) and both limits are at least 1 K; the AUGUST line when A is above zero and B is
// not zero.
bool VpSetAvailable(const AntoineRec& r);
bool VpSetAvailable(const FrostKalkwarfRec& r);
bool VpSetAvailable(const WagnerRec& r);
bool VpSetAvailable(const AugustRec& r);

}  // namespace qv
