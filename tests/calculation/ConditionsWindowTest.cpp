// The conditions window driven as a user drives it, on the sample project named on the command
// line, with the real solver programs in the program folder, and with the solvers run in process
// by a fake launcher put into the application object.
#include "calculation/ConditionsWindow.h"
#include "calculation/MinimumAmountsWindow.h"
#include "calculation/SolverRunner.h"
#include "common/CheckedFile.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "results/ResultWindow.h"
#include "shell/ProjectFile.h"
#include "solver/Programs.h"
#include "support/SampleWindows.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

namespace qv {

namespace {

namespace fs = std::filesystem;

struct ConditionsRoad : test::SampleWindows {
  FrmConditions* Conditions() { return app->Loaded<FrmConditions>(); }
};

TEST_F(ConditionsRoad, ContinueShowsTheEquilibriumOfTheAmmoniaSynthesis) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(Find<QStatusBar>(c, "StatusBar1")->currentMessage().startsWith(" Database: QUORVEL.Z07,  Project: "));
  EXPECT_EQ(Text(c, "txtTP(0)"), " 700");
  Click(c, "cmdWeiter_1");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  auto* results = app->Loaded<FrmCalcResults>();
  ASSERT_NE(results, nullptr);
  const ProjectState& st = app->st;
  EXPECT_EQ(Text(results, "txtK(1)").toStdString(), ExpNumber3(st.K_Equ[1]));
  // The amounts of the gas phase, shown with seven digits: each amount below 10 kmol is off by up
  // to half its last digit, 5E-7, so the balances hold to that times their coefficients.
  const double n1 = Text(results, "txtNres_V(1)").toDouble(), n2 = Text(results, "txtNres_V(2)").toDouble(),
               n3 = Text(results, "txtNres_V(3)").toDouble();
  constexpr double kShown = 5e-7;
  EXPECT_NEAR(2 * n1 + n3, 2, 3 * kShown);
  EXPECT_NEAR(2 * n2 + 3 * n3, 6, 5 * kShown);
  EXPECT_GT(n3, 0.1);
  EXPECT_EQ(c->findChild<QPushButton*>("cmdWeiter_1")->text(), "Continue >");
  EXPECT_EQ(c->windowTitle(), "Initial State and Conditions of Reaction");
}

TEST_F(ConditionsRoad, TheUnitSwitchShowsMassesAndAMarkWithoutDataIsRefused) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  Click(c, "optInput_Unit(1)");
  EXPECT_NEAR(Text(c, "txtCInput(1)").toDouble(), app->st.Komp[1].M, 1e-4);
  Click(c, "optInput_Unit(0)");
  EXPECT_EQ(Text(c, "txtCInput(2)"), " 3");
  app->st.CpSolidAvailable[3] = false;
  Click(c, "chkPureS(3)");
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages.back().text.rfind("For this substance no heat capacity (solid phase) is available.", 0), 0u);
  EXPECT_FALSE(c->findChild<QCheckBox*>("chkPureS(3)")->isChecked());
  EXPECT_FALSE(app->st.PureS[3]);
}

TEST_F(ConditionsRoad, GivenExtentsTheirCheckAndTheMinimumAmounts) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  Click(c, "optXi(1)");
  Click(c, "cmdXiInput");
  EXPECT_TRUE(Find<QWidget>(c, "FraXiInput")->isVisible());
  // Continue refuses while the frame is open.
  Click(c, "cmdWeiter_1");
  EXPECT_EQ(dlg.messages.back().text, "Please close Xi-input window.");
  Find<QLineEdit>(c, "txtXi(0)")->setFocus();
  Find<QLineEdit>(c, "txtXi(0)")->selectAll();
  QTest::keyClicks(Find<QLineEdit>(c, "txtXi(0)"), ".5");
  Click(c, "cmdCalcMinN0");
  auto* minima = app->Loaded<FrmCalcN0Min>();
  ASSERT_NE(minima, nullptr);
  EXPECT_EQ(Text(minima, "txtn0Min(3)"), "-1");
  EXPECT_EQ(Text(minima, "txtn0MinReal(3)"), " 0");
  Click(minima, "cmdApply");
  EXPECT_EQ(Text(c, "txtCInput(1)"), " .5");
  EXPECT_EQ(Text(c, "txtCInput(2)"), " 1.5");
  EXPECT_EQ(app->st.n0[2], 1.5);

  // A sign without its number: Enter keeps the frame open on it, and the extent stays .5.
  Find<QLineEdit>(c, "txtXi(0)")->setFocus();
  Find<QLineEdit>(c, "txtXi(0)")->selectAll();
  TypeAndEnter("-");
  EXPECT_TRUE(Find<QWidget>(c, "FraXiInput")->isVisible());
  EXPECT_EQ(dlg.messages.back().text, "The box \"Xi(1)/ kmol\", \"-\", is not a number. The extents are not taken.");
  EXPECT_EQ(app->st.XiInput[1], 0.5);

  // Too large an extent: Enter closes the frame, the check refuses and returns to equilibrium.
  Find<QLineEdit>(c, "txtXi(0)")->setFocus();
  Find<QLineEdit>(c, "txtXi(0)")->selectAll();
  TypeAndEnter("2");
  EXPECT_FALSE(Find<QWidget>(c, "FraXiInput")->isVisible());
  EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
  EXPECT_TRUE(Find<QRadioButton>(c, "optXi(0)")->isChecked());
  EXPECT_FALSE(app->st.XiGiven);
  EXPECT_FALSE(app->IsLoaded<FrmCalcN0Min>());
}

