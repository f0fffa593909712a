#include "ShellFixture.h"
#include "common/CheckedFile.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "project/ProjectReset.h"
#include "results/RecordFile.h"
#include "shell/MainLogic.h"
#include "shell/ProjectFile.h"
#include "support/ProjectShape.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace qv {
namespace {

struct ProjectFileFixture : test::ShellFixture {
  // A project without database: 3 substances, 2 reactions, NRTL with Henry's law for one substance.
  void MakeNoDbProject() {
    st.NoDbProject = true;
    test::SizeProject(st, 3, 2);
    const char* names[] = {"", "Nitrogen", "Hydrogen", "Ammonia"};
    const float masses[] = {0, 28.0134f, 2.01588f, 17.0305f};
    const char* formulas[] = {"", "N2", "H2", "NH3"};
    for (int i = 1; i <= 3; ++i) {
      st.Komp[i].Name = names[i];
      st.Komp[i].M = masses[i];
      st.Komp[i].Formel = formulas[i];
      st.n0[i] = i * 0.5;
      st.CpEquation[i] = i % 2;
      st.VpEquation[i] = 5;
      st.MolVolCond[i] = 0.02 * i;
    }
    st.UseHenry[2] = true;
    st.PureL[3] = true;
    st.DeltaRG0[1] = -32900.5;
    st.DeltaRG0[2] = 1.0 / 3.0;
    st.Nu[1][1] = -1;
    st.Nu[2][1] = -3;
    st.Nu[3][1] = 2;
    st.Nu[3][2] = -0.5;
    st.ActiveReaction[1] = 1;
    st.ActiveReaction[2] = 2;
    st.GEModel = kGeNrtl;
    st.GEParUnit = kParKelvin;
    st.VapourModel = kGasIdeal;
    st.MixingRule = kMixVanDerWaalsKij;
    st.UlichOption = kUlichAtChosenTemperature;
    st.T_Input = 700;
    st.p_Input = 30000;
    st.XiGiven = true;
    st.XiInput[1] = 0.25;
    st.XiInput[2] = 1e-7;
    st.PhaseChoice = kPhaseVapourLiquid;
    st.StateDefinition = kPureToMixture;
    st.ReakTyp = kIsothermalIsochoric;
    st.Tu = 290;
    st.pu = 100;
    st.ExergieTabelle = kExergyTable2;
    st.RankTestResult = kRankDependent;
    st.CpWarnungAus = true;
    st.TcritCheckAus = true;
    st.InputModeK = true;
    st.ManualK = true;
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j)
        for (int k = 1; k <= 10; ++k)
          if (i != j) st.BinaryPar(k, i, j) = static_cast<float>(100 * i + 10 * j + k) + 0.125f;
  }

  std::vector<std::string> Lines() { return FormatProjectFile(st, "07.03.2019", ""); }

  bool Parse(const std::vector<std::string>& lines, ProjectFileData& d, ProjectFileError& e) {
    return ParseProjectFile(lines, d, e);
  }

  // A database project of ammonia synthesis as a user could write it by hand.
  static std::vector<std::string> HandWrittenDatabaseProject() {
    return SplitLines(test::CrLf({"14.12.2026",
                                  "ammonia, ideal gas",
                                  " 0 ",
                                  " 3 ",
                                  " 1 ",
                                  " 1 ",
                                  "N2              Nitrogen",
                                  "H2              Hydrogen",
                                  "H3N             Ammonia",
                                  "QUORVEL.Z07",
                                  "7727-37-9  ",
                                  "1333-74-0  ",
                                  "7664-41-7  ",
                                  "0",
                                  "0",
                                  "0",
                                  "0",
                                  "0",
                                  "-1",
                                  "-1 ",
                                  " 0 ",
                                  " 0 ",
                                  " 0 ",
                                  " 700",
                                  " 30000",
                                  " 0 ",
                                  " 1",
                                  " 3",
                                  " 0",
                                  "-1",
                                  "-3",
                                  "2",
                                  " 1 ",
                                  " 0 ",
                                  " 3 ",
                                  " 0 ",
                                  " 1 ",
                                  " 1 ",
                                  " 1 ",
                                  " 0 ",
                                  "2,1",
                                  "0",
                                  "0",
                                  "-16407.28",
                                  "0",
                                  "1",
                                  " 0 ",
                                  " 0 ",
                                  " 0 ",
                                  "0",
                                  "0",
                                  "1,1,1",
                                  "298.15,101.325,1",
                                  "0,0,0"}));
  }
};

