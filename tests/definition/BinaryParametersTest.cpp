#include "DefinitionFixture.h"
#include "common/TextFile.h"
#include "definition/BinaryParameters.h"
#include "definition/KijFile.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(BinaryParameters, PairsAreNumberedRowByRowForEveryProjectSize) {
  const auto four = PairList(4);
  const std::vector<std::string> codes = {"1 - 2", "1 - 3", "1 - 4", "2 - 3", "2 - 4", "3 - 4"};
  ASSERT_EQ(four.size(), codes.size());
  for (std::size_t p = 0; p < codes.size(); ++p) EXPECT_EQ(PairCode(four[p]), codes[p]);
  const auto twelve = PairList(12);
  ASSERT_EQ(twelve.size(), 66u);
  EXPECT_EQ(twelve[8], (SubstancePair{1, 10}));
  EXPECT_EQ(PairCode(twelve.back()), "11 - 12");
  EXPECT_EQ(twelve[static_cast<std::size_t>(65)], (SubstancePair{11, 12}));
  EXPECT_TRUE(PairList(1).empty());
}

TEST(BinaryParameters, PositionsOfAPair) {
  struct Case {
    int position;
    ParSlot slot;
  };
  const SubstancePair pair{2, 4};
  const Case cases[] = {{1, {1, 2, 4}},  {2, {2, 2, 4}},  {3, {1, 4, 2}},  {4, {2, 4, 2}},  {5, {3, 2, 4}},
                        {8, {4, 4, 2}},  {12, {6, 4, 2}}, {13, {7, 2, 4}}, {14, {8, 2, 4}}, {15, {7, 4, 2}},
                        {16, {8, 4, 2}}, {17, {9, 2, 4}}, {20, {10, 4, 2}}};
  for (const Case& c : cases) EXPECT_EQ(PositionSlot(pair, c.position), c.slot) << c.position;
  EXPECT_EQ(KijPosition(3), 15);
}

TEST(BinaryParameters, ParameterTexts) {
  EXPECT_EQ(ParameterText(0.5f), " .5");
  EXPECT_EQ(ParameterText(-1234.5f), "-1234.5");
  struct Read {
    const char* text;
    std::optional<float> value;
  };
  const Read cases[] = {{"0.5", 0.5f},          {"", 0.0f},
                        {"1,5", std::nullopt},  {"abc", std::nullopt},
                        {" -2e3 ", -2000.0f},   {" -2e3x", std::nullopt},
                        {"1e39", std::nullopt}, {"1e999", std::nullopt}};
  for (const Read& c : cases) EXPECT_EQ(ParameterValue(c.text), c.value) << c.text;
}

// A refused parameter is named as its window heads it: which pair, which of its parameters, which
// coefficient; the position keeps its value.
TEST(BinaryParameters, RefusalsNameThePairAndTheParameter) {
  struct Case {
    GeModelCode model;
    GeParUnitCode unit;
    int position;
    const char* name;
  };
  const Case cases[] = {
      {kGeWilson, kParJoulePerMol, 1, "The coefficient a0 of lambda(2 - 4)"},
      {kGeWilson, kParJoulePerMol, 6, "The coefficient a2 of lambda(4 - 2)"},
      {kGeWilson, kParJoulePerMol, 11, "The coefficient a4 of A(2 - 4)"},
      {kGeWilson, kParDimensionless, 4, "The parameter LAMBDA(4 - 2)"},
      {kGeWilson, kParDimensionless, 8, "The coefficient a1 of A(2 - 4)"},
      {kGeNrtl, kParCalPerMol, 2, "The coefficient a1 of Par(2 - 4)"},
      {kGeNrtl, kParKelvin, 9, "The coefficient a2 of alpha(2 - 4)"},
      {kGeNrtl, kParDimensionless, 1, "The parameter TAU(2 - 4)"},
      {kGeIdealMixture, kParJoulePerMol, KijPosition(3), "The coefficient a2 of k(2 - 4)"},
      {kGeWilson, kParJoulePerMol, KijPosition(1), "The coefficient a0 of k(2 - 4)"},
  };
  const SubstancePair pair{2, 4};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::DefinitionFixture f;
    f.Define({1, 2, 3, 4}, {{-1, -1, 1, 1}});
    f.st.GEModel = c.model;
    f.st.GEParUnit = c.unit;
    ParameterAt(f.st, pair, c.position) = 0.25f;
    EXPECT_EQ(ParameterName(f.st, pair, c.position), c.name);
    const struct {
      const char *typed, *said;
    } refusals[] = {{"e", ", \"e\", is not a number. It keeps its value .25."},
                    {" ", " is empty. It keeps its value .25."},
                    {"1e39", ", \"1e39\", lies beyond the range of a parameter"}};
    for (const auto& r : refusals) {
      const Outcome o = EnterParameter(f.env, pair, c.position, r.typed, 0.25f);
      ASSERT_FALSE(o.ok);
      EXPECT_EQ(o.messages.front().text.rfind(std::string(c.name) + r.said, 0), 0u) << o.messages.front().text;
      EXPECT_EQ(ParameterAt(f.st, pair, c.position), 0.25f);
    }
  }
}