// The record file is claimed when the program starts, so that a second session takes the next
// name; a file with no record in it goes when the program ends, also after a calculation and with
// the conditions window still open (closing it starts the next file, which nothing then ends).
TEST_F(ConditionsRoad, TheProgramsEndLeavesNoEmptyRecordFile) {
  const auto emptyRecords = [this] {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().extension() == ".CSV" && entry.file_size() == 0) ++n;
    return n;
  };
  EXPECT_EQ(emptyRecords(), 1);
  Click(Conditions(), "cmdWeiter_1");
  ASSERT_TRUE(w->close());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(emptyRecords(), 0);
}

// Every calculation replaces the windows of the one before, and what they leave behind goes with
// them: after five runs the program holds as many widgets as after one, and the pictures the
// style cached of the earlier windows' controls (by palettes no later control shares) are gone.
TEST_F(ConditionsRoad, FiveCalculationsLeaveWhatOneLeaves) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  const QString earlierPicture = "a picture of the first result window";
  const auto calculate = [&] {
    Click(c, "cmdWeiter_1");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    w->grab();  // the windows drawn, as on the screen
    ASSERT_NE(app->Loaded<FrmCalcResults>(), nullptr);
  };
  calculate();
  const qsizetype widgets = QApplication::allWidgets().size();
  QPixmapCache::insert(earlierPicture, QPixmap(QSize(8, 8)));
  for (int run = 2; run <= 5; ++run) calculate();
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(QApplication::allWidgets().size(), widgets);
  QPixmap kept;
  EXPECT_FALSE(QPixmapCache::find(earlierPicture, &kept));
}

// A temperature typed but not used yet belongs to the project: "New project" first asks to save the
// changed project (Cancel keeps it) and the program's end keeps it in the last session. After
// "Save as" the status bar names the new file, with the characters the code page lacks.
TEST_F(ConditionsRoad, TypedConditionsStayAndTheStatusBarFollowsSaveAs) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  auto* status = Find<QStatusBar>(c, "StatusBar1");
  EXPECT_TRUE(status->currentMessage().endsWith("AMMONIA.PJ6")) << status->currentMessage().toStdString();
  dlg.fileAnswers.push_back(dir.file("氨 RENAMED.PJ6"));
  w->Item("mnuSaveProject")->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_TRUE(status->currentMessage().endsWith(QString::fromUtf8("氨 RENAMED.PJ6")))
      << status->currentMessage().toStdString();

  auto* temperature = Find<QLineEdit>(c, "txtTP(0)");
  temperature->setFocus();
  temperature->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "800");
  dlg.answers.push_back(MsgAnswer::Cancel);
  w->Item("mnuProjekt_neu")->trigger();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "\r\n Save project?");
  EXPECT_EQ(Conditions(), c) << "Cancel keeps the project and its windows";
  EXPECT_EQ(app->st.T_Input, 800);

  dlg.answers.push_back(MsgAnswer::No);
  ASSERT_TRUE(w->mnuExit_Click());
  std::vector<std::string> lines;
  ASSERT_TRUE(ReadTextLines(app->st.LastSessionFile, lines)) << app->st.LastSessionFile;
  ProjectFileData saved;
  ProjectFileError error;
  ASSERT_TRUE(ParseProjectFile(lines, saved, error)) << error.message.text;
  EXPECT_EQ(saved.T, 800);
}