TEST_F(ProjectFileFixture, RoundTripOfAProjectWithoutDatabaseKeepsEveryField) {
  MakeNoDbProject();
  st.ProjectComment = "first, try";
  const auto lines = Lines();
  ProjectState saved = st;

  ProjectState fresh;
  fresh.NL = st.NL;
  test::TestUi ui2;
  Env env2{fresh, dlg, ui2};
  ProjectFileData d;
  ProjectFileError e;
  ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
  EXPECT_EQ(d.comment, "first, try");
  bool allFound = true;
  ASSERT_EQ(ApplyProjectFile(env2, d, allFound, false), LoadOutcome::Loaded);

  EXPECT_TRUE(fresh.NoDbProject);
  EXPECT_EQ(fresh.KompCount, 3);
  EXPECT_EQ(fresh.ReactionCount, 2);
  EXPECT_EQ(fresh.ActiveReactionCount, 2);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(fresh.Komp[i].Name, saved.Komp[i].Name);
    EXPECT_EQ(fresh.Komp[i].M, saved.Komp[i].M);
    EXPECT_EQ(fresh.Komp[i].Formel, saved.Komp[i].Formel);
    EXPECT_EQ(fresh.n0[i], saved.n0[i]);
    EXPECT_EQ(fresh.CpEquation[i], saved.CpEquation[i]);
    EXPECT_EQ(fresh.VpEquation[i], 5);
    EXPECT_EQ(fresh.UseHenry[i], saved.UseHenry[i]);
    EXPECT_EQ(fresh.MolVolCond[i], saved.MolVolCond[i]);
    EXPECT_EQ(fresh.PureS[i], saved.PureS[i]);
    EXPECT_EQ(fresh.PureL[i], saved.PureL[i]);
    EXPECT_EQ(fresh.KompDbIndex[i], i);
  }
  for (int r = 1; r <= 2; ++r) {
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(fresh.Nu[i][r], saved.Nu[i][r]);
    EXPECT_EQ(fresh.ActiveReaction[r], saved.ActiveReaction[r]);
    EXPECT_TRUE(fresh.ReactionActive[r]);
    // doubles travel with 15 significant digits
    EXPECT_NEAR(fresh.DeltaRG0[r], saved.DeltaRG0[r], 1e-14 * std::abs(saved.DeltaRG0[r]));
    EXPECT_NEAR(fresh.XiInput[r], saved.XiInput[r], 1e-14 * std::abs(saved.XiInput[r]));
  }
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j)
      for (int k = 1; k <= 10; ++k)
        if (i != j) {
          EXPECT_EQ(fresh.BinaryPar(k, i, j), saved.BinaryPar(k, i, j)) << k << i << j;
        }
  EXPECT_EQ(fresh.GEModel, kGeNrtl);
  EXPECT_EQ(fresh.GEParUnit, kParKelvin);
  EXPECT_EQ(fresh.VapourModel, kGasIdeal);
  EXPECT_EQ(fresh.MixingRule, kMixVanDerWaalsKij);
  EXPECT_EQ(fresh.UlichOption, kUlichAtChosenTemperature);
  EXPECT_EQ(fresh.T_Input, 700);
  EXPECT_EQ(fresh.p_Input, 30000);
  EXPECT_TRUE(fresh.XiGiven);
  EXPECT_EQ(fresh.PhaseChoice, kPhaseVapourLiquid);
  EXPECT_EQ(fresh.StateDefinition, kPureToMixture);
  EXPECT_EQ(fresh.ReakTyp, kIsothermalIsochoric);
  EXPECT_EQ(fresh.Tu, 290);
  EXPECT_EQ(fresh.pu, 100);
  EXPECT_EQ(fresh.ExergieTabelle, kExergyTable2);
  EXPECT_EQ(fresh.RankTestResult, kRankDependent);
  EXPECT_TRUE(fresh.CpWarnungAus);
  EXPECT_TRUE(fresh.TcritCheckAus);
  EXPECT_TRUE(fresh.InputModeK);
  EXPECT_TRUE(fresh.ManualK);           // always for a project without database
  EXPECT_EQ(fresh.ProjectComment, "");  // the loader does not take the comment

  // written again, the file is the same byte for byte
  fresh.ProjectComment = "first, try";
  const auto again = FormatProjectFile(fresh, "07.03.2019", "");
  ASSERT_EQ(again.size(), lines.size());
  for (std::size_t l = 0; l < lines.size(); ++l) EXPECT_EQ(again[l], lines[l]) << "line " << l;
}

// Every model and condition a name table offers is saved and loaded again: the project file takes
// the codes it allows from the tables, so a model added there (a new gas model, say) can be saved.
// So is every code of the other coded fields; and the project loaded writes the same bytes again.
TEST_F(ProjectFileFixture, EveryRowOfTheModelTablesIsSavedAndLoadedAgain) {
  struct Table {
    const char* name;
    std::vector<int> codes;                       // the numbers of the table's codes
    std::function<void(ProjectState&, int)> set;  // the code of a number into the field
    std::function<int(const ProjectState&)> get;  // the field's number
  };
  const auto row = [](const char* name, const auto& codes, auto ProjectState::*field) {
    Table t{name, {}, {}, {}};
    for (const auto code : codes) t.codes.push_back(CodeNumber(code));
    t.set = [codes, field](ProjectState& s, int number) { s.*field = *CodeFromNumber(number, codes); };
    t.get = [field](const ProjectState& s) { return CodeNumber(s.*field); };
    return t;
  };
  const Table tables[] = {
      row("activity-coefficient model", CodesOf(kGeModelNames), &ProjectState::GEModel),
      row("vapour model", CodesOf(kVapourModelRows), &ProjectState::VapourModel),
      row("mixing rule", CodesOf(kMixingRuleNames), &ProjectState::MixingRule),
      row("heat capacity of reaction", CodesOf(kUlichOptionNames), &ProjectState::UlichOption),
      row("phases", CodesOf(kPhaseChoiceNames), &ProjectState::PhaseChoice),
      row("state definition", CodesOf(kStateDefinitionNames), &ProjectState::StateDefinition),
      row("reaction type", CodesOf(kReactionTypeNames), &ProjectState::ReakTyp),
      row("parameter unit", kGeParUnits, &ProjectState::GEParUnit),
      row("exergy table", kExergyTableCodes, &ProjectState::ExergieTabelle),
      row("rank test", kRankTestCodes, &ProjectState::RankTestResult),
      row("input unit", kInputUnits, &ProjectState::InputUnit),
  };
  for (const Table& table : tables) {
    for (const int code : table.codes) {
      SCOPED_TRACE(std::string(table.name) + " " + std::to_string(code));
      MakeNoDbProject();
      table.set(st, code);
      dlg.messages.clear();
      ASSERT_TRUE(SaveProjectFile(env, dir.file("row.PJ6")));
      EXPECT_TRUE(dlg.messages.empty());
      std::vector<std::string> lines;
      ASSERT_TRUE(ReadCheckedLines(dir.file("row.PJ6"), lines));
      ProjectFileData d;
      ProjectFileError e;
      ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
      ProjectState fresh;
      fresh.NL = st.NL;
      test::TestUi ui2;
      Env env2{fresh, dlg, ui2};
      bool allFound = true;
      ASSERT_EQ(ApplyProjectFile(env2, d, allFound, false), LoadOutcome::Loaded);
      EXPECT_EQ(table.get(fresh), code);
      fresh.ProjectComment = st.ProjectComment;  // the loader does not take the comment
      EXPECT_EQ(FormatProjectFile(fresh, lines[0], ProjectDatabaseTitle(fresh)), lines);
    }
  }
}

