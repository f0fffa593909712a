// The record of calculations: the file of two records byte for byte, the equilibrium constant
// of the run, a record file whose calculations differ in their numbers of substances or
// reactions, the file names of a day, closing a file with its clipboard copy, and a record file
// that cannot be written.
#include "Golden.h"
#include "ResultCases.h"
#include "common/Ansi.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "project/ProjectReset.h"
#include "results/RecordFile.h"
#include "results/ResultNumbers.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace qv::test {
namespace {

std::tm Day() {
  std::tm d{};
  d.tm_year = 2026 - 1900;
  d.tm_mon = 2;
  d.tm_mday = 5;
  return d;
}

std::vector<std::string> Fields(const std::string& line, char sep = ';') {
  std::vector<std::string> f;
  std::string cur;
  for (char ch : line) {
    if (ch == sep) {
      f.push_back(cur);
      cur.clear();
    } else {
      cur += ch;
    }
  }
  EXPECT_TRUE(cur.empty()) << "every field ends with the separator";
  return f;
}

// Two substances and one reaction, amounts 1 and 2.
struct Small {
  TempDir dir;
  ProjectState st;
  Small() {
    st.AppPath = dir.str();
    st.Trennzeichen = ";";
    RedimComponents(st, 2);
    RedimReactionData(st, 1);
    RedimReactions(st, 1);
    st.KompCount = 2;
    st.ActiveReactionCount = 1;
    st.Komp[1].Name = "first";
    st.Komp[1].M = 10;
    st.Komp[2].Name = "second";
    st.Komp[2].M = 20;
    st.n0 = {0, 1, 2};
    st.Nres_Glob = {0, 1.5, 1.5};
    st.T_Input = 300;
    st.T_Calc = 350;
    st.p_Input = 100;
    st.P_Equ = 100;
    st.K_Equ[1] = 5;
    st.DeltaRG0[1] = -1000;
    st.RecordFile = NewRecordFileName(st, Day());
  }
  std::map<std::string, std::string> Column(int record) const {
    const std::vector<std::string> lines = SplitLines(dir.read(st.RecordFile));
    const std::size_t labelLine = 7 + Idx(st.KompCount);
    const std::vector<std::string> labels = Fields(lines.at(labelLine));
    const std::vector<std::string> values = Fields(lines.at(labelLine + Idx(record)));
    std::map<std::string, std::string> byLabel;
    for (std::size_t k = 0; k < labels.size() && k < values.size(); ++k) byLabel[labels[k]] = values[k];
    return byLabel;
  }
};

TEST(RecordFile, TwoRecordsOfTwoSubstances) {
  Small s;
  AppendRecord(s.st);
  AppendRecord(s.st);
  EXPECT_TRUE(s.st.RecordPending);
  EXPECT_EQ(s.st.RecordFile, "26030501.CSV");
  ASSERT_TRUE(WriteRecordCsv(s.st, Day()));
  const std::vector<std::string> lines = SplitLines(s.dir.read(s.st.RecordFile));
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "QUORVEL - Reaction Equilibria");
  EXPECT_EQ(lines[1], "record from 03-05-2026");
  EXPECT_EQ(lines[5], "No.;Substance;Mol. Mass");
  EXPECT_EQ(lines[6], "1;first" + std::string(102, ' ') + ";10");  // the name in its full width
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(Fields(lines[9]).size(), 45u);
  EXPECT_EQ(Fields(lines[10]).size(), 45u);
  EXPECT_EQ(lines[10], lines[11]);
  const auto c = s.Column(1);
  EXPECT_EQ(c.at("x0(1)"), "0.333333343267441");  // a single-precision fraction
  EXPECT_EQ(c.at("m0-frac(2)"), "0.800000011920929");
  EXPECT_EQ(c.at("U(start)"), "0");
}

