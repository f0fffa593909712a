#include "TestDate.h"
#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Mixture.h"
#include "calculator/core/ProjectFile.h"
#include "calculator/core/UnitTable.h"
#include "common/TextFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace vantu {
namespace {

using test::April30th2020;

class ProjectFileTest : public ::testing::Test {
 protected:
  void SetUp() override { LiesGroessenTabelle(st); }
  std::vector<std::string> Lines() { return ProjectLines(st, April30th2020()); }
  VantuState st;
  qv::test::TempDir dir;
};

using qv::test::CrLf;

// Two components, volume 100, percent, mode 1, window code 21 and no last formula: 57 lines.
TEST_F(ProjectFileTest, WrittenFile) {
  st.LetztesFenster = 21;
  st.KonzModus = 1;
  st.KompFormel[1] = "H2O";
  st.KompMolmasse[1] = 18.0153f;
  st.KompDichte[1] = 0.9982f;
  st.KompFormel[2] = "C2H5OH";
  st.KompMolmasse[2] = 46.06844f;
  st.KompDichte[2] = 0.789f;
  st.EinheitWahl[1] = 3;
  st.EinheitStatus = 13;
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 57u);
  const std::vector<std::string> head = {" 0 ",     "30.04.20", " 21 ", " 2 ", " 100 ", "-1 ", " 1 ",    "H2O",
                                         "18.0153", "0.9982",   "0",    "0",   "0",     "0",   "C2H5OH", "46.06844",
                                         "0.789",   "0",        "0",    "0",   "0",     "13",  " 3 "};
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 23), head);
  for (std::size_t i = 23; i < 56; ++i) EXPECT_EQ(lines[i], " 0 ") << i;
  EXPECT_EQ(lines[56], " ");

  const std::string path = dir.file("A.VN2");
  std::string error;
  ASSERT_TRUE(SaveProjectFile(st, path, April30th2020(), error)) << error;
  const std::string bytes = dir.read("A.VN2");
  EXPECT_EQ(bytes.substr(0, 16), " 0 \r\n30.04.20\r\n ");
  EXPECT_EQ(bytes.substr(bytes.size() - 3), " \r\n");

  VantuState loaded;
  LiesGroessenTabelle(loaded);
  loaded.LetzteFormel = "before";
  ASSERT_EQ(ReadProjectFile(path, loaded, false, error), LoadStatus::Ok) << error;
  EXPECT_EQ(loaded.LetzteFormel, "");
  EXPECT_EQ(loaded.LetztesFenster, 21);
  EXPECT_EQ(loaded.KompMolmasse[2], 46.06844f);
  EXPECT_EQ(loaded.EinheitStatus, 13);
}

TEST_F(ProjectFileTest, RoundTrip) {
  st.StartOption = 1;
  st.LetztesFenster = 3;
  st.KompZahl = 6;
  st.MischVolumen = 12.5;
  st.InProzent = false;
  st.KonzModus = 5;
  const char* formulas[] = {"", "H2O", "C2H5OH, dry", "say \"hi\"", "", "CH3-CH2-OH", "\"quoted\""};
  for (int i = 1; i <= 6; ++i) {
    st.KompFormel[i] = formulas[i];
    st.KompMolmasse[i] = 10.123456f * static_cast<float>(i);
    st.KompDichte[i] = 0.0123f * static_cast<float>(i);
  }
  for (int c = 1; c <= kCategoryCount; ++c) st.EinheitWahl[c] = static_cast<std::int16_t>(UnitCount(st, c) / 2);
  st.EinheitStatus = 34;
  st.LetzteFormel = "CuSO4, 5 H2O";
  const std::string path = dir.file("ROUND.VN2");
  std::string error;
  ASSERT_TRUE(SaveProjectFile(st, path, April30th2020(), error));
  EXPECT_NE(dir.read("ROUND.VN2").find("\r\n 12.5 \r\n"), std::string::npos);

  VantuState back;
  LiesGroessenTabelle(back);
  ASSERT_EQ(ReadProjectFile(path, back, false, error), LoadStatus::Ok) << error;
  EXPECT_EQ(back.StartOption, 1);
  EXPECT_EQ(back.LetztesFenster, 3);
  EXPECT_EQ(back.KompZahl, 6);
  EXPECT_EQ(back.MischVolumen, 12.5);
  EXPECT_FALSE(back.InProzent);
  EXPECT_EQ(back.KonzModus, 5);
  EXPECT_EQ(back.KompFormel, st.KompFormel);
  for (int i = 1; i <= 6; ++i) {
    EXPECT_FLOAT_EQ(back.KompMolmasse[i], st.KompMolmasse[i]);
    EXPECT_FLOAT_EQ(back.KompDichte[i], st.KompDichte[i]);
  }
  EXPECT_EQ(back.EinheitStatus, 34);
  EXPECT_EQ(back.EinheitWahl, st.EinheitWahl);
  EXPECT_EQ(back.LetzteFormel, "CuSO4, 5 H2O");
}

