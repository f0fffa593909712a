// Loading and previewing database projects on the sample database of the program folder.
#include "ShellFixture.h"
#include "common/Ansi.h"
#include "common/Index.h"
#include "database/ComponentLoading.h"
#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "database/WorkDatabase.h"
#include "dbcore/DbRecordCodec.h"
#include "dbcore/SubstanceRecord.h"
#include "project/ProjectReset.h"
#include "shell/MainLogic.h"
#include "shell/ProjectFile.h"
#include "support/ProjectShape.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace qv {
namespace {

struct DatabaseProjectFixture : test::ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    std::filesystem::copy_file(test::ProgramFolder() + "/QUORVEL.Z07", dir.file("QUORVEL.Z07"));
    std::filesystem::copy_file(test::ProgramFolder() + "/QUORVEL.Z06", dir.file("QUORVEL.Z06"));
  }

  void OpenSampleDatabase(const char* name = "QUORVEL.Z07", int kind = 7) {
    ASSERT_TRUE(ReadDatabaseIndex(st, kind, name).Read());
    st.DbLoaded = true;
    st.DbKind = kind;
    (kind == 6 ? st.DbFileZ06 : st.DbFileZ07) = dir.file(name);
  }

  // The ammonia synthesis on the sample database, saved as `file`.
  void SaveAmmoniaProject(const std::string& file) {
    MakeAmmoniaProject();
    ASSERT_TRUE(SaveProjectFile(env, dir.file(file)));
  }
  void MakeAmmoniaProject() {
    OpenSampleDatabase();
    test::SizeProject(st, 3, 1);
    const char* cas[] = {"", "7727-37-9", "1333-74-0", "7664-41-7"};
    for (int i = 1; i <= 3; ++i) {
      std::string c = cas[i];
      st.KompDbIndex[i] = FindDbIndexByCAS(st, c);
      ASSERT_GT(st.KompDbIndex[i], 0) << cas[i];
    }
    LadeAlleKomp(env);
    st.Nu[1][1] = -1;
    st.Nu[2][1] = -3;
    st.Nu[3][1] = 2;
    st.ActiveReaction[1] = 1;
    st.T_Input = 700;
    st.p_Input = 30000;
  }

  void ForgetDatabase() {
    st.DbFileChannel.Close();
    st.DbLoaded = false;
    st.DbKind = 0;
    st.DbFileZ06.clear();
    st.DbFileZ07.clear();
    st.DbCount = 0;
  }
};

TEST_F(DatabaseProjectFixture, DatabaseProjectRoundTrip) {
  SaveAmmoniaProject("nh3.PJ6");
  const std::string bytes = dir.read("nh3.PJ6");
  EXPECT_NE(bytes.find("\r\nQUORVEL.Z07\r\n7727-37-9  \r\n"), std::string::npos);
  const std::vector<int> positions(st.KompDbIndex.begin(), st.KompDbIndex.end());
  ForgetDatabase();
  bool allFound = false;
  ASSERT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Loaded)
      << (dlg.messages.empty() ? "" : dlg.messages.back().text);
  EXPECT_TRUE(allFound);
  EXPECT_TRUE(st.DbLoaded);
  EXPECT_EQ(st.DbKind, 7);
  EXPECT_EQ(st.DbFileZ07, dir.file("QUORVEL.Z07"));
  EXPECT_EQ(std::vector<int>(st.KompDbIndex.begin(), st.KompDbIndex.end()), positions);
  EXPECT_EQ(st.Nu[3][1], 2);
  LadeAlleKomp(env);
  EXPECT_EQ(st.Komp[3].CASNr.trimmed(), "7664-41-7");
  EXPECT_TRUE(dlg.messages.empty());
}