TEST(RecordFile, EquilibriumConstantOfTheRun) {
  // K at the equilibrium temperature as the second stage gave it, not recomputed from
  // delta(R)G0 of the start temperature with the temperature of the end.
  Small s;
  AppendRecord(s.st);
  ASSERT_TRUE(WriteRecordCsv(s.st, Day()));
  EXPECT_EQ(s.Column(1).at("equ.const K1"), "5");
  EXPECT_EQ(s.Column(1).at("delta(R)g0(1)"), "-1000");
}

TEST(RecordFile, DecimalCommaLocale) {
  Small s;
  s.st.DecimalComma = true;
  AppendRecord(s.st);
  ASSERT_TRUE(WriteRecordCsv(s.st, Day()));
  EXPECT_EQ(s.Column(1).at("x0(1)"), "0,333333343267441");
  EXPECT_EQ(s.Column(1).at(ansi("T/°C(start)")), "26,85");
}

TEST(RecordFile, RecordsWithDifferentNumbersOfSubstances) {
  LoadedCase gas("ideal_gas");        // 3 substances
  LoadedCase liquid("ideal_liquid");  // 4 substances
  TempDir dir;
  ProjectState& st = liquid.st;
  st.AppPath = dir.str();
  st.Trennzeichen = ";";
  st.RecordFile = NewRecordFileName(st, Day());
  // The first record comes from the gas project: take its column into the table as it was.
  gas.st.AppPath = dir.str();
  AppendRecord(gas.st);
  st.RecordTable = gas.st.RecordTable;
  st.RecordCount = gas.st.RecordCount;
  st.RecordKompCount = gas.st.RecordKompCount;
  st.RecordReactionCount = gas.st.RecordReactionCount;
  AppendRecord(st);
  EXPECT_EQ(st.RecordCount, 2);
  EXPECT_EQ(st.RecordRows, 8 * 4 + 4 + 25);
  ASSERT_TRUE(WriteRecordCsv(st, Day()));
  ExpectGolden("record_two_n.csv", dir.read(st.RecordFile));
}

TEST(RecordFile, EveryColumnKeepsItsValuesUnderItsLabels) {
  LoadedCase gas("ideal_gas");           // 3 substances, 1 reaction
  LoadedCase methanol("two_reactions");  // 5 substances, 2 reactions
  TempDir dir;
  for (ProjectState* st : {&gas.st, &methanol.st}) {
    st->AppPath = dir.str();
    st->Trennzeichen = ";";
  }
  ProjectState& st = methanol.st;
  st.RecordFile = NewRecordFileName(st, Day());
  AppendRecord(gas.st);
  st.RecordTable = gas.st.RecordTable;
  st.RecordCount = 1;
  st.RecordKompCount = 3;
  st.RecordReactionCount = 1;
  AppendRecord(st);
  // Back to the gas project: the larger layout stays for the open file.
  gas.st.RecordTable = st.RecordTable;
  gas.st.RecordCount = st.RecordCount;
  gas.st.RecordKompCount = st.RecordKompCount;
  gas.st.RecordReactionCount = st.RecordReactionCount;
  gas.st.RecordFile = st.RecordFile;
  AppendRecord(gas.st);
  ASSERT_TRUE(WriteRecordCsv(gas.st, Day()));
  const std::vector<std::string> lines = SplitLines(dir.read(gas.st.RecordFile));
  const std::vector<std::string> labels = Fields(lines.at(10));
  EXPECT_EQ(labels, RecordLabels(5, 2));
  auto at = [&](std::size_t record, const std::string& label) {
    const std::vector<std::string> v = Fields(lines.at(10 + record));
    for (std::size_t k = 0; k < labels.size(); ++k)
      if (labels[k] == label) return v.at(k);
    return std::string("(no such label)");
  };
  for (std::size_t record : {1u, 3u}) {
    EXPECT_EQ(at(record, "n0(1)"), "1");
    EXPECT_EQ(at(record, "n0(2)"), "3");
    EXPECT_EQ(at(record, "n0(4)"), "");
    EXPECT_EQ(at(record, "Xi(2)"), "");
    EXPECT_EQ(at(record, "Xi(1)"), LocaleNumber(gas.st.Xi_Equ[1], false));
    EXPECT_EQ(at(record, "T/K"), "700");
  }
  EXPECT_EQ(at(2, "n0(5)"), "0");
  EXPECT_EQ(at(2, "Xi(2)"), LocaleNumber(methanol.st.Xi_Equ[2], false));
  // A new file starts with the layout of its first calculation.
  ASSERT_TRUE(CloseRecordFile(gas.st, Day()).ok);
  AppendRecord(gas.st);
  EXPECT_EQ(gas.st.RecordRows, 8 * 3 + 4 + 25);
}

