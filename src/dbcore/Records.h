#pragma once
// The component record and the property-function records of one project substance, and the
// records of the two database file formats. Integer fields are 16-bit in the files; in memory
// they are plain ints.
#include "common/FixedText.h"

#include <array>
#include <cstdint>

namespace qv {

// The two database formats (DbKind, and the kind a database file is opened as): *.Z06 and *.Z07;
// none while no database is in use.
enum DbKindCode { kDbNone = 0, kDbZ06 = 6, kDbZ07 = 7 };

// The state of aggregation of a substance at 25 degC (KompRec::Phase): not known, or the vapour,
// the liquid or the solid, each with a second code that the data editor shows in brackets.
enum AggregationCode {
  kAggregationUnknown = 0,
  kAggregationVapour = 1,
  kAggregationVapourBracketed = 2,
  kAggregationLiquid = 3,
  kAggregationLiquidBracketed = 4,
  kAggregationSolid = 5,
  kAggregationSolidBracketed = 6
};
constexpr int kLastAggregation = kAggregationSolidBracketed;
// The real-state data of the record (those at 25 degC) may be the liquid's: the substance is a
// liquid at 25 degC, or its state is not known.
constexpr bool RealStateMayBeLiquid(int phase) {
  return phase == kAggregationUnknown || phase == kAggregationLiquid || phase == kAggregationLiquidBracketed;
}

// The mark of a value that is zero, as against 0 for "not known", in the records and the
// database files.
constexpr float kGivenAsZero = 1e-37f;

struct AntoineRec {
  float A = 0, B = 0, C = 0;
  int TLo = 0, THi = 0;
  bool operator==(const AntoineRec&) const = default;
};

// Fitted through the normal boiling point and the critical point; never stored in a database.
struct AugustRec {
  float A = 0, B = 0, TLo = 0, THi = 0;
  bool operator==(const AugustRec&) const = default;
};

struct FrostKalkwarfRec {
  float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0, H = 0, I = 0;
  int TLo = 0, THi = 0;
  float Reserve = 0;
  bool operator==(const FrostKalkwarfRec&) const = default;
};

struct WagnerRec {
  float A1 = 0, A2 = 0, A3 = 0, n3 = 0, A4 = 0, n4 = 0, A5 = 0, n5 = 0, Tc = 0, pc = 0;
  int TLo = 0, THi = 0;
  float Reserve = 0;
  bool operator==(const WagnerRec&) const = default;
};

struct CpRec {
  float C0 = 0, C1 = 0, C2 = 0, C3 = 0, C4 = 0;
  int TLo = 0, THi = 0;
  bool operator==(const CpRec&) const = default;
};

struct RhoRec {
  float A = 0, B = 0, C = 0, D = 0, E = 0, F = 0, G = 0;
  float Tc = 0;
  int TLo = 0, THi = 0;
  float Reserve = 0;
  bool operator==(const RhoRec&) const = default;
};

struct HvapRec {
  float A = 0, Alpha = 0, Beta = 0, C = 0, D = 0, E = 0;
  float Tc = 0, TLo = 0, THi = 0;
  bool operator==(const HvapRec&) const = default;
};

struct KompRec {
  int SerNr = 0;
  FixedText<107> Name;
  FixedText<16> Formel;
  FixedText<107> Struktur;
  FixedText<11> CASNr;
  FixedText<41> ModUnifGruppen;
  FixedText<41> OrigUnifGruppen;
  float ZusatzWert = 0;
  float M = 0, Tc = 0, pc = 0, Omega = 0, RhoC = 0, Tb = 0, Tm = 0, Wert12 = 0;
  float DhfIG = 0, DgfIG = 0, SIG = 0, Dgf298 = 0, Dhf298 = 0, S298 = 0;
  float ExIG = 0, SumSElem = 0, Ex0Chem = 0, DbWert1 = 0, DbWert2 = 0;
  int Phase = 0;
  float UniquacR = 0, UniquacQ = 0;
  bool operator==(const KompRec&) const = default;
};

// Data values 1 to 141 of a database record; index 0 is unused.
using DbDaten = std::array<float, 142>;

struct DbRecZ06 {
  static constexpr std::size_t kLength = 776;
  FixedText<16> Formel;
  FixedText<50> Name1;
  FixedText<50> Name2;
  FixedText<12> CASNr;
  FixedText<41> ModUnifGruppen;
  FixedText<41> OrigUnifGruppen;
  std::int16_t Nr = 0;
  DbDaten Daten{};
  bool operator==(const DbRecZ06&) const = default;
};

struct DbRecZ07 {
  static constexpr std::size_t kLength = 950;
  FixedText<16> Formel;
  FixedText<107> Struktur;
  FixedText<60> Name1;
  FixedText<107> Name2;
  FixedText<12> CASNr;
  FixedText<41> ModUnifGruppen;
  FixedText<41> OrigUnifGruppen;
  std::int16_t Nr = 0;
  DbDaten Daten{};
  bool operator==(const DbRecZ07&) const = default;
};

}  // namespace qv
