// The calculator on a laptop's screen at 150 % scaling, 1600 x 1000 pixels, which the windows see
// as 1067 x 667 units: its main window and every window it opens lie within the screen (a working
// window within the main window's area), the button Enter presses shown.
#include "CalculatorFixture.h"
#include "support/ScreenFit.h"
#include "support/TestScreen.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <vector>

namespace vantu::test {
namespace {

using ScaledScreen = CalculatorTest;

// The windows shown now: those standing alone and those in the main window's area.
std::vector<QWidget*> WindowsShown(MDIVantu& main) {
  std::vector<QWidget*> shown;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w != &main && !w->inherits("QMenu")) shown.push_back(w);
  for (QMdiSubWindow* frame : main.mdiArea()->subWindowList())
    if (frame->isVisible() && frame->widget()) shown.push_back(frame->widget());
  return shown;
}

// Each command of the menu bar (a window added later to it is walked as well), and the record
// sheet and the atom table the working windows open.
TEST_F(ScaledScreen, EveryWindowOpensWithinTheScreenWithItsDefaultButtonShown) {
  Start();
  ASSERT_EQ(main->screen()->availableGeometry().size(), QSize(1067, 667)) << "the screen at 150 %";
  std::vector<QAction*> commands;
  for (QAction* a : main->menuBar()->findChildren<QAction*>())
    if (a->objectName().startsWith("mnu") && !a->menu()) commands.push_back(a);
  ASSERT_GE(commands.size(), 9u);
  const auto look = [&](const std::string& how) {
    QApplication::processEvents();
    SCOPED_TRACE(how);
    EXPECT_TRUE(qv::test::FitsTheScreen(main.get()));
    for (QWidget* window : WindowsShown(*main)) {
      EXPECT_TRUE(qv::test::FitsTheScreen(window));
      EXPECT_TRUE(qv::test::DefaultButtonShown(window));
    }
  };
  look("at the start");
  for (QAction* command : commands) {
    command->trigger();
    look(command->objectName().toStdString());
  }
  main->ShowDruckblatt();
  look("the record sheet");
  main->ShowAtomtabelle();
  look("the atom table");
}

}  // namespace
}  // namespace vantu::test

int main(int argc, char** argv) { return qv::test::RunWidgetTests(argc, argv, 1.5); }