// A project whose arrays do not hold its counts is refused before anything is written.
TEST_F(ProjectFileFixture, AProjectTheArraysDoNotHoldIsNotSaved) {
  struct Case {
    const char* name;
    std::function<void(ProjectState&)> spoil;
  };
  const Case cases[] = {
      {"more substances than sized", [](ProjectState& s) { s.KompCount = 4; }},
      {"an active reaction beyond the list", [](ProjectState& s) { s.ActiveReactionCount = 3; }},
      {"given extents not sized",
       [](ProjectState& s) {
         s.XiGiven = true;
         s.XiInput.clear();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeNoDbProject();
    c.spoil(st);
    dlg.messages.clear();
    const std::string file = dir.file("SPOILT.PJ6");
    EXPECT_FALSE(SaveProjectFile(env, file));
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_EQ(dlg.messages.back().text, "The project is not completely defined and cannot be saved.");
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(ProjectFileFixture, LineFormsOfTheFile) {
  MakeNoDbProject();
  const auto lines = Lines();
  EXPECT_EQ(lines[0], "07.03.2019");
  EXPECT_EQ(lines[2], "-1 ");
  EXPECT_EQ(lines[3], " 3 ");
  EXPECT_EQ(lines[6], "\"Nitrogen" + std::string(99, ' ') + "\"");
  EXPECT_EQ(lines[7], "28.0134");
  EXPECT_EQ(lines[8], "\"N2              \"");
  EXPECT_EQ(lines[15], "-32900.5");
  EXPECT_EQ(lines[16], ".333333333333333");
  // after PureS, PureL and the constant -1: rank, cp switch, reserved, T, p
  const std::size_t t = 17 + 6 + 1 + 3;
  EXPECT_EQ(lines[t - 3], " 1 ");
  EXPECT_EQ(lines[t - 2], "-1 ");
  EXPECT_EQ(lines[t], " 700");
  EXPECT_EQ(lines[t + 1], " 30000");
  EXPECT_EQ(lines.back(), std::to_string(3 * 100 + 2 * 10 + 10) + ".125");  // (10, 3, 2)
}

TEST_F(ProjectFileFixture, HandWrittenDatabaseProjectFile) {
  const auto lines = HandWrittenDatabaseProject();
  ProjectFileData d;
  ProjectFileError e;
  ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
  EXPECT_FALSE(d.noDb);
  EXPECT_EQ(d.dbTitle, "QUORVEL.Z07");
  EXPECT_EQ(d.cas, (std::vector<std::string>{"7727-37-9", "1333-74-0", "7664-41-7"}));
  EXPECT_EQ(d.pureL, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(d.nu[0], (std::vector<double>{-1, -3, 2}));
  EXPECT_EQ(d.field30[2], -16407.28);
  EXPECT_TRUE(d.binaryPar.empty());
  EXPECT_FALSE(d.manualK);
}

// A project file names each substance by its CAS number, by which the loader finds it in the
// database: a number given twice (blanks after it ignored, an empty one too) would load one
// substance for two, and the file is refused, the line named.
TEST_F(ProjectFileFixture, ACasNumberGivenTwiceIsRefused) {
  constexpr std::size_t kFirstCas = 10;
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"7727-37-9  ", "7727-37-9  ", "7664-41-7  "}, "line 12: CAS number given twice"},
      {{"7727-37-9  ", "1333-74-0  ", "7727-37-9"}, "line 13: CAS number given twice"},
      {{"", "1333-74-0  ", ""}, "line 13: second substance without a CAS number"},
      {{"  ", "1333-74-0  ", ""}, "line 13: second substance without a CAS number"},
      {{"", "1333-74-0  ", "7664-41-7  "}, ""},
      // What a file keeps on one line holds no control character.
      {{"7727\t-37-9", "1333-74-0  ", "7664-41-7  "}, "line 11: control character in a CAS number"},
      {{"7727-37-9  ", "1333\x1A-74-0", "7664-41-7  "}, "line 12: control character in a CAS number"},
  };
  for (const auto& [numbers, why] : cases) {
    SCOPED_TRACE(why);
    auto lines = HandWrittenDatabaseProject();
    for (std::size_t i = 0; i < numbers.size(); ++i) lines[kFirstCas + i] = numbers[i];
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_EQ(Parse(lines, d, e), *why == 0);
    EXPECT_EQ(e.detail, why);
  }
}

TEST_F(ProjectFileFixture, BinaryParameterBlockFollowsTheModels) {
  struct {
    GeModelCode ge;
    VapourModelCode vapour;
    bool block;
  } cases[] = {{kGeIdealMixture, kGasIdeal, false},
               {kGeWilson, kGasIdeal, true},
               {kGeNrtl, kGasIdeal, true},
               {kGeOriginalUnifac, kGasIdeal, false},
               {kGeModifiedUnifac, kGasVirial, true},
               {kGeIdealMixture, kGasVirial, true},
               {kGeIdealMixture, kGasSoaveRedlichKwong, true},
               {kGeModifiedUnifac, kGasPengRobinson, true},
               {kGeOriginalUnifac, kVapourModelUnset, false}};
  for (const auto& c : cases)
    EXPECT_EQ(HasBinaryParameterBlock(c.ge, c.vapour), c.block) << CodeNumber(c.ge) << "/" << CodeNumber(c.vapour);
  MakeNoDbProject();
  st.GEModel = kGeModifiedUnifac;
  st.VapourModel = kGasIdeal;
  const std::size_t without = Lines().size();
  st.VapourModel = kGasVirial;  // a virial project keeps its k(ij) values
  EXPECT_EQ(Lines().size(), without + 3 * 20);
}

// A vapour model the substances' data took away is still the user's choice: the file keeps it,
// with its k(ij) block, and loading gives the data their say again.
TEST_F(ProjectFileFixture, TheFileKeepsTheVapourModelTheDataTookAway) {
  MakeNoDbProject();
  st.VapourModel = kGasPengRobinson;
  const std::vector<std::string> chosen = Lines();
  st.VapourModel = kGasIdeal;
  st.VapourModelTakenByData = kVapourModelUnset;
  ASSERT_NE(Lines(), chosen);
  st.VapourModelTakenByData = kGasPengRobinson;
  EXPECT_EQ(Lines(), chosen);

  ProjectFileData d;
  ProjectFileError e;
  ASSERT_TRUE(Parse(chosen, d, e)) << e.message.text;
  EXPECT_EQ(d.vapourModel, kGasPengRobinson);
}

// A project file written by hand from the field table: two substances without database, the
// virial equation with an activity model without parameters, and the file ends after field 39
// as the table allows; the program writes the block there (k(ij) of the virial equation), and
// reads both forms. Where the table requires the block, a file without it is refused.
TEST_F(ProjectFileFixture, TheBinaryParameterBlockOfTheVirialEquationMayBeAbsent) {
  const auto file = [](GeModelCode geModel, VapourModelCode vapourModel, int blockLines) {
    std::vector<std::string> l = {"01.02.2027",  "virial, hand-written",
                                  "-1 ",         " 2 ",
                                  " 1 ",         " 1 ",
                                  "\"Methane\"", "16.043",
                                  "\"CH4\"",     "\"Ethane\"",
                                  "30.07",       "\"C2H6\"",
                                  "-1000",       "0",
                                  "0",           "0",
                                  "0",           "-1 ",
                                  " 0 ",         " 0 ",
                                  " 0 ",         " 500",
                                  " 101.325",    " 0 ",
                                  " 1",          " 0",
                                  "-2",          "1",
                                  " 1 ",         PrintInteger(CodeNumber(geModel)),
                                  " 3 ",         PrintInteger(CodeNumber(vapourModel)),
                                  " 0 ",         " 0 ",
                                  " 0 ",         "2,1",
                                  "0",           "0",
                                  "0",           "1",
                                  " 0 ",         " 0 ",
                                  "0",           "0",
                                  "1,1,1",       "298.15,101.325,1",
                                  "-1,0,0"};
    for (int k = 0; k < blockLines; ++k) l.push_back(std::to_string(k) + ".5");
    return l;
  };
  struct Case {
    const char* name;
    GeModelCode ge;
    VapourModelCode vapour;
    int blockLines;
    bool ok;
  };
  const Case cases[] = {{"virial, ideal mixture, no block", kGeIdealMixture, kGasVirial, 0, true},
                        {"virial, original UNIFAC, no block", kGeOriginalUnifac, kGasVirial, 0, true},
                        {"virial, modified UNIFAC, with its block", kGeModifiedUnifac, kGasVirial, 20, true},
                        {"virial, a block cut short", kGeIdealMixture, kGasVirial, 5, false},
                        {"Soave-Redlich-Kwong without its block", kGeIdealMixture, kGasSoaveRedlichKwong, 0, false},
                        {"Wilson without its block", kGeWilson, kGasVirial, 0, false},
                        {"ideal gas, ideal mixture, no block", kGeIdealMixture, kGasIdeal, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_EQ(Parse(file(c.ge, c.vapour, c.blockLines), d, e), c.ok) << e.message.text;
    if (!c.ok) {
      EXPECT_NE(e.message.text.find("binary parameter"), std::string::npos) << e.message.text;
      continue;
    }
    EXPECT_EQ(d.vapourModel, c.vapour);
    EXPECT_EQ(d.binaryPar.size(), static_cast<std::size_t>(c.blockLines));
    EXPECT_EQ(d.deltaCpTemperature, 0);  // field 39 as older files leave it
    EXPECT_EQ(d.wilsonVolume, kWilsonVolumeNotStored);
  }
}

// The temperature of "cp(k) = const, T chosen" and the Wilson volume option are project data:
// they travel in the two places of field 39 that older files leave 0, and such older files read
// with the values a new project has.
TEST_F(ProjectFileFixture, UlichTemperatureAndWilsonVolumeAreStored) {
  for (const bool fixedVolume : {true, false}) {
    SCOPED_TRACE(fixedVolume);
    MakeNoDbProject();
    st.UlichOption = kUlichAtChosenTemperature;
    st.DeltaCpTemperature = 350.5;
    st.WilsonVolumeFixed = fixedVolume;
    auto lines = Lines();
    const std::size_t field39 = lines.size() - 60 - 1;
    EXPECT_EQ(lines[field39], fixedVolume ? "-1,350.5,1" : "-1,350.5,2");
    ProjectFileData d;
    ProjectFileError e;
    ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
    EXPECT_EQ(d.deltaCpTemperature, 350.5);
    EXPECT_EQ(d.wilsonVolume, fixedVolume ? kWilsonVolumeFixed : kWilsonVolumeTDependent);
    st.DeltaCpTemperature = 1;
    bool allFound = true;
    ASSERT_EQ(ApplyProjectFile(env, d, allFound, false), LoadOutcome::Loaded);
    EXPECT_EQ(st.DeltaCpTemperature, 350.5);
    EXPECT_EQ(st.WilsonVolumeFixed, fixedVolume);

    lines[field39] = "-1,0,0";  // an older file
    ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
    ASSERT_EQ(ApplyProjectFile(env, d, allFound, false), LoadOutcome::Loaded);
    EXPECT_EQ(st.DeltaCpTemperature, 273.15);
    for (const char* bad : {"-1,-5,1", "-1,0,3", "-1,Infinity,1"}) {
      lines[field39] = bad;
      EXPECT_FALSE(Parse(lines, d, e)) << bad;
    }
  }
}

// The writer never writes what the loader refuses: a project without substances or with a value
// beyond the reader's range is not saved (with a message), and the exit then keeps the previous
// last session instead of overwriting it, and says so for a project it could not keep.
TEST_F(ProjectFileFixture, OnlyAProjectTheLoaderAcceptsIsWritten) {
  MakeNoDbProject();
  ASSERT_TRUE(SaveProjectFile(env, st.LastSessionFile));
  const std::string goodSession = dir.read("QuorvelLastSession.PJ6");
  struct Case {
    const char* name;
    std::function<void(ProjectState&)> spoil;
    std::string message;
  };
  const std::string cannot = "The project cannot be saved, the program could not load it again:\r\n";
  const Case cases[] = {
      {"no substances (New project, then Cancel)", [](ProjectState& s) { s.KompCount = 0; },
       "The project has no substances yet (it is not completely defined) and cannot be saved."},
      {"no reactions (a reset project)", [](ProjectState& s) { s.ReactionCount = s.ActiveReactionCount = 0; },
       cannot + "Project file not in order: line 5: number of reactions."},
      {"an infinite surrounding temperature", [](ProjectState& s) { s.Tu = HUGE_VAL; },
       cannot + "Project file not in order: line 63: surrounding temperature."},
      {"a temperature that is no number", [](ProjectState& s) { s.T_Input = std::nan(""); },
       cannot + "Project file not in order: line 28: temperature."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeNoDbProject();
    c.spoil(st);
    dlg.messages.clear();
    EXPECT_FALSE(SaveProjectFile(env, dir.file("spoilt.PJ6")));
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, c.message);
    EXPECT_TRUE(dlg.inputPrompts.empty()) << "no comment is asked for a project that cannot be saved";
    EXPECT_FALSE(std::filesystem::exists(dir.file("spoilt.PJ6")));
    // A project with substances and reactions is one to keep: the exit says why it could not.
    const bool toKeep = st.KompCount > 0 && st.ReactionCount > 0;
    EXPECT_EQ(ShouldSaveLastSession(st), toKeep);
    st.SessionEnding = false;
    const Outcome atExit = FinishAtExit(env);
    EXPECT_EQ(dir.read("QuorvelLastSession.PJ6"), goodSession);
    if (!toKeep) {
      EXPECT_TRUE(atExit.messages.empty());
      continue;
    }
    ASSERT_EQ(atExit.messages.size(), 1u);
    EXPECT_EQ(atExit.messages[0].text, "The project is not kept as the last session.\r\n" + c.message);
  }
}

// Anyone who can write the program folder could plant links at the names the program fixes, to
// make the user's session overwrite or disclose a file of theirs: the exit replaces a link at the
// last session's name (the file it points to stays), a start never reads through one, and the
// record takes a name no link holds.
TEST_F(ProjectFileFixture, TheProgramsOwnNamesNeverGoThroughALink) {
  namespace fs = std::filesystem;
  const std::string victim = dir.write("victim.PJ6", "the user's own\r\n");
  fs::create_symlink(victim, st.LastSessionFile);
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, st.LastSessionFile, allFound, false), LoadOutcome::Refused);
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_NE(dlg.messages.back().text.find("is a symbolic link"), std::string::npos) << dlg.messages.back().text;

  MakeNoDbProject();
  ASSERT_TRUE(ShouldSaveLastSession(st));
  EndRecordFile(st);  // the empty record file claimed at the start goes
  const std::string planted = dir.file(st.RecordFile);
  fs::create_symlink(dir.file("elsewhere.CSV"), planted);  // a link at the next record name
  StartNextRecordFile(st);
  AppendRecord(st);
  const std::string record = dir.file(st.RecordFile);
  EXPECT_NE(record, planted);
  FinishAtExit(env);
  EXPECT_FALSE(fs::exists(dir.file("elsewhere.CSV")));
  EXPECT_EQ(dir.read("victim.PJ6"), "the user's own\r\n");
  EXPECT_FALSE(fs::is_symlink(st.LastSessionFile));
  EXPECT_FALSE(fs::is_symlink(record));
  EXPECT_GT(fs::file_size(record), 0u);
  EXPECT_EQ(LoadProject(env, st.LastSessionFile, allFound, false), LoadOutcome::Loaded);
}

// A file without substances is refused, with a message that says why nothing was loaded.
TEST_F(ProjectFileFixture, AnEmptyProjectFileIsRefusedWithAMessage) {
  MakeNoDbProject();
  auto lines = Lines();
  lines[3] = " 0 ";
  ASSERT_TRUE(WriteTextLines(dir.file("empty.PJ6"), lines));
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("empty.PJ6"), allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The project file " + dir.file("empty.PJ6") + " holds no substances (an incomplete project).");
  EXPECT_EQ(dlg.messages[0].title, "Message from Sub LoadProject");
  EXPECT_EQ(dlg.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(st.KompCount, 3);
}

// A pipe in place of a project file is named as what it is, and never waited for.
TEST_F(ProjectFileFixture, APipeIsNoProjectFile) {
  const std::string pipe = dir.file("pipe.PJ6");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, pipe, allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "The project file cannot be read: " + pipe + " is not a regular file");
  ProjectPreview p;
  EXPECT_FALSE(PreviewProjectFile(env, pipe, p));
}

TEST_F(ProjectFileFixture, BooleanAndDefaultRules) {
  MakeNoDbProject();
  auto lines = Lines();
  const std::size_t tcrit = lines.size() - 60 - 5;
  ASSERT_EQ(lines[tcrit], "1");
  lines[tcrit] = "5";                // any non-zero switches the check off
  lines[tcrit + 3] = "0,101.325,1";  // a stored Tu of 0
  lines[6 + 9 + 2] = "1";            // a PureS value other than -1 is False
  ProjectFileData d;
  ProjectFileError e;
  ASSERT_TRUE(Parse(lines, d, e)) << e.message.text;
  EXPECT_TRUE(d.tcritCheckAus);
  EXPECT_EQ(d.tu, 298.15);
  EXPECT_FALSE(d.pureS[0]);
}

TEST_F(ProjectFileFixture, MalformedFilesAreRefused) {
  MakeNoDbProject();
  const auto good = Lines();
  const std::string load = "Message from Sub LoadProject";
  const std::string limit = "Execution not possible";
  struct Case {
    const char* what;
    std::function<void(std::vector<std::string>&)> edit;
    std::string title;
  };
  const Case cases[] = {
      {"empty file", [](auto& l) { l.clear(); }, load},
      {"truncated in the matrix", [](auto& l) { l.resize(40); }, load},
      {"truncated in the binary parameters", [](auto& l) { l.pop_back(); }, load},
      {"nine substances without database", [](auto& l) { l[3] = " 9 "; }, limit},
      {"eleven reactions", [](auto& l) { l[4] = " 11 "; }, limit},
      {"no reaction", [](auto& l) { l[4] = " 0 "; }, load},
      {"more active reactions than reactions", [](auto& l) { l[5] = " 3 "; }, load},
      {"no active reaction", [](auto& l) { l[5] = " 0 "; }, load},
      {"not a number", [](auto& l) { l[7] = "abc"; }, load},
      {"count with a fraction", [](auto& l) { l[3] = " 2.5 "; }, load},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto lines = good;
    c.edit(lines);
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_FALSE(Parse(lines, d, e));
    EXPECT_EQ(e.message.title, c.title);
    EXPECT_FALSE(e.message.text.empty());
  }
  // Values no calculation can start from, named by the message. A single negative T or p is the special case
  // of one degree of freedom (the negative Kx of the mixture) and loads.
  constexpr std::size_t kTLine = 27, kPLine = 28;
  const struct {
    std::vector<std::pair<std::size_t, const char*>> edits;
    const char* what;
  } impossible[] = {{{{kTLine, " 700"}}, ""},      {{{kTLine, "-5"}}, ""},
                    {{{kPLine, "-0.25"}}, ""},     {{{kTLine, "0"}}, "temperature"},
                    {{{kPLine, "0"}}, "pressure"}, {{{kTLine, "-5"}, {kPLine, "-0.25"}}, "pressure"},
                    {{{7, "-28"}}, "molar mass"}};
  for (const auto& c : impossible) {
    SCOPED_TRACE(c.edits.back().second);
    auto lines = good;
    for (const auto& [line, value] : c.edits) lines[line] = value;
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_EQ(Parse(lines, d, e), *c.what == 0);
    EXPECT_NE(e.message.text.find(c.what), std::string::npos) << e.message.text;
  }
  // an empty project: the callers say so in their own words
  auto lines = good;
  lines[3] = " 0 ";
  ProjectFileData d;
  ProjectFileError e;
  EXPECT_FALSE(Parse(lines, d, e));
  EXPECT_TRUE(e.noSubstances);
}

// A text longer than its field can be (a damaged file's line of a million characters) is refused
// by its length, the line named, before any message could quote it; the longest the program
// writes is read.
TEST_F(ProjectFileFixture, ALineLongerThanItsFieldIsRefusedByItsLength) {
  const std::string million(1'000'000, '7');
  const auto quoted = [](std::size_t length, char c) { return "\"" + std::string(length, c) + "\""; };
  struct Case {
    bool database;
    std::size_t line;  // 1-based
    std::string text;
    const char* field;  // none: the longest the field takes, read
  };
  const Case cases[] = {
      {true, 11, million, "CAS number"},
      {true, 11, std::string(12, '7'), "CAS number"},
      {true, 11, std::string(11, '7'), nullptr},
      {true, 10, million, "database title"},
      {true, 10, std::string(255, 'D'), nullptr},
      {true, 7, million, "substance list"},
      {true, 7, std::string(16 + 107, 'N'), nullptr},
      {true, 1, million, "date"},
      {true, 1, "14.12.2026", nullptr},
      {true, 2, std::string(32768, 'c'), "comment"},
      {true, 2, std::string(32767, 'c'), nullptr},
      {false, 7, quoted(108, 'n'), "substance name"},
      {false, 7, quoted(107, 'n'), nullptr},
      {false, 9, quoted(17, 'C'), "formula"},
      {false, 9, quoted(16, 'C'), nullptr},
  };
  MakeNoDbProject();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.line) + (c.field ? std::string(" ") + c.field : " longest"));
    auto lines = c.database ? HandWrittenDatabaseProject() : Lines();
    lines.at(c.line - 1) = c.text;
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_EQ(Parse(lines, d, e), c.field == nullptr) << e.message.text.substr(0, 200);
    if (c.field) {
      EXPECT_EQ(e.message.text,
                "Project file not in order: line " + std::to_string(c.line) + ": " + c.field + " too long.");
    }
  }
  // Loaded: the message names the file and the line.
  auto lines = HandWrittenDatabaseProject();
  lines.at(10) = million;
  ASSERT_TRUE(WriteTextLines(dir.file("long.PJ6"), lines));
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("long.PJ6"), allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The project file " + dir.file("long.PJ6") + " is not in order: line 11: CAS number too long.");
}

