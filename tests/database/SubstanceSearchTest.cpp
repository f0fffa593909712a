// Finding substances by CAS number, serial number, name and synonym.
#include "DbFixture.h"
#include "common/Ansi.h"
#include "database/SubstanceSearch.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

using test::CrLf;
using test::DbTestEnv;

// Records what the search shows in the selection window.
struct FakeSelection : SubstanceSelectionView {
  // Starts at -1 until SelectListRow or the fixture sets it, and SelectedListRow hands it back, so
  // the search reads the last row it selected itself.
  int selectedRow = -1;
  std::vector<std::string> serialNumbers, names;
  // Every row passed to SelectListRow is kept in call order, so a test can check that exactly one
  // row was selected and which one.
  std::vector<int> selections;
  void ShowSerialNumber(const std::string& t) override { serialNumbers.push_back(t); }
  void ShowName(const std::string& t) override { names.push_back(t); }
  void SelectListRow(int row) override {
    selections.push_back(row);
    selectedRow = row;
  }
  int SelectedListRow() const override { return selectedRow; }
};

// Blocks are separated by empty lines: a CAS number, then a line starting with * whose fields
// split at _ are name, formula and a note, then the synonyms in capitals. CrLf joins the lines
// with CR LF, and the last block puts control bytes into the CAS number and the name.
const std::string kSynonyms = CrLf({"7732-18-5",
                                    "*water_H2O_M = 18.015 kg/kmol",
                                    "WATER",
                                    "WASSER",
                                    "DIHYDROGENOXIDE",
                                    "",
                                    "124-38-9",
                                    "*carbon dioxide_CO2_M = 44.01 kg/kmol",
                                    "CARBON-DIOXIDE",
                                    "KOHLENDIOXID",
                                    "",
                                    "64-17-5",
                                    "*ethanol_C2H6O_M = 46.07 kg/kmol",
                                    "ETHANOL",
                                    "ETHYL(ALCOHOL)",
                                    "",
                                    "71-43-2",
                                    "*benzene_C6H6_M = 78.11 kg/kmol",
                                    "BENZOL",
                                    "METHYLXYZ",
                                    ansi("ESSIGSÄURE"),
                                    "CARBOXYDIMETHYL",
                                    "",
                                    "7440-59-7",
                                    "*helium_He_inert gas",
                                    "HELIUM",
                                    "",
                                    "7440\x1B"
                                    "01-9",
                                    "*neon\a_Ne_noble gas",
                                    "NEON"});

struct SearchEnv : DbTestEnv {
  FakeSelection view;
  SearchEnv() {
    // Written before Load so that every search in the test finds the file; the tests that need it
    // absent remove it afterwards.
    dir.write("SYNOM7.TXT", kSynonyms);
    Load(7, WriteDatabase(7));
    // List rows count from 0 and database positions from 1, so row 1 is position 2, the same
    // position Find passes as its fallback.
    view.selectedRow = 1;  // ethanol selected in the list
    // Cleared so that each test counts only the messages its own searches raise.
    dlg.messages.clear();
  }
  // Searches from position 2 and turns the optional result into a flag plus a position. An empty
  // result reports 2, so a failed search reads as "the selection stays where it was".
  int Find(const std::string& text, bool& found) {
    const std::optional<int> pos = FindSubstance(env, view, text, 2);
    found = pos.has_value();
    return pos.value_or(2);
  }
};

TEST(SubstanceSearch, PositionsByNumberAndCas) {
  SearchEnv t;
  EXPECT_EQ(FindDbIndexByNumber(t.st, 20), 2);
  EXPECT_EQ(FindDbIndexByNumber(t.st, 99), 0);
  std::string cas = "7727-37-9   ";
  EXPECT_EQ(FindDbIndexByCAS(t.st, cas), 3);
  EXPECT_EQ(cas, "7727-37-9");  // the caller's blanks are gone
  std::string lower = "7727-37-";
  // A leading part of a CAS number gives 0: only the whole number matches.
  EXPECT_EQ(FindDbIndexByCAS(t.st, lower), 0);
  t.st.DbNumber.at(4) = 20;  // two entries with one number: the first counts
  EXPECT_EQ(FindDbIndexByNumber(t.st, 20), 2);
  // With a count of 0 no entry is searched, so even number 20 gives 0.
  t.st.DbCount = 0;
  EXPECT_EQ(FindDbIndexByNumber(t.st, 20), 0);
}

TEST(SubstanceSearch, ExactIndexMatchNeedsNoSynonymFile) {
  SearchEnv t;
  std::filesystem::remove(t.dir.file("SYNOM7.TXT"));
  bool found = false;
  // The typed text matches an index entry directly once its blanks are trimmed, so the synonym
  // file is never read and no "not found" message appears.
  EXPECT_EQ(t.Find("71-43-2  ", found), 4);
  EXPECT_TRUE(found);
  EXPECT_EQ(t.Find("water;steam;dihydrogen oxide", found), 1);
  EXPECT_TRUE(found);
  EXPECT_TRUE(t.dlg.messages.empty());
}

