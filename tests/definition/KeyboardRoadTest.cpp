// The definition windows driven with the keyboard, as a user does: the main window shown, focus
// where the window puts it or where a click puts it, keys to the widget that has the focus.
#include "WindowFixture.h"
#include "calculation/ConditionsWindow.h"
#include "dbcore/DbRecordCodec.h"
#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/ParameterWindows.h"
#include "definition/StoichiometryWindow.h"
#include "support/HangLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>

namespace qv {
namespace {

using Keyboard = test::KeyboardFixture;

TEST_F(Keyboard, TheMatrixIsTypedCellByCellAndContinuesToTheModels) {
  DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}, {"ammonia", "H3N", 17.031f}}, 1);
  app->Show<FrmStoechioMatrix>();
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  ClickCell(m->VSFlexGrid1, 2, 2);  // the first coefficient: the input box takes the focus
  ASSERT_EQ(Focus(), m->txtInput);
  for (const char* coefficient : {"-1", "-3", "2"}) {
    Type(coefficient);  // replaces the selected text
    Press(Qt::Key_Return);
  }
  EXPECT_EQ(m->CellText(2, 2), "-1");
  EXPECT_EQ(m->CellText(3, 2), "-3");
  EXPECT_EQ(m->CellText(4, 2), "2");
  EXPECT_EQ(m->CellText(5, 2), "-2");                          // the column sum
  EXPECT_EQ(m->LabInput->text().toStdString(), "(R1, K1) =");  // Enter walked back to the first cell
  EXPECT_EQ(st().Nu[3][1], 0);                                 // the project takes the matrix at Continue
  QTest::mouseClick(m->cmdWeiter, Qt::LeftButton);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(st().Nu[3][1], 2);
  EXPECT_EQ(st().ActiveReactionCount, 1);
  EXPECT_TRUE(Loaded<FrmKModell>());
  EXPECT_FALSE(Loaded<FrmStoechioMatrix>());
}

TEST_F(Keyboard, ACoefficientTypedWithoutANumberIsRefusedAtContinueAndTheMatrixStays) {
  DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}, {"ammonia", "H3N", 17.031f}}, 1);
  st().Nu[1][1] = -1;
  st().Nu[2][1] = -3;
  st().Nu[3][1] = 2;
  app->Show<FrmStoechioMatrix>();
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  ClickCell(m->VSFlexGrid1, 2, 2);  // nitrogen in reaction 1
  ASSERT_EQ(Focus(), m->txtInput);
  Type("-");  // a sign on its own: the key filter lets it pass, but it is no coefficient
  Press(Qt::Key_Return);
  EXPECT_EQ(m->CellText(2, 2), "-");
  QTest::mouseClick(m->cmdWeiter, Qt::LeftButton);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text,
            "The coefficient of substance K1 in reaction R1, \"-\", is not a number. The matrix is not taken.");
  EXPECT_EQ(dlg.messages[0].title, "ERROR");
  EXPECT_EQ(st().Nu[1][1], -1);  // never read as 0
  EXPECT_EQ(st().Nu[3][1], 2);
  EXPECT_EQ(st().ActiveReactionCount, 0);
  EXPECT_TRUE(Loaded<FrmStoechioMatrix>());
  EXPECT_FALSE(Loaded<FrmKModell>());
  EXPECT_EQ(m->CurrentRow(), 2);  // the cell to mend is the current one
  EXPECT_EQ(m->CurrentCol(), 2);
  // ... and the one the input line edits: what is typed next mends it, no other cell.
  EXPECT_EQ(m->LabInput->text().toStdString(), "(R1, K1) =");
  ASSERT_EQ(Focus(), m->txtInput);
  Type("-1");
  EXPECT_EQ(m->CellText(2, 2), "-1");
  EXPECT_EQ(m->CellText(3, 2), "-3");
  QTest::mouseClick(m->cmdWeiter, Qt::LeftButton);
  EXPECT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(st().Nu[1][1], -1);
  EXPECT_EQ(st().Nu[2][1], -3);
  EXPECT_EQ(st().ActiveReactionCount, 1);
}