TEST_F(ProjectFileFixture, CodesAndIndicesAreRangeChecked) {
  MakeNoDbProject();
  const auto good = Lines();
  // Positions after the 3N substance lines, the A delta(R)G0 lines and the fixed fields.
  const std::size_t activeFirst = 6 + 9 + 2 + 6 + 4 + 2 + 1 + 3 + 6;
  const std::size_t geModel = activeFirst + 2;
  struct {
    std::size_t line;
    const char* value;
  } bad[] = {{activeFirst, " 3 "},
             {activeFirst + 1, " 1 "},  // beyond R; listed twice
             {geModel, " 3 "},
             {geModel + 1, " 4 "},  // model code; parameter unit
             {geModel + 2, " 2 "},
             {geModel + 3, " 5 "},  // vapour model; cp function
             {geModel + 6, " 6 "},
             {geModel + 7, "9,1"},                         // Ulich option; mixing rule
             {geModel + 15, " 3 "},                        // vapour-pressure code 3
             {good.size() - 60 - 3, "1,4,1"},              // state definition
             {good.size() - 60 - 3, "1,1,8"},              // reaction type
             {good.size() - 60 - 2, "298.15,101.325,7"}};  // exergy table
  for (const auto& b : bad) {
    SCOPED_TRACE(b.value);
    auto lines = good;
    ASSERT_LT(b.line, lines.size());
    lines[b.line] = b.value;
    ProjectFileData d;
    ProjectFileError e;
    EXPECT_FALSE(Parse(lines, d, e));
  }
}

