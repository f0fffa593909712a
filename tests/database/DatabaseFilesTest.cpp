// Loading a database: the dialog, the index, the channel, and every way a file can be refused
// while the database in use stays in use.
#include "DbFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace qv {
namespace {

using test::DbTestEnv;
using test::FixtureDatabaseBytes;
using test::FixtureSubstances;

TEST(DatabaseIndex, LoadsTheIndexAndKeepsTheFileOpen) {
  for (int kind : {6, 7}) {
    DbTestEnv t;
    const std::string path = t.WriteDatabase(kind);
    ASSERT_TRUE(t.Load(kind, path)) << kind;
    const ProjectState& st = t.st;
    EXPECT_TRUE(st.DbLoaded);
    EXPECT_EQ(st.DbCount, 4);
    EXPECT_EQ(st.DbName.at(1).trimmed(), "water;steam;dihydrogen oxide");  // synonyms kept
    EXPECT_EQ(st.DbNumber.at(2), 20);
    EXPECT_EQ(st.DbCAS.at(3).str(), "7727-37-9  ");
    EXPECT_EQ(st.DbFormula.at(4).trimmed(), "C6H6");
    EXPECT_EQ(st.DbFileChannel.Kind(), kind);
    EXPECT_EQ(kind == 6 ? st.DbFileZ06 : st.DbFileZ07, path);  // paths keep their case
    EXPECT_EQ(st.DbDir, t.dir.str() + "/");
    EXPECT_EQ(t.ui.stoffwahlText, kind == 6 ? "FIXTURE.Z06" : "FIXTURE.Z07");
    EXPECT_TRUE(t.dlg.messages.empty());
    // The dialog asked for the right format, starting in the program folder.
    const FileDialogRequest& r = t.dlg.fileRequests.at(0);
    EXPECT_EQ(r.filter, kind == 6 ? "Database (*.Z06)|*.Z06" : "data base (*.Z07)|*.Z07");
    EXPECT_EQ(r.initialDir, t.dir.str());
    EXPECT_TRUE(r.mustExist);
    // Records are read on demand from the open file.
    ASSERT_TRUE(ReadDbRecord(t.st, 3));
    EXPECT_EQ(kind == 6 ? st.DbPufferZ06.Nr : st.DbPufferZ07.Nr, 20);
    EXPECT_FALSE(ReadDbRecord(t.st, 6));
  }
}

TEST(DatabaseIndex, StructureTextsOnlyFromZ07) {
  DbTestEnv t;
  std::vector<SubstanceData> s = FixtureSubstances();
  s[1].komp.Struktur = "  CH3-CH2-OH  ";
  t.dir.write("S.Z07", FixtureDatabaseBytes(7, s));
  ASSERT_TRUE(t.Load(7, t.dir.file("S.Z07")));
  EXPECT_EQ(t.st.DbStruktur.at(2).trimmed(), "CH3-CH2-OH");
  t.dir.write("S.Z06", FixtureDatabaseBytes(6, s));
  ASSERT_TRUE(t.Load(6, t.dir.file("S.Z06")));
  EXPECT_TRUE(t.st.DbStruktur.at(2).blank());
}

TEST(DatabaseIndex, NameFieldsOfZeroBytesAndLongCasNumbers) {
  DbTestEnv t;
  std::string bytes = FixtureDatabaseBytes(6, FixtureSubstances());
  bytes.replace(776 + 16, 50, std::string(50, '\0'));  // record 2: name field of zero bytes
  bytes.replace(2 * 776 + 116, 12, "123456789012");    // record 3: CAS field filled up
  t.dir.write("Z.Z06", bytes);
  ASSERT_TRUE(t.Load(6, t.dir.file("Z.Z06")));
  EXPECT_TRUE(t.st.DbName.at(1).blank());
  EXPECT_EQ(t.st.DbCAS.at(2).str(), "12345678901");
}

struct BadFile {
  const char* what;
  std::string bytes;   // empty: no file at all
  std::string reason;  // what the message says is wrong
};

// The substances of the fixture with one of them changed.
std::vector<SubstanceData> Changed(std::size_t substance, const std::function<void(KompRec&)>& change) {
  std::vector<SubstanceData> s = FixtureSubstances();
  change(s.at(substance).komp);
  return s;
}

std::vector<BadFile> BadFiles(int kind) {
  const std::string good = FixtureDatabaseBytes(kind, FixtureSubstances());
  const std::size_t L = kind == 6 ? 776 : 950;
  const std::string format = kind == 6 ? "*.Z06" : "*.Z07";
  const std::string length = "is no database: its length is no whole number of " + format + " records of " +
                             std::to_string(L) + " bytes: it is cut off, or it is no " + format + " database.";
  return {
      {"missing", "", "not found."},
      {"no records", std::string(), "is no database: the file is empty."},
      {"header counts none", FixtureDatabaseBytes(kind, {}, 0),
       "is no database: it holds no substance (its header counts 0)."},
      {"header counts less than none", FixtureDatabaseBytes(kind, FixtureSubstances(), -3),
       "is no database: it holds no substance (its header counts -3)."},
      {"truncated record", good.substr(0, good.size() - 10), length},
      {"records missing", good.substr(0, 3 * L),
       "is no database: it ends after 2 of the 4 substances its header counts."},
      {"other format", FixtureDatabaseBytes(kind == 6 ? 7 : 6, FixtureSubstances()), length},
      {"text file", std::string("not a database\r\n"), length},
      {"a folder", "folder", "is no file."},
      // Texts a file keeps on one line, with a control character: none of ours.
      {"a line end in a name", FixtureDatabaseBytes(kind, Changed(2, [](KompRec& k) { k.Name = "iso\npropanol"; })),
       "is no database: substance 3 (record 4): its name holds a line end, which a file keeps on one line."},
      {"a Tab in a formula", FixtureDatabaseBytes(kind, Changed(0, [](KompRec& k) { k.Formel = "H2O\t"; })),
       "is no database: substance 1 (record 2): its formula holds a Tab, which a file keeps on one line."},
      {"a control byte in a CAS number",
       FixtureDatabaseBytes(kind, Changed(3, [](KompRec& k) { k.CASNr = "71-43-2\x1B"; })),
       "is no database: substance 4 (record 5): its CAS number holds the control character <0x1B>, which a file "
       "keeps on one line."},
  };
}

TEST(DatabaseIndex, RefusedFilesLeaveTheDatabaseInUse) {
  for (int kind : {6, 7}) {
    for (const BadFile& bad : BadFiles(kind)) {
      DbTestEnv t;
      ASSERT_TRUE(t.Load(7, t.WriteDatabase(7, "GOOD.Z07")));
      const std::vector<FixedText<107>> names = t.st.DbName;
      const std::string path = t.dir.file(std::string("BAD.Z0") + std::to_string(kind));
      if (bad.bytes == "folder")
        std::filesystem::create_directory(path);
      else if (std::string(bad.what) != "missing")
        t.dir.write(FileTitle(path), bad.bytes);
      EXPECT_FALSE(t.Load(kind, path)) << bad.what;
      ASSERT_EQ(t.dlg.messages.size(), 1u) << bad.what;
      EXPECT_EQ(t.dlg.messages[0].title, "Warning");
      EXPECT_EQ(t.dlg.messages[0].text, "Database " + path + " " + bad.reason + "\r\nActive database is further used.");
      EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Exclamation);
      // The previous database: index, channel, format and file name unchanged.
      EXPECT_EQ(t.st.DbCount, 4) << bad.what;
      EXPECT_EQ(t.st.DbName, names) << bad.what;
      EXPECT_EQ(t.st.DbFileChannel.Kind(), 7) << bad.what;
      EXPECT_EQ(t.st.DbKind, 7) << bad.what;  // names the open file's format again
      EXPECT_EQ(t.st.DbFileZ07, t.dir.file("GOOD.Z07"));
      EXPECT_TRUE(ReadDbRecord(t.st, 2)) << bad.what;
      EXPECT_EQ(t.st.DbPufferZ07.Name1.trimmed(), "water;steam;dihydrogen oxide");
    }
  }
}

