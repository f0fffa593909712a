// The working database TRAVDA00.Z06 and private database files.
#include "DbFixture.h"
#include "common/Index.h"
#include "database/WorkDatabase.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace qv {
namespace {

using test::DbTestEnv;
using test::FixtureDatabaseBytes;
using test::FixtureSubstances;

template <class Rec>
Rec RecordOf(const std::string& bytes, int r) {
  Rec rec;
  EXPECT_TRUE(DecodeDbRecord(
      std::string_view(bytes).substr(static_cast<std::size_t>(r - 1) * Rec::kLength, Rec::kLength), rec));
  return rec;
}

// Edits as the substance data editor leaves them: values the database does not hold.
void EditProject(ProjectState& st) {
  st.Komp.at(2).Tm = 280;
  st.Komp.at(2).Ex0Chem = 900;
  st.Komp.at(2).ExIG = st.Komp.at(2).DgfIG + 900;
  st.Komp.at(1).Dhf298 = 49073;
  st.Dhf298Available.at(1) = true;
  st.CpIgPoly.at(1) = {-33.9f, 0.47f, -3e-4f, 7e-8f, 0, 280, 1000};
  st.CpIgPolyAvailable.at(1) = true;
  st.HvapFunc.at(3) = {6000, 0, 0.4f, 0, 0, 0, 126.2f, 64, 126};
  st.RhoSolid.at(2) = {917, -0.1f, 0, 0, 0, 0, 0, 0, 200, 273, 0.5f};
  st.RhoSolidAvailable.at(2) = true;
  st.Komp.at(3).Phase = 1;
}

TEST(WorkDatabase, WorkingDatabaseReadsBackToTheProjectsValues) {
  for (int kind : {6, 7}) {
    DbTestEnv t;
    ASSERT_TRUE(t.Load(kind, t.WriteDatabase(kind)));
    t.Project({4, 1, 3});
    EditProject(t.st);
    const std::size_t dialogs = t.dlg.fileRequests.size();
    ASSERT_TRUE(WriteWorkDatabase(t.env, 6, "travda00.z06"));
    EXPECT_EQ(t.dlg.fileRequests.size(), dialogs);
    EXPECT_TRUE(t.dlg.messages.empty());
    const std::string bytes = t.dir.read("TRAVDA00.Z06");
    ASSERT_EQ(bytes.size(), 4u * 776);
    EXPECT_EQ(RecordOf<DbRecZ06>(bytes, 1).Nr, 3);
    EXPECT_EQ(RecordOf<DbRecZ06>(bytes, 1).Formel.str().substr(2, 1), "-");
    for (int i = 1; i <= 3; ++i) {
      const DbRecZ06 rec = RecordOf<DbRecZ06>(bytes, i + 1);
      EXPECT_EQ(rec.Nr, t.st.Komp.at(static_cast<std::size_t>(i)).SerNr);
      SubstanceData back = SlotData(t.st, i);
      EXPECT_FALSE(ApplyZ06Record(rec, back).any());
      EXPECT_TRUE(back == SlotData(t.st, i)) << "substance " << i << " kind " << kind;
    }
    EXPECT_EQ(t.st.DbKind, kind);
  }
}

TEST(WorkDatabase, PrivateFileCarriesTheProjectsValues) {
  DbTestEnv t;
  // The source database holds an unused value and a second name the project does not know.
  std::string source = FixtureDatabaseBytes(6, FixtureSubstances());
  DbRecZ06 water = RecordOf<DbRecZ06>(source, 2);
  water.Daten[36] = 36;
  water.Name2 = "Wasser";
  source.replace(776, 776, EncodeDbRecord(water));
  t.dir.write("SRC.Z06", source);
  ASSERT_TRUE(t.Load(6, t.dir.file("SRC.Z06")));
  t.Project({4, 1, 3});
  EditProject(t.st);

  t.st.DbKind = 7;  // the editor's button sets it before the call
  t.dlg.fileAnswers.push_back(t.dir.file("MINE.Z07"));
  ASSERT_TRUE(WriteWorkDatabase(t.env, 7, "x"));
  const FileDialogRequest& r = t.dlg.fileRequests.back();
  EXPECT_EQ(r.title, "Save a private database file *.Z07 for the actual mixrure");
  EXPECT_EQ(r.filter, "data base (*.Z07)|*.Z07");
  EXPECT_EQ(r.defaultExt, ".Z07");
  EXPECT_EQ(r.initialDir, t.dir.str());
  EXPECT_TRUE(r.confirmOverwrite);
  EXPECT_EQ(t.st.DbKind, 6);  // the open file is still read as what it is

  const std::string bytes = t.dir.read("MINE.Z07");
  ASSERT_EQ(bytes.size(), 4u * 950);
  const DbRecZ07 w = RecordOf<DbRecZ07>(bytes, 3);
  EXPECT_EQ(w.Nr, 2);  // positions in project order
  EXPECT_EQ(w.Name1.trimmed(), "water");
  EXPECT_EQ(w.Name2.trimmed(), "Wasser");
  EXPECT_EQ(w.Daten[36], 36);
  // Read back as a database: every edit is there.
  ASSERT_TRUE(t.Load(7, t.dir.file("MINE.Z07")));
  t.Project({1, 2, 3});
  EXPECT_EQ(t.st.Komp.at(1).Dhf298, 49073);
  EXPECT_EQ(t.st.CpIgPoly.at(1).C1, 0.47f);
  EXPECT_EQ(t.st.Komp.at(2).Tm, 280);
  EXPECT_EQ(t.st.Komp.at(2).Ex0Chem, 900);
  EXPECT_EQ(t.st.RhoSolid.at(2).A, 917);
  EXPECT_EQ(t.st.HvapFunc.at(3).A, 6000);
  EXPECT_EQ(t.st.Komp.at(3).Phase, 1);
}

// A private file keeps what nobody edited as the source database stores it, bit for bit, although
// loading rounds some values, gives a *.Z06 record's UNIQUAC r and q no place in the project and
// takes the melting temperature from one of two places. The working database carries the
// project's values as the solvers read them.
TEST(WorkDatabase, PrivateFileKeepsTheSourceValuesNobodyEdited) {
  DbTestEnv t;
  std::string source = FixtureDatabaseBytes(6, FixtureSubstances());
  DbRecZ06 water = RecordOf<DbRecZ06>(source, 2);
  water.Daten[dbv::M] = 18.01528f;  // five decimals: loading rounds it to four
  water.Daten[dbv::UniquacR] = 0.92f;
  water.Daten[dbv::UniquacQ] = 1.4f;
  water.Daten[dbv::MeltingSecond] = 273.16f;  // the place the *.Z06 loader does not read
  source.replace(776, 776, EncodeDbRecord(water));
  t.dir.write("SRC.Z06", source);
  ASSERT_TRUE(t.Load(6, t.dir.file("SRC.Z06")));
  t.Project({1, 2});
  ASSERT_EQ(t.st.Komp.at(1).M, 18.0153f);
  t.st.Komp.at(2).Tc = 515;  // the one edit

  t.dlg.fileAnswers.push_back(t.dir.file("MINE.Z07"));
  ASSERT_TRUE(WriteWorkDatabase(t.env, 7, "x"));
  const std::string bytes = t.dir.read("MINE.Z07");
  for (int i = 1; i <= 2; ++i) {
    const DbRecZ06 from = RecordOf<DbRecZ06>(source, i + 1);
    const DbRecZ07 to = RecordOf<DbRecZ07>(bytes, i + 1);
    for (std::size_t k = 1; k < from.Daten.size(); ++k) {
      if (i == 2 && static_cast<int>(k) == dbv::Tc) continue;
      EXPECT_EQ(std::memcmp(&from.Daten[k], &to.Daten[k], sizeof(float)), 0)
          << "substance " << i << " value " << k << ": " << from.Daten[k] << " became " << to.Daten[k];
    }
  }
  EXPECT_EQ(RecordOf<DbRecZ07>(bytes, 3).Daten[dbv::Tc], 515);

  ASSERT_TRUE(WriteWorkDatabase(t.env, 6, "TRAVDA00.Z06"));
  const DbRecZ06 working = RecordOf<DbRecZ06>(t.dir.read("TRAVDA00.Z06"), 2);
  EXPECT_EQ(working.Daten[dbv::M], 18.0153f);
  EXPECT_EQ(working.Daten[dbv::MeltingSecond], 273.15f);
}

TEST(WorkDatabase, PrivateFileDialogRefusals) {
  DbTestEnv t;
  const std::string open = t.WriteDatabase(7);
  ASSERT_TRUE(t.Load(7, open));
  t.Project({1, 2});
  const std::string before = t.dir.read("FIXTURE.Z07");
  EXPECT_FALSE(WriteWorkDatabase(t.env, 7, "x"));  // cancelled
  EXPECT_TRUE(t.dlg.messages.empty());
  for (const std::string& chosen : {open, t.dir.file("travda00.Z06"), t.dir.str() + "/./FIXTURE.Z07"}) {
    t.dlg.fileAnswers.push_back(chosen);
    EXPECT_FALSE(WriteWorkDatabase(t.env, 7, "x")) << chosen;
    ASSERT_FALSE(t.dlg.messages.empty());
    EXPECT_EQ(t.dlg.messages.back().title, "Execution not possible");
  }
  EXPECT_EQ(t.dir.read("FIXTURE.Z07"), before);
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("travda00.Z06")));
}