TEST_F(ProjectFileFixture, DatabaseProjectLimitIsTwelve) {
  MakeNoDbProject();
  auto lines = Lines();
  lines[2] = " 0 ";
  lines[3] = " 13 ";
  ProjectFileData d;
  ProjectFileError e;
  EXPECT_FALSE(Parse(lines, d, e));
  EXPECT_EQ(e.message.text, "At most 12 substances are possible.");
}

TEST_F(ProjectFileFixture, RefusedFileLeavesTheProjectAsItWas) {
  MakeNoDbProject();
  ASSERT_TRUE(SaveProjectFile(env, dir.file("good.PJ6")));
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(dir.file("good.PJ6"), lines));
  lines.resize(30);
  ASSERT_TRUE(WriteTextLines(dir.file("bad.PJ6"), lines));
  st.T_Input = 555;
  dlg.messages.clear();
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, dir.file("bad.PJ6"), allFound, false), LoadOutcome::Refused);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Message from Sub LoadProject");
  EXPECT_EQ(st.T_Input, 555);
  EXPECT_EQ(st.KompCount, 3);
  EXPECT_EQ(LoadProject(env, dir.file("missing.PJ6"), allFound, false), LoadOutcome::Refused);
  EXPECT_EQ(LoadProject(env, dir.file("good.PJ6"), allFound, false), LoadOutcome::Loaded);
  EXPECT_EQ(st.T_Input, 700);
}

