#pragma once
// The main program's windows on the sample project (ammonia synthesis), as a user meets them: the
// project named on the command line, in a program folder that holds the sample database, the
// UNIFAC files and the build's solver programs; the conditions window is open. Header only: the
// test programs that use it link the windows themselves.
#include "definition/ComponentSelectionWindow.h"
#include "definition/StoichiometryWindow.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace qv::test {

class SampleWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    if (folder.empty()) folder = dir.path();
    fs::create_directories(folder / "help");
    for (const char* name : {"QUORVEL.Z07", "GLS1_CALC", "GLS2_CALC", "MODUNIF4B.PAR", "OUNIF1.PAR"})
      fs::copy_file(fs::path(ProgramFolder()) / name, folder / name);
    fs::copy_file(fs::path(SourceFolder()) / "data/program/AMMONIA.PJ6", folder / "AMMONIA.PJ6");
    Start();
  }
  // The program started (again, after the windows of an earlier start are gone) with the sample
  // project; the user's folder is `userFolder`.
  void Start() {
    w.reset();
    app.reset();
    app = std::make_unique<App>(Seam(), folder.string());
    app->st.UserFolder = userFolder;
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    w->show();
    QApplication::setActiveWindow(w.get());
    w->MDIForm_Load((folder / "AMMONIA.PJ6").string());
    dlg.messages.clear();
  }
  void TearDown() override {
    w.reset();
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // The dialogs the program asks through: the scripted ones.
  virtual Dialogs& Seam() { return dlg; }

  template <class T>
  T* Find(QWidget* window, const QString& name) {
    T* control = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_NE(control, nullptr) << name.toStdString();
    return control;
  }
  bool Shown(QWidget* window, const QString& name) {
    auto* control = Find<QWidget>(window, name);
    return control && control->isVisible();
  }
  // A click on a visible, enabled button; option buttons and check boxes take it on their mark.
  void Click(QWidget* window, const QString& name) {
    auto* control = Find<QAbstractButton>(window, name);
    ASSERT_TRUE(control && control->isVisible() && control->isEnabled()) << name.toStdString();
    const bool marked = qobject_cast<QRadioButton*>(control) || qobject_cast<QCheckBox*>(control);
    QTest::mouseClick(control, Qt::LeftButton, {}, marked ? QPoint(8, control->height() / 2) : QPoint());
    QApplication::processEvents();
  }
  // Types into the focused control, then presses Enter.
  void TypeAndEnter(const QString& text) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClicks(focus, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  }
  // The user moves the substance in row `row` of the mixture one place up, as a change of the
  // mixture is made: the stoichiometry from the menu, back to the substance table, the row clicked,
  // up, and the mixture confirmed (the matrix opens again).
  void MoveSubstanceUp(int row) {
    w->Item("mnuStoechio")->trigger();
    Click(app->Loaded<FrmStoechioMatrix>(), "cmdBackToStoffliste");
    auto* selection = app->Loaded<FrmStoffwahl>();
    ASSERT_NE(selection, nullptr);
    QListWidget* mixture = selection->lstSelected;
    QTest::mouseClick(mixture->viewport(), Qt::LeftButton, {}, mixture->visualItemRect(mixture->item(row)).center());
    ASSERT_EQ(mixture->currentRow(), row);
    Click(selection, "cmdUp");
    Click(selection, "cmdGemischOK");
  }
  QString Text(QWidget* window, const QString& name) {
    auto* box = Find<QLineEdit>(window, name);
    return box ? box->text() : QString();
  }

  TempDir dir;
  std::filesystem::path folder;  // the program folder: `dir`, unless a test sets another before SetUp
  std::string userFolder;        // none: the program folder alone
  TestDialogs dlg;
  std::unique_ptr<App> app;
  std::unique_ptr<MdiQuorvel> w;
};

}  // namespace qv::test
