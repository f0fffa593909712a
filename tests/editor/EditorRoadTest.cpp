// The substance data editor driven as a user drives it, on the sample project (ammonia synthesis:
// nitrogen, hydrogen, ammonia) with the sample database.
#include "calculation/ConditionsWindow.h"
#include "common/Index.h"
#include "common/gui/TerminationSignals.h"
#include "common/gui/WindowKit.h"
#include "database/ComponentLoading.h"
#include "dbcore/DbChannel.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/MolarMassWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/StoichiometryWindow.h"
#include "diagrams/Graph2DWindow.h"
#include "editor/EstimationWindow.h"
#include "editor/SubstanceEditorWindow.h"
#include "results/ResultWindow.h"
#include "shell/FileOpenDialog.h"
#include "shell/MainLogic.h"
#include "support/HangLimit.h"
#include "support/SampleWindows.h"
#include "support/ToolkitWarnings.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <vector>

namespace qv {
namespace {

using test::ShownMessage;

struct EditorRoad : test::SampleWindows {
  FrmBankEdit* Editor() { return app->Loaded<FrmBankEdit>(); }
  QLineEdit* Box(int b) { return Find<QLineEdit>(Editor(), Indexed("pp", b)); }
  // A click into a box: the focus comes with its whole text selected, so typing replaces it.
  void ClickInto(int b) {
    QLineEdit* box = Box(b);
    ASSERT_NE(box, nullptr);
    Editor()->SSTab1->setCurrentIndex(EditorFields()[static_cast<std::size_t>(b)].tab < 0
                                          ? Editor()->SSTab1->currentIndex()
                                          : EditorFields()[static_cast<std::size_t>(b)].tab);
    QApplication::processEvents();
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), box);
  }
  void OpenFromMenu(int i) {
    w->Item(QString("mnuSubEdit%1").arg(i))->trigger();
    QApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
  }
  // Selects a box's whole text with a click and types over it.
  void TypeInto(int b, const QString& text) {
    ClickInto(b);
    QTest::keyClicks(QApplication::focusWidget(), text);
  }
  void ClickLabel(QWidget* window, const QString& name) {
    auto* label = Find<QLabel>(window, name);
    ASSERT_TRUE(label && label->isVisible()) << name.toStdString();
    QTest::mouseClick(label, Qt::LeftButton);
    QApplication::processEvents();
  }
  // The editor's frame in the main window, whose title bar holds the close box.
  QWidget* EditorFrame() {
    QWidget* frame = qobject_cast<QMdiSubWindow*>(Editor()->parentWidget());
    return frame ? frame : Editor();
  }
  // The project file typed into the program's open dialog of "Load project", on its own database
  // or on the one in use.
  void LoadProjectFile(const std::string& file, bool onDatabaseInUse) {
    app->execModal = [this, file, onDatabaseInUse](QDialog* d) {
      auto* dialog = qobject_cast<FrmCmnDlg*>(d);
      EXPECT_NE(dialog, nullptr);
      if (!dialog) return 0;
      dialog->chkNotProjectBank->setChecked(onDatabaseInUse);
      dialog->txtOpenFile->setFocus();
      dialog->txtOpenFile->selectAll();
      QTest::keyClicks(dialog->txtOpenFile, QString::fromStdString(file));
      QTest::keyClick(dialog->txtOpenFile, Qt::Key_Return);
      return 1;
    };
    dlg.answers.push_back(MsgAnswer::No);  // a changed session is not saved
    w->mnuLoadProject_Click();
  }
  // The project loaded again on the database the user opens with the menu item `openItem`.
  void ReloadProjectOn(const std::string& database, const char* openItem) {
    dlg.fileAnswers.push_back(database);
    w->Item(openItem)->trigger();
    QApplication::processEvents();
    ASSERT_EQ(app->st.DbFileChannel.Path(), database);
    LoadProjectFile(dir.file("AMMONIA.PJ6"), true);
    ASSERT_TRUE(app->st.ProjectComplete);
  }
  // "New project" from the menu, its first window left at once.
  void StartNewProject() {
    app->execModal = [](QDialog* d) {
      d->close();
      return 0;
    };
    w->Item("mnuProjekt_neu")->trigger();
    QApplication::processEvents();
  }
  // A new project without database, its substances typed into the molar-mass window as (molar
  // mass, name) pairs; one reaction.
  void StartProjectWithoutDatabase(const std::vector<std::pair<QString, QString>>& substances) {
    const auto typeInto = [](QLineEdit* box, const QString& text) {
      box->setFocus();
      box->selectAll();
      QTest::keyClicks(QApplication::focusWidget(), text);
    };
    app->execModal = [&, typeInto](QDialog* d) {
      int result = QDialog::Rejected;  // the dialog may be gone when it has closed
      QObject::connect(d, &QDialog::finished, [&result](int r) { result = r; });
      d->show();
      QApplication::processEvents();
      if (auto* first = qobject_cast<FrmR_Input*>(d)) {
        typeInto(first->txtKR, "1");
        Click(first, "chkEigeneDefinition");
        typeInto(first->txtKInput, QString::number(substances.size()));
        Click(first, "cmdMMInput");
        Click(first, "mnuWeiter");
      } else if (auto* masses = qobject_cast<FrmMMInput*>(d)) {
        for (std::size_t i = 0; i < substances.size(); ++i) {
          typeInto(masses->txtM[i], substances[i].first);
          typeInto(masses->txtName[i], substances[i].second);
        }
        Click(masses, "cmdOK");
      }
      return result;
    };
    w->Item("mnuProjekt_neu")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(app->st.NoDbProject);
    ASSERT_EQ(app->st.KompCount, static_cast<int>(substances.size()));
  }
  // "Continue >" of the conditions window: the equilibrium constant of the first reaction.
  double Calculate() {
    auto* conditions = app->Loaded<FrmConditions>();
    EXPECT_NE(conditions, nullptr);
    if (!conditions) return 0;
    Click(conditions, "cmdWeiter_1");
    EXPECT_NE(app->Loaded<FrmCalcResults>(), nullptr);
    return app->st.K_Equ.at(1);
  }
};

TEST_F(EditorRoad, EditApplyAndKeys) {
  OpenFromMenu(3);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(app->st.EditKompIndex, 3);

  // Tc typed with the keyboard: letters never arrive in a number box, Enter moves on.
  ClickInto(box::Tc);
  QTest::keyClicks(QApplication::focusWidget(), "4x05,6");
  EXPECT_EQ(Box(box::Tc)->text(), "405.6");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), Box(box::pc));
  EXPECT_EQ(Box(box::pc)->selectedText(), Box(box::pc)->text());

  // A comma in the name arrives as typed.
  ClickInto(box::Name);
  QTest::keyClicks(QApplication::focusWidget(), "ammonia, anhydrous");
  EXPECT_EQ(Box(box::Name)->text(), "ammonia, anhydrous");

  // A cp coefficient, and an ANTOINE set emptied.
  ClickInto(16);
  QTest::keyClicks(QApplication::focusWidget(), "0.05");
  ClickInto(1);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
  EXPECT_TRUE(Editor()->Model().DataChanged());
  EXPECT_NE(app->st.Komp.at(3).Tc, 405.6f);  // nothing reaches the project before Apply

  Click(Editor(), "OK");
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(app->st.Komp.at(3).Tc, 405.6f);
  EXPECT_EQ(app->st.Komp.at(3).Name.trimmed(), "ammonia, anhydrous");
  EXPECT_EQ(app->st.CpIgPoly.at(3).C1, 0.05f);
  EXPECT_EQ(Box(1)->text(), "<>");
  EXPECT_FALSE(Editor()->Model().DataChanged());
}