TEST_F(ProjectFileFixture, SavingAsksForTheCommentExceptForTheLastSession) {
  MakeNoDbProject();
  st.ProjectChanged = true;
  dlg.inputAnswers.push_back(std::string("ammonia at 700 K"));
  ASSERT_TRUE(SaveProjectFile(env, dir.file("a.PJ6")));
  ASSERT_EQ(dlg.inputPrompts.size(), 1u);
  EXPECT_EQ(dlg.inputPrompts[0], "Input comment\r\n\r\n<Cancel> = No Comment");
  EXPECT_EQ(st.ProjectComment, "ammonia at 700 K");
  EXPECT_FALSE(st.ProjectChanged);
  const std::string bytes = dir.read("a.PJ6");
  EXPECT_NE(bytes.find("\r\nammonia at 700 K\r\n"), std::string::npos);

  dlg.inputAnswers.push_back(std::nullopt);  // Cancel: no comment
  ASSERT_TRUE(SaveProjectFile(env, dir.file("b.PJ6")));
  EXPECT_EQ(st.ProjectComment, "");

  for (const char* name : {"QuorvelLastSession.PJ6", "quorvellastsession.pj6", "xQUORVELLASTSESSION.PJ6"}) {
    const std::size_t asked = dlg.inputPrompts.size();
    ASSERT_TRUE(SaveProjectFile(env, dir.file(name)));
    EXPECT_EQ(dlg.inputPrompts.size(), asked) << name;
  }
}

