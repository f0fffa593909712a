// The formats of the files between the main program and the solver programs, as both sides use
// them: every file written and read back unchanged, the readers' messages naming the faulty line,
// the marker of an extent that is not given, what a result reader leaves where a file stops, and
// the rules of the diagram data reader.
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/CodeNames.h"
#include "exchange/DiagramDataFile.h"
#include "exchange/Stage1Files.h"
#include "exchange/Stage2Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace qv::solverfiles {
namespace {

std::string Join(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

ToDal1 Stage1Task() {
  ToDal1 t;
  t.substances = 3;
  t.refSystem = kRefConventionalEntropy;
  t.cpEquation = {1, 3, 4};
  t.ulichOption = kUlichAtChosenTemperature;
  t.constantCpTemperature = 500;
  t.phaseChoice = kPhaseLiquid;
  t.gasModel = kGasPengRobinson;
  t.vapourPressure = {12.5, 0, 0.031};
  t.vpEquation = {5, 0, -2};
  t.hlvMethod = kHvapChen;
  t.molarVolume = {0.018, 0.0053, 0};
  t.reactions = 2;
  t.nu = {{-1, 1}, {-1, 2}, {1, -2}};
  t.T = 298.15;
  t.p = -0.04;
  return t;
}

ToDal2 Stage2Task() {
  ToDal2 t;
  t.substances = 3;
  t.phaseChoice = kPhaseLiquid;
  t.reactionType = kIsothermalIsochoric;
  t.gasModel = kGasVirialVanDerWaals;
  t.mixingRule = kMixVanDerWaals;
  t.geModel = kGeWilson;
  t.refSystem = kRefFormation;
  t.cpSource = {1, 3, 0};
  t.stateDefinition = kMixtureToPure;
  t.vapourPressure = {1, 2, 3};
  t.vpEquation = {5, -5, 0};
  t.molarVolume = {0.01, 0.02, 0.03};
  t.wilsonVolume = {18, 40, 0};
  for (auto& column : t.pure) column = {-1.25, 2.5, 1e-30};
  t.exergyTable = kExergyTable2;
  t.reactions = 1;
  t.nu = {{-1}, {-1}, {1}};
  t.kSource = kKGiven;
  t.deltaRG0 = {-32794.204998016357};
  t.T = 700;
  t.p = 30000;
  t.n0 = {1, 3e-20, 0};
  t.xiGiven = true;
  t.xi = {0.25};
  t.gMinProcedure = kGMinNaphtali;
  t.Tu = 293.15;
  t.xiBegin = -0.5;
  t.xiEnd = 2;
  t.diagramOffered = true;
  t.diagramPoints = 120;
  for (int k = 0; k < 3; ++k) {
    std::array<double, 20> pair{};
    for (int v = 0; v < 20; ++v) pair[static_cast<std::size_t>(v)] = k * 100 + v + 0.5;
    t.binaryPairs.push_back(pair);
  }
  return t;
}

TEST(ExchangeFiles, TasksReadBackAsWritten) {
  const ToDal1 one = Stage1Task();
  ToDal1 oneBack;
  const ReadResult readOne = ParseToDal1(Join(FormatToDal1(one)), oneBack);
  ASSERT_TRUE(readOne) << readOne.reason;
  EXPECT_EQ(oneBack.cpEquation, one.cpEquation);
  EXPECT_EQ(oneBack.vpEquation, one.vpEquation);
  EXPECT_EQ(oneBack.nu, one.nu);
  EXPECT_DOUBLE_EQ(oneBack.p, -0.04);
  EXPECT_EQ(oneBack.gasModel, kGasPengRobinson);

  const ToDal2 two = Stage2Task();
  ToDal2 twoBack;
  const ReadResult readTwo = ParseToDal2(Join(FormatToDal2(two)), twoBack);
  ASSERT_TRUE(readTwo) << readTwo.reason;
  EXPECT_EQ(twoBack.reactionType, kIsothermalIsochoric);
  EXPECT_EQ(twoBack.wilsonVolume, two.wilsonVolume);
  EXPECT_EQ(twoBack.pure[0], two.pure[0]);  // the long form keeps 14 digits
  EXPECT_NEAR(twoBack.deltaRG0[0], two.deltaRG0[0], 1e-9);
  EXPECT_EQ(twoBack.n0[1], 3e-20);
  EXPECT_TRUE(twoBack.xiGiven);
  EXPECT_EQ(twoBack.xi, two.xi);
  EXPECT_EQ(twoBack.diagramPoints, 120);
  EXPECT_EQ(twoBack.binaryPairs, two.binaryPairs);
}

// A code field of a task file: the codes its reader takes, as the file writes them, and a number
// it refuses there.
template <class Task>
struct CodeField {
  const char* what;
  std::vector<int> taken;               // the numbers of the codes, as CodeNumber gives them
  std::function<void(Task&, int)> set;  // gives the task the code of a number taken
  std::function<int(const Task&)> get;  // the number of the task's code
  int refused;                          // a number the line may not hold
  bool negated = false;                 // the file writes the negative number
};
template <class Task, CodeEnum E, std::size_t N>
CodeField<Task> Field(const char* what, E Task::*member, const std::array<E, N>& codes, int refused, bool negated) {
  std::vector<int> taken;
  for (E code : codes) taken.push_back(CodeNumber(code));
  return {what,
          taken,
          [member, codes](Task& t, int number) { t.*member = *CodeFromNumber(number, codes); },
          [member](const Task& t) { return CodeNumber(t.*member); },
          refused,
          negated};
}
// The same refusing a number above every code of the field (a field whose codes come from a name
// table, which may grow).
template <class Task, CodeEnum E, std::size_t N>
CodeField<Task> Field(const char* what, E Task::*member, const std::array<E, N>& codes) {
  int largest = CodeNumber(codes[0]);
  for (E code : codes) largest = std::max(largest, CodeNumber(code));
  return Field(what, member, codes, largest + 1, false);
}

// Every code of a field written, read and written again gives the same bytes; a number outside the
// field's codes is refused naming the field's line (the first line that differs between two codes).
template <class Task>
void ExpectEveryCodeReadsBack(Task task, const CodeField<Task>& field, std::vector<std::string> (*format)(const Task&),
                              ReadResult (*parse)(std::string_view, Task&)) {
  SCOPED_TRACE(field.what);
  for (int number : field.taken) {
    SCOPED_TRACE(number);
    field.set(task, number);
    const std::vector<std::string> lines = format(task);
    Task back;
    const ReadResult read = parse(Join(lines), back);
    ASSERT_TRUE(read) << read.reason;
    EXPECT_EQ(field.get(back), number);
    EXPECT_EQ(format(back), lines);
  }
  field.set(task, field.taken[0]);
  const std::vector<std::string> first = format(task);
  field.set(task, field.taken[1]);
  std::vector<std::string> lines = format(task);
  const auto line = static_cast<std::size_t>(
      std::mismatch(first.begin(), first.end(), lines.begin(), lines.end()).first - first.begin());
  ASSERT_LT(line, lines.size());
  lines[line] = PrintInteger(field.negated ? -field.refused : field.refused);
  Task back;
  const ReadResult refused = parse(Join(lines), back);
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.reason.rfind("line " + std::to_string(line + 1) + ": ", 0), 0u) << refused.reason;
}

TEST(ExchangeFiles, EveryCodeTheTaskReadersTakeReadsBackByteForByte) {
  constexpr auto kChosenPhases = CodesOf(kPhaseChoiceNames);
  constexpr std::array kChosenMethods = {kHvapDatabase, kHvapFromVapourPressure, kHvapChen, kHvapKobayashi};
  const CodeField<ToDal1> first[] = {
      Field("reference system", &ToDal1::refSystem, kReferenceSystems, 3, false),
      Field("heat-capacity option", &ToDal1::ulichOption, kUlichOptions),
      Field("phase choice", &ToDal1::phaseChoice, kChosenPhases, 0, false),
      Field("gas model", &ToDal1::gasModel, kTaskGasModels),
      Field("enthalpy of vaporisation method", &ToDal1::hlvMethod, kChosenMethods, 0, false),
  };
  for (const CodeField<ToDal1>& field : first) ExpectEveryCodeReadsBack(Stage1Task(), field, FormatToDal1, ParseToDal1);

  // Every model's own lines are there, so that each model code has what it reads.
  ToDal2 task = Stage2Task();
  task.uniquacR = {1, 2, 3};
  task.uniquacQ = {0.5, 1.5, 2.5};
  const CodeField<ToDal2> second[] = {
      Field("phase choice", &ToDal2::phaseChoice, kChosenPhases),
      Field("reaction type", &ToDal2::reactionType, kTaskReactionTypes, CodeNumber(kIsosteric), true),
      Field("gas model", &ToDal2::gasModel, kTaskGasModels),
      Field("mixing rule", &ToDal2::mixingRule, kMixingRules),
      Field("parameter unit", &ToDal2::parameterUnit, kGeParUnits, 4, false),
      Field("activity-coefficient model", &ToDal2::geModel, kGeModels, 3, false),
      Field("reference system", &ToDal2::refSystem, kReferenceSystems, -1, false),
      Field("heat-capacity option", &ToDal2::ulichOption, kUlichOptions),
      Field("state definition", &ToDal2::stateDefinition, kStateDefinitions),
      Field("enthalpy of vaporisation method", &ToDal2::hlvMethod, kVaporisationMethods, 5, false),
      Field("element exergy table", &ToDal2::exergyTable, kExergyTableCodes, 4, false),
      Field("source of the equilibrium constants", &ToDal2::kSource, kKSources, 3, false),
      Field("minimisation procedure", &ToDal2::gMinProcedure, kGMinProcedures, 0, false),
  };
  for (const CodeField<ToDal2>& field : second) ExpectEveryCodeReadsBack(task, field, FormatToDal2, ParseToDal2);
  // A stored 0 of the phase choice is read as the vapour phase.
  std::vector<std::string> lines = FormatToDal2(task);
  lines[2] = PrintInteger(CodeNumber(kPhaseUnset));
  ToDal2 back;
  ASSERT_TRUE(ParseToDal2(Join(lines), back));
  EXPECT_EQ(back.phaseChoice, kPhaseVapour);
}

// The result head's phase state: each phase code reads back and writes the same bytes; a number no
// phase has is read past as no phase given, the rest of the head still read.
TEST(ExchangeFiles, TheResultHeadTakesOnlyAPhaseCode) {
  FromDl2 result;
  result.code = stage2::kOk;
  FromDl2Head& h = result.head;
  h.xi = {0.5};
  h.nGlobal = h.nV = h.nL = h.mu = h.lnCoefficient = h.fugacityV = h.activityL = {1, 2};
  h.deltaRZ = {0};
  h.products = {{1, 2, 3, 4, 5, 6, 7, 8}};
  for (PhaseChoiceCode phase : kPhaseChoices) {
    SCOPED_TRACE(CodeNumber(phase));
    h.phaseState = phase;
    const std::string bytes = FormatFromDl2(result);
    FromDl2 back;
    ASSERT_EQ(ParseFromDl2Head(bytes, 2, 1, back.head), stage2::kOk);
    EXPECT_EQ(back.head.phaseState, phase);
    back.info = result.info;
    back.analysis = result.analysis;
    EXPECT_EQ(FormatFromDl2(back), bytes);
  }
  std::vector<std::string> lines = SplitLines(FormatFromDl2(result));
  lines[2] = PrintInteger(7);
  FromDl2Head back;
  ASSERT_EQ(ParseFromDl2Head(Join(lines), 2, 1, back), stage2::kOk);
  EXPECT_FALSE(back.phaseState.has_value());
  EXPECT_EQ(back.nGlobal, h.nGlobal);
}

TEST(ExchangeFiles, OnlyTheMarkerMeansAnExtentNotGiven) {
  ToDal2 t = Stage2Task();
  t.xiGiven = false;
  std::vector<std::string> lines = FormatToDal2(t);
  const auto marker = std::find(lines.begin(), lines.end(), std::string(kExtentNotGivenText));
  ASSERT_NE(marker, lines.end());
  ToDal2 back;
  ASSERT_TRUE(ParseToDal2(Join(lines), back));
  EXPECT_FALSE(back.xiGiven);
  *marker = ".9998950E+05";  // 99989.5 kmol: an extent, however large
  ASSERT_TRUE(ParseToDal2(Join(lines), back));
  EXPECT_TRUE(back.xiGiven);
  EXPECT_EQ(back.xi[0], 99989.5);
}

TEST(ExchangeFiles, ReadersNameTheFaultyLine) {
  struct Case {
    std::size_t line;  // 0-based line replaced
    const char* text;
    const char* expected;
  };
  for (const Case& c : {Case{1, "13", "line 2: number of substances"}, Case{2, "x", "line 3: phase choice"},
                        Case{3, "-7", "line 4: reaction type"}}) {
    std::vector<std::string> lines = FormatToDal2(Stage2Task());
    lines[c.line] = c.text;
    ToDal2 t;
    const ReadResult read = ParseToDal2(Join(lines), t);
    EXPECT_FALSE(read);
    EXPECT_EQ(read.reason, c.expected);
  }
  std::vector<std::string> lines = FormatToDal1(Stage1Task());
  lines.resize(10);  // ends inside the vapour pressures
  ToDal1 t;
  const ReadResult short1 = ParseToDal1(Join(lines), t);
  EXPECT_FALSE(short1);
  EXPECT_EQ(short1.reason, "line 11: vapour pressure");
  // An initial amount that is negative, beyond the largest number or no number is refused with its
  // line and the three ways it can be wrong (3E308 is no "not negative" fault).
  ToDal2 two = Stage2Task();
  two.n0[0] = 0.125;
  std::vector<std::string> amounts = FormatToDal2(two);
  const auto first = std::find(amounts.begin(), amounts.end(), std::string(".1250000E+00"));
  ASSERT_NE(first, amounts.end());
  const std::string line = "line " + std::to_string(first - amounts.begin() + 1) + ": ";
  for (const char* amount : {"-.1000000E+01", "3E308", "-3E308", "x"}) {
    SCOPED_TRACE(amount);
    *first = amount;
    ToDal2 back;
    const ReadResult refused = ParseToDal2(Join(amounts), back);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.reason, line + "initial amount (negative, too large or not a number)");
  }
}