// A file with a substance the database lacks is refused and leaves the open project as it was,
// the database in use included, whichever database the file names. The message names the CAS
// number, a control byte in it by its code.
TEST_F(DatabaseProjectFixture, ARefusedLoadLeavesTheOpenProjectAsItWas) {
  SaveAmmoniaProject("nh3.PJ6");
  std::string bytes = dir.read("nh3.PJ6");
  const std::size_t ammonia = bytes.find("7664-41-7");
  bytes.replace(ammonia, 9, "9999-99-9");
  dir.write("missing.PJ6", bytes);
  std::string otherDatabase = bytes;
  otherDatabase.replace(otherDatabase.find("QUORVEL.Z07"), 11, "QUORVEL.Z06");
  dir.write("missing-z06.PJ6", otherDatabase);
  std::string escaped = bytes;
  escaped.replace(ammonia, 9,
                  "9999\x1B"
                  "99-9");
  dir.write("escaped.PJ6", escaped);
  // A CAS number holding a control byte is none a file of ours holds: refused by its line.
  const std::pair<const char*, std::string> cases[] = {
      {"missing.PJ6", "Not found: CAS No. 9999-99-9"},
      {"missing-z06.PJ6", "Not found: CAS No. 9999-99-9"},
      {"escaped.PJ6", "is not in order: line 13: control character in a CAS number."}};
  for (const auto& [file, said] : cases) {
    SCOPED_TRACE(file);
    ForgetDatabase();
    bool allFound = true;
    ASSERT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Loaded);
    const ProjectState before = st;
    dlg.messages.clear();
    EXPECT_EQ(LoadProject(env, dir.file(file), allFound, false), LoadOutcome::Refused);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_NE(dlg.messages[0].text.find(said), std::string::npos) << dlg.messages[0].text;
    EXPECT_EQ(dlg.messages[0].text.find('\x1B'), std::string::npos);
    EXPECT_EQ(st.DbKind, before.DbKind);
    EXPECT_EQ(st.DbFileZ06, before.DbFileZ06);
    EXPECT_EQ(st.DbFileZ07, before.DbFileZ07);
    EXPECT_EQ(st.DbCount, before.DbCount);
    EXPECT_EQ(st.DbFileChannel.Kind(), 7);
    EXPECT_EQ(st.KompCount, 3);
    EXPECT_EQ(st.KompDbIndex, before.KompDbIndex);
    EXPECT_EQ(st.Nu, before.Nu);
    DbRecZ07 rec;
    EXPECT_TRUE(st.DbFileChannel.Read(2, rec));  // the database in use still reads
  }
}

// A database holds more substances than its index: a project substance beyond the first 52 is not
// found, and the message says that only the first 52 are searched.
TEST_F(DatabaseProjectFixture, ASubstanceBeyondTheFirst52IsNotFoundAndTheMessageSaysWhy) {
  SaveAmmoniaProject("nh3.PJ6");
  constexpr std::size_t kLength = DbRecZ07::kLength;
  const std::string sample = dir.read("QUORVEL.Z07");
  const auto record = [&](std::size_t r) {
    DbRecZ07 rec;
    EXPECT_TRUE(DecodeDbRecord(std::string_view(sample).substr((r - 1) * kLength, kLength), rec));
    return rec;
  };
  // Ammonia's place among the first 52 goes to a substance of another CAS number; ammonia comes
  // last, as substance 60.
  const std::size_t ammonia = static_cast<std::size_t>(st.KompDbIndex[3]) + 1;
  DbRecZ07 header = record(1), stranger = record(2);
  header.Nr = 60;
  stranger.CASNr = "1-11-1";
  std::string bytes = EncodeDbRecord(header) + sample.substr(kLength);
  bytes.replace((ammonia - 1) * kLength, kLength, EncodeDbRecord(stranger));
  for (std::size_t r = 2; r <= 8; ++r) {
    DbRecZ07 extra = record(r);
    extra.CASNr = "2-22-" + std::to_string(r);
    bytes += EncodeDbRecord(extra);
  }
  bytes += EncodeDbRecord(record(ammonia));
  dir.write("SIXTY.Z07", bytes);
  std::string project = dir.read("nh3.PJ6");
  project.replace(project.find("QUORVEL.Z07"), 11, "SIXTY.Z07");
  dir.write("sixty.PJ6", project);

  ForgetDatabase();
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("sixty.PJ6"), allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find("Not found: CAS No. 7664-41-7\r\nThe database holds 60 substances; only its "
                                      "first 52 are searched."),
            std::string::npos)
      << dlg.messages[0].text;
}