TEST(KijFile, LookUpByEntry) {
  const std::string file =
      "\"74-82-8\",\"124-38-9\",\"methane/carbon dioxide\"\r\n"
      "0.0919,\"T=153-301K\"\r\n"
      "\"1333-74-0\",\"7727-37-9\"\r\n"  // no trailing text on either line
      "0.1\r\n"
      "\r\n"
      "\" 7727-37-9 \",\"7664-41-7\",x\r\n"
      "0,25,\"decimal comma\"\r\n"
      "\"630-08-0\",\"124-38-9\",x\r\n"
      "abc,x\r\n"
      "\"\",\"\",x\r\n"
      "0.5,x\r\n"
      "\"74-84-0\",\"74-85-1\",x\r\n"
      "  \r\n"  // a blank line inside an entry
      "-0.02,x\r\n"
      "\"74-86-2\",\"74-98-6\",x\r\n"
      "1,5\r\n"
      "\"64-17-5\",\"67-56-1\",x\r\n"
      "3E-2,12 references\r\n";
  struct Case {
    const char* name;
    const char *a, *b;
    KijSearch::Status status;
    double k;
    const char* error;  // what the error says
  };
  using S = KijSearch::Status;
  const Case cases[] = {
      {"in file order", "74-82-8", "124-38-9", S::Found, 0.0919, ""},
      {"reverse order", "124-38-9", "74-82-8", S::Found, 0.0919, ""},
      {"lines without trailing text do not shift later entries", "7727-37-9", "1333-74-0", S::Found, 0.1, ""},
      {"a decimal comma is no k(ij)", "7664-41-7", "7727-37-9", S::Error, 0,
       "The k(ij) value in line 7 is written with a decimal comma: 0,25,"},
      {"a k field without a number is no k(ij)", "630-08-0", "124-38-9", S::Error, 0,
       "The k(ij) value in line 9 is no number: abc,x"},
      {"empty CAS numbers never match", "", "", S::NotFound, 0, ""},
      {"unknown pair", "64-17-6", "7732-18-5", S::NotFound, 0, ""},
      {"blanks around the pair's CAS numbers", " 74-82-8 ", "124-38-9", S::Found, 0.0919, ""},
      {"a blank line inside an entry", "74-85-1", "74-84-0", S::Found, -0.02, ""},
      {"a whole number before a comma and digits", "74-86-2", "74-98-6", S::Error, 0, "decimal comma"},
      {"a number with an exponent, then digits", "64-17-5", "67-56-1", S::Found, 0.03, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const KijSearch s = FindKijInText(file, c.a, c.b);
    EXPECT_EQ(s.status, c.status);
    EXPECT_DOUBLE_EQ(s.k, c.k);
    EXPECT_NE(s.error.find(c.error), std::string::npos) << s.error;
  }
}

TEST(KijFile, FilesThatEndInsideAnEntry) {
  const std::string file = "\"1\",\"2\",x\r\n0.1,x\r\n\"3\",\"4\",x\r\n";
  EXPECT_EQ(FindKijInText(file, "1", "2").status, KijSearch::Status::Found);  // found before the broken end
  const KijSearch broken = FindKijInText(file, "5", "6");
  EXPECT_EQ(broken.status, KijSearch::Status::Error);
  EXPECT_NE(broken.error.find("line 3"), std::string::npos);
  EXPECT_EQ(FindKijInText("\"1\",\"2\"\n1e999\n", "1", "2").status, KijSearch::Status::Error);
  EXPECT_EQ(FindKijInText("", "1", "2").status, KijSearch::Status::NotFound);
}

TEST(KijFile, FilesInTheProgramFolder) {
  test::TempDir dir;
  ProjectState st;
  st.AppPath = dir.str();
  EXPECT_EQ(FindKij(st, "KIJ_PR.DAT", "1", "2").status, KijSearch::Status::Error);
  dir.write("KIJ_PR.DAT", "\"1\",\"2\",x\n-0.02,x\n");
  const KijSearch s = FindKij(st, "KIJ_PR.DAT", "2", "1");
  EXPECT_EQ(s.status, KijSearch::Status::Found);
  EXPECT_DOUBLE_EQ(s.k, -0.02);
  EXPECT_EQ(KijFileName(kGasSoaveRedlichKwong), "KIJ_RKS.DAT");
  EXPECT_EQ(KijFileName(kGasPengRobinson), "KIJ_PR.DAT");
  EXPECT_EQ(KijFileName(kGasVirial), "");
}

TEST(KijFile, ShippedFilesHoldOneEntryPerPair) {
  for (const char* name : {"KIJ_RKS.DAT", "KIJ_PR.DAT"}) {
    SCOPED_TRACE(name);
    ProjectState st;
    st.AppPath = test::ProgramFolder();
    // Hydrogen and nitrogen are in both tables, in either order.
    const KijSearch s = FindKij(st, name, "7727-37-9", "1333-74-0");
    ASSERT_EQ(s.status, KijSearch::Status::Found) << s.error;
    EXPECT_GT(s.k, -1);
    EXPECT_LT(s.k, 1);
    std::string bytes;
    ASSERT_TRUE(ReadFileBytes(st.AppPath + "/" + name, bytes));
    EXPECT_NE(bytes.find("\r\n"), std::string::npos);
    const std::vector<std::string> lines = SplitLines(bytes);
    EXPECT_EQ(lines.size() % 2, 0u);
    for (std::size_t n = 0; n + 1 < lines.size(); n += 2) {  // every entry gives its k(ij)
      FieldReader cas({lines[n]});
      const std::string a = cas.Field().value_or(""), b = cas.Field().value_or("");
      const KijSearch entry = FindKijInText(bytes, a, b);
      EXPECT_EQ(entry.status, KijSearch::Status::Found) << lines[n] << ": " << entry.error;
    }
  }
}

}  // namespace
}  // namespace qv
