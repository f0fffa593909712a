// Loading and previewing database projects on the sample database of the program folder.
#include "shell/ProjectFile.h"

#include "database/ComponentLoading.h"
#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "project/ProjectReset.h"
#include "ShellFixture.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    OpenSampleDatabase();
    st.KompCount = 3;
    st.ReactionCount = 1;
    st.ActiveReactionCount = 1;
    RedimComponents(st, 3);
    RedimReactions(st, 1);
    RedimReactionData(st, 1);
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
    ASSERT_TRUE(SaveProjectFile(env, dir.file(file)));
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
  ASSERT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Loaded) << (dlg.messages.empty() ? "" : dlg.messages.back().text);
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

TEST_F(DatabaseProjectFixture, AMissingSubstanceIsNamed) {
  SaveAmmoniaProject("nh3.PJ6");
  std::string bytes = dir.read("nh3.PJ6");
  bytes.replace(bytes.find("7664-41-7"), 9, "9999-99-9");
  dir.write("nh3.PJ6", bytes);
  ForgetDatabase();
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Failed);
  EXPECT_FALSE(allFound);
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages.back().text.find("9999-99-9"), std::string::npos);
  EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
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
  // no database in use: refused, the open project unchanged
  ForgetDatabase();
  dlg.messages.clear();
  st.T_Input = 1;
  EXPECT_EQ(LoadProject(env, dir.file("nh3.PJ6"), allFound, false), LoadOutcome::Refused);
  EXPECT_EQ(dlg.messages.back().text, "Database of the project " + dir.file("QUORVEL.Z07") + "not found");
  EXPECT_EQ(st.T_Input, 1);
}

TEST_F(DatabaseProjectFixture, TheStoredTitleMustNameADatabaseFile) {
  SaveAmmoniaProject("nh3.PJ6");
  const std::string good = dir.read("nh3.PJ6");
  for (const std::string title : {std::string("notes.txt"), std::string("../../etc/passwd"), dir.str() + "/sub",
                                  std::string("/dev/zero.Z07"), std::string("")}) {
    SCOPED_TRACE(title);
    std::string bytes = good;
    bytes.replace(bytes.find("QUORVEL.Z07"), 11, title);
    dir.write("bad.PJ6", bytes);
    dlg.messages.clear();
    bool allFound = true;
    EXPECT_EQ(LoadProject(env, dir.file("bad.PJ6"), allFound, false), LoadOutcome::Refused);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].title, "Message from Sub LoadProject");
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

}  // namespace
}  // namespace qv