// A pure liquid takes the first stage's molar volume, else (and without a database always) the
// task's own; where the one it takes is 0 or below, the task is refused naming that line, as an
// initial amount is (at constant volume such a liquid left no state of the vessel to start from).
TEST(ExchangeFiles, APureLiquidWithoutAVolumeIsRefusedByItsLine) {
  struct Case {
    KSourceCode kSource;
    double firstStage, own;
    const char* refusedAt;  // the text of the line named, nullptr: taken
  };
  const Case cases[] = {
      {kKGiven, 0.0456, 0, nullptr},           // the first stage's volume
      {kKGiven, -0.4321, 0.0789, nullptr},     // the task's own where the first stage's is none
      {kKGiven, -0.4321, 0, "-.4321000E+00"},  // neither
      {kKWithoutDatabase, 0.0456, 0.0789, nullptr},
      {kKWithoutDatabase, 0.0456, -0.0789, "-.7890000E-01"},  // without a database the task's own
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << CodeNumber(c.kSource) << " " << c.firstStage << " " << c.own);
    ToDal2 t = Stage2Task();
    t.kSource = c.kSource;
    t.cpSource = {1, 3, kCpLiquid};
    t.pure[4] = {-1.25, 2.5, c.firstStage};
    t.molarVolume = {0.01, 0.02, c.own};
    const std::vector<std::string> lines = FormatToDal2(t);
    ToDal2 back;
    const ReadResult read = ParseToDal2(Join(lines), back);
    EXPECT_EQ(static_cast<bool>(read), c.refusedAt == nullptr) << read.reason;
    if (!c.refusedAt) continue;
    const auto at = std::find(lines.begin(), lines.end(), std::string(c.refusedAt));
    ASSERT_EQ(std::count(lines.begin(), lines.end(), std::string(c.refusedAt)), 1);
    EXPECT_EQ(read.reason, "line " + std::to_string(at - lines.begin() + 1) +
                               ": molar volume of the pure liquid (substance 3) 0 or below");
  }
}