// A name applied in the editor is the substance's name wherever the program shows it: in the
// Data menu's editor items and beside its row of the conditions window, where what the user typed
// and has not taken yet stays as typed.
// A boiling temperature typed "373-" is no 373: the AUGUST line is not recalculated with it, Apply
// refuses it alike, and after each refusal the keyboard is in the box, on its tab, with the text
// selected; the AUGUST boxes keep their line.
TEST_F(EditorRoad, ABoilingTemperatureWithoutANumberIsRefusedWhereverItIsUsed) {
  OpenFromMenu(3);
  const QString augustA = Text(Editor(), Indexed("pp", box::AugustA));
  TypeInto(box::Tb, "373-");
  for (const char* button : {"cmdCorrelateAugust", "OK"}) {
    SCOPED_TRACE(button);
    Editor()->SSTab1->setCurrentIndex(kTabVapourPressure);
    dlg.messages.clear();
    Click(Editor(), button);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages[0].text.find("The entry \"373-\" in the box"), 0u) << dlg.messages[0].text;
    EXPECT_EQ(Text(Editor(), Indexed("pp", box::AugustA)), augustA);
    EXPECT_EQ(Editor()->SSTab1->currentIndex(), EditorFields()[static_cast<std::size_t>(box::Tb)].tab);
    EXPECT_EQ(QApplication::focusWidget(), Box(box::Tb));
    EXPECT_EQ(Box(box::Tb)->selectedText(), "373-");
  }
  QTest::keyClicks(QApplication::focusWidget(), "240");
  EXPECT_EQ(Box(box::Tb)->text(), "240");
}

TEST_F(EditorRoad, AnAppliedNameReachesTheDataMenuAndTheConditionsWindow) {
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  auto* temperature = Find<QLineEdit>(conditions, "txtTP(0)");
  ASSERT_NE(temperature, nullptr);
  temperature->setFocus();
  temperature->selectAll();
  QTest::keyClicks(QApplication::focusWidget(), "650");

  OpenFromMenu(1);
  TypeInto(box::Name, "dinitrogen");
  Click(Editor(), "OK");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(w->Item("mnuSubEdit1")->text().trimmed(), "dinitrogen");
  EXPECT_EQ(w->Item("mnuSubEdit2")->text().trimmed(), "hydrogen");
  auto* label = Find<QLabel>(conditions, "labStoff(1)");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text().trimmed(), "dinitrogen");
  EXPECT_EQ(Find<QLabel>(conditions, "labStoff(2)")->text().trimmed(), "hydrogen");
  EXPECT_EQ(temperature->text(), "650");
}

// A name of 107 characters, the longest a substance has, leaves the conditions window's amount
// boxes their width: the label shows what its room allows, and the whole name in its tip.
TEST_F(EditorRoad, ALongNameLeavesTheAmountBoxesTheirWidth) {
  auto* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  std::vector<int> widths;
  for (int i = 1; i <= 3; ++i) widths.push_back(Find<QLineEdit>(conditions, Indexed("txtCInput", i))->width());
  QString name;
  while (name.size() < 107) name += QString("tetramethyl-%1-").arg(name.size());
  name.truncate(107);

  OpenFromMenu(2);
  TypeInto(box::Name, name);
  Click(Editor(), "OK");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  Click(Editor(), "Close");
  QApplication::processEvents();
  for (int i = 1; i <= 3; ++i) {
    auto* box = Find<QLineEdit>(conditions, Indexed("txtCInput", i));
    EXPECT_EQ(box->width(), widths[Idx(i - 1)]) << "row " << i;
    EXPECT_GE(box->width(), box->fontMetrics().horizontalAdvance("0.0000000E+00"));
  }
  auto* label = Find<QLabel>(conditions, "labStoff(2)");
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->toolTip().startsWith(name + "\n")) << label->toolTip().toStdString();
  EXPECT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
  EXPECT_TRUE(name.startsWith(label->text().chopped(1)));
  const QRect shown(label->mapTo(conditions, QPoint(0, 0)), label->size());
  EXPECT_TRUE(conditions->rect().contains(shown));
}

// A CAS number typed in the editor that another substance of the project has is refused at Apply,
// naming that substance: the program would take the one for the other in every file it writes.
TEST_F(EditorRoad, TheCasNumberOfAnotherSubstanceIsRefusedAtApply) {
  OpenFromMenu(2);
  TypeInto(box::Cas, "7727-37-9");
  Click(Editor(), "OK");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(
      dlg.messages[0].text.starts_with("The CAS No. 7727-37-9 is that of nitrogen (substance 1 of the project)"))
      << dlg.messages[0].text;
  EXPECT_EQ(app->st.Komp.at(2).CASNr.trimmed(), "1333-74-0");
  EXPECT_TRUE(Editor()->Model().DataChanged());
  EXPECT_EQ(Box(box::Cas)->text(), "7727-37-9");
}

// A cell copied from a spreadsheet brings a line end along: pasted into the name box, it is refused
// at Apply, naming the box, and the project keeps its name (a project file and the last session
// keep the name on one line).
TEST_F(EditorRoad, ALineEndPastedIntoTheNameIsRefusedAtApply) {
  OpenFromMenu(3);
  ClickInto(box::Name);
  QApplication::clipboard()->setText("iso\npropanol");
  QTest::keySequence(QApplication::focusWidget(), QKeySequence::Paste);
  Click(Editor(), "OK");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(dlg.messages[0].text.starts_with("The box \"Name\" holds a line end: \"iso<0x0A>propanol\"."))
      << dlg.messages[0].text;
  EXPECT_EQ(app->st.Komp.at(3).Name.trimmed(), "ammonia");
  EXPECT_TRUE(Editor()->Model().DataChanged());
}

TEST_F(EditorRoad, CloseAsksOnlyAboutUnappliedChanges) {
  OpenFromMenu(1);
  ClickInto(box::Tb);
  QTest::keyClicks(QApplication::focusWidget(), "78");
  dlg.answers.push_back(MsgAnswer::No);
  Click(Editor(), "Close");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(dlg.messages.back().text, "Your changes are lost here.\r\n\r\nClose nevertheless?");
  EXPECT_EQ(Box(box::Tb)->text(), "78");
  dlg.answers.push_back(MsgAnswer::Yes);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_NE(app->st.Komp.at(1).Tb, 78);
}

