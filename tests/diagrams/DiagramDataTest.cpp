#include "DiagramFiles.h"
#include "diagrams/DiagramData.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using test::DiagramLines;
using test::Join;

constexpr int kNP = 120;

DiagramData Parsed(const std::string& bytes, int np = kNP) {
  DiagramData d;
  const ReadResult read = ParseDiagramData(bytes, np, d);
  EXPECT_TRUE(read) << read.reason;
  return d;
}

TEST(DiagramData, RecordsGoToTheirColumns) {
  const DiagramData d = Parsed(Join(DiagramLines(3), true));
  ASSERT_EQ(d.Rows(), 3);
  ASSERT_TRUE(d.headerRead);
  EXPECT_DOUBLE_EQ(d.Xi(2), 0.02);
  for (int c = 3; c <= 26; ++c) EXPECT_DOUBLE_EQ(d.Value(2, c), 200 + c) << c;
  // Column 2 of a data record is never kept; columns 0 and 1 stay 0.
  for (int c = 0; c <= 2; ++c) EXPECT_EQ(d.Value(2, c), 0) << c;
  // All eleven numbers of a header record are kept, in columns 2 to 11.
  EXPECT_DOUBLE_EQ(d.headerXi[3], 0.5);
  for (int j = 2; j <= 11; ++j) EXPECT_DOUBLE_EQ(d.HeaderValue(3, j), 4000 + j) << j;
  EXPECT_EQ(d.HeaderValue(3, 0), 0);
  EXPECT_EQ(d.HeaderValue(3, 1), 0);
  // Outside the data every question reads 0.
  EXPECT_EQ(d.Value(4, 3), 0);
  EXPECT_EQ(d.Value(0, 3), 0);
  EXPECT_EQ(d.Value(1, 27), 0);
}

TEST(DiagramData, TheEndOfTheData) {
  struct Case {
    const char* what;
    std::string bytes;
    int np;
    int rows;
  };
  std::vector<std::string> emptyLabel = DiagramLines(5);
  emptyLabel.insert(emptyLabel.begin() + 4 + 4 + 2, "\"\",1,2,3");  // an empty label after two records
  std::vector<std::string> spread = DiagramLines(0);
  // One record spread over three lines, numbers separated by blanks, a quoted label with a comma.
  std::string record = test::DataRecord(1, 0.25);
  record.replace(0, 4, "\"P,1\"");
  const std::size_t cut1 = record.find(",103"), cut2 = record.find(",115");
  spread.push_back(record.substr(0, cut1));
  spread.push_back(record.substr(cut1 + 1, cut2 - cut1 - 1));
  std::string tail = record.substr(cut2 + 1);
  for (char& ch : tail)
    if (ch == ',') ch = ' ';
  spread.push_back(tail);
  const std::vector<Case> cases = {
      {"empty line after the last record", Join(DiagramLines(4), true), kNP, 4},
      {"file ends directly after the last record", Join(DiagramLines(4), false), kNP, 4},
      {"no record: an empty label right after the header records", Join(DiagramLines(0), true), kNP, 0},
      {"an empty label ends the data", Join(emptyLabel, false), kNP, 2},
      {"more than NP + 5 records keep the first NP + 5", Join(DiagramLines(12), true), 2, 7},
      {"a record spread over lines, numbers separated by blanks", Join(spread, false), kNP, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DiagramData d = Parsed(c.bytes, c.np);
    EXPECT_EQ(d.Rows(), c.rows);
    if (c.rows > 0) {
      EXPECT_DOUBLE_EQ(d.Value(1, 3), 103);
      EXPECT_DOUBLE_EQ(d.Value(1, 26), 126);
    }
  }
  // The kept records of a long file are its first ones.
  EXPECT_DOUBLE_EQ(Parsed(Join(DiagramLines(12), true), 2).Xi(7), 0.07);
}

TEST(DiagramData, AFaultyFileNamesWhatIsWrong) {
  struct Case {
    const char* what;
    std::string bytes;
    const char* says;
    int rowsKept;
  };
  std::vector<std::string> notNumber = DiagramLines(3);
  notNumber[4 + 4 + 1].replace(notNumber[4 + 4 + 1].find(",205,"), 5, ",2x5,");
  std::vector<std::string> escape = DiagramLines(3);
  escape[4 + 4 + 1].replace(escape[4 + 4 + 1].find(",205,"), 5,
                            ",2\x1B"
                            "5,");
  std::vector<std::string> oneShort = DiagramLines(3);
  oneShort[4 + 4 + 1].resize(oneShort[4 + 4 + 1].rfind(','));
  std::vector<std::string> shortRecord = DiagramLines(2);
  shortRecord.back().resize(shortRecord.back().find(",220"));
  std::vector<std::string> shortHeader = DiagramLines(0);
  shortHeader.resize(4 + 2);
  const std::vector<Case> cases = {
      {"a field that is not a number", Join(notNumber, true),
       "not a number in line 10: field 6 of data record 2 reads \"2x5\"", 1},
      // Quoted once, whether the field brings quotes of its own; a control byte by its code.
      {"a record one field short", Join(oneShort, true), "field 27 of data record 2 reads \"P3\".", 1},
      {"a control byte", Join(escape, true), "field 6 of data record 2 reads \"2<0x1B>5\".", 1},
      {"the end of the file inside a record", Join(shortRecord, false), "ends inside data record 2 (field 21", 1},
      {"the file ends right after the header records", Join(DiagramLines(0), false), "no data record follows", 0},
      {"the file ends inside the header records", Join(shortHeader, false), "ends before header record 3", 0},
      {"an empty file", "", "ends before header record 1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DiagramData d;
    const ReadResult read = ParseDiagramData(c.bytes, kNP, d);
    EXPECT_FALSE(read);
    EXPECT_NE(read.reason.find(c.says), std::string::npos) << read.reason;
    EXPECT_EQ(d.Rows(), c.rowsKept);
  }
}

// The solver's file says in its first line how many data records it holds: a file cut at the end
// of a line, which reads well up to there, is refused instead of drawn as part of a curve.
TEST(DiagramData, AFileCutAtALineEndIsRefused) {
  std::vector<std::string> lines = DiagramLines(5);
  lines[0] += "; data records: 5";
  const std::size_t firstRecord = 4 + 4;
  for (std::size_t kept = 1; kept < 5; ++kept) {
    SCOPED_TRACE(kept);
    DiagramData d;
    const std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<long>(firstRecord + kept));
    const ReadResult read = ParseDiagramData(Join(cut, false), kNP, d);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.reason,
              "holds " + std::to_string(kept) + " data records, but its first line says 5: the file is incomplete.");
  }
  EXPECT_EQ(Parsed(Join(lines, true)).Rows(), 5);
  EXPECT_EQ(Parsed(Join(lines, false)).Rows(), 5);
  EXPECT_EQ(Parsed(Join(lines, true), 0).Rows(), 5);  // NP + 5 records are kept whatever the file holds
  lines[0] = "ksi_z_dz.gra; data records: 6";
  DiagramData d;
  EXPECT_FALSE(ParseDiagramData(Join(lines, true), kNP, d));
}