TEST(ExchangeFiles, ResultsReadBackAndStopWhereTheFileStops) {
  FromDl1 one;
  one.code = stage1::kCpBelowLimit;
  one.substanceCodes = {0, 4, 0};
  for (auto& column : one.pure) column = {1.5, -2.25, 1e-300};
  one.deltaRG0 = {-32794.204998016357, 1e308};
  one.T = 750;
  one.p = 25000;
  one.tails = {{0, 0, 0}, {1, 2, 3}, {0, -5, 0}};
  const std::string bytes = FormatFromDl1(one);
  FromDl1 back;
  ASSERT_EQ(ParseFromDl1(bytes, 3, 2, back), stage1::kCpBelowLimit);
  EXPECT_EQ(back.pure[2], one.pure[2]);  // every double exactly
  EXPECT_EQ(back.deltaRG0, one.deltaRG0);
  EXPECT_EQ(back.tails[2][1], -5);
  // Cut after the first column: 99, the first column read, the rest not.
  const std::vector<std::string> lines = SplitLines(bytes);
  const std::string cut = Join(std::vector<std::string>(lines.begin(), lines.begin() + 7));
  ASSERT_EQ(ParseFromDl1(cut, 3, 2, back), runcode::kUnreadable);
  EXPECT_EQ(back.pure[0][1], -2.25);
  EXPECT_TRUE(std::isnan(back.pure[1][0]));
  EXPECT_TRUE(std::isnan(back.T));
  EXPECT_EQ(ParseFromDl1("", 3, 2, back), runcode::kNoResult);
  // An error code: the per-substance codes, nothing else; for an unreadable task the most.
  FromDl1 error;
  error.code = stage1::kTaskUnreadable;
  ASSERT_EQ(ParseFromDl1(FormatFromDl1(error), 12, 1, back), stage1::kTaskUnreadable);
  EXPECT_EQ(back.substanceCodes[11], 0);

  FromDl2 two;
  two.code = stage2::kNoDescent;
  FromDl2Head& h = two.head;
  h.phaseState = kPhaseLiquid;
  h.T = 700;
  h.p = 30000;
  h.xi = {0.5};
  h.nGlobal = h.nV = h.nL = h.mu = h.lnCoefficient = h.fugacityV = h.activityL = {1, 3.8e-27, 0};
  for (const HeadScalar s : AllHeadScalars()) h.scalars[s] = static_cast<double>(s) + 0.5;
  h.deltaRZ = {-1e-9};
  h.products = {{1, 2, 1e308, 4, 5, 6, 7, 8}};
  h.effValues.fill(0.25);
  two.info = {"Additional information (info)", "line"};
  two.analysis = {"Thermodynamic analysis"};
  const std::string result = FormatFromDl2(two);
  FromDl2Head headBack;
  std::optional<ReturnCode> fileCode;
  ASSERT_EQ(ParseFromDl2Head(result, 3, 1, headBack, &fileCode), stage2::kNoDescent);
  EXPECT_EQ(fileCode, stage2::kNoDescent);
  EXPECT_EQ(headBack.nGlobal, h.nGlobal);
  EXPECT_EQ(headBack.scalars, h.scalars);
  EXPECT_EQ(headBack.products[0][2], 1e308);
  EXPECT_EQ(headBack.effValues, h.effValues);
  const std::vector<std::string> text = SplitLines(result);
  EXPECT_NE(std::find(text.begin(), text.end(), std::string(kAnalysisMark)), text.end());
  // An error code: only the code (and the reason) is written and read.
  FromDl2 failed;
  failed.code = stage2::kTaskUnreadable;
  failed.message = "line 3: phase choice";
  EXPECT_EQ(SplitLines(FormatFromDl2(failed)).size(), 2u);
  ASSERT_EQ(ParseFromDl2Head(FormatFromDl2(failed), 3, 1, headBack, &fileCode), stage2::kTaskUnreadable);
  EXPECT_TRUE(std::isnan(headBack.T));
  EXPECT_EQ(ParseFromDl2Head("oops", 3, 1, headBack, &fileCode), runcode::kUnreadable);
  EXPECT_FALSE(fileCode);
}