TEST(RecordFile, NamesOfADay) {
  Small s;
  for (const char* n : {"26030501.CSV", "26030502.CSV"}) s.dir.write(n, "x");
  EXPECT_EQ(NewRecordFileName(s.st, Day()), "26030503.CSV");
  for (int n = 3; n <= 9; ++n) s.dir.write("2603050" + std::to_string(n) + ".CSV", "x");
  EXPECT_EQ(NewRecordFileName(s.st, Day()), "26030510.CSV");
  for (int n = 10; n <= 99; ++n) s.dir.write("260305" + std::to_string(n) + ".CSV", "x");
  EXPECT_EQ(NewRecordFileName(s.st, Day()), "260305100.CSV");  // no file of the day is overwritten
}

TEST(RecordFile, ClosingWritesCopiesAndStartsTheNextFile) {
  Small s;
  s.st.Trennzeichen = ",";
  AppendRecord(s.st);
  const std::string written = s.st.RecordFile;
  const RecordFileClosing out = CloseRecordFile(s.st, Day());
  ASSERT_TRUE(out.ok);
  const std::string file = s.dir.read(written);
  EXPECT_EQ(out.clipboard, RecordClipboardText(file, ","));
  EXPECT_NE(out.clipboard.find("No.\tSubstance\tMol. Mass\r\n"), std::string::npos);
  EXPECT_EQ(out.clipboard.find(','), std::string::npos);
  EXPECT_EQ(s.st.RecordFile, "26030502.CSV");
  EXPECT_FALSE(s.st.RecordPending);
  EXPECT_EQ(s.st.RecordCount, 0);
  // An empty record file is deleted, and the clipboard gets nothing from it.
  s.dir.write(s.st.RecordFile, "");
  const std::string empty = s.st.RecordFile;
  EXPECT_EQ(CloseRecordFile(s.st, Day()).clipboard, "");
  // Its name is free again and claimed at once for the next record, which holds nothing yet.
  EXPECT_EQ(s.st.RecordFile, empty);
  EXPECT_EQ(std::filesystem::file_size(s.dir.file(empty)), 0u);
}

TEST(RecordFile, AFileThatCannotBeWrittenKeepsTheRecord) {
  Small s;
  AppendRecord(s.st);
  const std::string name = s.st.RecordFile;
  s.dir.write(name, "old");
  s.st.AppPath = s.dir.file("no such folder");
  const RecordFileClosing out = CloseRecordFile(s.st, Day());
  EXPECT_FALSE(out.ok);
  EXPECT_NE(out.message.find(name), std::string::npos);
  EXPECT_TRUE(s.st.RecordPending);
  EXPECT_EQ(s.st.RecordFile, name);
  EXPECT_EQ(s.st.RecordCount, 1);
  s.st.AppPath = s.dir.str();
  EXPECT_EQ(s.dir.read(name), "old");
  EXPECT_TRUE(CloseRecordFile(s.st, Day()).ok);
  EXPECT_NE(s.dir.read(name), "old");
}