TEST(DiagramData, TheFileIsReadAndKeptUnderItsSecondName) {
  test::TempDir dir;
  dir.write(kDiagramDataFileName, Join(DiagramLines(3), true));
  dir.write(kDiagramDataKeptName, "an older file");
  DiagramData d;
  const Outcome read = ReadDiagramDataFile(dir.str(), kNP, d);
  ASSERT_TRUE(read.ok) << read.messages.at(0).text;
  EXPECT_TRUE(read.messages.empty());
  EXPECT_EQ(d.Rows(), 3);
  EXPECT_FALSE(std::filesystem::exists(dir.file(kDiagramDataFileName)));
  EXPECT_EQ(dir.read(kDiagramDataKeptName), Join(DiagramLines(3), true));
  // A second read finds no file.
  const Outcome again = ReadDiagramDataFile(dir.str(), kNP, d);
  EXPECT_FALSE(again.ok);
  ASSERT_EQ(again.messages.size(), 1u);
  const Message& failure = again.messages[0];
  EXPECT_EQ(failure.title, "Execution not possible");
  EXPECT_EQ(failure.icon, MsgIcon::Critical);
  EXPECT_EQ(failure.text.rfind("no graphic data generated\r\n\r\n", 0), 0u) << failure.text;
  EXPECT_NE(failure.text.find(dir.file(kDiagramDataFileName) + " does not exist"), std::string::npos) << failure.text;
  EXPECT_EQ(d.Rows(), 0);
}

// A file far larger than a solver writes (one that wrote without end) is refused unread, by its
// size, and keeps its name.
TEST(DiagramData, AFileLargerThanAnySolverWritesIsNotRead) {
  test::TempDir dir;
  std::string huge = Join(DiagramLines(3), true);
  huge.resize(solverfiles::kMaxResultFileBytes + 1, ' ');
  dir.write(kDiagramDataFileName, huge);
  DiagramData d;
  const Outcome read = ReadDiagramDataFile(dir.str(), kNP, d);
  EXPECT_FALSE(read.ok);
  ASSERT_EQ(read.messages.size(), 1u);
  EXPECT_NE(read.messages[0].text.find(dir.file(kDiagramDataFileName) + " holds " + std::to_string(huge.size()) +
                                       " bytes, more than any diagram data a solver writes"),
            std::string::npos)
      << read.messages[0].text;
  EXPECT_EQ(d.Rows(), 0);
  EXPECT_TRUE(std::filesystem::exists(dir.file(kDiagramDataFileName)));
}

TEST(DiagramData, AFaultyFileKeepsItsName) {
  test::TempDir dir;
  dir.write(kDiagramDataFileName, Join(DiagramLines(0), false));
  DiagramData d;
  const Outcome read = ReadDiagramDataFile(dir.str(), kNP, d);
  EXPECT_FALSE(read.ok);
  ASSERT_EQ(read.messages.size(), 1u);
  const Message& failure = read.messages[0];
  EXPECT_NE(failure.text.find(dir.file(kDiagramDataFileName) + " ends after the header records"), std::string::npos)
      << failure.text;
  EXPECT_TRUE(std::filesystem::exists(dir.file(kDiagramDataFileName)));
  EXPECT_FALSE(std::filesystem::exists(dir.file(kDiagramDataKeptName)));
}

}  // namespace
}  // namespace qv