TEST(ExchangeFiles, ResultNumbersAreExactAndFinite) {
  for (double x : {0.0, -0.0, 298.15, 1e-300, 4.9e-324, -1.7976931348623157e308, 3.8e-27, 1.0 / 3}) {
    double back = 0;
    ASSERT_TRUE(ParseNumber(ResultNumber(x), back)) << ResultNumber(x);
    EXPECT_EQ(back, x);
  }
  EXPECT_EQ(ResultNumber(std::nan("")), "0E+00");
  EXPECT_EQ(ResultNumber(INFINITY), "1E+308");
  EXPECT_EQ(ResultNumber(1.5), "1.5E+00");
}

DiagramData TwoPoints() {
  DiagramData d;
  d.description = {"ksi_z_dz.gra", "a", "b", "c"};
  for (std::size_t k = 0; k < 4; ++k) {
    d.header[k].label = "Header " + std::to_string(k);
    d.header[k].xi = static_cast<double>(k);
    d.header[k].values.fill(static_cast<double>(k) + 0.5);
  }
  for (int k = 0; k < 2; ++k) {
    DiagramRow row;
    row.label = "P" + std::to_string(k + 1);
    row.xi = 0.1 * k;
    for (std::size_t c = 0; c < row.values.size(); ++c) row.values[c] = static_cast<double>(c) - 0.25 * k;
    d.rows.push_back(row);
  }
  return d;
}

