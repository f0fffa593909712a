// Two sessions started from one program folder at once, as two users (or one user twice) start the
// program: while the first session's second solver stage has not yet read its task, the second
// session runs a whole calculation at another temperature. Each must show its own result and keep
// its own record.
#include "calculation/ConditionsWindow.h"
#include "calculation/SolverRunner.h"
#include "common/CheckedFile.h"
#include "results/ResultWindow.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "solver/Programs.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>

namespace qv {
namespace {

namespace fs = std::filesystem;

constexpr double R = 8.31451;

// The solver programs in process, slowed: the second stage starts its work only after
// `whileSecondStageStarts` has run, as a program that the system runs late.
class SlowedSolvers : public ProgramLauncher {
 public:
  std::function<void()> whileSecondStageStarts;
  ProgramEnd Run(const std::string& programFolder, const std::string& workFolder, const std::string& name,
                 std::chrono::milliseconds) override {
    if (name == kStage1Program) {
      thermo::RunFirstStageIn(workFolder);
      return ProgramEnd::Finished;
    }
    if (auto meanwhile = std::exchange(whileSecondStageStarts, nullptr)) meanwhile();
    thermo::RunSecondStageIn(workFolder, programFolder);
    return ProgramEnd::Finished;
  }
};

// One running program: its application object, its main window with the sample project loaded.
struct Session {
  test::TestDialogs dlg;
  std::unique_ptr<App> app;
  std::unique_ptr<MdiQuorvel> w;
  SlowedSolvers* solvers = nullptr;

  explicit Session(const std::string& folder, const std::string& project) {
    app = std::make_unique<App>(dlg, folder);
    auto slowed = std::make_unique<SlowedSolvers>();
    solvers = slowed.get();
    app->solverLauncher = std::move(slowed);
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->MDIForm_Load(project);
    dlg.messages.clear();
  }
  ~Session() {
    w.reset();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  void Click(QWidget* window, const char* name) {
    auto* button = window ? window->findChild<QPushButton*>(name) : nullptr;
    ASSERT_TRUE(button && button->isVisible() && button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
  }
  // Types the temperature into the conditions window as the user does: the box focused, its
  // text replaced.
  void TypeTemperature(const QString& text) {
    QApplication::setActiveWindow(w.get());
    auto* box = app->Loaded<FrmConditions>()->findChild<QLineEdit*>("txtTP(0)");
    ASSERT_NE(box, nullptr);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  FrmCalcResults* Results() const { return app->Loaded<FrmCalcResults>(); }
  QString Shown(const char* name) const {
    auto* box = Results() ? Results()->findChild<QLineEdit*>(name) : nullptr;
    return box ? box->text() : QString();
  }
  QString MixtureCaption() const {
    auto* frame = Results() ? Results()->findChild<QGroupBox*>("fraResult") : nullptr;
    return frame ? frame->title() : QString();
  }
};

// K of the second stage against delta(R)G0 of the session's own first stage at temperature T.
double KAgainstFirstStage(const ProjectState& st, double T) {
  return st.K_Equ[1] / std::exp(-st.DeltaRG0[1] / (R * T));
}

TEST(TwoSessions, EachShowsItsOwnResultAndKeepsItsOwnRecord) {
  test::TempDir dir;
  for (const char* name : {"QUORVEL.Z07", "MODUNIF4B.PAR", "OUNIF1.PAR"})
    fs::copy_file(fs::path(test::ProgramFolder()) / name, dir.path() / name);
  fs::copy_file(fs::path(test::SourceFolder()) / "data/program/AMMONIA.PJ6", dir.path() / "AMMONIA.PJ6");
  const std::string project = dir.file("AMMONIA.PJ6");
  std::string firstRecord, secondRecord, firstWork;
  {
    Session first(dir.str(), project), second(dir.str(), project);
    ASSERT_NE(first.app->st.WorkDir, "");
    EXPECT_NE(first.app->st.WorkDir, second.app->st.WorkDir);
    EXPECT_NE(first.app->st.RecordFile, second.app->st.RecordFile);

    // The second session's whole calculation at 800 K runs while the first's solver starts late.
    first.solvers->whileSecondStageStarts = [&] {
      second.TypeTemperature("800");
      second.Click(second.app->Loaded<FrmConditions>(), "cmdWeiter_1");
    };
    QApplication::setActiveWindow(first.w.get());
    first.Click(first.app->Loaded<FrmConditions>(), "cmdWeiter_1");

    for (Session* s : {&first, &second}) {
      ASSERT_NE(s->Results(), nullptr);
      EXPECT_TRUE(s->dlg.messages.empty()) << s->dlg.messages.front().text;
    }
    EXPECT_TRUE(first.MixtureCaption().contains("T = 700.00 K")) << first.MixtureCaption().toStdString();
    EXPECT_TRUE(second.MixtureCaption().contains("T = 800.00 K")) << second.MixtureCaption().toStdString();
    EXPECT_NEAR(KAgainstFirstStage(first.app->st, 700), 1, 1e-6);
    EXPECT_NEAR(KAgainstFirstStage(second.app->st, 800), 1, 1e-6);
    // Ammonia at equilibrium, as each window shows it: less at the higher temperature.
    EXPECT_GT(first.Shown("txtNres_V(3)").toDouble(), second.Shown("txtNres_V(3)").toDouble() + 0.05);

    for (Session* s : {&first, &second}) s->Click(s->Results(), "cmdProtokoll");
    firstRecord = first.app->st.RecordFile;
    secondRecord = second.app->st.RecordFile;
    firstWork = first.app->st.WorkDir;
    // The second to start ends first; each keeps its record.
    second.dlg.answers = {MsgAnswer::No};
    second.w->close();
    first.dlg.answers = {MsgAnswer::No};
    first.w->close();
  }
  EXPECT_FALSE(fs::exists(firstWork));  // the session's files went with it
  std::vector<std::string> firstLines, secondLines;
  ASSERT_TRUE(ReadCheckedLines(dir.file(firstRecord), firstLines));
  ASSERT_TRUE(ReadCheckedLines(dir.file(secondRecord), secondLines));
  // The last line holds the recorded column; its first value is T/K at the start.
  EXPECT_EQ(firstLines.back().rfind("700;", 0), 0u) << firstLines.back();
  EXPECT_EQ(secondLines.back().rfind("800;", 0), 0u) << secondLines.back();
}

}  // namespace
}  // namespace qv