TEST_F(Keyboard, TheVapourModelAndItsMixingRuleAreChosenWithTheArrowKeys) {
  DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}}, 1);
  for (int i = 1; i <= 2; ++i) {
    KompRec& k = st().Komp[static_cast<std::size_t>(i)];
    k.Tc = 100.0f * static_cast<float>(i);
    k.pc = 3000;
    k.Omega = 0.1f;
  }
  app->Show<FrmKModell>();
  auto* m = app->Loaded<FrmKModell>();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->DampfKombi->currentText(), "Ideal-gas equation");
  m->DampfKombi->setFocus();
  ASSERT_EQ(Focus(), m->DampfKombi);
  Press(Qt::Key_Down);  // the virial equation
  EXPECT_EQ(st().VapourModel, kGasVirial);
  EXPECT_FALSE(m->cmbMixRule->isHidden());
  Press(Qt::Key_Down);  // Soave-Redlich-Kwong
  EXPECT_EQ(m->DampfKombi->currentText(), "Soave-Redlich-Kwong");
  EXPECT_EQ(st().VapourModel, kGasSoaveRedlichKwong);
  EXPECT_EQ(m->cmdKijInput->text(), "Search for/Input k(ij)-parameters");
  m->cmbMixRule->setFocus();
  Press(Qt::Key_Down);  // van der Waals' rule to Chueh's
  EXPECT_EQ(m->cmbMixRule->currentText(), "Chueh MR");
  EXPECT_EQ(st().MixingRule, kMixChueh);
  QTest::mouseClick(m->cmdOKModell, Qt::LeftButton);
  EXPECT_TRUE(st().ProjectComplete);
  EXPECT_TRUE(Loaded<FrmConditions>());
}

// The matrix and the conditions of reaction open with the focus in their first input box, as the
// component selection does: typing goes there at once, without a click. The conditions open
// from the models, and from the menu "Calculation".
TEST_F(Keyboard, TheMatrixAndTheConditionsOpenWithTheFocusInTheirFirstBox) {
  AmmoniaSynthesis();
  st().T_Input = 700;
  st().p_Input = 30000;
  st().n0[1] = 1;
  st().n0[2] = 3;
  w->Item("mnuStoechio")->setEnabled(true);
  w->Item("mnuStoechio")->trigger();
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(Focus(), m->txtInput);
  Type("-2");  // the coefficient of the first cell, selected
  EXPECT_EQ(m->CellText(2, 2), "-2");
  Type("\b1");
  Press(Qt::Key_Return);
  EXPECT_EQ(m->CellText(2, 2), "-1");
  QTest::mouseClick(m->cmdWeiter, Qt::LeftButton);
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  QTest::mouseClick(models->cmdOKModell, Qt::LeftButton);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;

  for (const char* temperature : {"650", "600"}) {
    SCOPED_TRACE(temperature);
    auto* c = app->Loaded<FrmConditions>();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(Focus(), c->findChild<QLineEdit*>("txtTP(0)"));
    Type(temperature);
    EXPECT_EQ(st().T_Input, std::stod(temperature));
    app->Close<FrmConditions>();
    Settle();
    w->Item("mnuCalc")->trigger();  // the next round opens it from the menu
  }
}