TEST(WorkDatabase, LongerOldFileIsReplacedWhole) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  t.Project({2});
  t.dir.write("TRAVDA00.Z06", std::string(10 * 776, 'x'));
  ASSERT_TRUE(WriteWorkDatabase(t.env, 6, "TRAVDA00.Z06"));
  EXPECT_EQ(t.dir.read("TRAVDA00.Z06").size(), 2u * 776);
}

TEST(WorkDatabase, FailureIsReported) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  t.Project({2});
  t.st.WorkDir = t.dir.file("no/such/folder");
  EXPECT_FALSE(WriteWorkDatabase(t.env, 6, "TRAVDA00.Z06"));
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Critical);
  EXPECT_NE(t.dlg.messages[0].text.find("TRAVDA00.Z06 could not be written"), std::string::npos);
}

// A database of no substance is never written: not as a private file, whose save dialog would
// replace the file the user picks with a header alone, nor as the working database.
TEST(WorkDatabase, ProjectOfNoSubstanceWritesNoFile) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(7, t.WriteDatabase(7)));
  t.Project({1, 2});
  const std::string mine = t.dir.file("MINE.Z07");
  t.dlg.fileAnswers.push_back(mine);
  ASSERT_TRUE(WriteWorkDatabase(t.env, 7, "x"));
  const std::string before = t.dir.read("MINE.Z07");
  t.st.KompCount = 0;
  t.dlg.fileRequests.clear();
  t.dlg.fileAnswers.push_back(mine);
  for (const char* name : {"x", "TRAVDA00.Z06"}) {
    SCOPED_TRACE(name);
    t.dlg.messages.clear();
    EXPECT_FALSE(WriteWorkDatabase(t.env, 7, name));
    ASSERT_EQ(t.dlg.messages.size(), 1u);
    EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Critical);
    EXPECT_NE(t.dlg.messages[0].text.find("no substance"), std::string::npos) << t.dlg.messages[0].text;
  }
  EXPECT_TRUE(t.dlg.fileRequests.empty()) << "no save dialog";
  EXPECT_EQ(t.dir.read("MINE.Z07"), before);
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("TRAVDA00.Z06")));
}