TEST_F(EditorRoad, OpenersNavigationAndProjectChanges) {
  // The conditions window's substance label opens the editor on its substance.
  auto* label = Find<QLabel>(w.get(), "labStoff(2)");
  ASSERT_NE(label, nullptr);
  QTest::mouseClick(label, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");
  Editor()->SSTab1->setCurrentIndex(kTabDensity);

  // Down and up step through the project on the same tab; past the ends nothing changes.
  Click(Editor(), "cmdDown");
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(Editor()->SSTab1->currentIndex(), kTabDensity);
  Click(Editor(), "cmdDown");
  EXPECT_EQ(app->st.EditKompIndex, 3);
  Click(Editor(), "cmdUp");
  Click(Editor(), "cmdUp");
  EXPECT_EQ(Text(Editor(), "pp(36)"), "nitrogen");
  Click(Editor(), "cmdUp");
  EXPECT_EQ(app->st.EditKompIndex, 1);

  // A new project closes the editor: its data belong to the project it was opened on.
  StartNewProject();
  EXPECT_EQ(Editor(), nullptr);
}

TEST_F(EditorRoad, TheFivePlacesOpenTheEditorOnTheirSubstance) {
  ClickLabel(w.get(), "labStoff(2)");  // the conditions window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");

  Calculate();
  ClickLabel(app->Loaded<FrmCalcResults>(), "labNoRes(3)");  // the result window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_EQ(app->st.EditKompIndex, 3);

  app->Show<FrmKModell>();
  ClickLabel(app->Loaded<FrmKModell>(), "nam(1)");  // the model window
  EXPECT_EQ(Text(Editor(), "pp(36)"), "nitrogen");

  OpenFromMenu(2);  // the Data menu
  EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");

  // The component selection shows the database's record, only to view: nothing to apply.
  app->Show<FrmStoffwahl>();
  auto* selection = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(selection, nullptr);
  ASSERT_GE(selection->lstSelected->count(), 3);
  ClickLabel(selection, "Label3(2)");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(app->st.EditKompIndex, 0);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_FALSE(Find<QWidget>(Editor(), "OK")->isVisible());
  EXPECT_FALSE(Box(box::Tc)->isEnabled());
}

// An edit goes all the way: into the calculation, into a private database the user names, and
// from there into the project loaded again on that database.
TEST_F(EditorRoad, AnEditReachesTheCalculationThePrivateDatabaseAndTheReloadedProject) {
  const double kBefore = Calculate();
  ASSERT_GT(kBefore, 0);

  OpenFromMenu(3);
  ASSERT_EQ(app->st.CpEquation.at(3), 2);  // the sample computes with the sinh/cosh set
  const float c0 = app->st.CpIgSinh.at(3).C0;
  TypeInto(22, QString::number(1.25 * static_cast<double>(c0)));  // its C0
  TypeInto(box::Tc, "406.5");
  TypeInto(1, "7.5");  // ANTOINE (low pressure) A
  Click(Editor(), "OK");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  const float editedC0 = app->st.CpIgSinh.at(3).C0;
  EXPECT_NEAR(editedC0, 1.25f * c0, 1e-3f * std::fabs(c0));

  // A larger heat capacity of the product changes the constant at the reaction temperature.
  const double kAfter = Calculate();
  EXPECT_GT(std::fabs(kAfter / kBefore - 1.0), 1e-2) << kBefore << " " << kAfter;

  // Written to the file the user chose, through its dialog.
  const std::string privateDb = dir.file("MINE.Z07");
  dlg.fileAnswers.push_back(privateDb);
  ClickLabel(Editor(), "WriteDataBaseZ07");
  ASSERT_TRUE(std::filesystem::exists(privateDb));
  Click(Editor(), "Close");

  // Opened as the database, and the project loaded again on it.
  ReloadProjectOn(privateDb, "mnuOpenBank0");
  EXPECT_EQ(app->st.DbFileZ07, privateDb);
  EXPECT_EQ(app->st.Komp.at(3).Tc, 406.5f);
  EXPECT_EQ(app->st.CpIgSinh.at(3).C0, editedC0);
  EXPECT_EQ(app->st.AntoineLow.at(3).A, 7.5f);
}

// A CAS number changed in the editor holds for the session, and the note at Apply says so: the
// project's database holds the substance under its own number, by which a saved project and the
// last session find it again. Both load in the same program, with the database's number.
TEST_F(EditorRoad, AChangedCasNumberLeavesTheSavedProjectAndTheLastSessionLoadable) {
  OpenFromMenu(3);
  TypeInto(box::Cas, "7664-41-9");
  Click(Editor(), "OK");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Note");
  EXPECT_TRUE(
      dlg.messages[0].text.starts_with("The CAS number of ammonia is 7664-41-9 in this session.\r\n"
                                       "The database QUORVEL.Z07 holds ammonia under the CAS No. 7664-41-7: "
                                       "a saved project and the last session find it there by that number"))
      << dlg.messages[0].text;
  EXPECT_EQ(app->st.Komp.at(3).CASNr.trimmed(), "7664-41-9");
  Click(Editor(), "OK");  // applied again: nothing new to say
  EXPECT_EQ(dlg.messages.size(), 1u);
  Click(Editor(), "Close");
  dlg.messages.clear();

  // "Save actual session as ...", then "Load project" with that file.
  const std::string saved = dir.file("EDITED.PJ6");
  dlg.fileAnswers.push_back(saved);
  w->Item("mnuSaveProject")->trigger();
  ASSERT_TRUE(std::filesystem::exists(saved));
  LoadProjectFile(saved, false);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(app->st.ProjectFile, saved);
  EXPECT_EQ(app->st.KompCount, 3);
  EXPECT_EQ(app->st.Komp.at(3).CASNr.trimmed(), "7664-41-7");

  // Changed again, the program ended, started again: "Load last session".
  OpenFromMenu(3);
  TypeInto(box::Cas, "7664-41-9");
  Click(Editor(), "OK");
  Click(Editor(), "Close");
  ASSERT_TRUE(w->mnuExit_Click());
  ASSERT_TRUE(std::filesystem::exists(dir.file("QuorvelLastSession.PJ6")));
  Start();
  dlg.answers.push_back(MsgAnswer::No);  // the sample project is not saved
  w->Item("mnuLoadLastSession")->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(dlg.messages.empty() || dlg.messages.back().text.find("doesn't contain") == std::string::npos)
      << dlg.messages.back().text;
  EXPECT_EQ(app->st.ProjectFile, app->st.LastSessionFile);
  EXPECT_EQ(app->st.KompCount, 3);
  EXPECT_EQ(app->st.Komp.at(3).CASNr.trimmed(), "7664-41-7");
}

// The private database file is offered where the editor shows a substance of the project, and
// nowhere else: not on the database record the component selection shows, with or without a
// mixture confirmed (a database of the project's substances, or of none, would replace the file
// the user picks). A user's private database stays as it was.
TEST_F(EditorRoad, ThePrivateDatabaseIsOfferedOnlyOnTheProjectsSubstances) {
  const std::string mine = dir.file("MINE.Z07");
  std::filesystem::copy_file(dir.file("QUORVEL.Z07"), mine);
  OpenFromMenu(2);
  EXPECT_TRUE(Shown(Editor(), "WriteDataBaseZ07"));
  Click(Editor(), "Close");

  // The project's mixture in the component selection: its row label shows the database record.
  app->Show<FrmStoffwahl>();
  ClickLabel(app->Loaded<FrmStoffwahl>(), "Label3(1)");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(app->st.EditKompIndex, 0);
  EXPECT_FALSE(Shown(Editor(), "WriteDataBaseZ07"));
  Click(Editor(), "Close");
  app->Close<FrmStoffwahl>();

  // Another database opened: a mixture not confirmed yet, no substance in the project.
  dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  w->Item("mnuOpenBank0")->trigger();
  QApplication::processEvents();
  auto* selection = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(selection, nullptr);
  ASSERT_EQ(app->st.KompCount, 0);
  QListWidget* list = selection->StoffListe;
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
  ASSERT_EQ(QApplication::focusWidget(), list);
  QTest::keyClick(list, Qt::Key_Return);  // taken into the mixture
  ASSERT_EQ(selection->lstSelected->count(), 1);
  ClickLabel(selection, "Label3(0)");
  ASSERT_NE(Editor(), nullptr);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  EXPECT_FALSE(Shown(Editor(), "WriteDataBaseZ07"));
  EXPECT_EQ(dir.read("MINE.Z07"), dir.read("QUORVEL.Z07"));
  EXPECT_EQ(dlg.fileRequests.size(), 1u) << "the database opened, and no save dialog";
}

// A private database of a project without database holds the project's own substances and
// nothing of the database file still open from before: no second name, no van der Waals volume
// or area (from which loading would make UNIQUAC r and q) of the record at the same place.
TEST_F(EditorRoad, APrivateDatabaseOfAProjectWithoutDatabaseHoldsOnlyItsOwnSubstances) {
  ASSERT_TRUE(app->st.DbFileChannel.IsOpen());  // the sample database, hydrogen at its first place
  DbRecZ07 hydrogen;
  ASSERT_TRUE(app->st.DbFileChannel.Read(2, hydrogen));
  ASSERT_NE(hydrogen.Name2.trimmed(), "");
  ASSERT_GT(hydrogen.Daten[dbv::VdwVolume], 0);
  ASSERT_NO_FATAL_FAILURE(StartProjectWithoutDatabase({{"58.12", "n-butane"}, {"56.11", "1-butene"}}));
  dlg.messages.clear();

  OpenFromMenu(1);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "n-butane");
  // A database finds its substances by their CAS numbers: of two without one it would give one for
  // both. One of them given a number, the file is written.
  const std::string privateDb = dir.file("MINE.Z07");
  ClickLabel(Editor(), "WriteDataBaseZ07");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_TRUE(dlg.messages[0].text.starts_with("The substances 1 (n-butane) and 2 (1-butene) have no CAS No.:"))
      << dlg.messages[0].text;
  EXPECT_FALSE(std::filesystem::exists(privateDb));
  dlg.messages.clear();
  TypeInto(box::Cas, "106-97-8");
  dlg.fileAnswers.push_back(privateDb);
  ClickLabel(Editor(), "WriteDataBaseZ07");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;

  DbChannel written;
  ASSERT_TRUE(written.Open(privateDb, kDbZ07));
  DbRecZ07 header, butane;
  ASSERT_TRUE(written.Read(1, header));
  EXPECT_EQ(header.Nr, 2);
  ASSERT_TRUE(written.Read(2, butane));
  EXPECT_EQ(butane.Name1.trimmed(), "n-butane");
  EXPECT_EQ(butane.Name2.trimmed(), "");
  EXPECT_EQ(butane.Struktur.trimmed(), "");
  EXPECT_EQ(butane.Daten[dbv::M], 58.12f);
  for (int k : {dbv::UniquacR, dbv::UniquacQ, dbv::VdwVolume, dbv::VdwArea, dbv::Tc, dbv::DhfIG})
    EXPECT_EQ(butane.Daten[Idx(k)], 0) << "value " << k;
}

