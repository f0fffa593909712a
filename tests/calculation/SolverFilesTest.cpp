// The main program's side of the solver files: the input files byte for byte, and the readers
// of the result files on complete, short, missing and error files.
#include "calculation/SolverFiles.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "project/ProjectReset.h"
#include "shell/Options.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <system_error>

namespace qv {
namespace {

namespace stage1 = solverfiles::stage1;
namespace stage2 = solverfiles::stage2;

using test::CrLf;

// Three substances and two active reactions, A + B = C and 2 C = A + 2 B (kept simple).
struct Fixture {
  test::TempDir dir;
  test::TestDialogs dlg;
  test::TestUi ui;
  ProjectState st;
  Fixture() {
    st.AppPath = st.WorkDir = dir.str();
    SetStandardOptions(st, ui);
    RedimComponents(st, 3);
    RedimReactions(st, 2);
    RedimReactionData(st, 2);
    st.KompCount = 3;
    st.ReactionCount = 2;
    st.ActiveReactionCount = 2;
    const double nu[3][2] = {{-1, 1}, {-1, 2}, {1, -2}};
    for (int i = 1; i <= 3; ++i)
      for (int r = 1; r <= 2; ++r) st.NuActive[Idx(i)][Idx(r)] = nu[i - 1][r - 1];
    st.CpEquation = {0, 1, 2, 3};
    st.VpEquation = {0, 5, 1, 6};
    st.UseHenry = {false, true, false, false};
    st.VapourPressureT = {0, 12.5, 0.031, 0};
    st.MolVolCond = {0, 0.018, 0, 0.0053};
    st.n0 = {0, 1, 2.5, 0};
    st.T_Input = 298.15;
    st.p_Input = 101.325;
    st.PhaseChoice = kPhaseVapour;
    st.ReakTyp = kIsothermalIsobaric;
    st.StateDefinition = kMixtureToMixture;
    st.UlichOption = kUlichAtMean;
    st.DeltaCpTemperature = 500;
    st.DeltaRG0 = {0, -1234.5, 98765.4321};
    st.Stage1Pure1 = {0, -1, -2, -3};
    st.Stage1Pure4 = {0, 29.1, 35.2, 8.5};
  }
  std::vector<std::string> Lines(const char* name) { return SplitLines(dir.read(name)); }
};

TEST(SolverFiles, FirstStageInputOfThreeSubstancesAndTwoReactions) {
  Fixture f;
  f.st.VapourModel = kGasVirial;
  f.st.MixingRule = kMixVanDerWaals;
  WriteToDal1(f.st, f.dlg);
  const std::string bytes = f.dir.read(kToDal1);
  EXPECT_EQ(bytes,
            CrLf({" 0 ",          " 3 ",          " 1 ",           " 1 ",           " 2 ",           " 3 ",
                  " 3 ",          ".5000000E+03", " 1 ",           " 2 ",           ".1250000E+02",  ".3100000E-01",
                  ".0000000E+00", "-5 ",          " 1 ",           " 6 ",           " 2 ",           ".1800000E-01",
                  ".0000000E+00", ".5300000E-02", " 2 ",           "-.1000000E+01", "-.1000000E+01", ".1000000E+01",
                  ".1000000E+01", ".2000000E+01", "-.2000000E+01", ".2981500E+03",  ".1013250E+03",  ""}));
  EXPECT_EQ(SplitLines(bytes).size(), 30u);
  EXPECT_TRUE(f.dlg.messages.empty());
  // Without a database the reference system is written as 0; the virial code follows the rule.
  f.st.NoDbProject = true;
  f.st.MixingRule = kMixVanDerWaalsKij;
  const auto lines = ToDal1Lines(f.st);
  EXPECT_EQ(lines[2], " 0 ");
  EXPECT_EQ(lines[9], " 3 ");
}

TEST(SolverFiles, SecondStageInputBlocks) {
  Fixture f;
  f.st.ReakTyp = kIsosteric;
  f.st.Tu = 293.15;
  f.st.NP = 120;
  auto L = ToDal2Lines(f.st);
  // Blocks 1-11, 3 codes, 3 values, 3 pressures, 3 equations, 1, 3 volumes, 9 first-stage values,
  // 2, 6 coefficients, 1, 2 constants, 4, 2, 3 amounts, 2 extents, 1, 12 values, 2, 2, 1, 1.
  ASSERT_EQ(L.size(), 77u);
  EXPECT_EQ(L[3], "-1 ");   // the isosteric type goes as the isothermal-isobaric one
  EXPECT_EQ(L[11], " 1 ");  // heat-capacity sources of a database project
  EXPECT_EQ(L[13], " 3 ");
  EXPECT_EQ(L[14], " 3 ");  // Ulich's option
  EXPECT_EQ(L[15], ".5000000E+03");
  EXPECT_EQ(L[27], "-.10000000000000D+01");  // Stage1Pure1, long form with D
  const std::size_t k = 27 + 9;              // after the three first-stage columns
  EXPECT_EQ(L[k], " 1 ");                    // element exergy table
  EXPECT_EQ(L[k + 1], " 2 ");
  EXPECT_EQ(L[k + 8], " 0 ");  // constants from the data
  EXPECT_EQ(L[k + 9], "-.12345000000000D+04");
  EXPECT_EQ(L[k + 10], ".98765432100000D+05");
  EXPECT_EQ(L[k + 11], ".2981500E+03");
  EXPECT_EQ(L[k + 15], " 0 ");
  EXPECT_EQ(L[k + 20], ".9999900E+05");  // extents not given
  EXPECT_EQ(L[k + 21], ".9999900E+05");
  EXPECT_EQ(L[k + 22], " 1 ");                  // NEWTON
  EXPECT_EQ(L[k + 23], ".2910000E+02");         // Stage1Pure4 with seven digits
  EXPECT_EQ(L[k + 35], ".29315000000000E+03");  // Tu, long form with E
  EXPECT_EQ(L[k + 36], ".10132500000000E+03");
  EXPECT_EQ(L[k + 37], ".0000000E+00");  // standard range
  EXPECT_EQ(L[k + 39], "0");             // two reactions: no diagram
  EXPECT_EQ(L.back(), "");               // no parameter pairs: the file ends with the empty line
  // One reaction gives the points per curve; given extents and a manual K show; no database.
  f.st.ReactionCount = 1;
  f.st.XiGiven = true;
  f.st.XiInput = {0, 0.25, 99};
  f.st.ManualK = true;
  f.st.XiStandard = false;
  f.st.XiBegin = -0.5;
  f.st.XiEnd = 2;
  L = ToDal2Lines(f.st);
  EXPECT_EQ(L[k + 8], " 1 ");
  EXPECT_EQ(L[k + 20], ".2500000E+00");
  EXPECT_EQ(L[k + 21], ".9900000E+02");
  EXPECT_EQ(L[k + 37], "-.5000000E+00");
  EXPECT_EQ(L[k + 38], ".2000000E+01");
  EXPECT_EQ(L[k + 39], " 120 ");
  f.st.NoDbProject = true;
  f.st.PureL[2] = true;
  L = ToDal2Lines(f.st);
  EXPECT_EQ(L[11], " 0 ");
  EXPECT_EQ(L[12], " 4 ");
  EXPECT_EQ(L[13], " 0 ");
  EXPECT_EQ(L[k + 8], " 2 ");
}

TEST(SolverFiles, SecondStageModelBlocks) {
  Fixture f;
  // Wilson without a complete set of volumes: a zero per substance; NRTL-type pairs follow.
  f.st.GEModel = kGeWilson;
  f.st.WilsonVolume = {0, 18, 40, 0};
  f.st.BinaryPar.Redim(3);
  f.st.BinaryPar(1, 1, 2) = 1.5f;
  f.st.BinaryPar(2, 2, 1) = -2.25f;
  f.st.BinaryPar(10, 2, 3) = 7;
  auto L = ToDal2Lines(f.st);
  const std::size_t wilson = 27;  // after the molar volumes
  EXPECT_EQ(L[wilson], ".0000000E+00");
  EXPECT_EQ(L[wilson + 2], ".0000000E+00");
  // Three pairs of an empty line and 20 values, and no closing line of their own.
  ASSERT_GE(L.size(), 63u);
  const std::size_t pairs = L.size() - 63;
  EXPECT_EQ(L[pairs - 1], "");  // the empty line of the options block
  EXPECT_EQ(L[pairs], "");
  EXPECT_EQ(L[pairs + 1], ".1500000E+01");        // (1, 1, 2)
  EXPECT_EQ(L[pairs + 4], "-.2250000E+01");       // (2, 2, 1)
  EXPECT_EQ(L[pairs + 42 + 18], ".7000000E+01");  // pair (2, 3): (10, 2, 3), second of the group k = 9
  f.st.WilsonVolumeFixed = true;
  L = ToDal2Lines(f.st);
  EXPECT_EQ(L[wilson], ".1800000E+02");
  // UNIQUAC: r, q and the constant 10 per substance.
  f.st.GEModel = kGeUniquac;
  f.st.Komp[1].UniquacR = 0.92f;
  L = ToDal2Lines(f.st);
  EXPECT_EQ(L[wilson], ".9200000E+00");
  EXPECT_EQ(L[wilson + 2], ".1000000E+02");
}

TEST(SolverFiles, FirstStageResultReader) {
  Fixture f;
  EXPECT_EQ(ReadFromDl1(f.st).code, runcode::kNoResult);  // no file
  // An error code with the per-substance codes: nothing else is read or changed.
  f.dir.write(kFromDl1, CrLf({" 12 ", " 0 ", " 2 ", " 0 "}));
  Stage1Run run = ReadFromDl1(f.st);
  EXPECT_EQ(run.code, stage1::kNegativeCp);
  EXPECT_EQ(run.codes[2], 2);
  EXPECT_EQ(f.st.DeltaRG0[1], -1234.5);
  EXPECT_EQ(f.st.T_Input, 298.15);
  // A complete result, with fields separated by commas as well as by lines, of a task whose
  // temperature was to be found (-Kx) at the pressure the result repeats.
  f.st.T_Input = -0.5;
  f.st.p_Input = 25000;
  std::vector<std::string> lines = {" 103 ", " 4 ", " 0 ", " 0 "};
  for (int k = 0; k < 7; ++k) lines.push_back("1.5E+01, 2.5D+00, -3.5");
  lines.insert(lines.end(), {"-3.2794204998016357E+04", "1.25E+03", "7.5E+02", "2.5E+04", "0,0,0", "1,2,3", "0,-5,0"});
  std::string bytes;
  for (const auto& l : lines) bytes += l + "\r\n";
  f.dir.write(kFromDl1, bytes);
  run = ReadFromDl1(f.st);
  EXPECT_EQ(run.code, stage1::kCpBelowLimit);
  EXPECT_EQ(run.codes[1], 4);
  EXPECT_DOUBLE_EQ(f.st.Stage1Pure7[2], 2.5);
  EXPECT_DOUBLE_EQ(f.st.DeltaRG0Calc[1], -32794.204998016357);
  EXPECT_DOUBLE_EQ(f.st.DeltaRG0[1], f.st.DeltaRG0Calc[1]);
  EXPECT_DOUBLE_EQ(f.st.DeltaRG0[2], 1250);
  EXPECT_DOUBLE_EQ(f.st.T_Input, 750);
  EXPECT_DOUBLE_EQ(f.st.p_Input, 25000);
  EXPECT_DOUBLE_EQ(run.tail3[3], 0);
  EXPECT_DOUBLE_EQ(run.tail2[3], -5);
  // A file that ends inside the values: 99, and what was read stays.
  f.st.T_Input = 1;
  f.dir.write(kFromDl1, CrLf({" 0 ", " 0 ", " 0 ", " 0 ", "1", "2", "3", "4"}));
  EXPECT_EQ(ReadFromDl1(f.st).code, runcode::kUnreadable);
  EXPECT_DOUBLE_EQ(f.st.Stage1Pure1[3], 3);
  EXPECT_DOUBLE_EQ(f.st.Stage1Pure2[1], 4);
  EXPECT_DOUBLE_EQ(f.st.T_Input, 1);
  // An empty file and a first value that is no number: 100.
  for (const std::string& bad : {std::string(), std::string("x\r\n")}) {
    f.dir.write(kFromDl1, bad);
    EXPECT_EQ(ReadFromDl1(f.st).code, runcode::kNoResult);
  }
}

// A complete FROM_DL2.DAT for the fixture (3 substances, 2 reactions) with value v(k) at
// position k of the numbers after the code, then the additional information and the analysis,
// each ended by its empty line.
std::string SecondStageFile(int code, int phaseState = 1) {
  std::vector<std::string> L = {" " + std::to_string(code) + " ", " 0 ", " " + std::to_string(phaseState) + " "};
  int k = 0;
  auto add = [&](int count) {
    for (int j = 0; j < count; ++j) L.push_back(std::to_string(++k) + ".5");
  };
  add(2);       // T, p
  add(2);       // Xi
  add(4);       // zeta, etaV, p(LV), p(VL)
  add(5 * 3);   // five per-substance columns
  add(37);      // scalars
  add(2 + 1);   // delta(R)z, Fu(LV)
  add(8 * 2);   // products
  add(3 + 3);   // FugV, ActL
  add(7 + 11);  // T_Mean, deltas, EffValues
  for (const char* line : {"Additional information (info)", "",
                           "\xA7"
                           "E",
                           "Thermodynamic analysis", ""})
    L.push_back(line);
  std::string bytes;
  for (const auto& l : L) bytes += l + "\r\n";
  return bytes;
}

TEST(SolverFiles, SecondStageResultReader) {
  Fixture f;
  EXPECT_EQ(ReadFromDl2(f.st), runcode::kNoResult);
  f.dir.write(kFromDl2, SecondStageFile(101));
  f.st.PhaseChoice = kPhaseUnset;
  EXPECT_EQ(ReadFromDl2(f.st), stage2::kPracticallyComplete);
  EXPECT_EQ(f.st.PhaseChoice, kPhaseVapour);
  EXPECT_EQ(f.st.PhaseStateEqu, kPhaseVapour);
  EXPECT_DOUBLE_EQ(f.st.T_Calc, 1.5);
  EXPECT_FLOAT_EQ(f.st.P_Equ, 2.5f);
  EXPECT_DOUBLE_EQ(f.st.Xi_Equ[2], 4.5);
  EXPECT_DOUBLE_EQ(f.st.P_VL, 8.5);
  EXPECT_DOUBLE_EQ(f.st.Nres_Glob[1], 9.5);
  EXPECT_DOUBLE_EQ(f.st.Dl2KompWert5[3], 23.5);
  // Scalars 24..60: G_HomV is 24, G_Global 32, H_Equ 39, U0Pure 60.
  EXPECT_DOUBLE_EQ(f.st.G_HomV, 24.5);
  EXPECT_DOUBLE_EQ(f.st.Dl2Wert[solverfiles::HeadScalar::AmountReactionV], 25.5);
  EXPECT_DOUBLE_EQ(f.st.G_Global, 32.5);
  EXPECT_DOUBLE_EQ(f.st.G_S0L0, 32.5 - (30.5 + 28.5));
  EXPECT_DOUBLE_EQ(f.st.H_Equ, 39.5);
  EXPECT_DOUBLE_EQ(f.st.U_Start, 54.5);
  EXPECT_DOUBLE_EQ(f.st.U0Pure, 60.5);
  EXPECT_DOUBLE_EQ(f.st.DeltaRZ[2], 62.5);
  EXPECT_DOUBLE_EQ(f.st.FuLV, 63.5);
  EXPECT_DOUBLE_EQ(f.st.K_Equ[1], 66.5);
  EXPECT_DOUBLE_EQ(f.st.KaL[2], 79.5);
  EXPECT_DOUBLE_EQ(f.st.KpAvailable, 65.5 * 67.5 + 73.5 * 75.5);
  EXPECT_DOUBLE_EQ(f.st.FugV[1], 80.5);
  EXPECT_DOUBLE_EQ(f.st.ActL[3], 85.5);
  EXPECT_DOUBLE_EQ(f.st.T_Mean, 86.5);
  EXPECT_DOUBLE_EQ(f.st.DeltaU, 92.5);
  EXPECT_DOUBLE_EQ(f.st.EffValues[10], 103.5);
  // Error codes leave every value as it was; a short head gives 99 and keeps what was read.
  for (int error : {7, 63, 100}) {
    f.dir.write(kFromDl2, SecondStageFile(error));
    f.st.T_Calc = 0;
    EXPECT_EQ(ReadFromDl2(f.st), ReturnCodeOf(error));
    EXPECT_EQ(f.st.T_Calc, 0);
  }
  std::string head = SecondStageFile(0);
  head = head.substr(0, head.find("30.5"));
  f.dir.write(kFromDl2, head);
  EXPECT_EQ(ReadFromDl2(f.st), runcode::kUnreadable);
  EXPECT_DOUBLE_EQ(f.st.T_Calc, 1.5);
  EXPECT_DOUBLE_EQ(f.st.Dl2Wert[solverfiles::HeadScalar::AmountPhaseV], 29.5);
  f.dir.write(kFromDl2, "oops\r\n");
  EXPECT_EQ(ReadFromDl2(f.st), runcode::kUnreadable);
}

// Every scalar of the second stage's head stands on the line of FROM_DL2.DAT that the format gives
// its place in the block of scalars (counted from 1, after T, p, the extents, the four phase
// values and the five per-substance columns), reads back under the same name, and reaches the
// main program's own value where it keeps one. The places and the names are the format's, written
// out here apart from the program's: a scalar that slips to its neighbour's line fails here.
TEST(SolverFiles, TheHeadScalarsKeepTheirPlacesInTheFile) {
  using enum solverfiles::HeadScalar;
  using Named = double ProjectState::*;
  const struct {
    solverfiles::HeadScalar scalar;
    std::size_t place;
    Named named;  // the main program's own value, nullptr: only the block keeps it
  } rows[] = {
      {GReactionV, 1, &ProjectState::G_HomV},
      {AmountReactionV, 2, nullptr},
      {GReactionL, 3, &ProjectState::G_HomL},
      {AmountReactionL, 4, nullptr},
      {GPhaseV, 5, &ProjectState::G_V},
      {AmountPhaseV, 6, nullptr},
      {GPhaseL, 7, &ProjectState::G_L},
      {AmountPhaseL, 8, nullptr},
      {GEqu, 9, &ProjectState::G_Global},
      {GStart, 10, nullptr},
      {AStart, 11, nullptr},
      {UEqu, 12, nullptr},
      {AEqu, 13, nullptr},
      {GEndPure, 14, nullptr},
      {AEndPure, 15, nullptr},
      {HEqu, 16, &ProjectState::H_Equ},
      {HStart, 17, &ProjectState::H_Start},
      {HEndPure, 18, nullptr},
      {CpEqu, 19, nullptr},
      {CpStart, 20, nullptr},
      {CvEqu, 21, nullptr},
      {SEqu, 22, &ProjectState::S_Equ},
      {SStart, 23, &ProjectState::S_Start},
      {SEndPure, 24, nullptr},
      {CvStart, 25, nullptr},
      {AmountEqu, 26, nullptr},
      {GStartPure, 27, nullptr},
      {VEqu, 28, &ProjectState::V_Equ},
      {VStart, 29, &ProjectState::V_Start},
      {VEndPure, 30, nullptr},
      {UStart, 31, &ProjectState::U_Start},
      {UEndPure, 32, nullptr},
      {HStartPure, 33, &ProjectState::H0Pure},
      {SStartPure, 34, &ProjectState::S0Pure},
      {VStartPure, 35, &ProjectState::V0Pure},
      {AStartPure, 36, nullptr},
      {UStartPure, 37, &ProjectState::U0Pure},
  };
  ASSERT_EQ(std::size(rows), solverfiles::kHeadScalarCount);
  Fixture f;
  constexpr std::size_t N = 3, R = 2;
  solverfiles::FromDl2 result;
  solverfiles::FromDl2Head& h = result.head;
  h.xi = h.deltaRZ = std::vector<double>(R, 1);
  h.nGlobal = h.nV = h.nL = h.mu = h.lnCoefficient = h.fugacityV = h.activityL = std::vector<double>(N, 1);
  h.products.assign(R, {});
  // A value per place that the file's seven digits keep exactly.
  auto valueAt = [](std::size_t place) { return 100.0 * static_cast<double>(place) + 0.25; };
  for (const auto& row : rows) h.scalars[row.scalar] = valueAt(row.place);
  const std::string bytes = solverfiles::FormatFromDl2(result);

  const std::vector<std::string> lines = SplitLines(bytes);
  constexpr std::size_t kBeforeTheScalars = 3 + 2 + R + 4 + 5 * N;  // code, 0, phase state; T, p; ...
  solverfiles::FromDl2Head back;
  ASSERT_EQ(solverfiles::ParseFromDl2Head(bytes, static_cast<int>(N), static_cast<int>(R), back), stage2::kOk);
  ASSERT_EQ(ReadFromDl2Text(f.st, bytes), stage2::kOk);
  for (const auto& row : rows) {
    SCOPED_TRACE("place " + std::to_string(row.place));
    const double value = valueAt(row.place);
    const std::size_t line = kBeforeTheScalars + row.place - 1;
    ASSERT_LT(line, lines.size());
    double written = 0;  // as the file holds it, whatever the locale
    const std::string& text = lines[line];
    EXPECT_EQ(std::from_chars(text.data(), text.data() + text.size(), written).ec, std::errc()) << text;
    EXPECT_EQ(written, value) << text;
    EXPECT_EQ(back.scalars[row.scalar], value);
    EXPECT_EQ(f.st.Dl2Wert[row.scalar], value);
    if (row.named) {
      EXPECT_EQ(f.st.*row.named, value);
    }
  }
}

// A file cut after its numbers is no result: its head and counts promise the additional
// information and the analysis, each ended by an empty line, and a file that ends before them
// gives 99, as one cut inside the numbers does.
TEST(SolverFiles, ASecondStageResultCutAfterItsNumbersIsNoResult) {
  Fixture f;
  const std::string whole = SecondStageFile(0);
  const std::size_t info = whole.find("Additional"), analysis = whole.find("Thermodynamic");
  const struct {
    const char* cut;
    std::string bytes;
    ReturnCode code;
  } cases[] = {
      {"nothing cut", whole, stage2::kOk},
      {"after the numbers", whole.substr(0, info), runcode::kUnreadable},
      {"inside the additional information", whole.substr(0, whole.find("\r\n", info) + 2), runcode::kUnreadable},
      {"after the mark of the analysis", whole.substr(0, analysis), runcode::kUnreadable},
      {"before the analysis' empty line", whole.substr(0, whole.size() - 2), runcode::kUnreadable},
      {"a mark line that is not the analysis'", whole.substr(0, analysis - 4) + "x\r\n" + whole.substr(analysis),
       runcode::kUnreadable},
      {"the second language's analysis first",
       whole.substr(0, analysis - 4) +
           "\xA7"
           "D\r\nAnalyse\r\n\r\n" +
           whole.substr(analysis - 4),
       stage2::kOk},
      {"the second language's analysis alone",
       whole.substr(0, analysis - 4) + "\xA7"
                                       "D\r\nAnalyse\r\n\r\n",
       runcode::kUnreadable},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    f.dir.write(kFromDl2, c.bytes);
    EXPECT_EQ(ReadFromDl2(f.st), c.code);
  }
}

TEST(SolverFiles, WriteFailuresAreReported) {
  Fixture f;
  f.st.WorkDir = f.dir.file("no such folder");
  WriteToDal1(f.st, f.dlg);
  WriteToDal2(f.st, f.dlg);
  ASSERT_EQ(f.dlg.messages.size(), 2u);
  EXPECT_EQ(f.dlg.messages[0].title, "error to_DAL1");
  EXPECT_EQ(f.dlg.messages[1].title, "error to_DAL2");
  EXPECT_EQ(f.dlg.messages[0].icon, MsgIcon::None);
  EXPECT_FALSE(f.dlg.messages[0].text.empty());
}

}  // namespace
}  // namespace qv