// The Wilson volume option chosen for the project survives the load and its data check (which
// proposes a fixed volume whenever every substance has one); an older file lets the data decide.
TEST_F(DatabaseProjectFixture, TheWilsonVolumeOptionSurvivesTheLoad) {
  for (const bool fixedVolume : {false, true}) {
    SCOPED_TRACE(fixedVolume);
    SaveAmmoniaProject("nh3.PJ6");
    CheckProjectData(env);
    ASSERT_TRUE(st.AllWilsonVolume) << "the sample substances all have a Wilson volume";
    st.GEModel = kGeWilson;
    st.WilsonVolumeFixed = fixedVolume;
    ASSERT_TRUE(SaveProjectFile(env, dir.file("wilson.PJ6")));
    st.WilsonVolumeFixed = !fixedVolume;
    bool allFound = false;
    ASSERT_EQ(LoadProject(env, dir.file("wilson.PJ6"), allFound, false), LoadOutcome::Loaded);
    CompleteProjectLoad(env);
    EXPECT_EQ(st.WilsonVolumeFixed, fixedVolume);
  }
  std::string older = dir.read("wilson.PJ6");
  const std::size_t field39 = older.find("\r\n0,273.15,1\r\n");
  ASSERT_NE(field39, std::string::npos);
  older.replace(field39, 14, "\r\n0,0,0\r\n");
  dir.write("older.PJ6", older);
  st.WilsonVolumeFixed = false;
  bool allFound = false;
  ASSERT_EQ(LoadProject(env, dir.file("older.PJ6"), allFound, false), LoadOutcome::Loaded);
  CompleteProjectLoad(env);
  EXPECT_TRUE(st.WilsonVolumeFixed);
}

TEST_F(DatabaseProjectFixture, KeepingTheActiveDatabase) {
  SaveAmmoniaProject("nh3.PJ6");
  ForgetDatabase();
  OpenSampleDatabase("QUORVEL.Z06", 6);
  std::filesystem::remove(dir.file("QUORVEL.Z07"));
  bool allFound = false;
  ASSERT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, true), LoadOutcome::Loaded);
  EXPECT_EQ(st.DbKind, 6);
  EXPECT_TRUE(allFound);
}

TEST_F(DatabaseProjectFixture, TheProjectDatabaseIsMissing) {
  SaveAmmoniaProject("nh3.PJ6");
  std::filesystem::remove(dir.file("QUORVEL.Z07"));
  // another database is in use: a note, and loading goes on with it
  ForgetDatabase();
  OpenSampleDatabase("QUORVEL.Z06", 6);
  bool allFound = false;
  ASSERT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Loaded);
  EXPECT_EQ(dlg.messages.front().title, "Note");
  EXPECT_EQ(st.DbKind, 6);
  // no database in use: refused with the reason, the open project unchanged
  ForgetDatabase();
  dlg.messages.clear();
  st.T_Input = 1;
  EXPECT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Refused);
  EXPECT_EQ(dlg.messages.back().text,
            "Database of the project not usable: file not found: " + dir.file("QUORVEL.Z07") + ".");
  EXPECT_EQ(st.T_Input, 1);
}

// Each reason the project's database cannot be read is named, never a bare "not found".
TEST_F(DatabaseProjectFixture, TheMessageSaysWhyTheDatabaseCannotBeRead) {
  namespace fs = std::filesystem;
  SaveAmmoniaProject("nh3.PJ6");
  const std::string good = dir.read("nh3.PJ6");
  fs::create_directory(dir.file("folder.Z07"));
  fs::create_symlink(dir.file("folder.Z07"), dir.file("LinkToFolder.Z07"));
  fs::create_symlink(dir.file("gone.Z07"), dir.file("Dangling.Z07"));
  dir.write("Short.Z07", "not a database");
  struct Case {
    const char* title;
    std::string reason;
  };
  std::vector<Case> cases = {
      {"Missing.Z07", "file not found: " + dir.file("Missing.Z07")},
      {"Dangling.Z07", dir.file("Dangling.Z07") + " is a link to a file that does not exist"},
      {"LinkToFolder.Z07", dir.file("LinkToFolder.Z07") + " is not a regular file"},
      {"Short.Z07", dir.file("Short.Z07") + " is not a whole database of its kind (damaged, or of the other format)"},
      {"notes.txt", "\"notes.txt\" is no database file (*.Z06, *.Z07)"},
  };
  if (::geteuid() != 0) {  // the superuser reads any file
    dir.write("Locked.Z07", dir.read("QUORVEL.Z07"));
    fs::permissions(dir.file("Locked.Z07"), fs::perms::none);
    fs::create_symlink(dir.file("Locked.Z07"), dir.file("LinkToLocked.Z07"));
    cases.push_back({"LinkToLocked.Z07", "cannot open " + dir.file("LinkToLocked.Z07") + ": " + std::strerror(EACCES)});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    std::string bytes = good;
    bytes.replace(bytes.find("QUORVEL.Z07"), 11, c.title);
    dir.write("bad.PJ6", bytes);
    ForgetDatabase();
    dlg.messages.clear();
    bool allFound = true;
    EXPECT_EQ(LoadProject(env, dir.file("bad.PJ6"), allFound, false), LoadOutcome::Refused);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "Database of the project not usable: " + c.reason + ".");
    // with a database in use the same reason comes as a note, and the project loads with it
    OpenSampleDatabase();
    dlg.messages.clear();
    EXPECT_EQ(LoadProject(env, dir.file("bad.PJ6"), allFound, false), LoadOutcome::Loaded);
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_EQ(dlg.messages[0].title, "Note");
    EXPECT_EQ(dlg.messages[0].text.rfind("Database of the project not usable: " + c.reason + ".", 0), 0u);
  }
}