// The solver programs as functions of their folder; the second stage may end at its time limit
// at once instead.
class InProcessSolvers : public ProgramLauncher {
 public:
  std::vector<std::string> started;
  std::optional<ProgramEnd> secondStageEnd;  // set: the second stage ends so, without a result
  ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string& name,
                 std::chrono::milliseconds) override {
    started.push_back(name);
    if (name == kStage1Program) {
      thermo::RunFirstStageIn(workFolder);
    } else {
      if (secondStageEnd) return *secondStageEnd;
      thermo::RunSecondStageIn(workFolder, programFolder);
    }
    return ProgramEnd::Finished;
  }
};

struct FakeSolverRoad : ConditionsRoad {
  InProcessSolvers* solvers = nullptr;
  void SetUp() override {
    ConditionsRoad::SetUp();
    // No solver program in the program folder: only the application's launcher can run them.
    fs::remove(dir.file("GLS1_CALC"));
    fs::remove(dir.file("GLS2_CALC"));
    UseFakeSolvers();
  }
  void UseFakeSolvers() {
    auto fake = std::make_unique<InProcessSolvers>();
    solvers = fake.get();
    app->solverLauncher = std::move(fake);
  }
};

TEST_F(FakeSolverRoad, ContinueRunsBothStagesThroughTheApplicationsLauncher) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  Click(c, "cmdWeiter_1");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(solvers->started, (std::vector<std::string>{kStage1Program, kStage2Program}));
  auto* results = app->Loaded<FrmCalcResults>();
  ASSERT_NE(results, nullptr);
  EXPECT_EQ(Text(results, "txtK(1)").toStdString(), ExpNumber3(app->st.K_Equ[1]));
  EXPECT_GT(Text(results, "txtNres_V(3)").toDouble(), 0.1);
}

TEST_F(FakeSolverRoad, ASecondStageAtItsTimeLimitEndsTheRoadWithItsMessage) {
  solvers->secondStageEnd = ProgramEnd::TimedOut;
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  Click(c, "cmdWeiter_1");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Error occured (GLS2-100)");
  EXPECT_FALSE(app->IsLoaded<FrmCalcResults>());
  EXPECT_EQ(c->findChild<QPushButton*>("cmdWeiter_1")->text(), "Continue >");
  EXPECT_EQ(c->windowTitle(), "Initial State and Conditions of Reaction");
}

// A cleaner of old temporary folders removed the session's working folder: the next calculation
// makes a new private folder of its own and runs in it, and so does every later one.
TEST_F(FakeSolverRoad, ACalculationAfterTheWorkingFolderWasRemovedRunsInANewOne) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    const std::string removed = app->st.WorkDir;
    ASSERT_FALSE(removed.empty());
    fs::remove_all(removed);
    Click(c, "cmdWeiter_1");
    EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
    EXPECT_NE(app->st.WorkDir, removed);
    EXPECT_TRUE(fs::is_directory(app->st.WorkDir));
    EXPECT_EQ(fs::status(app->st.WorkDir).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    auto* results = app->Loaded<FrmCalcResults>();
    ASSERT_NE(results, nullptr);
    EXPECT_GT(Text(results, "txtNres_V(3)").toDouble(), 0.1);
  }
  EXPECT_EQ(solvers->started.size(), 4u);
}