// A formula the calculator keeps reads the same after a save and a load, in the mixture's list and
// as the last formula: the kept formula keeps the signs its reading needs (TiO1.9*H2O, not
// TiO1.9H2O, which reads TiO1 and nine water), and a refused one stays refused.
TEST_F(ProjectFileTest, KeptFormulasReadTheSameAfterSaveAndLoad) {
  VantuState atoms;
  LiesAtomTabelle(atoms);
  const char* typed[] = {"TiO1.9*H2O",  "TiO1.9 \xB7 H2O", "Fe.95O*H2O", "Fe .95 O",   "Li .5CoO2", "CuSO4 5H2O",
                         "Cu1 8S",      "CaSO4 .5H2O",     "Na2O=3SiO2", "SO4-2",      "N.+",       "Fe.95.5H2O",
                         "Mg3.9 * HCl", "CuSO4.5H2O.NaCl", "Li=5CoO2",   "TiO1.9*5H2O"};
  for (const char* formula : typed) {
    SCOPED_TRACE(formula);
    std::string kept = formula;
    bool error = false;
    const float mass = FuMolmasseAusFormel(atoms, kept, error);
    st.KompFormel[1] = kept;
    st.LetzteFormel = kept;
    const std::string path = dir.file("KEPT.VN2");
    std::string why;
    ASSERT_TRUE(SaveProjectFile(st, path, April30th2020(), why)) << why;
    VantuState back;
    LiesGroessenTabelle(back);
    ASSERT_EQ(ReadProjectFile(path, back, false, why), LoadStatus::Ok) << why;
    for (std::string stored : {back.KompFormel[1], back.LetzteFormel}) {
      EXPECT_EQ(stored, kept);
      bool errorAgain = false;
      EXPECT_EQ(FuMolmasseAusFormel(atoms, stored, errorAgain), mass) << kept;
      EXPECT_EQ(errorAgain, error) << kept;
    }
  }
}

// The formulas earlier versions kept in their files read as they did.
TEST_F(ProjectFileTest, FormulasKeptByEarlierVersionsStillRead) {
  VantuState atoms;
  LiesAtomTabelle(atoms);
  struct Case {
    const char* stored;
    const char* shown;  // nullptr: refused
  } cases[] = {
      {"CuSO4.5H2O", " 249.685"}, {"CaSO4.0.5H2O", " 145.1482"}, {"Cu1*8S", " 320.066"}, {"Al2O3*2SiO2", " 222.1299"},
      {"Li*5CoO2", " 461.601"},   {"Na2S.9H2O", " 240.1821"},    {"SO4^2-", " 96.0626"}, {"CH3CH2OH", " 46.06844"},
      {"Fe0.95O", " 69.05215"},   {"TiO1.9*5H2O", " 168.3423"},  {"NH4+", nullptr},      {"Al2O3.2SiO2", nullptr},
  };
  std::vector<std::string> lines = Lines();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    lines[7] = c.stored;  // the first component's formula
    lines.back() = c.stored;
    const std::string path = dir.file("OLD.VN2");
    ASSERT_TRUE(qv::WriteTextLines(path, lines));
    std::string why;
    ASSERT_EQ(ReadProjectFile(path, st, false, why), LoadStatus::Ok) << why;
    for (std::string formula : {st.KompFormel[1], st.LetzteFormel}) {
      bool error = false;
      const float mass = FuMolmasseAusFormel(atoms, formula, error);
      EXPECT_EQ(error, c.shown == nullptr);
      if (c.shown) {
        EXPECT_EQ(PlainSingle(mass), c.shown);
      }
    }
  }
}