// A file that names no database (an empty title: a session saved without a *.Z06 database, as
// older versions wrote it) is looked for in the database in use; without one it is refused with
// a message that says what to do.
TEST_F(DatabaseProjectFixture, AnEmptyDatabaseTitleUsesTheDatabaseInUse) {
  SaveAmmoniaProject("nh3.PJ6");
  std::string bytes = dir.read("nh3.PJ6");
  bytes.replace(bytes.find("QUORVEL.Z07"), 11, "");
  dir.write("untitled.PJ6", bytes);
  ForgetDatabase();
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("untitled.PJ6"), allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The project file does not name its database.\r\nOpen a database first: the project's substances are "
            "then looked for in it.");
  OpenSampleDatabase("QUORVEL.Z06", 6);
  dlg.messages.clear();
  EXPECT_EQ(LoadProject(env, dir.file("untitled.PJ6"), allFound, false), LoadOutcome::Loaded);
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(st.DbKind, 6);
  ProjectPreview p;
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("untitled.PJ6"), p));
  EXPECT_TRUE(p.loadable);
  EXPECT_EQ(PreviewDatabaseText(p), " the project file names no database");
}

// The preview and the loader agree on every stored title: a title with its folder is read by
// both, and OK is offered exactly when the loader finds every substance.
TEST_F(DatabaseProjectFixture, PreviewAndLoaderAgree) {
  SaveAmmoniaProject("nh3.PJ6");
  const std::string good = dir.read("nh3.PJ6");
  std::string withFolder = good;
  withFolder.replace(withFolder.find("QUORVEL.Z07"), 11, dir.file("QUORVEL.Z07"));
  dir.write("folder.PJ6", withFolder);
  std::string missing = good;
  missing.replace(missing.find("7664-41-7"), 9, "9999-99-9");
  dir.write("missing.PJ6", missing);
  std::string elsewhere = good;
  elsewhere.replace(elsewhere.find("QUORVEL.Z07"), 11, "OTHER.Z07");
  dir.write("elsewhere.PJ6", elsewhere);
  struct Case {
    const char* file;
    bool databaseInUse;
  };
  for (const Case c : {Case{"nh3.PJ6", false}, Case{"folder.PJ6", false}, Case{"missing.PJ6", false},
                       Case{"missing.PJ6", true}, Case{"elsewhere.PJ6", false}, Case{"elsewhere.PJ6", true}}) {
    SCOPED_TRACE(std::string(c.file) + (c.databaseInUse ? " with a database in use" : ""));
    ForgetDatabase();
    if (c.databaseInUse) OpenSampleDatabase();
    ProjectPreview p;
    ASSERT_TRUE(PreviewProjectFile(env, dir.file(c.file), p));
    bool allFound = true;
    const bool loaded = LoadProject(env, dir.file(c.file), allFound, false) == LoadOutcome::Loaded;
    EXPECT_EQ(p.loadable, loaded);
  }
  ForgetDatabase();
  ProjectPreview p;
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("folder.PJ6"), p));
  EXPECT_TRUE(p.databaseOk);
  EXPECT_EQ(PreviewDatabaseText(p), "QUORVEL.Z07");
}