// Every property diagram draws for a sample substance that has its data; with its data emptied in
// the boxes the same button refuses with the diagram's message and opens nothing. A heat-capacity
// button falls back to the other set of its group while that one is complete, so both are emptied.
TEST_F(EditorRoad, EveryPropertyDiagramDrawsOrIsRefused) {
  const test::FailOnToolkitWarnings quiet;
  struct Case {
    int kind;
    int tab;
    const char* option;  // the option button that chooses the kind, if any
    const char* button;
    std::vector<int> emptied;
    const char* refusal;
    std::vector<std::pair<int, const char*>> typed;  // data typed in when no sample substance has them
  };
  const char* incomplete = " no complete set of data available";
  const char* noSet = "no set of parameters available";
  // clang-format off
  const std::vector<Case> cases = {
      {kDiagramCpPolynomial, kTabCpVapour, "optCpv(0)", "cmdcpVGraph", {20, 21, 27, 28}, incomplete, {}},
      {kDiagramCpSinh, kTabCpVapour, "optCpv(1)", "cmdcpVGraph", {20, 21, 22, 23}, incomplete, {}},
      {kDiagramCpBoth, kTabCpVapour, "optCpv(2)", "cmdcpVGraph", {20, 21, 27, 28}, incomplete, {}},
      {kDiagramCpSolid, kTabCpCondensed, "optCpLS(0)", "cmdcpSLGraph", {44, 45, 103, 104}, incomplete,
       {{39, "20"}, {40, "0.1"}, {44, "100"}, {45, "195"}}},
      {kDiagramCpLiquid, kTabCpCondensed, "optCpLS(1)", "cmdcpSLGraph", {44, 45, 103, 104}, incomplete, {}},
      {kDiagramRhoLiquid, kTabDensity, "", "cmdrhoLGraph", {57, 58}, noSet, {}},
      {kDiagramRhoSolid, kTabDensity, "", "cmdrhoSGraph", {59, 61}, noSet, {{59, "45"}, {63, "100"}, {64, "195"}}},
      {kDiagramHvap, kTabHvap, "", "cmdHLVGraph", {89, 96}, noSet, {}},
      {kDiagramVapourPressure, kTabVapourPressure, "", "cmdEVPGraph", {}, noSet, {}},
  };
  // clang-format on
  // The vapour-pressure diagram draws the selected equation: emptying its first constant
  // takes its set away.
  const std::map<int, int> firstConstantOf = {
      {kVpAntoineLow, 1}, {kVpAntoineHigh, 29}, {kVpFrostKalkwarf, 78}, {kVpWagner, 66}, {kVpAugust, box::AugustA}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    int substance = 3;
    for (int i = 1; i <= 3; ++i)
      if (SubstanceEditor::Open(app->st, i).CheckDiagram(c.kind).ok) {
        substance = i;
        break;
      }
    OpenFromMenu(substance);
    for (const auto& [b, text] : c.typed) TypeInto(b, text);
    Editor()->SSTab1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    if (*c.option) Click(Editor(), c.option);
    Click(Editor(), c.button);
    EXPECT_TRUE(dlg.messages.empty()) << (dlg.messages.empty() ? "" : dlg.messages.front().text);
    auto* graph = app->Loaded<FrmGraph2D>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(app->st.GrafikArt, c.kind);
    EXPECT_GE(graph->logic().curves.KurvenAnzahl, 1);
    EXPECT_FALSE(graph->logic().chart.curve(1).points.empty());
    graph->close();
    QApplication::processEvents();
    ASSERT_FALSE(app->IsLoaded<FrmGraph2D>());

    std::vector<int> emptied = c.emptied;
    if (c.kind == kDiagramVapourPressure) emptied = {firstConstantOf.at(app->st.VpEquation.at(Idx(substance)))};
    for (int b : emptied) {
      ClickInto(b);
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    }
    Editor()->SSTab1->setCurrentIndex(c.tab);
    QApplication::processEvents();
    Click(Editor(), c.button);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages.back().text, c.refusal);
    EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
    EXPECT_FALSE(app->IsLoaded<FrmGraph2D>());
    dlg.answers.push_back(MsgAnswer::Yes);  // the edits are given up
    Click(Editor(), "Close");
    ASSERT_EQ(Editor(), nullptr);
    dlg.messages.clear();
  }
}