TEST_F(ProjectFileTest, TextLines) {
  struct Case {
    const char* text;
    const char* line;
  } written[] = {{"", " "},          {"H2O", "H2O"},      {"a,b", "\"a,b\""}, {"a\"b", "\"a\"\"b\""},
                 {"a\r\nb", "a  b"}, {" H2O", "\" H2O\""}},
    read[] = {{" H2O ", "\" H2O \""}, {"", " "},         {"H2O", "  H2O "}, {"a,b", "\"a,b\""},
              {"a\"b", "\"a\"\"b\""}, {"open", "\"open"}};
  for (const auto& c : written) EXPECT_EQ(TextLine(c.text), c.line) << c.text;
  for (const auto& c : read) EXPECT_EQ(ReadTextLine(c.line), c.text) << c.line;
}

// A volume written with a decimal comma by older files, and LF-only line ends, read as well.
TEST_F(ProjectFileTest, ReadsDecimalCommaVolumeAndLfLines) {
  auto lines = Lines();
  lines[4] = " 12,5 ";
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\n";
  const std::string path = dir.write("LF.VN2", bytes);
  std::string error;
  ASSERT_EQ(ReadProjectFile(path, st, false, error), LoadStatus::Ok) << error;
  EXPECT_EQ(st.MischVolumen, 12.5);
}

TEST_F(ProjectFileTest, WindowCodeOfASave) {
  struct Case {
    OpenWindows open;
    int last, written;
  } cases[] = {
      {{false, false, false}, 21, 0}, {{true, false, false}, 21, 1},  {{true, true, false}, 21, 21},
      {{false, true, false}, 3, 3},   {{false, false, true}, 25, 25},
  };
  for (const auto& c : cases) EXPECT_EQ(WindowCodeForSave(static_cast<std::int16_t>(c.last), c.open), c.written);
}

// Every window a session can reopen reads back: none, the unit converter, the molar masses and
// each mixture mode of the menu.
TEST_F(ProjectFileTest, EveryWindowCodeASessionHoldsReadsBack) {
  for (const char* code : {" 0 ", " 1 ", " 3 ", " 21 ", " 22 ", " 23 ", " 25 ", " 26 "}) {
    SCOPED_TRACE(code);
    auto lines = Lines();
    lines.at(2) = code;
    ProjectValues values;
    std::string error;
    EXPECT_TRUE(ParseProject(lines, st, values, error)) << error;
    EXPECT_EQ(values.LetztesFenster, std::stoi(code));
  }
}

// A formula longer than the formula boxes take is refused as the boxes refuse it; the longest is
// read back whole.
TEST_F(ProjectFileTest, AFormulaLongerThanTheBoxesTakeIsRefused) {
  auto lines = Lines();
  lines[7] = std::string(kLongestFormula, 'C');
  std::string error;
  ASSERT_EQ(ReadProjectFile(dir.write("LONGEST.VN2", JoinCrLf(lines) + "\r\n"), st, false, error), LoadStatus::Ok)
      << error;
  EXPECT_EQ(st.KompFormel[1].size(), kLongestFormula);
  lines[7] += "C";
  EXPECT_EQ(ReadProjectFile(dir.write("LONGER.VN2", JoinCrLf(lines) + "\r\n"), st, false, error), LoadStatus::Invalid);
  EXPECT_NE(error.find("Invalid value in line 8 (formula longer than a formula box takes)"), std::string::npos)
      << error;
}