// A program folder that cannot be written (a shared installation; here a folder below a plain
// file, which no one can make): the record file is claimed in the user's folder and named with
// it, and the end of the record writes it there. Where neither folder takes it, the end says that
// the record is lost, and why, instead of dropping it without a word.
TEST(RecordFile, AReadOnlyProgramFolderKeepsTheRecordInTheUsersFolder) {
  Small s;
  s.st.AppPath = s.dir.write("plain-file", "") + "/installed";
  s.st.UserFolder = s.dir.file("config/QUORVEL");
  s.st.RecordFile = NewRecordFileName(s.st, Day());
  EXPECT_EQ(s.st.RecordFile, s.st.UserFolder + "/26030501.CSV");
  EXPECT_TRUE(std::filesystem::exists(s.st.RecordFile)) << "claimed";
  AppendRecord(s.st);
  EXPECT_TRUE(EndRecordFile(s.st).ok);
  EXPECT_NE(s.dir.read("config/QUORVEL/26030501.CSV").find("T/K(start)"), std::string::npos);

  s.st.UserFolder = s.st.AppPath + "/config";
  s.st.RecordFile = NewRecordFileName(s.st, Day());
  AppendRecord(s.st);
  const Outcome ended = EndRecordFile(s.st);
  ASSERT_FALSE(ended.ok);
  ASSERT_EQ(ended.messages.size(), 1u);
  EXPECT_EQ(ended.messages[0].title, kRecordErrorTitle);
  EXPECT_EQ(ended.messages[0].text, "The record of 2 calculation(s) could not be written and is lost:\r\nthe folder " +
                                        s.st.UserFolder + " cannot be written");
  EXPECT_FALSE(s.st.RecordPending);
}

// A program folder that no longer takes the record (here gone, as a folder turned read-only or a
// full disk refuses it): the record goes to a record file of the day in the user's folder, never
// over a record kept there already, and the message names that file and the folder as the cause.
TEST(RecordFile, ARecordItsFolderNoLongerTakesGoesToTheUsersFolder) {
  Small s;
  s.st.UserFolder = s.dir.file("config/QUORVEL");
  std::filesystem::create_directories(s.st.UserFolder);
  s.dir.write("config/QUORVEL/26030501.CSV", "an earlier record");
  AppendRecord(s.st);
  const std::string programFolder = s.dir.file("gone");
  s.st.AppPath = programFolder;
  const Outcome written = WritePendingRecord(s.st, Day());
  EXPECT_TRUE(written.ok);
  const std::string kept = s.st.UserFolder + "/26030502.CSV";
  ASSERT_EQ(written.messages.size(), 1u);
  EXPECT_EQ(written.messages[0].text, "The record of 1 calculation(s) was written to " + kept +
                                          ":\r\nthe program folder " + programFolder + " cannot be written.");
  EXPECT_EQ(s.st.RecordFile, kept);
  EXPECT_FALSE(s.st.RecordPending);
  EXPECT_NE(s.dir.read("config/QUORVEL/26030502.CSV").find("T/K(start)"), std::string::npos);
  EXPECT_EQ(s.dir.read("config/QUORVEL/26030501.CSV"), "an earlier record");
}

TEST(RecordFile, SeparatorsAndTheCommaWarning) {
  EXPECT_EQ(SeparatorIndex(";"), 0);
  EXPECT_EQ(SeparatorIndex(","), 1);
  EXPECT_EQ(SeparatorIndex("\t"), 2);
  EXPECT_EQ(SeparatorIndex("|"), 0);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(SeparatorIndex(SeparatorOfIndex(i)), i);
  Small s;
  s.st.Trennzeichen = ",";
  EXPECT_FALSE(RecordCommaWarning(s.st));
  s.st.DecimalComma = true;
  EXPECT_TRUE(RecordCommaWarning(s.st));
  // With a comma in both roles the clipboard copy splits the numbers too, which is what the
  // warning says.
  EXPECT_EQ(RecordClipboardText("1,5,2\r\n", ","), "1\t5\t2\r\n");
}

}  // namespace
}  // namespace qv::test