// A private database finds a substance by its CAS number: a project of two substances with one
// number, or with none (however the project came by them), writes no file, naming both before any
// dialog, and a file the user has stays as it was. One substance without a number is written.
TEST(WorkDatabase, TwoSubstancesOfOneCasNumberWriteNoPrivateFile) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(7, t.WriteDatabase(7)));
  t.Project({1, 2, 3});
  const std::string mine = t.dir.file("MINE.Z07");
  t.dir.write("MINE.Z07", "the user's own file");
  t.st.Komp.at(3).CASNr = " 64-17-5";
  t.dlg.fileRequests.clear();
  EXPECT_FALSE(WriteWorkDatabase(t.env, 7, "x"));
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(
      t.dlg.messages[0].text.starts_with("The substances 2 (ethanol) and 3 (nitrogen) have the same CAS No. 64-17-5"))
      << t.dlg.messages[0].text;
  EXPECT_TRUE(t.dlg.fileRequests.empty()) << "no save dialog";
  EXPECT_EQ(t.dir.read("MINE.Z07"), "the user's own file");
  // The solvers' working database does not find substances by their numbers.
  EXPECT_TRUE(WriteWorkDatabase(t.env, 6, "TRAVDA00.Z06"));

  t.dlg.messages.clear();
  t.st.Komp.at(2).CASNr = "";
  t.st.Komp.at(3).CASNr = "";
  EXPECT_FALSE(WriteWorkDatabase(t.env, 7, "x"));
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_TRUE(t.dlg.messages[0].text.starts_with(
      "The substances 2 (ethanol) and 3 (nitrogen) have no CAS No.: a database finds a substance without a number as "
      "its first record without one and would give one of them for both."))
      << t.dlg.messages[0].text;
  EXPECT_TRUE(t.dlg.fileRequests.empty()) << "no save dialog";
  EXPECT_EQ(t.dir.read("MINE.Z07"), "the user's own file");

  t.dlg.messages.clear();
  t.st.Komp.at(3).CASNr = "7727-37-9";
  t.dlg.fileAnswers.push_back(mine);
  EXPECT_TRUE(WriteWorkDatabase(t.env, 7, "x"));
  EXPECT_TRUE(t.dlg.messages.empty());
}