TEST_F(ProjectFileFixture, FailedSaveIsReportedAndKeepsTheChangedMark) {
  MakeNoDbProject();
  st.ProjectChanged = true;
  EXPECT_FALSE(SaveProjectFile(env, dir.file("missing-folder/p.PJ6")));
  EXPECT_TRUE(st.ProjectChanged);
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages.back().icon, MsgIcon::Critical);
  EXPECT_NE(dlg.messages.back().text.find("could not be written"), std::string::npos);
}

// The project may go after No, or after Yes with a save that happened; it stays after Cancel, and
// after Yes with a save that did not happen.
TEST_F(ProjectFileFixture, AskSaveProject) {
  struct Case {
    MsgAnswer answer;
    bool saveSucceeds;
    bool stays;
    int saves;
  } cases[] = {
      {MsgAnswer::Yes, true, false, 1},
      {MsgAnswer::Yes, false, true, 1},
      {MsgAnswer::No, true, false, 0},
      {MsgAnswer::Cancel, true, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    SCOPED_TRACE(c.saveSucceeds);
    dlg.messages.clear();
    dlg.answers = {c.answer};
    int saves = 0;
    EXPECT_EQ(AskSaveProject(env,
                             [&] {
                               ++saves;
                               return c.saveSucceeds;
                             }),
              c.stays);
    EXPECT_EQ(saves, c.saves);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text, "\r\n Save project?");
    EXPECT_EQ(dlg.messages[0].title, "Warning");
    EXPECT_EQ(dlg.messages[0].buttons, MsgButtons::YesNoCancel);
  }
}

