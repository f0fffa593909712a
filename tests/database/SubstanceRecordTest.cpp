// The record formats byte by byte, the mapping of a record onto a substance (the loaders'
// conversions) and the mapping back (the writers).
#include "dbcore/DbRecordCodec.h"
#include "dbcore/SubstanceRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace qv {
namespace {

// Builds record bytes by hand from the offset table, independently of the codec.
class RecordBytes {
 public:
  explicit RecordBytes(std::size_t length) : bytes_(length, ' ') {}
  RecordBytes& Text(std::size_t offset, const std::string& text) {
    bytes_.replace(offset, text.size(), text);
    return *this;
  }
  RecordBytes& Int16(std::size_t offset, int v) {
    const auto u = static_cast<std::uint16_t>(v);
    bytes_[offset] = static_cast<char>(u & 0xFF);
    bytes_[offset + 1] = static_cast<char>(u >> 8);
    return *this;
  }
  RecordBytes& Single(std::size_t offset, float f) {
    std::uint32_t u;
    std::memcpy(&u, &f, 4);
    for (int k = 0; k < 4; ++k) bytes_[offset + static_cast<std::size_t>(k)] = static_cast<char>(u >> (8 * k));
    return *this;
  }
  const std::string& str() const { return bytes_; }

 private:
  std::string bytes_;
};

void FillData(RecordBytes& b, std::size_t dataOffset) {
  for (int k = 1; k <= 141; ++k) b.Single(dataOffset + 4 * static_cast<std::size_t>(k - 1), 1000.0f + k);
}

TEST(RecordFormat, Z06FixtureDecodesFieldByField) {
  RecordBytes b(776);
  b.Text(0, "H2O")
      .Text(16, "water;steam")
      .Text(66, "Wasser")
      .Text(116, "7732-18-5")
      .Text(128, "01016,")
      .Text(169, "01016,")
      .Int16(210, 5);
  FillData(b, 212);
  DbRecZ06 rec;
  ASSERT_TRUE(DecodeDbRecord(b.str(), rec));
  EXPECT_EQ(rec.Formel.trimmed(), "H2O");
  EXPECT_EQ(rec.Name1.trimmed(), "water;steam");
  EXPECT_EQ(rec.Name2.trimmed(), "Wasser");
  EXPECT_EQ(rec.CASNr.str(), "7732-18-5   ");
  EXPECT_EQ(rec.ModUnifGruppen.trimmed(), "01016,");
  EXPECT_EQ(rec.OrigUnifGruppen.trimmed(), "01016,");
  EXPECT_EQ(rec.Nr, 5);
  for (int k : {1, 2, 92, 136, 141}) EXPECT_EQ(rec.Daten[static_cast<std::size_t>(k)], 1000.0f + k) << k;
  EXPECT_EQ(EncodeDbRecord(rec), b.str());
}

TEST(RecordFormat, Z07FixtureDecodesFieldByField) {
  RecordBytes b(950);
  b.Text(0, "C2H6O")
      .Text(16, "CH3-CH2-OH")
      .Text(123, "ethanol;ethyl alcohol")
      .Text(183, "Ethanol")
      .Text(290, "64-17-5")
      .Text(302, "01001,01002,01014,")
      .Text(343, "01001,01002,01014,")
      .Int16(384, -2);
  FillData(b, 386);
  DbRecZ07 rec;
  ASSERT_TRUE(DecodeDbRecord(b.str(), rec));
  EXPECT_EQ(rec.Formel.trimmed(), "C2H6O");
  EXPECT_EQ(rec.Struktur.trimmed(), "CH3-CH2-OH");
  EXPECT_EQ(rec.Name1.trimmed(), "ethanol;ethyl alcohol");
  EXPECT_EQ(rec.Name2.trimmed(), "Ethanol");
  EXPECT_EQ(rec.CASNr.trimmed(), "64-17-5");
  EXPECT_EQ(rec.ModUnifGruppen.trimmed(), "01001,01002,01014,");
  EXPECT_EQ(rec.Nr, -2);
  for (int k : {1, 3, 94, 141}) EXPECT_EQ(rec.Daten[static_cast<std::size_t>(k)], 1000.0f + k) << k;
  EXPECT_EQ(EncodeDbRecord(rec), b.str());
  DbRecZ06 wrongLength;
  EXPECT_FALSE(DecodeDbRecord(b.str(), wrongLength));
  EXPECT_FALSE(DecodeDbRecord(b.str().substr(0, 949), rec));
}

// A record of either format with every value a loader reads.
DbRecZ06 FullZ06() {
  DbRecZ06 r;
  r.Formel = "H2O";
  r.Name1 = "  water;steam;dihydrogen oxide";
  r.CASNr = "7732-18-5";
  r.ModUnifGruppen = "01016,";
  r.OrigUnifGruppen = "01016,";
  r.Nr = 5;
  auto& d = r.Daten;
  d[1] = 18.01528f;
  d[2] = 18.07f;
  d[7] = 647.14f;
  d[8] = 22064;
  d[9] = 322;
  d[10] = 0.344f;
  d[11] = 373.15f;
  d[12] = 12;
  d[13] = 0.5f;
  d[14] = 1000;
  d[15] = -0.2f;
  d[21] = 647;
  d[22] = 273;
  d[23] = 623;
  d[24] = 0.25f;
  d[25] = 7;
  d[26] = -1700;
  d[27] = 273.15f;
  d[34] = 273;
  d[35] = 600;
  d[37] = 7.19625f;
  d[38] = 1730.63f;
  d[39] = 233.426f;
  d[40] = 274;
  d[41] = 373;
  d[43] = 7.1f;
  d[44] = 1700;
  d[45] = 230;
  d[46] = 373;
  d[47] = 600;
  d[48] = 0.75f;
  d[49] = -7.8f;
  d[50] = 1.4f;
  d[51] = -2.6f;
  d[52] = 2.5f;
  d[53] = -1.2f;
  d[54] = 5;
  d[57] = 647.14f;
  d[58] = 22064;
  d[59] = 275;
  d[60] = 647;
  d[62] = 33.7f;
  d[63] = -0.006f;
  d[67] = 273;
  d[68] = 1500;
  d[70] = 33.4f;
  d[71] = 26.8f;
  d[72] = -2610.5f;
  d[75] = 100;
  d[76] = 2273;
  d[78] = 276;
  d[79] = -2.09f;
  d[83] = 273;
  d[84] = 533;
  d[85] = -285790;
  d[86] = -241814;
  d[87] = -237176;
  d[88] = -228590;
  d[89] = 70;
  d[90] = 188.7f;
  d[92] = 273.15f;
  d[94] = 270;
  d[97] = 52053;
  d[99] = 0.3199f;
  d[103] = 647.14f;
  d[104] = 273.16f;
  d[105] = 647.14f;
  d[111] = 5;
  d[112] = 0.1f;
  d[116] = 100;
  d[117] = 273;
  d[118] = 0.125f;
  d[119] = 917;
  d[120] = -0.1f;
  d[123] = 200;
  d[124] = 273;
  d[132] = 233.1f;
  d[133] = 900;
  d[134] = 800;
  d[135] = 700;
  d[136] = 3;
  d[36] = 36;
  d[141] = 141;  // values nothing reads
  return r;
}

TEST(RecordMapping, Z06LoaderConversions) {
  const SubstanceData s = SubstanceFromZ06(FullZ06());
  const KompRec& c = s.komp;
  EXPECT_EQ(c.Name.trimmed(), "water");
  EXPECT_EQ(c.SerNr, 5);
  EXPECT_EQ(c.CASNr.str(), "7732-18-5  ");
  EXPECT_EQ(c.M, 18.0153f);
  EXPECT_EQ(c.Tc, 647.14f);
  EXPECT_EQ(c.Tb, 373.15f);
  EXPECT_EQ(c.Tm, 273.15f);
  EXPECT_EQ(c.Wert12, 12);
  EXPECT_EQ(c.UniquacR, 0);  // a *.Z06 record gives no UNIQUAC values
  EXPECT_EQ(s.wilsonVolume, 18.07f);
  EXPECT_EQ(s.antoineLow.TLo, 274);
  EXPECT_EQ(s.wagner.n4, 5);
  EXPECT_EQ(s.wagner.Reserve, 0.75f);
  EXPECT_EQ(s.frostKalkwarf.Reserve, 0.25f);
  EXPECT_EQ(s.rhoLiquid.Reserve, 0.5f);
  EXPECT_EQ(s.rhoSolid.Reserve, 0.125f);
  EXPECT_EQ(s.cpIgSinh.C2, 2610.5f);  // stored negative: taken as its magnitude
  EXPECT_EQ(s.hvap.TLo, 273.16f);     // enthalpy limits stay single precision
  EXPECT_TRUE(s.cpIgPolyAvailable && s.cpIgSinhAvailable && s.cpSolidAvailable && s.cpLiquidAvailable);
  EXPECT_TRUE(s.rhoSolidAvailable && s.dhf298Available && s.dgf298Available);
  EXPECT_EQ(c.Phase, 3);
  EXPECT_EQ(c.ExIG, -228590.0f + 900.0f);
  EXPECT_EQ(s.vpEquation, kVpFrostKalkwarf);  // every set present: FROST/KALKWARF is preferred
  EXPECT_NEAR(std::log(101.325), s.august.A + s.august.B / 373.15, 1e-5);
  EXPECT_NEAR(std::log(22064.0), s.august.A + s.august.B / 647.14, 1e-5);
}

TEST(RecordMapping, Z07LoaderTakesItsOwnFields) {
  DbRecZ07 r = ToZ07(FullZ06());
  r.Struktur = "H-O-H";
  r.Name1 = std::string("water") + std::string(20, '\0');
  r.Daten[3] = 0;
  r.Daten[5] = 0.03f;
  r.Daten[4] = 1.4f;
  const SubstanceData s = SubstanceFromZ07(r);
  EXPECT_EQ(s.komp.Name.trimmed(), "water");
  EXPECT_EQ(s.komp.Struktur.trimmed(), "H-O-H");
  EXPECT_EQ(s.komp.UniquacR, 1.9776f);
  EXPECT_EQ(s.komp.UniquacQ, 1.4f);
  EXPECT_EQ(s.komp.ZusatzWert, 270);  // the second place first
  EXPECT_EQ(s.komp.Tm, 270);
  EXPECT_EQ(s.komp.SerNr, 5);
  EXPECT_EQ(s.komp.Wert12, 0);
}

struct MeltingCase {
  float first, second, z06, z07;
};

TEST(RecordMapping, MeltingTemperaturePlaces) {
  for (const MeltingCase& m :
       {MeltingCase{0, 250, 250, 250}, MeltingCase{200, 250, 200, 250}, MeltingCase{200, 0, 200, 200}}) {
    DbRecZ06 r = FullZ06();
    r.Daten[92] = m.first;
    r.Daten[94] = m.second;
    EXPECT_EQ(SubstanceFromZ06(r).komp.Tm, m.z06);
    EXPECT_EQ(SubstanceFromZ07(ToZ07(r)).komp.ZusatzWert, m.z07);
  }
}

TEST(RecordMapping, IntegerLimitsRoundToEvenAndRefuseWhatDoesNotFit) {
  struct Case {
    float stored;
    int expected;
    bool fails;
  };
  for (const Case& c : {Case{250.5f, 250, false}, Case{251.5f, 252, false}, Case{-3.4f, -3, false},
                        Case{40000, 77, true}, Case{NAN, 77, true}, Case{INFINITY, 77, true}}) {
    DbRecZ06 r = FullZ06();
    r.Daten[40] = c.stored;
    SubstanceData s;
    s.antoineLow.TLo = 77;  // what the slot held before
    s.komp.Name = "before";
    const LoadProblems p = ApplyZ06Record(r, s);
    EXPECT_EQ(s.antoineLow.TLo, c.expected) << c.stored;
    EXPECT_EQ(p.any(), c.fails) << c.stored;
    if (c.fails) {
      EXPECT_EQ(p.nameAtFirstFailure, "water");
    }
  }
}

TEST(RecordMapping, ValuesThatAreNoNumbersLeaveTheirTarget) {
  DbRecZ06 r = FullZ06();
  r.Daten[11] = NAN;  // Tb
  r.Daten[1] = INFINITY;
  SubstanceData s;
  s.komp.Tb = 300;
  s.komp.M = 5;
  const LoadProblems p = ApplyZ06Record(r, s);
  EXPECT_EQ(p.failedSteps, 2);
  EXPECT_EQ(s.komp.Tb, 300);
  EXPECT_EQ(s.komp.M, 5);
}

TEST(RecordMapping, SinhSetGetsASmallC2WhenItHasNone) {
  struct Case {
    float c0, c2, expected;
  };
  for (const Case& c : {Case{30, 0, 0.1f}, Case{30, -500, 500}, Case{0, 0, 0}}) {
    DbRecZ06 r = FullZ06();
    r.Daten[70] = c.c0;
    r.Daten[72] = c.c2;
    EXPECT_EQ(SubstanceFromZ06(r).cpIgSinh.C2, c.expected);
  }
}

TEST(RecordMapping, DefaultVapourPressureEquation) {
  // Only Tb, Tc and pc: the fitted AUGUST line.
  DbRecZ06 bare;
  bare.Daten[7] = 647.14f;
  bare.Daten[8] = 22064;
  bare.Daten[11] = 373.15f;
  EXPECT_EQ(SubstanceFromZ06(bare).vpEquation, kVpAugust);

  DbRecZ06 antoine = bare;
  antoine.Daten[40] = 280;
  EXPECT_EQ(SubstanceFromZ06(antoine).vpEquation, kVpAntoineLow);

  DbRecZ06 frost = antoine;
  frost.Daten[34] = -10;  // any lower limit other than 0 counts
  EXPECT_EQ(SubstanceFromZ06(frost).vpEquation, kVpFrostKalkwarf);

  // A chosen equation is kept, even without its set.
  SubstanceData chosen;
  chosen.vpEquation = kVpWagner;
  ApplyZ06Record(bare, chosen);
  EXPECT_EQ(chosen.vpEquation, kVpWagner);

  // Without pc the line cannot be fitted: no equation, and the old line stays.
  DbRecZ06 noPc = bare;
  noPc.Daten[8] = 0;
  SubstanceData s;
  s.august.A = 42;
  ApplyZ06Record(noPc, s);
  EXPECT_EQ(s.vpEquation, kVpNone);
  EXPECT_EQ(s.august.A, 42);

  // Tb = Tc: the line has no value; the failure is reported and AUGUST still chosen.
  DbRecZ06 degenerate = bare;
  degenerate.Daten[11] = 647.14f;
  SubstanceData d;
  EXPECT_TRUE(ApplyZ06Record(degenerate, d).any());
  EXPECT_EQ(d.vpEquation, kVpAugust);
}

TEST(RecordMapping, HeatCapacityAvailabilityRule) {
  struct Case {
    float c0, c1;
    float lo, hi;
    bool available;
  };
  for (const Case& c : {Case{0, 0.5f, 200, 1000, true}, Case{0, 0.5f, 0, 1000, false}, Case{0, 0, 200, 1000, false},
                        Case{29, 0, 200, 0, false}}) {
    DbRecZ06 r;
    r.Daten[62] = c.c0;
    r.Daten[63] = c.c1;
    r.Daten[67] = c.lo;
    r.Daten[68] = c.hi;
    EXPECT_EQ(SubstanceFromZ06(r).cpIgPolyAvailable, c.available);
  }
}

TEST(RecordMapping, ExergyOfTheIdealGasNeedsBothValues) {
  DbRecZ06 r = FullZ06();
  r.Daten[88] = -100;
  r.Daten[133] = 500;
  EXPECT_EQ(SubstanceFromZ06(r).komp.ExIG, 400);
  r.Daten[88] = 0;
  SubstanceData s;
  s.komp.ExIG = 123;  // from a project file
  ApplyZ06Record(r, s);
  EXPECT_EQ(s.komp.ExIG, 123);
}

TEST(RecordMapping, NamesLoseTheirSynonymsAndBlanks) {
  for (const auto& [field, name] : {std::pair<std::string, std::string>{"ABC;DEF;GHI", "ABC"},
                                    {"  ABC", "ABC"},
                                    {std::string("ABC") + std::string(10, '\0'), "ABC"}}) {
    DbRecZ06 r;
    r.Name1 = field;
    EXPECT_EQ(SubstanceFromZ06(r).komp.Name.trimmed(), name);
    DbRecZ07 r7;
    r7.Name1 = field;
    EXPECT_EQ(SubstanceFromZ07(r7).komp.Name.trimmed(), name);
  }
}

// Member by member, so that a difference names its field.
void ExpectSameSubstance(const SubstanceData& a, const SubstanceData& b) {
  EXPECT_EQ(a.komp.Name, b.komp.Name);
  EXPECT_EQ(a.komp.SerNr, b.komp.SerNr);
  EXPECT_EQ(a.komp.Tm, b.komp.Tm);
  EXPECT_EQ(a.komp.ZusatzWert, b.komp.ZusatzWert);
  EXPECT_EQ(a.komp.ExIG, b.komp.ExIG);
  EXPECT_EQ(a.komp.UniquacR, b.komp.UniquacR);
  EXPECT_TRUE(a.komp == b.komp);
  EXPECT_TRUE(a.antoineLow == b.antoineLow && a.antoineHigh == b.antoineHigh);
  EXPECT_TRUE(a.frostKalkwarf == b.frostKalkwarf);
  EXPECT_TRUE(a.wagner == b.wagner);
  EXPECT_TRUE(a.august == b.august);
  EXPECT_TRUE(a.hvap == b.hvap);
  EXPECT_TRUE(a.rhoLiquid == b.rhoLiquid);
  EXPECT_TRUE(a.rhoSolid == b.rhoSolid);
  EXPECT_TRUE(a.cpIgPoly == b.cpIgPoly && a.cpIgSinh == b.cpIgSinh);
  EXPECT_TRUE(a.cpSolid == b.cpSolid && a.cpLiquid == b.cpLiquid);
  EXPECT_EQ(a.wilsonVolume, b.wilsonVolume);
  EXPECT_EQ(a.vpEquation, b.vpEquation);
  EXPECT_TRUE(a == b);
}

TEST(RecordMapping, WrittenRecordsReadBackToTheSameSubstance) {
  const SubstanceData water = SubstanceFromZ06(FullZ06());
  DbRecZ06 base;
  base.Daten[36] = 36;  // carried over untouched
  base.Name2 = "Wasser";
  const DbRecZ06 z06 = RecordFromSubstanceZ06(water, base);
  EXPECT_EQ(z06.Daten[36], 36);
  EXPECT_EQ(z06.Name2.trimmed(), "Wasser");
  EXPECT_EQ(z06.Nr, 5);
  ExpectSameSubstance(SubstanceFromZ06(z06), water);

  SubstanceData withUniquac = water;
  withUniquac.komp.UniquacR = 0.92f;
  withUniquac.komp.UniquacQ = 1.4f;
  withUniquac.komp.Struktur = "H-O-H";
  withUniquac.komp.ZusatzWert = water.komp.Tm;
  const DbRecZ07 z07 = RecordFromSubstanceZ07(withUniquac, ToZ07(base), 3);
  EXPECT_EQ(z07.Nr, 3);
  SubstanceData back = SubstanceFromZ07(z07);
  EXPECT_EQ(back.komp.SerNr, 3);
  back.komp.SerNr = water.komp.SerNr;
  back.komp.Wert12 = water.komp.Wert12;  // a *.Z07 load leaves it alone
  ExpectSameSubstance(back, withUniquac);
}

TEST(RecordMapping, EditedMeltingTemperatureSurvivesBothFormats) {
  SubstanceData s = SubstanceFromZ06(FullZ06());
  s.komp.Tm = 280;  // edited; the source record's first place still holds 273.15
  EXPECT_EQ(SubstanceFromZ06(RecordFromSubstanceZ06(s, FullZ06())).komp.Tm, 280);
  EXPECT_EQ(SubstanceFromZ07(RecordFromSubstanceZ07(s, ToZ07(FullZ06()), 1)).komp.Tm, 280);
}

TEST(RecordMapping, WriterNamesAndSinhRule) {
  SubstanceData s;
  s.komp.Name = std::string(70, 'x');
  s.komp.CASNr = "12345678901";
  s.cpIgSinh.C0 = 33400;
  EXPECT_EQ(RecordFromSubstanceZ06(s, {}).Name1.str(), std::string(50, 'x'));
  EXPECT_EQ(RecordFromSubstanceZ07(s, {}, 1).Name1.str(), std::string(60, 'x'));
  EXPECT_EQ(RecordFromSubstanceZ06(s, {}).CASNr.str(), "12345678901 ");
  EXPECT_EQ(RecordFromSubstanceZ06(s, {}).Daten[72], 0.1f);
  s.cpIgSinh.C0 = 0;
  EXPECT_EQ(RecordFromSubstanceZ06(s, {}).Daten[72], 0);
}

TEST(RecordMapping, HeaderAndDate) {
  const DbRecZ06 h = HeaderRecordZ06(3, "07-04-2024");
  EXPECT_EQ(h.Formel.str(), "07-04-2024      ");
  EXPECT_EQ(h.Nr, 3);
  EXPECT_TRUE(h.Name1.blank());
  const std::string date = DbHeaderDate();
  ASSERT_EQ(date.size(), 10u);
  EXPECT_EQ(date[2], '-');
  EXPECT_EQ(date[5], '-');
  EXPECT_EQ(HeaderRecordZ07(60, date).Nr, 60);
}

TEST(RecordMapping, Conversions) {
  float f = 0;
  EXPECT_TRUE(RoundTo4(18.01528, f));
  EXPECT_EQ(f, 18.0153f);
  EXPECT_TRUE(RoundTo4(-1.23456, f));
  EXPECT_EQ(f, -1.2346f);  // half up, also for negative values
  EXPECT_FALSE(RoundTo4(NAN, f));
  int n = 0;
  EXPECT_TRUE(ToInteger16(32767.4, n));
  EXPECT_EQ(n, 32767);
  EXPECT_FALSE(ToInteger16(32767.5, n));
  EXPECT_TRUE(ToInteger16(-32768, n));
  EXPECT_EQ(n, -32768);
}

}  // namespace
}  // namespace qv