// A temperature beyond the solvers, typed into its box or loaded with the project (with an amount
// of 1E+300, the largest a project keeps): the window shows the numbers (the sum too, beyond the
// single range), and "Continue >" and "<Calculate" refuse with one message that names the box; no
// solver starts.
TEST_F(FakeSolverRoad, ValuesBeyondTheSolversAreRefusedNamingTheirBoxes) {
  FrmConditions* c = Conditions();
  ASSERT_NE(c, nullptr);
  auto* temperature = Find<QLineEdit>(c, "txtTP(0)");
  QTest::mouseClick(temperature, Qt::LeftButton);
  QTest::keyClick(temperature, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(QApplication::focusWidget(), "3E9");
  ASSERT_EQ(Text(c, "txtTP(0)"), "3E9");
  for (const char* button : {"cmdWeiter_1", "cmdV_Start"}) {
    SCOPED_TRACE(button);
    dlg.messages.clear();
    Click(c, button);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text,
              "The solvers do not compute with these values:\r\n"
              "- the box \"Temperature T /K\": 3000000000 K, outside 1 K <= T <= 1E+05 K");
  }
  EXPECT_TRUE(solvers->started.empty());

  // The same project as a file with those values.
  std::string project;
  ASSERT_TRUE(ReadFixedFile(dir.file("AMMONIA.PJ6"), project));
  for (const auto& [stored, beyond] :
       {std::pair{"\r\n 700\r\n", "\r\n 3E+09\r\n"}, {"\r\n 3\r\n", "\r\n 1E+300\r\n"}}) {
    const std::size_t at = project.find(stored);
    ASSERT_NE(at, std::string::npos) << stored;
    project.replace(at, std::string(stored).size(), beyond);
  }
  ASSERT_TRUE(WriteFixedFile(dir.file("AMMONIA.PJ6"), project));
  Start();
  auto* solversAgain = new InProcessSolvers;
  app->solverLauncher.reset(solversAgain);
  c = Conditions();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(Text(c, "txtCInput(2)"), " 1E+300");
  EXPECT_EQ(Find<QLabel>(c, "lblSumN0")->text(), " 1E+300");
  Click(c, "cmdWeiter_1");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The solvers do not compute with these values:\r\n"
            "- the box \"Temperature T /K\": 3000000000 K, outside 1 K <= T <= 1E+05 K");
  EXPECT_TRUE(solversAgain->started.empty());
}

// After a refusal that names a box, the keyboard is in that box with its text selected, so that
// what the user types next replaces it: whichever step refuses (Continue, <Calculate, Enter in the
// box) and whichever box it names (the temperature or pressure, an amount or a mass, an extent,
// the total). No solver starts.
TEST_F(FakeSolverRoad, ARefusalGivesTheKeyboardToTheBoxItNames) {
  struct Case {
    const char* name;
    std::function<void(FrmConditions*)> prepare;  // the window in the state that shows the box
    const char* box;
    const char* typed;
    const char* step;  // the button clicked; nullptr: Enter in the box
    const char* said;  // the start of the refusal
  };
  const Case cases[] = {
      {"a temperature without a number at Continue",
       {},
       "txtTP(0)",
       "373-",
       "cmdWeiter_1",
       "The box \"Temperature T /K\", \"373-\", is not a number."},
      {"an amount without a number at <Calculate",
       {},
       "txtCInput(2)",
       "e",
       "cmdV_Start",
       "The amount box of substance 2 (hydrogen), \"e\", is not a number."},
      {"a mass without a number at Continue", [this](FrmConditions* c) { Click(c, "optInput_Unit(1)"); },
       "txtCInput(2)", "--1", "cmdWeiter_1", "The mass box of substance 2 (hydrogen), \"--1\", is not a number."},
      {"an empty pressure at Continue", {}, "txtTP(1)", "", "cmdWeiter_1", "The box \"Pressure p/kPa\" is empty."},
      {"a pressure beyond the solvers at Continue",
       {},
       "txtTP(1)",
       "1E11",
       "cmdWeiter_1",
       "The solvers do not compute with these values:\r\n- the box \"Pressure p/kPa\""},
      {"an empty extent at Enter",
       [this](FrmConditions* c) {
         Click(c, "optXi(1)");
         Click(c, "cmdXiInput");
       },
       "txtXi(0)", "", nullptr, "The box \"Xi(1)/ kmol\" is empty."},
      {"a total beyond the range of numbers at Enter", [this](FrmConditions* c) { Click(c, "chkSumIsVariable"); },
       "txtSumN0", "1e999", nullptr, "The total, \"1e999\", lies beyond the range of numbers."},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Start();
    UseFakeSolvers();
    FrmConditions* c = Conditions();
    ASSERT_NE(c, nullptr);
    if (k.prepare) k.prepare(c);
    auto* box = Find<QLineEdit>(c, k.box);
    ASSERT_TRUE(box && box->isVisible());
    QTest::mouseClick(box, Qt::LeftButton);
    QApplication::processEvents();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), k.typed);
    ASSERT_EQ(box->text(), k.typed);
    if (k.step)
      Click(c, k.step);
    else
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_EQ(dlg.messages.back().text.rfind(k.said, 0), 0u) << dlg.messages.back().text;
    EXPECT_EQ(QApplication::focusWidget(), box);
    EXPECT_EQ(box->selectedText(), box->text());
    QTest::keyClicks(QApplication::focusWidget(), "2");
    EXPECT_EQ(box->text(), "2") << "what is typed next replaces the text refused";
    EXPECT_TRUE(solvers->started.empty());
  }
}

}  // namespace
}  // namespace qv