TEST(SubstanceSearch, NamesAreFoundThroughTheSynonymFile) {
  const struct {
    std::string typed;
    int position;
  } cases[] = {
      {"water", 1},                                     // the bare name is no exact index entry
      {"Wasser", 1},          {"dihydrogen oxide", 1},  // blanks removed
      {"Kohlendioxyd", 0},                              // OXYD spelled OXID, but not in the fixture database
      {"ethyl-alcohol", 2},                             // hyphens and brackets ignored on both sides
      {ansi("Äthanol"), 2},                             // old spelling
      {"benzol", 4},          {"me-xyz", 4},            // ME- becomes METHYL
      {"Essigsaeure", 4},                               // SAEURE becomes SÄURE
      {"Carboxydimethyl", 4},                           // OXYDI keeps its Y
  };
  // A fresh environment for each case keeps the selections and messages of one case out of the
  // next.
  for (const auto& c : cases) {
    SearchEnv t;
    bool found = false;
    const int pos = t.Find(c.typed, found);
    if (c.position == 0) {
      EXPECT_FALSE(found) << c.typed;
      continue;
    }
    EXPECT_TRUE(found) << c.typed;
    EXPECT_EQ(pos, c.position) << c.typed;
    // A hit selects exactly one list row, the found position minus one; for example, benzene at
    // position 4 selects row 3.
    EXPECT_EQ(t.view.selections, std::vector<int>{c.position - 1}) << c.typed;
    // The serial number shown is the database number stored at the found position, written as
    // decimal text.
    EXPECT_EQ(t.view.serialNumbers.back(), std::to_string(t.st.DbNumber.at(static_cast<std::size_t>(c.position))));
    EXPECT_TRUE(t.dlg.messages.empty()) << c.typed;
  }
}

TEST(SubstanceSearch, NothingFoundRestoresTheSelection) {
  SearchEnv t;
  bool found = true;
  // No match anywhere returns the fallback 2 and shows the error once, then shows serial number 20
  // and the name of the selected ethanol row again.
  EXPECT_EQ(t.Find("unobtainium", found), 2);
  EXPECT_FALSE(found);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].text, "Nothing found.");
  EXPECT_EQ(t.dlg.messages[0].title, "ERROR: Selection of a substance");
  EXPECT_EQ(t.view.serialNumbers, std::vector<std::string>{"20"});
  EXPECT_EQ(t.view.names, std::vector<std::string>{"ethanol"});
}

TEST(SubstanceSearch, KnownButNotInTheDatabase) {
  SearchEnv t;
  bool found = true;
  // Helium has a block in the synonym file but no database entry. The message is built from the
  // block's * line: name, the formula followed by a blank, an empty line, the CAS number, then the
  // note.
  t.Find("Helium", found);
  EXPECT_FALSE(found);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].title, " This substance is not involved in the database ");
  EXPECT_EQ(t.dlg.messages[0].text, "helium\nHe \n\nCAS-Nr. 7440-59-7\ninert gas");
  // Typing a CAS number of the file finds its block by the block's first line.
  t.dlg.messages.clear();
  t.Find("124-38-9", found);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].text, "carbon dioxide\nCO2 \n\nCAS-Nr. 124-38-9\nM = 44.01 kg/kmol");
  // A control byte of the file is shown by its code.
  t.dlg.messages.clear();
  t.Find("Neon", found);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  // The bell and escape bytes are written as their hexadecimal code in angle brackets, in both the
  // name and the CAS number.
  EXPECT_EQ(t.dlg.messages[0].text, "neon<0x07>\nNe \n\nCAS-Nr. 7440<0x1B>01-9\nnoble gas");
}

TEST(SubstanceSearch, MissingSynonymFile) {
  SearchEnv t;
  std::filesystem::remove(t.dir.file("SYNOM7.TXT"));
  bool found = true;
  t.Find("water", found);
  EXPECT_FALSE(found);
  ASSERT_EQ(t.dlg.messages.size(), 1u);
  EXPECT_EQ(t.dlg.messages[0].text, "file 'SYNOM7.TXT' not found\r\n Select the substances via list.");
  EXPECT_EQ(t.dlg.messages[0].icon, MsgIcon::Critical);
  // Without the file, the search raises a critical message and leaves the list selection
  // untouched.
  EXPECT_TRUE(t.view.selections.empty());
}

TEST(SubstanceSearch, Normalisation) {
  // The plain key is upper case without blanks but keeps hyphens, brackets and Ä. The spelled key
  // also drops hyphens and brackets and spells ÄTHYL as ETHYL and GLYKOL as GLYCOL.
  const SynonymKeys k = NormaliseSynonymKeys(ansi("Äthyl-glykol (rein)"));
  EXPECT_EQ(k.plain, ansi("ÄTHYL-GLYKOL(REIN)"));
  EXPECT_EQ(k.spelled, "ETHYLGLYCOLREIN");
  EXPECT_EQ(NormaliseSynonymKeys("Schwefeldioxyd").spelled, "SCHWEFELDIOXID");
  EXPECT_EQ(NormaliseSynonymKeys("Oxydioxyd").spelled, "OXYDIOXYD");  // OXYDI anywhere: no change
  EXPECT_EQ(NormaliseSynonymKeys("et-acetat").spelled, "ETHYLACETAT");
  EXPECT_EQ(NormaliseSynonymKeys("sulphur dioxide").spelled, "SULFURDIOXIDE");
}

TEST(SubstanceSearch, SynonymFileLayout) {
  std::string cas, descr;
  const SynonymKeys water = NormaliseSynonymKeys("water");
  // A block without synonyms and one whose end is an ignored-characters-only line.
  const std::vector<std::string> lines = {"1-1-1", "*a_b_c", "", "2-2-2", "*d_e_f", "--", "3-3-3", "*x", "WATER"};
  EXPECT_TRUE(LookupSynonym(lines, water, cas, descr));
  EXPECT_EQ(cas, "3-3-3");
  EXPECT_EQ(descr, "*x");
  // A lone CAS line, or no lines at all, has no synonym to match and gives false.
  EXPECT_FALSE(LookupSynonym({"1-1-1"}, water, cas, descr));
  EXPECT_FALSE(LookupSynonym({}, water, cas, descr));
}

}  // namespace
}  // namespace qv
