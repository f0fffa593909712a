#pragma once
// The main window with the program's windows, on a program folder of its own, for driving the
// definition windows offscreen as a user would.
#include "database/ComponentLoading.h"
#include "database/DataAvailability.h"
#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "definition/NewProjectWindow.h"
#include "project/ProjectReset.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "support/HangLimit.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace qv {
class FrmConditions;
class FrmKModell;
class FrmStoffwahl;
class FrmStoechioMatrix;
class FrmR_Input;
class FrmMMInput;
}  // namespace qv

namespace qv::test {

struct WindowFixture : ::testing::Test {
  TempDir dir;
  TestDialogs dlg;
  std::unique_ptr<App> app;
  std::unique_ptr<MdiQuorvel> w;
  // How each modal dialog is driven, by its object name; a dialog without a script is cancelled.
  std::map<QString, std::function<void(QDialog*)>> modal;
  std::vector<QString> modalShown;

  void SetUp() override {
    std::filesystem::create_directories(dir.path() / "help");
    // The data files the program reads from its folder.
    for (const char* name :
         {"QUORVEL.Z07", "QUORVEL.Z06", "SYNOM7.TXT", "MODUNIF4B.PAR", "OUNIF1.PAR", "KIJ_RKS.DAT", "KIJ_PR.DAT"})
      std::filesystem::copy_file(std::filesystem::path(ProgramFolder()) / name, dir.path() / name);
    StartProgram();
  }
  // The program started afresh in the same folder, with `commandLine`: nothing of an earlier run
  // stays in its state.
  void StartProgram(const std::string& commandLine = {}) {
    w.reset();
    app.reset();
    Settle();
    app = std::make_unique<App>(dlg, dir.str());
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    app->execModal = [this](QDialog* d) {
      modalShown.push_back(d->objectName());
      auto it = modal.find(d->objectName());
      if (it == modal.end()) {
        d->close();
        return 0;
      }
      it->second(d);
      return d->result();
    };
    w->MDIForm_Load(commandLine);
  }
  void TearDown() override {
    w.reset();
    app.reset();
    Settle();
  }

  ProjectState& st() { return app->st; }
  // Runs the deletions of closed windows.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  template <class W>
  bool Loaded() {
    return app->IsLoaded<W>();
  }
  bool MenuOn(Menu m) { return app->MenuEnabled(m); }
  const ShownMessage& LastMessage() {
    EXPECT_FALSE(dlg.messages.empty());
    static const ShownMessage none{};
    return dlg.messages.empty() ? none : dlg.messages.back();
  }

  // The sample database QUORVEL.Z07 loaded as the database of the project.
  void LoadSampleDatabase() {
    st().DbKind = kDbZ07;
    ASSERT_TRUE(ReadDatabaseIndex(st(), kDbZ07, dir.file("QUORVEL.Z07")).Read());
    st().DbFileZ07 = dir.file("QUORVEL.Z07");
    st().DbLoaded = true;
  }
  // The components of the sample database with these CAS numbers, loaded as the component
  // selection loads them; R reactions.
  void SampleProject(const std::vector<std::string>& cas, int reactions) {
    LoadSampleDatabase();
    ProjectState& s = st();
    s.KompCount = static_cast<int>(cas.size());
    RedimComponents(s, s.KompCount);
    for (std::size_t i = 0; i < cas.size(); ++i) {
      std::string c = cas[i];
      s.KompDbIndex[i + 1] = FindDbIndexByCAS(s, c);
      ASSERT_GT(s.KompDbIndex[i + 1], 0) << c;
    }
    LadeAlleKomp(app->env);
    CheckDataAvailability(s);
    s.ReactionCount = reactions;
    RedimReactions(s, reactions);
  }

  // What a user answers when the new-project window opens: `reactions` reactions, on to the
  // database; and the sample database in the database dialog.
  void AnswerNewProjectWithDatabase(const QString& reactions) {
    modal["frmR_Input"] = [reactions](QDialog* d) {
      auto* r = qobject_cast<FrmR_Input*>(d);
      r->txtKR->setText(reactions);
      r->mnuWeiter->click();
    };
    dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  }

  // Reaction 1 with these coefficients of the substances in their order, the only active one.
  void OnlyReaction(std::initializer_list<double> coefficients) {
    ProjectState& s = st();
    std::size_t i = 1;
    for (double nu : coefficients) s.Nu[i++][1] = nu;
    s.ActiveReactionCount = 1;
    s.ActiveReaction[1] = 1;
    s.ReactionActive[1] = true;
    RedimReactionData(s, 1);
  }
  // The ammonia synthesis N2 + 3 H2 = 2 NH3 on the sample database, its one reaction active.
  void AmmoniaSynthesis() {
    SampleProject({"7727-37-9", "1333-74-0", "7664-41-7"}, 1);
    OnlyReaction({-1, -3, 2});
  }

  // A project with database in the state, as the component selection leaves it: the substances
  // with names, formulas and molar masses, R reactions, nothing entered yet.
  void DefineProject(const std::vector<std::tuple<std::string, std::string, float>>& substances, int reactions) {
    ProjectState& s = st();
    ResetProject(s, *app);
    s.KompCount = static_cast<int>(substances.size());
    RedimComponents(s, s.KompCount);
    for (std::size_t i = 0; i < substances.size(); ++i) {
      s.Komp[i + 1].Name = std::get<0>(substances[i]);
      s.Komp[i + 1].Formel = std::get<1>(substances[i]);
      s.Komp[i + 1].M = std::get<2>(substances[i]);
    }
    s.ReactionCount = reactions;
    RedimReactions(s, reactions);
    for (int r = 1; r <= reactions; ++r) s.ActiveReaction[static_cast<std::size_t>(r)] = r;
  }
};

// The same with the main window shown and active, for driving the windows with the keyboard:
// keys go to the widget that has the focus, as the window gives it or a click puts it.
struct KeyboardFixture : WindowFixture {
  void SetUp() override {
    WindowFixture::SetUp();
    ShowMainWindow();
  }
  void ShowMainWindow() {
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), test::kHangAfterMs));
  }
  static QWidget* Focus() {
    QApplication::processEvents();  // the focus, and what it selects, arrive as events
    return QApplication::focusWidget();
  }
  static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
  static void Press(Qt::Key key) { QTest::keyClick(Focus(), key); }
  static void ClickCell(QTableWidget* grid, int row, int column) {
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(row, column)).center());
  }
};

}  // namespace qv::test