// The boxes of the matrix switch the reactions of the window, and the project follows at Continue
// only: a reaction ticked and the window left with Esc leaves the project with one active reaction
// and one extent, so the extents typed in the conditions window land in the array that holds them;
// ticked and continued, the project has two active reactions with two extents.
TEST_F(Keyboard, ReactionsTickedInTheMatrixReachTheExtentsOnlyThroughContinue) {
  SampleProject({"7727-37-9", "1333-74-0", "7664-41-7"}, 2);
  OnlyReaction({-1, -3, 2});  // N2 + 3 H2 = 2 NH3; reaction 2 is its half, inactive
  for (std::size_t i = 1; i <= 3; ++i) st().Nu[i][2] = st().Nu[i][1] / 2;
  st().T_Input = 700;
  st().p_Input = 30000;
  st().n0[1] = 1;
  st().n0[2] = 3;
  for (const char* item : {"mnuStoechio", "mnuCalc"}) w->Item(item)->setEnabled(true);
  w->Item("mnuCalc")->trigger();
  auto* c = app->Loaded<FrmConditions>();
  ASSERT_NE(c, nullptr);
  auto* given = c->findChild<QRadioButton*>("optXi(1)");
  QTest::mouseClick(given, Qt::LeftButton, {}, QPoint(8, given->height() / 2));
  ASSERT_TRUE(st().XiGiven);
  QWidget* frame = c->findChild<QWidget*>("FraXiInput");
  const auto extentBox = [c](int k) { return c->findChild<QLineEdit*>(QString("txtXi(%1)").arg(k)); };
  // The extents typed in the conditions window, box by box as they are shown.
  const auto typeExtents = [&](std::initializer_list<const char*> extents) {
    QTest::mouseClick(c->findChild<QPushButton*>("cmdXiInput"), Qt::LeftButton);
    ASSERT_TRUE(frame->isVisible());
    int k = 0;
    for (const char* extent : extents) {
      QLineEdit* box = extentBox(k++);
      ASSERT_TRUE(box->isVisible()) << k;
      QTest::mouseClick(box, Qt::LeftButton);
      ASSERT_EQ(Focus(), box);
      QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
      Type(extent);
    }
    EXPECT_FALSE(extentBox(k)->isVisible()) << "a box for every active reaction, no more";
    Press(Qt::Key_Return);  // closes the frame
    EXPECT_FALSE(frame->isVisible());
  };
  // The matrix from the menu, reaction 2 ticked with a click on its box.
  const auto tickReaction2 = [&] {
    w->Item("mnuStoechio")->trigger();
    auto* m = app->Loaded<FrmStoechioMatrix>();
    EXPECT_NE(m, nullptr);
    if (!m) return m;
    ClickCell(m->VSFlexGrid1, 1, 3);
    EXPECT_EQ(m->labStatus->text(), " actual system:\n  2 reactions with altogether 3 substances");
    return m;
  };

  ASSERT_NE(tickReaction2(), nullptr);
  Press(Qt::Key_Escape);
  ASSERT_FALSE(Loaded<FrmStoechioMatrix>());
  EXPECT_EQ(st().ActiveReactionCount, 1);
  EXPECT_EQ(st().XiInput.size(), 2u);
  typeExtents({"0.2"});
  EXPECT_EQ(st().XiInput[1], 0.2);

  FrmStoechioMatrix* m = tickReaction2();
  ASSERT_NE(m, nullptr);
  QTest::mouseClick(m->cmdWeiter, Qt::LeftButton);  // the rank test warns, and goes on
  auto* models = app->Loaded<FrmKModell>();
  ASSERT_NE(models, nullptr);
  QTest::mouseClick(models->cmdOKModell, Qt::LeftButton);
  ASSERT_EQ(app->Loaded<FrmConditions>(), c);
  EXPECT_EQ(st().ActiveReactionCount, 2);
  EXPECT_EQ(st().XiInput.size(), 3u);
  EXPECT_TRUE(HoldsProject(st()));
  typeExtents({"0.2", "0.1"});
  EXPECT_EQ(st().XiInput[1], 0.2);
  EXPECT_EQ(st().XiInput[2], 0.1);
}

