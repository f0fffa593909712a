#pragma once
// The main window with the program's windows, on a program folder of its own, for driving the
// definition windows offscreen as a user would.
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "shell/ProjectReset.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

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
    app = std::make_unique<App>(dlg, dir.str());
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    w->MDIForm_Load("");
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
  }
  void TearDown() override {
    w.reset();
    app.reset();
    Settle();
  }

  ProjectState& st() { return app->st; }
  // Runs the deletions of closed windows.
  static void Settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  bool Loaded(Form f) { return app->IsFormLoaded(f); }
  bool MenuOn(Menu m) { return app->MenuEnabled(m); }
  const ShownMessage& LastMessage() {
    EXPECT_FALSE(dlg.messages.empty());
    static const ShownMessage none{};
    return dlg.messages.empty() ? none : dlg.messages.back();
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

}  // namespace qv::test