TEST(DatabaseIndex, FirstFailedLoadIsCritical) {
  DbTestEnv t;
  EXPECT_FALSE(t.Load(7, t.dir.file("NONE.Z07")));
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].title, "Execution not possible");
  EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Critical);
  EXPECT_EQ(t.dlg.messages[0].text, "Database " + t.dir.file("NONE.Z07") + " not found.");
  EXPECT_FALSE(t.st.DbLoaded);
}

TEST(DatabaseIndex, CancelChangesNothing) {
  DbTestEnv t;
  ASSERT_TRUE(t.Load(6, t.WriteDatabase(6)));
  t.st.DbKind = 7;                       // the database menu sets the kind before it asks
  EXPECT_FALSE(LoadDatabase(t.env, 7));  // no answer queued: cancelled
  EXPECT_TRUE(t.dlg.messages.empty());
  EXPECT_EQ(t.st.DbKind, 6);
  EXPECT_EQ(t.st.DbCount, 4);
  EXPECT_TRUE(t.st.DbFileZ07.empty());
}

// The dialog of a session that has opened no database of the kind proposes the first database of
// the folder (Enter opens it); a session that has opened one proposes that one.
TEST(DatabaseIndex, TheDialogProposesADatabase) {
  struct Case {
    const char* name;
    std::vector<std::string> files;  // in the program folder; a trailing '/' makes a folder
    int kind;
    const char* opened;  // the file opened before, "" for none
    const char* proposed;
  };
  const Case cases[] = {
      {"the first of the kind by name", {"b.z07", "A.Z07", "0.Z06", "c.txt"}, 7, "", "A.Z07"},
      {"the other kind", {"b.z07", "A.Z07", "0.Z06"}, 6, "", "0.Z06"},
      {"a folder is no database", {"A.Z07/", "B.Z07"}, 7, "", "B.Z07"},
      {"none of the kind", {"A.Z07"}, 6, "", ""},
      {"the one opened before", {"A.Z07", "MINE.Z07"}, 7, "MINE.Z07", "MINE.Z07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DbTestEnv t;
    for (const std::string& f : c.files) {
      if (f.back() == '/')
        std::filesystem::create_directories(t.dir.path() / f);
      else
        t.dir.write(f, "");
    }
    (c.kind == 6 ? t.st.DbFileZ06 : t.st.DbFileZ07) = c.opened;
    t.st.DbKind = c.kind;
    EXPECT_FALSE(LoadDatabase(t.env, c.kind));  // no answer queued: cancelled
    ASSERT_EQ(t.dlg.fileRequests.size(), 1u);
    EXPECT_EQ(t.dlg.fileRequests[0].fileName, c.proposed);
  }
}

TEST(DatabaseIndex, MoreThan52SubstancesOffersTheFirst52AndSaysSo) {
  DbTestEnv t;
  std::vector<SubstanceData> many;
  for (int i = 1; i <= 60; ++i) {
    SubstanceData s = FixtureSubstances()[static_cast<std::size_t>(i % 4)];
    s.komp.SerNr = i;
    many.push_back(s);
  }
  t.dir.write("MANY.Z07", FixtureDatabaseBytes(7, many));
  ASSERT_TRUE(t.Load(7, t.dir.file("MANY.Z07")));
  EXPECT_EQ(t.st.DbCount, 52);
  EXPECT_EQ(t.st.DbNumber.at(52), 52);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Information);
  EXPECT_NE(t.dlg.messages[0].text.find("holds 60 substances;\r\nonly the first 52 of them are offered, 8 are not."),
            std::string::npos)
      << t.dlg.messages[0].text;
  EXPECT_EQ(SubstancesNotOffered(t.st), 8);

  // A database of 52 substances offers them all, and says nothing.
  many.resize(52);
  t.dir.write("FULL.Z06", FixtureDatabaseBytes(6, many));
  t.dlg.messages.clear();
  ASSERT_TRUE(t.Load(6, t.dir.file("FULL.Z06")));
  EXPECT_EQ(t.st.DbCount, 52);
  EXPECT_EQ(SubstancesNotOffered(t.st), 0);
  EXPECT_TRUE(t.dlg.messages.empty());
}

TEST(DatabaseIndex, ReadIndexDirectlyAndSizing) {
  DbTestEnv t;
  EXPECT_TRUE(ReadDatabaseIndex(t.st, 6, t.WriteDatabase(6)).Read());
  EXPECT_EQ(t.st.DbCount, 4);
  EXPECT_TRUE(ReadDatabaseIndex(t.st, 6, "FIXTURE.Z06").Read());  // a bare name lies in the program folder
  EXPECT_EQ(ReadDatabaseIndex(t.st, 6, "NOPE.Z06").status, IndexStatus::Empty);
  EXPECT_TRUE(ReadDatabaseIndex(t.st, 5, "FIXTURE.Z06").Read());  // unknown kind: nothing read
  RedimDatabaseIndex(t.st, 12);
  EXPECT_EQ(t.st.DbName.size(), 13u);
  EXPECT_TRUE(t.st.DbName.at(3).blank());
  EXPECT_EQ(t.st.DbNumber.at(12), 0);
}

}  // namespace
}  // namespace qv