// Database names beyond ASCII: é and ü are stored in Windows-1252 (as the Windows program reads
// and writes them), a name the code page cannot hold as its own bytes; both load again.
TEST_F(DatabaseProjectFixture, DatabaseNamesBeyondAscii) {
  struct Case {
    const char* name;
    std::string stored;
  };
  const Case cases[] = {{"Stoffdaten é ü.Z07", "Stoffdaten \xE9 \xFC.Z07"}, {"数据库.Z07", "数据库.Z07"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::copy_file(dir.file("QUORVEL.Z07"), dir.file(c.name),
                               std::filesystem::copy_options::overwrite_existing);
    SaveAmmoniaProject("nh3.PJ6");
    ForgetDatabase();
    OpenSampleDatabase(c.name);
    ASSERT_TRUE(SaveProjectFile(env, dir.file("named.PJ6")));
    EXPECT_NE(dir.read("named.PJ6").find("\r\n" + c.stored + "\r\n"), std::string::npos);
    ForgetDatabase();
    bool allFound = false;
    ASSERT_EQ(LoadProject(env, dir.file("named.PJ6"), allFound, false), LoadOutcome::Loaded)
        << (dlg.messages.empty() ? "" : dlg.messages.back().text);
    EXPECT_EQ(st.DbFileZ07, dir.file(c.name));
    ProjectPreview p;
    ASSERT_TRUE(PreviewProjectFile(env, dir.file("named.PJ6"), p));
    EXPECT_TRUE(p.databaseOk);
  }
}

TEST_F(DatabaseProjectFixture, PreviewLeavesTheDatabaseInUse) {
  SaveAmmoniaProject("nh3.PJ6");
  ForgetDatabase();
  OpenSampleDatabase("QUORVEL.Z06", 6);
  const int countBefore = st.DbCount;
  ProjectPreview p;
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("nh3.PJ6"), p));
  EXPECT_TRUE(p.databaseOk);
  EXPECT_EQ(p.dbTitle, "QUORVEL.Z07");
  EXPECT_EQ(p.text.substr(0, 8), "nitrogen");
  EXPECT_EQ(st.DbKind, 6);
  EXPECT_EQ(st.DbCount, countBefore);
  EXPECT_EQ(st.DbFileChannel.Kind(), 6);
  DbRecZ06 rec;
  EXPECT_TRUE(st.DbFileChannel.Read(2, rec));  // the channel in use still reads

  // the project's database is missing: the substances are looked up in the active one
  std::filesystem::remove(dir.file("QUORVEL.Z07"));
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("nh3.PJ6"), p));
  EXPECT_FALSE(p.databaseOk);
  EXPECT_EQ(p.text.substr(0, 8), "nitrogen");
  // and without any database the CAS numbers are shown
  ForgetDatabase();
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("nh3.PJ6"), p));
  EXPECT_EQ(p.text.substr(0, 9), "7727-37-9");
  EXPECT_FALSE(st.DbLoaded);
}

