// The main program on a laptop's screen at 150 % scaling, 1600 x 1000 pixels, which the windows
// see as 1067 x 667 units: the main window opens within the screen, and so does every window of
// the program, down to the result window.
#include "calculation/ConditionsWindow.h"
#include "results/ResultWindow.h"
#include "support/SampleWindows.h"
#include "support/ScreenFit.h"
#include "support/TestScreen.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

namespace qv {
namespace {

std::string Where(const QRect& r) {
  return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
         std::to_string(r.y());
}

using ScaledScreen = test::SampleWindows;

TEST_F(ScaledScreen, TheMainWindowAndTheResultWindowOpenWithinTheScreen) {
  ASSERT_NE(w->screen(), nullptr);
  const QRect screen = w->screen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1067, 667)) << "the screen at 150 %";
  EXPECT_TRUE(screen.contains(w->frameGeometry())) << Where(w->frameGeometry()) << " on " << Where(screen);

  // "Continue >" in the conditions window: the result window, all of it on the screen.
  FrmConditions* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  Click(conditions, "cmdWeiter_1");
  FrmCalcResults* results = app->Loaded<FrmCalcResults>();
  ASSERT_NE(results, nullptr);
  QWidget* frame = results->parentWidget();
  ASSERT_NE(qobject_cast<QMdiSubWindow*>(frame), nullptr);
  const QRect shown(frame->mapToGlobal(QPoint(0, 0)), frame->size());
  EXPECT_TRUE(screen.contains(shown)) << Where(shown) << " on " << Where(screen);
}

// Every window registered, opened on the sample project after a calculation (a window added later
// is walked as well): it lies within the screen's free area, within the main window's area when
// it opens in it, and its default button (the one Enter presses) is shown on the screen.
TEST_F(ScaledScreen, EveryWindowOpensWithinTheScreenWithItsDefaultButtonShown) {
  Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  app->execModal = [](QDialog* d) {  // a modal window is shown, and looked at
    d->show();
    return 0;
  };
  const std::vector<WindowKey> windows = app->RegisteredWindows();
  ASSERT_GT(windows.size(), 20u);
  EXPECT_TRUE(test::FitsTheScreen(w.get()));
  for (WindowKey key : windows) {
    // Each opened as the program opens it: a dialog modally, any other window in the main window.
    QWidget* window = app->Load(key);
    ASSERT_NE(window, nullptr);
    if (qobject_cast<QDialog*>(window))
      app->ShowModal(key);
    else
      app->Show(key);
    QApplication::processEvents();
    SCOPED_TRACE(window->metaObject()->className());
    EXPECT_TRUE(test::FitsTheScreen(window));
    EXPECT_TRUE(test::DefaultButtonShown(window));
  }
}

// A main window made smaller than the result window needs (or twelve substances, or vapour and
// liquid on a small screen): the result window opens within the main window's area, and its
// content scrolls, down to its last buttons.
TEST_F(ScaledScreen, AResultWindowTallerThanTheAreaStaysInItAndScrolls) {
  w->resize(w->width(), w->height() / 2 + 100);
  QApplication::processEvents();
  FrmConditions* conditions = app->Loaded<FrmConditions>();
  ASSERT_NE(conditions, nullptr);
  Click(conditions, "cmdWeiter_1");
  ASSERT_TRUE(dlg.messages.empty()) << dlg.messages.front().text;
  FrmCalcResults* results = app->Loaded<FrmCalcResults>();
  ASSERT_NE(results, nullptr);
  QWidget* frame = results->parentWidget();
  const QRect area = frame->parentWidget()->rect();
  ASSERT_LT(area.height(), results->sizeHint().height()) << "the window needs more than the area";
  EXPECT_TRUE(area.contains(frame->geometry())) << Where(frame->geometry()) << " in " << Where(area);
  auto* body = results->findChild<QScrollArea*>();
  ASSERT_NE(body, nullptr);
  QScrollBar* bar = body->verticalScrollBar();
  ASSERT_TRUE(bar->isVisible());
  bar->setValue(bar->maximum());
  QApplication::processEvents();
  auto* last = Find<QPushButton>(results, "cmdEndCalc");
  const QRect seen(last->mapTo(body->viewport(), QPoint(0, 0)), last->size());
  EXPECT_TRUE(body->viewport()->rect().contains(seen)) << Where(seen);
}

}  // namespace
}  // namespace qv

int main(int argc, char** argv) { return qv::test::RunWidgetTests(argc, argv, 1.5); }