// The substances of a project without database are the user's own: the positions it gives them
// name no record of the database still open, and nothing of such a record reaches the file.
TEST(WorkDatabase, ProjectWithoutDatabaseTakesNothingFromTheOpenDatabase) {
  DbTestEnv t;
  std::string source = FixtureDatabaseBytes(7, FixtureSubstances());
  DbRecZ07 first = RecordOf<DbRecZ07>(source, 2);
  first.Name2 = "second name";
  first.Struktur = "H-H";
  first.Daten[dbv::VdwVolume] = 0.0062f;
  first.Daten[dbv::VdwArea] = 1.379e8f;
  first.Daten[36] = 36;  // a value the project does not use
  source.replace(950, 950, EncodeDbRecord(first));
  t.dir.write("SRC.Z07", source);
  ASSERT_TRUE(t.Load(7, t.dir.file("SRC.Z07")));
  t.st.NoDbProject = true;
  t.st.KompCount = 2;
  RedimComponents(t.st, 2);
  for (int i = 1; i <= 2; ++i) t.st.KompDbIndex.at(Idx(i)) = i;
  t.st.Komp.at(1).Name = "n-butane";
  t.st.Komp.at(1).M = 58.12f;
  t.st.Komp.at(2).Name = "1-butene";
  t.st.Komp.at(2).M = 56.11f;
  // A database finds its substances by their numbers: one of them may go without.
  t.st.Komp.at(2).CASNr = "106-98-9";

  t.dlg.fileAnswers.push_back(t.dir.file("MINE.Z07"));
  ASSERT_TRUE(WriteWorkDatabase(t.env, 7, "x"));
  const DbRecZ07 butane = RecordOf<DbRecZ07>(t.dir.read("MINE.Z07"), 2);
  EXPECT_EQ(butane.Name1.trimmed(), "n-butane");
  EXPECT_TRUE(butane.Name2.blank());
  EXPECT_TRUE(butane.Struktur.blank());
  EXPECT_EQ(butane.Daten[dbv::M], 58.12f);
  for (std::size_t k = 1; k < butane.Daten.size(); ++k) {
    if (static_cast<int>(k) == dbv::M) continue;
    EXPECT_EQ(butane.Daten[k], 0) << "value " << k;
  }
}

TEST(WorkDatabase, ProjectWithoutDatabaseRecords) {
  DbTestEnv t;
  t.st.KompCount = 2;
  RedimComponents(t.st, 2);
  t.st.Komp.at(1).Name = "A";
  t.st.Komp.at(1).M = 10;
  const std::string bytes = WorkDatabaseBytes(t.st, 6, "01-01-2024");
  ASSERT_EQ(bytes.size(), 3u * 776);
  EXPECT_EQ(RecordOf<DbRecZ06>(bytes, 2).Name1.trimmed(), "A");
  EXPECT_EQ(RecordOf<DbRecZ06>(bytes, 2).Daten[1], 10);
}

}  // namespace
}  // namespace qv