TEST_F(ProjectFileFixture, PreviewOfAProjectWithoutDatabase) {
  MakeNoDbProject();
  st.ProjectComment = "note";
  ASSERT_TRUE(SaveProjectFile(env, dir.file("p.PJ6")));
  st.NoDbProject = false;
  ProjectPreview p;
  ASSERT_TRUE(PreviewProjectFile(env, dir.file("p.PJ6"), p));
  EXPECT_FALSE(st.NoDbProject);  // the preview changes no project state
  EXPECT_EQ(p.R, 2);
  EXPECT_EQ(p.A, 2);
  EXPECT_EQ(p.comment, "note");
  EXPECT_EQ(p.dbTitle, "");
  EXPECT_EQ(p.text.substr(0, 8), "Nitrogen");
  EXPECT_NE(p.text.find(std::string(99, ' ') + ", M =  28.0134\r\n"), std::string::npos);
  // A file the preview refuses is named with what is wrong and its line, in the loader's words.
  const std::string broken = dir.write("broken.PJ6", "x\r\n");
  EXPECT_FALSE(PreviewProjectFile(env, broken, p));
  const test::ShownMessage previewed = dlg.messages.back();
  EXPECT_EQ(previewed.text, "The project file " + broken + " is not in order: line 2: comment.");
  bool allFound = true;
  EXPECT_EQ(LoadProject(env, broken, allFound, false), LoadOutcome::Refused);
  EXPECT_EQ(dlg.messages.back().text, previewed.text);
  EXPECT_EQ(dlg.messages.back().title, previewed.title);
}

}  // namespace
}  // namespace qv