TEST_F(EditorRoad, DiagramsDrawOrRefuse) {
  OpenFromMenu(3);
  Editor()->SSTab1->setCurrentIndex(kTabCpVapour);
  Click(Editor(), "optCpv(0)");
  Click(Editor(), "cmdcpVGraph");
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_TRUE(app->IsLoaded<FrmGraph2D>());
  EXPECT_EQ(app->st.GrafikArt, kDiagramCpPolynomial);
  EXPECT_FALSE(app->st.GraphFromEditor);

  Editor()->SSTab1->setCurrentIndex(kTabHvap);
  for (int b : {89, 96}) {
    Box(b)->setFocus();
    Box(b)->selectAll();
    QTest::keyClick(Box(b), Qt::Key_Delete);
  }
  Click(Editor(), "cmdHLVGraph");
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages.back().text, "no set of parameters available");
  EXPECT_EQ(dlg.messages.back().title, "Execution not possible");
}

TEST_F(EditorRoad, EstimationAndHelpOpenFromTheEditor) {
  OpenFromMenu(1);
  Click(Editor(), "cmdJOBACKbildung");
  EXPECT_TRUE(app->IsLoaded<FrmJOBACK>());
  EXPECT_EQ(app->st.JobackMode, kEstimateFormation);
  // Closed with Esc, the estimation hands the keyboard back to the editor it was opened from.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmJOBACK>());
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_TRUE(Editor()->isAncestorOf(QApplication::focusWidget()))
      << QApplication::focusWidget()->objectName().toStdString();
  Click(Editor(), "cmdEditHilfe");
  EXPECT_EQ(app->LastHelpTopic(), HelpTopic::SubstanceEditor);
  Click(Editor(), "cmdExHelp");
  ASSERT_TRUE(app->IsLoaded<FrmExergietafel>());
  // Its German texts arrive with their umlauts.
  QStringList texts;
  for (const QLabel* label : app->Loaded<FrmExergietafel>()->findChildren<QLabel*>()) texts << label->text();
  const QString sheet = texts.join("\n");
  EXPECT_TRUE(sheet.contains(QString::fromUtf8("(ver\u00F6ffentlichter Bericht, 1991)"))) << sheet.toStdString();
  EXPECT_FALSE(sheet.contains(QChar::ReplacementCharacter)) << sheet.toStdString();
}

// The estimation opened from the editor hands its results to the substance the editor showed,
// also after the mixture was reordered (which closes the editor): the substance is found at its new
// place, and its neighbour keeps its own data.
TEST_F(EditorRoad, AnEstimateReachesItsSubstanceAfterTheMixtureWasReordered) {
  OpenFromMenu(3);
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");
  Click(Editor(), "cmdJOBACKbildung");
  auto* estimation = app->Loaded<FrmJOBACK>();
  ASSERT_NE(estimation, nullptr);
  const float hydrogenDhf = app->st.Komp.at(2).DhfIG;

  // Ammonia moved above hydrogen.
  ASSERT_NO_FATAL_FAILURE(MoveSubstanceUp(2));
  EXPECT_EQ(Editor(), nullptr) << "the editor edits a substance by its place";
  ASSERT_EQ(app->Loaded<FrmJOBACK>(), estimation);
  ASSERT_EQ(app->st.Komp.at(2).Name.trimmed(), "ammonia");

  // One CH3 group, typed: the increments' formation quantities, handed on.
  estimation->txtInkr[0]->setFocus();
  QTest::keyClicks(QApplication::focusWidget(), "1");
  Click(estimation, "cmdCalcBildung");
  const float estimated = QLocale::c().toFloat(Text(estimation, "txtResultH"));
  ASSERT_NE(estimated, 0);
  Click(estimation, "cmdApply");
  EXPECT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  EXPECT_EQ(app->st.Komp.at(2).DhfIG, estimated);
  EXPECT_EQ(app->st.Komp.at(3).Name.trimmed(), "hydrogen");
  EXPECT_EQ(app->st.Komp.at(3).DhfIG, hydrogenDhf);
}

// The sheet of element exergies opens whole inside a main window of a laptop's height: its table
// scrolls, its texts and its Close button stay in view.
TEST_F(EditorRoad, TheExergySheetFitsALowMainWindow) {
  w->resize(1100, 700);
  QApplication::processEvents();
  OpenFromMenu(1);
  Click(Editor(), "cmdExHelp");
  auto* sheet = app->Loaded<FrmExergietafel>();
  ASSERT_NE(sheet, nullptr);
  QApplication::processEvents();
  QWidget* frame = sheet->parentWidget();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->parentWidget(), nullptr);
  EXPECT_TRUE(frame->parentWidget()->rect().contains(frame->geometry()))
      << frame->geometry().height() << " in " << frame->parentWidget()->height();
  auto* table = Find<QWidget>(sheet, "grdElements");
  auto* close = Find<QWidget>(sheet, "cmdClose");
  ASSERT_TRUE(table && close);
  EXPECT_TRUE(close->isVisible());
  EXPECT_LE(table->geometry().bottom(), close->geometry().top());
}

TEST_F(EditorRoad, EstimatesArriveAsTypedAndApply) {
  OpenFromMenu(3);
  auto* target = app->Get<EstimationTarget>();
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->ShownSubstance(), 3);
  target->TakeFormationEnthalpy(-45720.5);
  target->TakeCpPolynomial({{25.5, 0.02, 1.5e-5, -1e-8}});
  EXPECT_EQ(Box(box::DhfIG)->text(), "-45720.5");
  EXPECT_EQ(Box(19)->text(), " 0");
  EXPECT_EQ(Box(21)->text(), " 1000");
  EXPECT_TRUE(Editor()->Model().DataChanged());
  Click(Editor(), "OK");
  EXPECT_EQ(app->st.Komp.at(3).DhfIG, -45720.5f);
  EXPECT_EQ(app->st.CpIgPoly.at(3).C0, 25.5f);
  EXPECT_EQ(app->st.CpIgPoly.at(3).C4, kGivenAsZero);
  EXPECT_EQ(app->st.CpIgPoly.at(3).THi, 1000);
  EXPECT_TRUE(app->st.CpIgPolyAvailable.at(3));
  // Closed, the editor takes no estimate.
  Click(Editor(), "Close");
  EXPECT_EQ(app->Get<EstimationTarget>(), nullptr);
}