// The component selection opens with the focus in its name box, and Enter searches the
// database and chooses the substance found, as the window's hint says: the box is an editable
// combo box, which passes its keys to its line edit without the line edit's filters. New project,
// the database, "methane" and Enter, then "water" and Enter, as a user goes; a name not found adds
// nothing, and a substance chosen again is named as chosen.
TEST_F(Keyboard, TypingANameAndEnterChooseTheSubstance) {
  AnswerNewProjectWithDatabase("1");
  w->Item("mnuProjekt_neu")->trigger();
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Label4->text(), "Choose a component with a double click or with the Enter key.");
  EXPECT_EQ(s->StoffListe->currentRow(), 0);
  ASSERT_EQ(Focus(), s->NameCombo);
  Type("methane");  // replaces the selected name of the first entry
  Press(Qt::Key_Return);
  ASSERT_NE(s->StoffListe->currentItem(), nullptr);
  ASSERT_EQ(s->lstSelected->count(), 1);
  EXPECT_TRUE(s->lstSelected->item(0)->text().contains("methane", Qt::CaseInsensitive))
      << s->lstSelected->item(0)->text().toStdString();
  EXPECT_EQ(s->NameCombo->count(), 1);  // the search moved the selection: kept in the history
  EXPECT_EQ(Focus(), s->NameCombo);

  Type("water");  // replaces the name chosen before
  Press(Qt::Key_Return);
  ASSERT_EQ(s->lstSelected->count(), 2);
  EXPECT_TRUE(s->lstSelected->item(1)->text().contains("water", Qt::CaseInsensitive))
      << s->lstSelected->item(1)->text().toStdString();

  Type("unobtainium");
  Press(Qt::Key_Return);
  EXPECT_EQ(dlg.messages.back().text, "Nothing found.");
  EXPECT_EQ(s->lstSelected->count(), 2);

  dlg.messages.clear();
  s->NameCombo->lineEdit()->selectAll();
  Type("methane");
  Press(Qt::Key_Return);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "This substance was already selected");
  EXPECT_EQ(s->lstSelected->count(), 2);
}

// A name typed is the name searched, even where the history holds a longer name it begins: the box
// completes nothing: "hydrogen chloride" chosen first, then "hydrogen" and Enter adds hydrogen.
TEST_F(Keyboard, ANameThatBeginsANameOfTheHistoryChoosesItsOwnSubstance) {
  AnswerNewProjectWithDatabase("1");
  w->Item("mnuProjekt_neu")->trigger();
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Focus(), s->NameCombo);
  Type("hydrogen chloride");
  Press(Qt::Key_Return);
  ASSERT_EQ(s->lstSelected->count(), 1);
  ASSERT_EQ(s->NameCombo->itemText(0), "hydrogen chloride") << "kept in the history";

  Type("hydrogen");  // replaces the name chosen before; the history begins with it
  EXPECT_EQ(s->NameCombo->currentText(), "hydrogen") << "nothing completed";
  Press(Qt::Key_Return);
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  ASSERT_EQ(s->lstSelected->count(), 2);
  EXPECT_TRUE(s->lstSelected->item(1)->text().contains("hydrogen", Qt::CaseInsensitive));
  EXPECT_FALSE(s->lstSelected->item(1)->text().contains("chloride", Qt::CaseInsensitive))
      << s->lstSelected->item(1)->text().toStdString();
}

// The sample database (52 substances) with 8 more: records 2 to 9 again, under serial numbers 53
// to 60 and names of their own.
std::string DatabaseOfSixty(const std::string& sample) {
  constexpr std::size_t kLength = DbRecZ07::kLength;
  constexpr int kSample = 52, kMore = 8;
  DbRecZ07 header;
  EXPECT_TRUE(DecodeDbRecord(std::string_view(sample).substr(0, kLength), header));
  EXPECT_EQ(header.Nr, kSample);
  header.Nr = kSample + kMore;
  std::string bytes = EncodeDbRecord(header) + sample.substr(kLength);
  for (int k = 1; k <= kMore; ++k) {
    DbRecZ07 rec;
    EXPECT_TRUE(DecodeDbRecord(std::string_view(sample).substr(static_cast<std::size_t>(k) * kLength, kLength), rec));
    rec.Nr = static_cast<std::int16_t>(kSample + k);
    rec.Name1 = "substance " + std::to_string(kSample + k);
    bytes += EncodeDbRecord(rec);
  }
  return bytes;
}