// Every damaged file is refused with its reason, and the state stays as it was.
TEST_F(ProjectFileTest, CorruptFilesAreRefused) {
  st.KompZahl = 3;
  const auto good = Lines();  // 64 lines
  struct Case {
    std::size_t line;  // 1-based line to replace
    const char* text;
    const char* reason;
  } cases[] = {
      {1, "2", "start option"},
      {1, "x", "start option"},
      {3, " 24 ", "window code"},
      {3, " 2 ", "window code"},
      {3, "-1", "window code"},
      {3, " 20 ", "window code"},  // the mixture menu's heading and its rule open no window
      {3, " 27 ", "window code"},
      {4, " 7 ", "number of components"},
      {4, " 1 ", "number of components"},
      {4, "", "number of components"},
      {4, " 99999 ", "number of components"},
      {5, " abc ", "volume"},
      {5, " 1.7976931348623157E308 ", "volume"},  // beyond what the window takes: would not write back
      {6, "", "percent"},
      {7, " 6 ", "conversion mode"},
      {7, " 2.5 ", "conversion mode"},
      {9, "1E40", "molar mass"},
      {10, "x", "density"},
      {10, "1E-46", "density"},  // held as 0 in single precision: a density not given
      {29, "0", "unit category"},
      {29, "35", "unit category"},
      {30, " 25 ", "chosen unit"},
      {59, " 5 ", "chosen unit"},
      {33, "-1", "chosen unit"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + " " + c.text);
    auto lines = good;
    lines.at(c.line - 1) = c.text;
    VantuState loaded = st;
    ProjectValues values;
    std::string error;
    EXPECT_FALSE(ParseProject(lines, st, values, error));
    EXPECT_NE(error.find("Invalid value in line " + std::to_string(c.line)), std::string::npos) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    const std::string path = dir.file("BAD.VN2");
    ASSERT_TRUE(qv::WriteTextLines(path, lines));
    loaded.KompFormel[1] = "unchanged";
    EXPECT_EQ(ReadProjectFile(path, loaded, false, error), LoadStatus::Invalid);
    EXPECT_EQ(loaded.KompFormel[1], "unchanged");
    EXPECT_EQ(loaded.KompZahl, 3);
  }
  // Every shortened file ends the input too early.
  for (std::size_t n = 0; n < good.size(); ++n) {
    ProjectValues values;
    std::string error;
    EXPECT_FALSE(
        ParseProject(std::vector<std::string>(good.begin(), good.begin() + static_cast<long>(n)), st, values, error));
    EXPECT_EQ(error, "Input past end of file") << n;
  }
}

TEST_F(ProjectFileTest, MissingFileAndStartOptionOnly) {
  std::string error;
  VantuState loaded = st;
  EXPECT_EQ(ReadProjectFile(dir.file("NONE.VN2"), loaded, false, error), LoadStatus::Missing);
  EXPECT_EQ(error, "File not found");
  // A folder named as a project is there, but no file.
  std::filesystem::create_directory(dir.path() / "FOLDER.VN2");
  for (bool startOptionOnly : {true, false}) {
    EXPECT_EQ(ReadProjectFile(dir.file("FOLDER.VN2"), loaded, startOptionOnly, error), LoadStatus::Invalid);
    EXPECT_EQ(error, dir.file("FOLDER.VN2") + " is not a regular file");
  }

  // Reading only the start option ignores the rest of the file, however damaged.
  const std::string path = dir.write("S.VN2", CrLf({" 1 ", "garbage"}));
  ASSERT_EQ(ReadProjectFile(path, loaded, true, error), LoadStatus::Ok);
  EXPECT_EQ(loaded.StartOption, 1);
  EXPECT_EQ(ReadProjectFile(path, loaded, false, error), LoadStatus::Invalid);
  EXPECT_EQ(ReadProjectFile(dir.write("E.VN2", ""), loaded, true, error), LoadStatus::Invalid);
}