// A number beyond single precision never reaches the project, the private database or the working
// database (where an infinity stops every calculation), nor one closer to 0 than single precision
// holds (which would become 0, "no value"): Apply, the private file's label and the diagram buttons
// refuse it, naming the box, whatever precision the box itself holds.
TEST_F(EditorRoad, NumbersOutsideSinglePrecisionAreRefusedNamingTheBox) {
  struct Case {
    int b;
    const char* typed;
    const char* named;
    std::function<void()> press;
    const char* consequence;
  };
  const char* notApplied = "The data were not applied.";
  const char* notDrawn = "The diagram was not drawn.";
  auto ok = [this] { Click(Editor(), "OK"); };
  auto privateFile = [this] { ClickLabel(Editor(), "WriteDataBaseZ07"); };
  auto diagram = [this](int tab, const char* button) {
    return [this, tab, button] {
      Editor()->SSTab1->setCurrentIndex(tab);
      QApplication::processEvents();
      Click(Editor(), button);
    };
  };
  // clang-format off
  const std::vector<Case> cases = {
      {box::WilsonVolume, "1E39", "\"WILSON volume parameter  v/ (cm^3/mol)\"", ok, notApplied},
      {box::WilsonVolume, "-1E39", "\"WILSON volume parameter  v/ (cm^3/mol)\"", privateFile, notApplied},
      {box::Tc, "1E400", "\"T(crit) /K\"", ok, notApplied},
      {23, "1E39", "\"C1\" (mol. Heat capacity cp (id. gas)), sinh/cosh function", diagram(kTabCpVapour, "cmdcpVGraph"), notDrawn},
      {90, "-4E38", "\"alpha\" (Database equation", diagram(kTabHvap, "cmdHLVGraph"), notDrawn},
      {box::pc, "1E-50", "\"p(crit) /kPa\"", ok, notApplied},
      {box::Omega, "-1E-40", "\"omega\"", privateFile, notApplied},
      {90, "1E-46", "\"alpha\" (Database equation", diagram(kTabHvap, "cmdHLVGraph"), notDrawn},
  };
  // clang-format on
  const std::string privateDb = dir.file("MINE.Z07");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    OpenFromMenu(3);
    const SubstanceData before = SlotData(app->st, 3);
    TypeInto(c.b, c.typed);
    dlg.fileAnswers.push_back(privateDb);
    c.press();
    ASSERT_EQ(dlg.messages.size(), 1u) << (dlg.messages.empty() ? "" : dlg.messages.front().text);
    const ShownMessage& refused = dlg.messages.back();
    EXPECT_EQ(refused.title, "Input error");
    EXPECT_EQ(refused.icon, MsgIcon::Critical);
    EXPECT_NE(refused.text.find(std::string("\"") + c.typed + "\" in the box " + c.named), std::string::npos)
        << refused.text;
    EXPECT_NE(refused.text.find(c.consequence), std::string::npos) << refused.text;
    EXPECT_TRUE(SlotData(app->st, 3) == before);
    EXPECT_FALSE(std::filesystem::exists(privateDb));
    EXPECT_FALSE(app->IsLoaded<FrmGraph2D>());
    EXPECT_EQ(Box(c.b)->text(), c.typed);  // kept for the user to correct
    dlg.fileAnswers.clear();
    dlg.answers.push_back(MsgAnswer::Yes);  // the edit is given up
    Click(Editor(), "Close");
    ASSERT_EQ(Editor(), nullptr);
    dlg.messages.clear();
  }
  // The project calculates as before.
  EXPECT_GT(Calculate(), 0);
}

// Unapplied edits are never dropped without the question Close asks: not by the arrows, the close
// box, Esc or another place that opens the editor. No keeps the editor on its substance with the
// edit; Yes goes on. Without edits nothing is asked; a new project closes the editor unasked.
TEST_F(EditorRoad, EveryWayOfLeavingAsksAboutUnappliedChanges) {
  struct Way {
    const char* name;
    std::function<void()> leave;
    const char* nameAfterYes;  // the substance shown then; "" when the editor is closed
  };
  const std::vector<Way> ways = {
      {"down", [this] { Click(Editor(), "cmdDown"); }, "ammonia"},
      {"up", [this] { Click(Editor(), "cmdUp"); }, "nitrogen"},
      {"close box", [this] { EditorFrame()->close(); }, ""},
      {"Esc", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }, ""},
      {"Close", [this] { Click(Editor(), "Close"); }, ""},
      {"conditions window", [this] { ClickLabel(w.get(), "labStoff(1)"); }, "nitrogen"},
  };
  const std::string question = "Your changes are lost here.\r\n\r\nClose nevertheless?";
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    OpenFromMenu(2);
    TypeInto(box::Tb, "78");
    dlg.answers.push_back(MsgAnswer::No);
    way.leave();
    QApplication::processEvents();
    ASSERT_NE(Editor(), nullptr);
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages.back().text, question);
    EXPECT_EQ(dlg.messages.back().buttons, MsgButtons::YesNoDefaultNo) << "Return must not lose the changes";
    EXPECT_EQ(Text(Editor(), "pp(36)"), "hydrogen");
    EXPECT_EQ(Box(box::Tb)->text(), "78");
    EXPECT_EQ(app->st.EditKompIndex, 2);
    EXPECT_TRUE(Editor()->Model().DataChanged());

    dlg.messages.clear();
    dlg.answers.push_back(MsgAnswer::Yes);
    way.leave();
    QApplication::processEvents();
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages.back().text, question);
    EXPECT_NE(app->st.Komp.at(2).Tb, 78);
    if (*way.nameAfterYes) {
      ASSERT_NE(Editor(), nullptr);
      EXPECT_EQ(Text(Editor(), "pp(36)"), way.nameAfterYes);
      Click(Editor(), "Close");
    }
    ASSERT_EQ(Editor(), nullptr);
    dlg.messages.clear();
  }

  OpenFromMenu(2);
  Click(Editor(), "cmdDown");  // nothing to lose
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(Text(Editor(), "pp(36)"), "ammonia");

  // A new project asks as well, once: Yes lets the edits go with the project.
  TypeInto(box::Tb, "240");
  dlg.answers.push_back(MsgAnswer::Yes);
  StartNewProject();
  EXPECT_EQ(Editor(), nullptr);
  EXPECT_EQ(std::count_if(dlg.messages.begin(), dlg.messages.end(),
                          [&](const ShownMessage& m) { return m.text == question; }),
            1);
}