TEST(ExchangeFiles, DiagramDataAsTheDiagramChoiceReadsIt) {
  const DiagramData d = TwoPoints();
  const std::string bytes = FormatDiagramData(d);
  DiagramData back;
  std::string why;
  ASSERT_TRUE(ParseDiagramData(bytes, 125, back, &why)) << why;
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[1].values, d.rows[1].values);
  EXPECT_EQ(back.header[3].values, d.header[3].values);
  EXPECT_EQ(back.header[2].label, "Header 2");
  EXPECT_EQ(back.declaredRows, 2);  // the writer says how many records follow
  EXPECT_EQ(back.description, d.description);
  // Without the closing empty line, and with a record's fields over several lines: the same.
  std::string open = bytes.substr(0, bytes.size() - 2);
  ASSERT_TRUE(ParseDiagramData(open, 125, back, &why)) << why;
  EXPECT_EQ(back.rows.size(), 2u);
  std::string spread = bytes;
  spread.replace(spread.find(",", spread.find("\"P1\"") + 5), 1, "\r\n");
  ASSERT_TRUE(ParseDiagramData(spread, 125, back, &why)) << why;
  EXPECT_EQ(back.rows[0].values, d.rows[0].values);
  // At most maxRows records; none after an empty label; an end right after the header fails.
  ASSERT_TRUE(ParseDiagramData(bytes, 1, back));
  EXPECT_EQ(back.rows.size(), 1u);
  DiagramData empty = d;
  empty.rows.clear();
  ASSERT_TRUE(ParseDiagramData(FormatDiagramData(empty), 125, back));
  EXPECT_TRUE(back.rows.empty());
  const std::string headerOnly = FormatDiagramData(empty);
  EXPECT_FALSE(ParseDiagramData(headerOnly.substr(0, headerOnly.size() - 2), 125, back, &why));
  EXPECT_EQ(why, "ends after the header records: no data record follows.");
  EXPECT_FALSE(ParseDiagramData("a\r\nb\r\nc\r\nd\r\n\"h\",1,x\r\n", 125, back, &why));
  EXPECT_EQ(why, "has a field that is not a number in line 5: field 3 of header record 1 reads \"x\".");
}

}  // namespace
}  // namespace qv::solverfiles
