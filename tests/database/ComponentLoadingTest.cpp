// Loading database records into the project's component slots.
#include "DbFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace qv {
namespace {

using test::DbTestEnv;
using test::FixtureDatabaseBytes;
using test::FixtureSubstances;

// Each format kind, 6 and 7, gets its own fresh environment and database, so the same expectations
// must hold for both layouts.
TEST(ComponentLoading, AllSubstancesFromEitherFormat) {
  for (int kind : {6, 7}) {
    DbTestEnv t;
    ASSERT_TRUE(t.Load(kind, t.WriteDatabase(kind)));
    // Project slots count from 1, so the three records land in slots 1, 2 and 3 in the order
    // given.
    t.Project({4, 1, 3});  // benzene, water, nitrogen
    const ProjectState& st = t.st;
    EXPECT_EQ(st.Komp.at(1).Name.trimmed(), "benzene");
    EXPECT_EQ(st.Komp.at(2).Name.trimmed(), "water");  // without its synonyms
    EXPECT_EQ(st.Komp.at(2).SerNr, 5);                 // from both formats
    EXPECT_EQ(st.Komp.at(2).Tm, 273.15f);              // from both formats
    EXPECT_EQ(st.Komp.at(2).M, 18.015f);
    EXPECT_EQ(st.Komp.at(3).CASNr.trimmed(), "7727-37-9");
    EXPECT_EQ(st.WilsonVolume.at(1), 89.49f);
    EXPECT_EQ(st.AntoineLow.at(2).THi, 373);
    EXPECT_EQ(st.VpEquation.at(2), kVpAntoineLow);
    EXPECT_EQ(st.VpEquation.at(1), kVpAugust);  // only Tb, Tc, pc
    EXPECT_TRUE(st.CpIgPolyAvailable.at(2));
    EXPECT_FALSE(st.CpIgPolyAvailable.at(1));
    EXPECT_TRUE(st.Dhf298Available.at(2));
    EXPECT_FALSE(st.Dhf298Available.at(3));
    // The AUGUST line gives ln p = A + B / T; at T = 353.24 it must give exp(A + B / 353.24) =
    // 101.325 within 0.01, so the loaded constants put the line through that point.
    EXPECT_NEAR(std::exp(st.AugustVp.at(1).A + st.AugustVp.at(1).B / 353.24), 101.325, 0.01);
    // A clean load reports nothing, for either format.
    EXPECT_TRUE(t.dlg.messages.empty());
  }
}

TEST(ComponentLoading, RecordsAreReadInTheFormatOfTheOpenFile) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  // The record must still be read with the kind-6 layout the file was opened with, not with the
  // kind now held in st.DbKind.
  t.st.DbKind = 7;  // as the editor's private-database button leaves it
  t.Project({2});
  EXPECT_EQ(t.st.Komp.at(1).Name.trimmed(), "ethanol");
  EXPECT_EQ(t.st.Komp.at(1).Tc, 513.92f);
  EXPECT_TRUE(t.dlg.messages.empty());
}

TEST(ComponentLoading, DisplaySlotTakesTheChosenRecordOnly) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(7, t.WriteDatabase(7)));
  t.Project({1, 2});
  // The display slot 0 is loaded from a zero-based record index, 3; the project slots 1 and 2
  // loaded just before must stay as they were.
  LadeKompZ07(t.env, 0, 3);  // record 4: nitrogen
  EXPECT_EQ(t.st.Komp.at(0).Name.trimmed(), "nitrogen");
  EXPECT_EQ(t.st.Komp.at(1).Name.trimmed(), "water");
  EXPECT_EQ(t.st.Komp.at(2).Name.trimmed(), "ethanol");
}

TEST(ComponentLoading, ChosenEquationAndExergyFromTheProjectFileStay) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  // A one-slot project is built by hand, so the slot already holds the equation and exergy that a
  // project file would have set before LadeAlleKomp reloads it from record 1.
  t.st.KompCount = 1;
  RedimComponents(t.st, 1);
  t.st.KompDbIndex.at(1) = 1;
  t.st.VpEquation.at(1) = kVpWagner;
  t.st.Komp.at(1).ExIG = 777;
  LadeAlleKomp(t.env);
  EXPECT_EQ(t.st.VpEquation.at(1), kVpWagner);
  EXPECT_EQ(t.st.Komp.at(1).ExIG, 777);  // the database has no exergy
}

TEST(ComponentLoading, WrongValuesAreReportedOncePerSubstance) {
  for (int kind : {6, 7}) {
    DbTestEnv t;
    std::string bytes = FixtureDatabaseBytes(kind, FixtureSubstances());
    // The two writes go into one record's block of four-byte values, at 4 * 39 and 4 * 10 past L +
    // data, so both faults belong to the same substance.
    const std::size_t L = kind == 6 ? 776 : 950, data = kind == 6 ? 212 : 386;
    const float bad = 40000, nan = std::nanf("");
    std::memcpy(&bytes[L + data + 4 * 39], &bad, 4);  // value 40: a limit beyond 16 bits
    std::memcpy(&bytes[L + data + 4 * 10], &nan, 4);  // value 11: Tb not a number
    t.dir.write("BAD.DB", bytes);
    ASSERT_TRUE(t.Load(kind, t.dir.file("BAD.DB")));
    t.Project({1, 2});
    // Two faulty values in the same record still give exactly one message.
    ASSERT_EQ(t.dlg.messages.size(), 1u);
    const auto& m = t.dlg.messages[0];
    EXPECT_EQ(m.title, "Message from Sub LadeKomp");
    EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    EXPECT_EQ(m.text, kind == 6 ? "Wrong database values for water found;\r\nplease contact the authors"
                                : "faulty database values for water found; \r\nplease contact the authors");
    // The values that could be taken are loaded; the others keep the slot's previous ones.
    EXPECT_EQ(t.st.Komp.at(1).M, 18.015f);
    // The slot was fresh, so 0 is its previous value: the NaN Tb and the out-of-range limit were
    // both refused, while M was still loaded.
    EXPECT_EQ(t.st.Komp.at(1).Tb, 0);
    EXPECT_EQ(t.st.AntoineLow.at(1).TLo, 0);
    // The record after the faulty one loads as usual.
    EXPECT_EQ(t.st.Komp.at(2).Name.trimmed(), "ethanol");
  }
}

TEST(ComponentLoading, UnreadableRecordsLoadNothing) {
  DbTestEnv t;
  t.st.KompCount = 1;
  RedimComponents(t.st, 1);
  t.st.Komp.at(1).Name = "kept";
  // With no database open, the load fails with a single message and the slot keeps its name.
  LadeKomp(t.env, 1, 1);  // no database open
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.st.Komp.at(1).Name.trimmed(), "kept");

  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  t.dlg.messages.clear();
  // Record 9 lies past the end of the fixture file, so LadeAlleKomp reports it and loads nothing
  // into slot 1.
  t.st.KompDbIndex.at(1) = 9;  // beyond the file
  LadeAlleKomp(t.env);
  EXPECT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.st.Komp.at(1).Name.trimmed(), "kept");
  // Slot 5 lies beyond KompCount 1; the call adds one message instead of writing.
  LadeKomp(t.env, 5, 1);  // a slot the project does not have
  EXPECT_EQ(t.dlg.messages.size(), 2u);
}

}  // namespace
}  // namespace qv