// Every action that closes the editor with the project asks its Close question first, before any
// other question and before anything closes: No stops the whole action, the editor in front with
// the keyboard in the box typed into and everything else as it was; Yes goes on with the action,
// which closes the editor without asking again.
TEST_F(EditorRoad, ActionsThatEndTheProjectAskAboutUnappliedEditsFirst) {
  const std::string question = "Your changes are lost here.\r\n\r\nClose nevertheless?";
  const std::string session = dir.file("LastSession.PJ6");
  std::filesystem::copy_file(dir.file("AMMONIA.PJ6"), session);
  // The file-open dialog answered with the sample project, as a user types its name.
  const auto openDialogLoadsTheSample = [this] {
    app->execModal = [this](QDialog* d) {
      auto* dialog = qobject_cast<FrmCmnDlg*>(d);
      EXPECT_NE(dialog, nullptr);
      if (!dialog) return 0;
      dialog->txtOpenFile->setFocus();
      dialog->txtOpenFile->selectAll();
      QTest::keyClicks(dialog->txtOpenFile, QString::fromStdString(dir.file("AMMONIA.PJ6")));
      QTest::keyClick(dialog->txtOpenFile, Qt::Key_Return);
      return 1;
    };
  };
  const auto selection = [this] { return app->Loaded<FrmStoffwahl>(); };
  struct Action {
    const char* name;
    std::function<void()> before;  // what the user did before opening the editor
    std::function<void()> act;
    std::function<bool()> wentOn;  // the action's own effect, after Yes
  };
  const std::vector<Action> actions = {
      {"Exit", [] {}, [this] { w->Item("mnuExit")->trigger(); }, [this] { return !w->isVisible(); }},
      {"the main window's close box", [] {}, [this] { w->close(); }, [this] { return !w->isVisible(); }},
      {"New project", [] {}, [this] { StartNewProject(); },
       [this] { return !app->IsLoaded<FrmConditions>() && app->st.NewProjectCancelled; }},
      {"Open project", openDialogLoadsTheSample, [this] { w->Item("mnuLoadProject")->trigger(); },
       [this] { return app->IsLoaded<FrmKModell>() && !app->IsLoaded<FrmConditions>(); }},
      {"Load last session", [&] { app->st.LastSessionFile = session; },
       [this] { w->Item("mnuLoadLastSession")->trigger(); },
       [&] { return app->st.ProjectFile == session && app->IsLoaded<FrmKModell>(); }},
      {"another database from the menu", [] {}, [this] { w->Item("mnuOpenBank2")->trigger(); },
       [this] { return dlg.fileRequests.size() == 1 && !app->IsLoaded<FrmConditions>(); }},
      {"another database from the component selection", [this] { app->Show<FrmStoffwahl>(); },
       [&] { Click(selection(), "cmdBack"); }, [&] { return app->st.KompCount == 0 && selection(); }},
      {"the mixture reordered",
       [&] {
         app->Show<FrmStoffwahl>();
         QListWidget* mixture = selection()->lstSelected;
         QTest::mouseClick(mixture->viewport(), Qt::LeftButton, {}, mixture->visualItemRect(mixture->item(1)).center());
         Click(selection(), "cmdUp");
       },
       [&] { Click(selection(), "cmdGemischOK"); }, [this] { return app->st.Komp.at(1).Name.trimmed() == "hydrogen"; }},
  };
  for (const Action& action : actions) {
    SCOPED_TRACE(action.name);
    Start();
    action.before();
    const bool conditionsOpen = app->IsLoaded<FrmConditions>();
    dlg.fileRequests.clear();
    OpenFromMenu(2);
    TypeInto(box::Tb, "78");
    QLineEdit* typed = Box(box::Tb);

    dlg.answers.push_back(MsgAnswer::No);
    action.act();
    QApplication::processEvents();
    ASSERT_EQ(dlg.messages.size(), 1u) << "the Close question and nothing else";
    EXPECT_EQ(dlg.messages[0].text, question);
    ASSERT_NE(Editor(), nullptr);
    EXPECT_EQ(Box(box::Tb)->text(), "78");
    EXPECT_TRUE(Editor()->Model().DataChanged());
    EXPECT_EQ(w->mdiArea()->activeSubWindow(), EditorFrame()) << "the editor in front";
    EXPECT_EQ(QApplication::focusWidget(), typed) << "the keyboard in the box typed into";
    // Nothing of the action happened.
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(app->IsLoaded<FrmConditions>(), conditionsOpen);
    EXPECT_TRUE(dlg.fileRequests.empty());
    EXPECT_EQ(app->st.Komp.at(1).Name.trimmed(), "nitrogen");
    EXPECT_EQ(app->st.KompCount, 3);
    EXPECT_FALSE(action.wentOn());

    dlg.messages.clear();
    dlg.answers.push_back(MsgAnswer::Yes);
    action.act();
    QApplication::processEvents();
    ASSERT_FALSE(dlg.messages.empty());
    EXPECT_EQ(dlg.messages[0].text, question) << "asked before anything else";
    EXPECT_EQ(std::count_if(dlg.messages.begin(), dlg.messages.end(),
                            [&](const ShownMessage& m) { return m.text == question; }),
              1)
        << "and once";
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_TRUE(action.wentOn());
    EXPECT_NE(app->st.Komp.at(2).Tb, 78);
  }
}

// A session ended from outside (a logout) has no one to answer: it ends as the program's main
// ends it after the signal, keeping the last session, without the editor's Close question.
TEST_F(EditorRoad, ATerminationSignalEndsTheSessionWithoutAskingAboutUnappliedEdits) {
  OpenFromMenu(2);
  TypeInto(box::Tb, "78");
  dlg.messages.clear();
  TerminationSignals termination;
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return termination.Received(); }, test::kHangAfterMs));
  bool kept = false;
  EXPECT_EQ(termination.Exec([&] {
    ShowMessages(app->dlg, FinishAtExit(app->env));
    kept = true;
  }),
            0);
  EXPECT_TRUE(kept);
  w.reset();  // the program's end: its windows go
  app.reset();
  for (const ShownMessage& m : dlg.messages) ADD_FAILURE() << "asked at a termination: " << m.text;
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "QuorvelLastSession.PJ6"));
}