// Every writer of a project or a database, every text a file keeps on one line (the name, formula
// and CAS number of a substance, the comment), every kind of awkward text: the writer refuses in
// words and writes nothing, or writes what its loader reads back as the project holds it.
TEST_F(DatabaseProjectFixture, EveryWriterRefusesInWordsOrWritesWhatItsLoaderReadsBack) {
  const std::vector<std::string> awkward = {
      "iso\npropanol",
      "iso\r\npropanol",
      "propanol\r\n",
      "\tpropanol",
      "iso\x1A",
      "iso\x7F",
      std::string("iso\0", 4),
      "water; steam",
      "1,2-diol",
      "2\" pipe",
      "",
      "   ",
      "  leading",
      "trailing  ",
      "\xE9th\xE4nol \xC0\xFF",
      "\x80\x81\x8D",
      "\xC3\xA9",
      "\"quoted\"",
  };
  enum class Field { Name, Formula, Cas, Comment };
  const std::pair<Field, const char*> fields[] = {
      {Field::Name, "name"}, {Field::Formula, "formula"}, {Field::Cas, "CAS number"}, {Field::Comment, "comment"}};
  const int kSubstance = 2;
  // The project with the text in its field; for a database project its CAS number is the one the
  // database in use holds (what a project file writes and its loader looks for).
  const auto make = [&](bool withDatabase, Field field, const std::string& text) {
    dlg = test::TestDialogs{};
    ForgetDatabase();
    if (withDatabase) {
      st.NoDbProject = false;
      MakeAmmoniaProject();
    } else {
      st.NoDbProject = true;
      test::SizeProject(st, 3, 1);
      for (int i = 1; i <= 3; ++i) {
        st.Komp[i].Name = "substance " + std::to_string(i);
        st.Komp[i].M = 10.0f * i;
        st.Komp[i].CASNr = std::to_string(i) + "-00-0";
      }
      st.Nu[1][1] = -1;
      st.Nu[2][1] = 1;
      st.ActiveReaction[1] = 1;
      st.T_Input = 500;
      st.p_Input = 100;
    }
    st.ProjectComment = "a comment";
    KompRec& k = st.Komp[kSubstance];
    switch (field) {
      case Field::Name: k.Name = text; break;
      case Field::Formula: k.Formel = text; break;
      case Field::Cas:
        k.CASNr = text;
        if (withDatabase) st.DbCAS[Idx(st.KompDbIndex[kSubstance])] = text;
        break;
      case Field::Comment: st.ProjectComment = text; break;
    }
    dlg.inputAnswers = {st.ProjectComment};  // the comment box of the save, as typed
  };
  const auto refusedInWords = [](const std::vector<Message>& told) {
    return !told.empty() && told.back().text.size() > 40;
  };
  int written = 0, refused = 0;
  for (const bool withDatabase : {true, false})
    for (const auto& [field, fieldName] : fields)
      for (const std::string& text : awkward) {
        SCOPED_TRACE(std::string(withDatabase ? "database project, " : "project without database, ") + fieldName + " " +
                     VisibleExcerpt(text));
        // The project file and the last session.
        for (const bool lastSession : {false, true}) {
          make(withDatabase, field, text);
          const KompRec meant = st.Komp[kSubstance];
          const std::string comment = st.ProjectComment;
          const std::vector<int> positions(st.KompDbIndex.begin(), st.KompDbIndex.end());
          const std::string file = lastSession ? st.LastSessionFile : dir.file("awkward.PJ6");
          std::filesystem::remove(file);
          std::vector<Message> told;
          bool saved = false;
          if (lastSession) {
            ASSERT_TRUE(ShouldSaveLastSession(st));
            const Outcome kept = KeepLastSession(st);
            saved = kept.ok;
            told = kept.messages;
          } else {
            saved = SaveProjectFile(env, file);
            told.assign(dlg.messages.begin(), dlg.messages.end());
          }
          if (!saved) {
            ++refused;
            EXPECT_TRUE(refusedInWords(told));
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
          }
          ++written;
          EXPECT_TRUE(told.empty()) << told.front().text;
          std::string loadedComment;
          bool allFound = false;
          ASSERT_EQ(LoadProject(env, file, allFound, withDatabase, &loadedComment), LoadOutcome::Loaded)
              << dlg.messages.back().text;
          EXPECT_EQ(loadedComment, CommentLine(comment));
          if (withDatabase) {
            EXPECT_TRUE(allFound);
            EXPECT_EQ(std::vector<int>(st.KompDbIndex.begin(), st.KompDbIndex.end()), positions);
          } else {
            // A quote inside a quoted field is kept as an apostrophe.
            const auto asStored = [](std::string s) {
              std::replace(s.begin(), s.end(), '"', '\'');
              return s;
            };
            EXPECT_EQ(st.Komp[kSubstance].Name.str(), asStored(meant.Name.str()));
            EXPECT_EQ(st.Komp[kSubstance].Formel.str(), asStored(meant.Formel.str()));
          }
        }
        if (field == Field::Comment) continue;
        // The private databases.
        for (const int kind : {kDbZ06, kDbZ07}) {
          make(withDatabase, field, text);
          const KompRec meant = st.Komp[kSubstance];
          const std::string file = dir.file(kind == kDbZ06 ? "PRIVATE.Z06" : "PRIVATE.Z07");
          std::filesystem::remove(file);
          dlg.fileAnswers = {file};
          if (!WriteWorkDatabase(env, kind, "x")) {
            ++refused;
            EXPECT_TRUE(refusedInWords({dlg.messages.begin(), dlg.messages.end()}));
            EXPECT_FALSE(std::filesystem::exists(file));
            continue;
          }
          ++written;
          EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
          ProjectState read;
          read.AppPath = dir.str();
          ASSERT_TRUE(ReadDatabaseIndex(read, kind, file).Read()) << kind;
          DbRecZ06 z06;
          DbRecZ07 z07;
          const int record = kSubstance + 1;
          const SubstanceData back = kind == kDbZ06 ? (read.DbFileChannel.Read(record, z06), SubstanceFromZ06(z06))
                                                    : (read.DbFileChannel.Read(record, z07), SubstanceFromZ07(z07));
          EXPECT_EQ(back.komp.Name.trimmed(), meant.Name.trimmed());
          EXPECT_EQ(back.komp.Formel, meant.Formel);
          EXPECT_EQ(back.komp.CASNr, meant.CASNr);
        }
      }
  EXPECT_GT(written, 100);
  EXPECT_GT(refused, 50);
}

}  // namespace
}  // namespace qv
