// The calculator shows the formulas of its project files as written in every label and tooltip of
// every window: a session whose formulas are markup never shows one in bold or loads the picture
// one points at, nor does a formula typed so.
#include "CalculatorFixture.h"
#include "calculator/gui/frmCalcMolmasse.h"
#include "calculator/gui/frmGemische.h"
#include "common/TextFile.h"
#include "support/ShownText.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

namespace vantu::test {
namespace {

// Formulas as a session file may hold them; the picture is a harmless name.
constexpr const char* kFirstFormula = "<b>H2O</b>";
constexpr const char* kSecondFormula = "<img src=\"qv.png\">C2H5OH";
constexpr const char* kLastFormula = "<i>NaCl</i>";

TEST_F(CalculatorTest, EveryLabelAndTooltipOfEveryWindowShowsTheFormulasAsWritten) {
  WriteSession(0, 21);
  std::vector<std::string> lines = SessionLines();
  std::replace(lines.begin(), lines.end(), std::string("H2O"), std::string(kFirstFormula));
  std::replace(lines.begin(), lines.end(), std::string("C2H5OH"), std::string(kSecondFormula));
  std::replace(lines.begin(), lines.end(), std::string("NaCl"), std::string(kLastFormula));
  ASSERT_TRUE(qv::WriteTextLines(SessionPath(), lines));
  Start();
  ASSERT_NE(main->gemische(), nullptr);
  QTest::mouseClick(Find<QPushButton>(main->gemische(), "cmdCalcMM"), Qt::LeftButton);
  Trigger("mnuMolCalc");
  ASSERT_NE(main->molmasse(), nullptr);
  QTest::mouseClick(Find<QPushButton>(main->molmasse(), "cmdCalcMolmasse"), Qt::LeftButton);

  // Every command of the menu bar opens its window; the record sheet and the atom table open from
  // the working windows.
  for (QAction* a : main->menuBar()->findChildren<QAction*>())
    if (a->objectName().startsWith("mnu") && !a->menu() && a->objectName() != "mnuMolCalc" &&
        !a->objectName().startsWith("mnuKonz"))
      a->trigger();
  main->ShowDruckblatt();
  main->ShowAtomtabelle();
  const qv::test::TextsShown texts = qv::test::LookAtEveryText();
  EXPECT_GT(texts.labels, 30);
  // The tooltips that say why the formulas of both rows and of the molar-mass window cannot be read
  // are among those looked at.
  EXPECT_GE(texts.tips.filter("\"<\" cannot be read").size(), 3);
  for (const std::string& text : texts.notAsWritten) ADD_FAILURE() << text;
}

}  // namespace
}  // namespace vantu::test