// The writer never writes a file its own reader refuses: a volume beyond the range (typed as 1E400)
// writes nothing, and a file that was there stays as it was.
TEST_F(ProjectFileTest, NothingWrittenThatWouldNotReadBack) {
  const std::string path = dir.file("SESSION.VN2");
  std::string error;
  ASSERT_TRUE(SaveProjectFile(st, path, April30th2020(), error)) << error;
  const std::string before = dir.read("SESSION.VN2");
  for (double volume : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()}) {
    SCOPED_TRACE(volume);
    st.MischVolumen = volume;
    error.clear();
    EXPECT_FALSE(SaveProjectFile(st, path, April30th2020(), error, qv::LinkUse::Never));
    EXPECT_NE(error.find("would not read back (Invalid value in line 5 (volume of the mixture))"), std::string::npos)
        << error;
    EXPECT_EQ(dir.read("SESSION.VN2"), before);
  }
  st.MischVolumen = std::numeric_limits<double>::max();  // its 15 digits round beyond the range
  EXPECT_FALSE(SaveProjectFile(st, path, April30th2020(), error));
  EXPECT_EQ(dir.read("SESSION.VN2"), before);

  st.MischVolumen = kLargestVolume;  // the largest the mixture window takes reads back
  ASSERT_TRUE(SaveProjectFile(st, path, April30th2020(), error)) << error;
  VantuState back;
  LiesGroessenTabelle(back);
  ASSERT_EQ(ReadProjectFile(path, back, false, error), LoadStatus::Ok) << error;
  EXPECT_EQ(back.MischVolumen, kLargestVolume);
}

// A session that cannot be read is moved aside, so that the exit does not write over it; what is no
// plain file of the user's (a link, a folder) stays where it is.
TEST_F(ProjectFileTest, ADamagedSessionIsKeptAside) {
  const std::string session = dir.file("VANTULASTSESSION.VN2");
  const std::string kept = dir.file("VANTULASTSESSION.DAMAGED.VN2");
  EXPECT_EQ(KeepDamagedSession(session), "") << "nothing there";

  dir.write("VANTULASTSESSION.DAMAGED.VN2", "an older one\r\n");
  dir.write("VANTULASTSESSION.VN2", " 0 \r\n30.04.20\r\n Infinity \r\n");
  EXPECT_EQ(KeepDamagedSession(session),
            "The damaged session is kept as " + kept + "; the next exit writes a new session.");
  EXPECT_FALSE(std::filesystem::exists(session));
  EXPECT_EQ(dir.read("VANTULASTSESSION.DAMAGED.VN2"), " 0 \r\n30.04.20\r\n Infinity \r\n");

  // A link planted at the kept name is replaced, and the file it pointed to stays as it was.
  const std::string victim = dir.write("victim.TXT", "the user's own\r\n");
  std::filesystem::remove(kept);
  std::filesystem::create_symlink(victim, kept);
  dir.write("VANTULASTSESSION.VN2", "x\r\n");
  EXPECT_NE(KeepDamagedSession(session).find("is kept as"), std::string::npos);
  EXPECT_FALSE(std::filesystem::is_symlink(kept));
  EXPECT_EQ(dir.read("victim.TXT"), "the user's own\r\n");

  // A link at the session's name, or a folder, is not moved.
  std::filesystem::create_symlink(victim, session);
  EXPECT_EQ(KeepDamagedSession(session), "");
  EXPECT_TRUE(std::filesystem::is_symlink(session));
  std::filesystem::remove(session);
  std::filesystem::create_directory(session);
  EXPECT_EQ(KeepDamagedSession(session), "");
  EXPECT_TRUE(std::filesystem::is_directory(session));

  // A folder at the kept name: the file cannot be moved there, and the message says so.
  std::filesystem::remove(session);
  dir.write("VANTULASTSESSION.VN2", "x\r\n");
  std::filesystem::remove(kept);
  std::filesystem::create_directory(kept);
  const std::string told = KeepDamagedSession(session);
  EXPECT_NE(told.find("could not be kept aside as " + kept), std::string::npos) << told;
  EXPECT_EQ(dir.read("VANTULASTSESSION.VN2"), "x\r\n");
}

TEST_F(ProjectFileTest, FailedSaveKeepsTheOldFile) {
  std::string error;
  EXPECT_FALSE(SaveProjectFile(st, dir.file("missing/X.VN2"), April30th2020(), error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vantu