// The database list offers a database's first 52 substances. A database with more says how many
// it does not offer: when it is opened, and in the caption of the list whenever the list is shown
// (here again from the matrix, where no note comes).
TEST_F(Keyboard, ADatabaseOfMoreThan52SubstancesSaysHowManyAreNotOffered) {
  dir.write("SIXTY.Z07", DatabaseOfSixty(dir.read("QUORVEL.Z07")));
  AnswerNewProjectWithDatabase("1");
  dlg.fileAnswers.back() = dir.file("SIXTY.Z07");
  w->Item("mnuProjekt_neu")->trigger();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Note");
  EXPECT_NE(dlg.messages[0].text.find("holds 60 substances;\r\nonly the first 52 of them are offered, 8 are not."),
            std::string::npos)
      << dlg.messages[0].text;
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  const QString caption = "Selection of Components (from the first 52 of 60 substances; 8 are not offered)";
  EXPECT_EQ(s->windowTitle(), caption);
  EXPECT_EQ(s->StoffListe->count(), 52);

  // Two substances taken with Enter, on to the matrix, and back to the list.
  for (int row : {0, 1}) {
    QTest::mouseClick(s->StoffListe->viewport(), Qt::LeftButton, {},
                      s->StoffListe->visualItemRect(s->StoffListe->item(row)).center());
    ASSERT_EQ(Focus(), s->StoffListe);
    Press(Qt::Key_Return);
  }
  ASSERT_EQ(s->lstSelected->count(), 2);
  QTest::mouseClick(s->cmdGemischOK, Qt::LeftButton);
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  dlg.messages.clear();
  QTest::mouseClick(m->cmdBackToStoffliste, Qt::LeftButton);
  s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(s->windowTitle(), caption);
  EXPECT_EQ(s->lstSelected->count(), 2);
}

// The new-project window as it opens: the focus in the reactions box. Enter there, and in the
// substance box of a project without database, presses "Continue", the window's default button,
// as Return does in any window with one: the first of a project with database closes the window and
// goes on to the database; the second is refused for the molar masses still missing, and the
// window stays open with what was typed.
TEST_F(Keyboard, EnterInTheNewProjectWindowPressesContinue) {
  std::vector<std::string> refusals;
  bool stayedOpen = false;
  const auto showAndType = [&](QDialog* d, const std::function<void(FrmR_Input*)>& typing) {
    d->show();
    d->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(d, test::kHangAfterMs));
    auto* r = qobject_cast<FrmR_Input*>(d);
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->mnuWeiter->isDefault());
    ASSERT_EQ(Focus(), r->txtKR);
    typing(r);
  };
  modal["frmR_Input"] = [&](QDialog* d) {
    showAndType(d, [&](FrmR_Input* r) {
      Type("2");  // replaces the selected " 1"
      Press(Qt::Key_Return);
      EXPECT_EQ(r->result(), QDialog::Accepted);
    });
  };
  dlg.fileAnswers.push_back(dir.file("QUORVEL.Z07"));
  w->Item("mnuProjekt_neu")->trigger();
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages[0].text;
  EXPECT_EQ(st().ReactionCount, 2);
  EXPECT_FALSE(st().NewProjectCancelled);
  EXPECT_TRUE(Loaded<FrmStoffwahl>());
  Settle();

  modal["frmR_Input"] = [&](QDialog* d) {
    showAndType(d, [&](FrmR_Input* r) {
      QTest::mouseClick(r->chkEigeneDefinition, Qt::LeftButton, {}, QPoint(8, r->chkEigeneDefinition->height() / 2));
      ASSERT_TRUE(r->txtKInput->isVisible());
      QTest::mouseClick(r->txtKInput, Qt::LeftButton);
      ASSERT_EQ(Focus(), r->txtKInput);
      QTest::keyClick(r->txtKInput, Qt::Key_A, Qt::ControlModifier);
      Type("3");
      Press(Qt::Key_Return);
      for (const test::ShownMessage& m : dlg.messages) refusals.push_back(m.text);
      stayedOpen = r->isVisible() && r->result() != QDialog::Accepted;
      EXPECT_EQ(r->txtKInput->text(), "3");
      r->mnuEsc->click();
    });
  };
  dlg.messages.clear();
  w->Item("mnuProjekt_neu")->trigger();
  EXPECT_EQ(refusals, std::vector<std::string>{"First Input of Molar Masses!"});
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(st().NewProjectCancelled);
}