// A private database written from the editor keeps every value nobody edited as the source
// database stores it, bit for bit, a *.Z06 database's UNIQUAC r and q among them: one box typed,
// one value changed.
TEST_F(EditorRoad, APrivateDatabaseKeepsEveryValueNobodyEdited) {
  const std::string source = dir.file("QUORVEL.Z06");
  std::filesystem::copy_file(std::filesystem::path(test::ProgramFolder()) / "QUORVEL.Z06", source);
  ReloadProjectOn(source, "mnuOpenBank2");
  ASSERT_EQ(app->st.DbKind, kDbZ06);

  OpenFromMenu(3);
  TypeInto(box::Tc, "406.5");
  const std::string privateDb = dir.file("MINE.Z07");
  dlg.fileAnswers.push_back(privateDb);
  ClickLabel(Editor(), "WriteDataBaseZ07");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;

  DbChannel from, written;
  ASSERT_TRUE(from.Open(source, kDbZ06));
  ASSERT_TRUE(written.Open(privateDb, kDbZ07));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    DbRecZ06 a;
    DbRecZ07 b;
    ASSERT_TRUE(from.Read(app->st.KompDbIndex.at(Idx(i)) + 1, a));
    ASSERT_TRUE(written.Read(i + 1, b));
    EXPECT_GT(a.Daten[dbv::UniquacR], 0);
    EXPECT_GT(a.Daten[dbv::UniquacQ], 0);
    for (std::size_t k = 1; k < a.Daten.size(); ++k) {
      if (i == 3 && static_cast<int>(k) == dbv::Tc) {
        EXPECT_EQ(b.Daten[k], 406.5f);
        continue;
      }
      EXPECT_EQ(std::memcmp(&a.Daten[k], &b.Daten[k], sizeof(float)), 0)
          << "value " << k << ": " << a.Daten[k] << " became " << b.Daten[k];
    }
  }
}

// "recalculate" fits no AUGUST line through a critical pressure given as zero, a temperature not
// above 0 K or a normal boiling point above the critical point, and says why; Apply takes such
// temperatures with a warning.
TEST_F(EditorRoad, AugustLineAndApplyCheckTheCriticalData) {
  struct Case {
    const char *tb, *tc, *pc;
    const char* refusal;
    const char* warning;  // "" none
  };
  const char* needs =
      "The AUGUST line needs the normal boiling temperature, the critical temperature and the critical pressure.";
  const char* order = "The normal boiling temperature must lie below the critical temperature.";
  const char* tcAbove = "The critical temperature must be above 0 K.";
  const char* pcAbove = "The critical pressure must be above 0 kPa.";
  // clang-format off
  const Case cases[] = {
      {"239.82", "405.4", "0", needs, pcAbove},
      {"239.82", "405.4", "1E-37", needs, pcAbove},
      {"239.82", "405.4", "-11353", pcAbove, pcAbove},
      {"239.82", "0", "11353", needs, tcAbove},
      {"239.82", "-405.4", "11353", tcAbove, tcAbove},
      {"-239.82", "405.4", "11353", "The normal boiling temperature must be above 0 K.",
       "The normal boiling temperature must be above 0 K."},
      {"500", "405.4", "11353", order, order},
      {"405.4", "405.4", "11353", order, order},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tb) + " " + c.tc + " " + c.pc);
    OpenFromMenu(3);
    TypeInto(box::Tb, c.tb);
    TypeInto(box::Tc, c.tc);
    TypeInto(box::pc, c.pc);
    const QString a = Box(box::AugustA)->text(), b = Box(box::AugustB)->text();
    Editor()->SSTab1->setCurrentIndex(kTabVapourPressure);
    QApplication::processEvents();
    Click(Editor(), "cmdCorrelateAugust");
    ASSERT_EQ(dlg.messages.size(), 1u);
    EXPECT_EQ(dlg.messages.back().text, c.refusal);
    EXPECT_EQ(dlg.messages.back().icon, MsgIcon::Critical);
    EXPECT_EQ(Box(box::AugustA)->text(), a);
    EXPECT_EQ(Box(box::AugustB)->text(), b);

    dlg.messages.clear();
    Click(Editor(), "OK");
    EXPECT_FALSE(Editor()->Model().DataChanged());  // applied
    if (*c.warning) {
      ASSERT_EQ(dlg.messages.size(), 1u);
      EXPECT_EQ(dlg.messages.back().title, "Warning");
      EXPECT_EQ(dlg.messages.back().text.substr(0, std::string(c.warning).size()), c.warning);
    } else {
      EXPECT_TRUE(dlg.messages.empty());
    }
    dlg.messages.clear();
    Click(Editor(), "Close");
    ASSERT_EQ(Editor(), nullptr);
  }
}

// The vapour model the user chose is not given up without a word when an applied value takes its
// data away (a critical pressure of 0): Apply says which model the vapour phase is calculated with
// now, and the chosen one comes back, with a note, when the value is set back; the model window
// shows it again.
TEST_F(EditorRoad, AVapourModelTheDataTakeAwayIsNamedAndComesBack) {
  w->Item("mnuModell")->trigger();
  QApplication::processEvents();
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  models->DampfKombi->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
  ASSERT_EQ(models->DampfKombi->currentText(), "Peng-Robinson");
  Click(models, "cmdOKModell");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  ASSERT_EQ(app->st.VapourModel, kGasPengRobinson);

  OpenFromMenu(3);
  const QString pc = Box(box::pc)->text();
  TypeInto(box::pc, "0");
  Click(Editor(), "OK");
  ASSERT_EQ(dlg.messages.size(), 1u);
  const ShownMessage& warning = dlg.messages.back();
  EXPECT_EQ(warning.title, "Warning");
  EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
  for (const char* said : {"The critical pressure must be above 0 kPa.",
                           "\"Peng-Robinson\" needs the critical temperature and pressure of every substance",
                           "now calculated with the \"Ideal-gas equation\"", "\"Peng-Robinson\" is taken again"})
    EXPECT_NE(warning.text.find(said), std::string::npos) << said << "\n" << warning.text;
  EXPECT_EQ(app->st.VapourModel, kGasIdeal);

  dlg.messages.clear();
  TypeInto(box::pc, pc);
  Click(Editor(), "OK");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages.back().text, "The vapour phase is calculated with the \"Peng-Robinson\" again.");
  EXPECT_EQ(app->st.VapourModel, kGasPengRobinson);
  Click(Editor(), "Close");
  w->Item("mnuModell")->trigger();
  QApplication::processEvents();
  ASSERT_NE(app->Loaded<FrmKModell>(), nullptr);
  EXPECT_EQ(app->Loaded<FrmKModell>()->DampfKombi->currentText(), "Peng-Robinson");
}

// Enter moves on to the next box on whichever tab it stands, and shows that tab; after the last
// box comes box 1. The text of the box reached is selected, so typing replaces it.
TEST_F(EditorRoad, EnterMovesOnToTheNextBoxOnItsTab) {
  struct Case {
    int from, to, tab;
  };
  // clang-format off
  const Case cases[] = {
      {box::WilsonVolume, 15, kTabCpVapour},   // the last box of the single values
      {5, 6, kTabSingleValues},                // ANTOINE's last limit to the molar mass
      {28, 29, kTabVapourPressure},            // from the heat capacities back to the vapour pressure
      {box::Ex0Chem, 1, kTabVapourPressure},   // the last box of all
      {64, 65, kTabSingleValues},
  };
  // clang-format on
  OpenFromMenu(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    ClickInto(c.from);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Box(c.to));
    EXPECT_EQ(Editor()->SSTab1->currentIndex(), c.tab);
    EXPECT_EQ(Box(c.to)->selectedText(), Box(c.to)->text());
  }
  // The box reached takes what is typed.
  QTest::keyClicks(QApplication::focusWidget(), "7.5");
  EXPECT_EQ(Box(std::end(cases)[-1].to)->text(), "7.5");
}

}  // namespace
}  // namespace qv