// Every control a window shows lies inside the window, and a window of the main window inside its
// area for windows: nothing to scroll, widen or maximise before it can be used.
void ExpectEveryControlShown(QWidget* window) {
  ASSERT_NE(window, nullptr);
  // Layouts settle in rounds: a window's own, then the frame's around it.
  for (int round = 0; round < 3; ++round) QApplication::processEvents();
  SCOPED_TRACE(window->objectName().toStdString());
  EXPECT_GE(window->width(), window->minimumSizeHint().width());
  EXPECT_GE(window->height(), window->minimumSizeHint().height());
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    const QWidget* area = sub->parentWidget();
    EXPECT_TRUE(area->rect().contains(QRect(window->mapTo(area, QPoint(0, 0)), window->size())))
        << "window " << window->width() << " x " << window->height() << " in an area of " << area->width() << " x "
        << area->height();
  }
  for (QWidget* w : window->findChildren<QWidget*>()) {
    auto* label = qobject_cast<QLabel*>(w);
    const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QListWidget*>(w) ||
                         qobject_cast<QTableWidget*>(w) || label;
    if (!control || !w->isVisibleTo(window)) continue;
    EXPECT_TRUE(window->rect().contains(QRect(w->mapTo(window, QPoint(0, 0)), w->size())))
        << w->objectName().toStdString() << " lies outside";
    // A label narrower than its text shows the text cut off.
    if (label && !label->wordWrap()) {
      EXPECT_GE(label->width(), label->minimumSizeHint().width()) << "cut off: " << label->text().toStdString();
    }
  }
}

// The windows of the definition, opened the way a user opens them, for twelve substances and ten
// reactions: the substance table after "New project" and the database, the matrix with every
// row and the sums, the models, and the parameter windows.
TEST_F(Keyboard, EveryDefinitionWindowOpensAtASizeThatShowsAllItsControls) {
  AnswerNewProjectWithDatabase("10");
  w->Item("mnuProjekt_neu")->trigger();
  auto* s = app->Loaded<FrmStoffwahl>();
  ASSERT_NE(s, nullptr);
  ExpectEveryControlShown(s);
  for (int p = 1; p <= 12; ++p) {
    s->StoffListe->setCurrentRow(p - 1);
    s->cmdRightOne_Click();
  }
  QTest::mouseClick(s->cmdGemischOK, Qt::LeftButton);
  auto* m = app->Loaded<FrmStoechioMatrix>();
  ASSERT_NE(m, nullptr);
  ExpectEveryControlShown(m);
  QTableWidget* grid = m->VSFlexGrid1;
  EXPECT_FALSE(grid->verticalScrollBar()->isVisible()) << "rows hidden";
  EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << "columns hidden";
  EXPECT_GE(grid->viewport()->height(), grid->verticalHeader()->length());
  EXPECT_GE(grid->viewport()->width(), grid->horizontalHeader()->length());

  m->cmdEsc_Click();
  st().GEModel = kGeWilson;
  app->Show<FrmKModell>();
  auto* models = app->Loaded<FrmKModell>();
  ExpectEveryControlShown(models);
  for (int i = 1; i <= 12; ++i) EXPECT_TRUE(models->pKombi[static_cast<std::size_t>(i)]->isVisible()) << i;
  // An equation of state brings its mixing rule and the wider k(ij) button into the window, which then
  // grows; standing at the right edge of the area, it must grow back into it.
  auto* frame = qobject_cast<QMdiSubWindow*>(models->parentWidget());
  ASSERT_NE(frame, nullptr);
  frame->move(frame->parentWidget()->width() - frame->width(), frame->y());
  models->DampfKombi->setCurrentIndex(models->DampfKombi->findText("Soave-Redlich-Kwong"));
  ASSERT_EQ(st().VapourModel, kGasSoaveRedlichKwong);
  ExpectEveryControlShown(models);
  for (QDialog* d : {static_cast<QDialog*>(app->Load<FrmGEInput>()), static_cast<QDialog*>(app->Load<FrmKijInput>())}) {
    d->show();
    ExpectEveryControlShown(d);
    d->close();
  }
}

}  // namespace
}  // namespace qv
