// The group-contribution window driven as a user does: opened from the main window's menu, counts
// typed with the keyboard, the buttons clicked, and what the window shows and hands on checked.
#include "editor/EstimationOpening.h"
#include "editor/EstimationWindow.h"
#include "shell/Forms.h"
#include "shell/MainWindow.h"
#include "support/HangLimit.h"
#include "support/ProjectShape.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace qv {
namespace {

// Indices of the count boxes in txtInkr that TypeIsopropanol fills: two -CH3, one >CH- and one
// alcohol -OH.
constexpr int kCH3 = 0, kCH = 2, kOHAlcohol = 19;

// The data editor while it is open, as the estimation reaches it.
class OpenEditor : public EstimationTarget {
 public:
  // Filled only by TakeCpPolynomial, so it stays empty until a cp polynomial is handed over.
  std::vector<double> taken;  // C0 to C3 of each polynomial handed over
  int ShownSubstance() const override { return 1; }
  // Formation values handed to this target are dropped; only the cp path is checked through it.
  void TakeFormationEnthalpy(double) override {}
  void TakeFormationGibbs(double) override {}
  void TakeCpPolynomial(const CpPolynomialEstimate& cp) override { taken.assign(cp.C.begin(), cp.C.end()); }
};

// Each test builds its own temporary directory, recording dialogs, App and main window, so no
// state carries between tests.
struct EstimationRoad : ::testing::Test {
  test::TempDir dir;
  test::TestDialogs dlg;
  std::unique_ptr<App> app;
  std::unique_ptr<MdiQuorvel> w;

  void SetUp() override {
    // The App gets the test dialogs, which record messages and input prompts in dlg for the tests
    // to read.
    app = std::make_unique<App>(dlg, dir.str());
    std::filesystem::create_directories(dir.path() / "help");
    RegisterAllForms(*app);
    w = std::make_unique<MdiQuorvel>(*app);
    w->MDIForm_Load("");
    test::SizeProject(app->st, 2, 1);
    w->show();
    w->activateWindow();
    // Keyboard input needs the active window; the wait is bounded so a window that never activates
    // fails instead of hanging.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get(), test::kHangAfterMs));
  }
  // Returns the loaded form, or null if the menu item loaded none; callers assert it before use.
  FrmJOBACK* Open(const char* menuItem) {
    w->Item(menuItem)->trigger();
    return app->Loaded<FrmJOBACK>();
  }
  static QWidget* Focus() {
    // Pending events are handled first, so a focus move queued by Enter or setFocus is seen.
    QApplication::processEvents();
    return QApplication::focusWidget();
  }
  static void Type(const QString& text) { QTest::keyClicks(Focus(), text); }
  static void Press(Qt::Key key) { QTest::keyClick(Focus(), key); }
  static void Click(QPushButton* b) {
    // A hidden button fails the test with its object name instead of being clicked.
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString();
    QTest::mouseClick(b, Qt::LeftButton);
  }
  // Propan-2-ol typed box by box: Enter walks to the next count box.
  static void TypeIsopropanol(FrmJOBACK* j) {
    j->txtInkr[kCH3]->setFocus();
    Type("2");
    Press(Qt::Key_Return);
    // The second Enter skips box 1, which is why focus is expected in box kCH.
    Press(Qt::Key_Return);
    ASSERT_EQ(Focus(), j->txtInkr[kCH]);
    Type("1");
    j->txtInkr[kOHAlcohol]->setFocus();
    Type("1,0");  // the comma arrives as a point
  }
};

TEST_F(EstimationRoad, FormationTypedCalculatedAndTransferredIntoTheProject) {
  app->st.EditKompIndex = 2;  // the substance the data editor showed last
  FrmJOBACK* j = Open("mnuJOBACK_bildung");
  ASSERT_NE(j, nullptr);
  // The trailing space is part of the window title.
  EXPECT_EQ(j->windowTitle(), "JOBACK Calculation of quantities of formation ");
  EXPECT_TRUE(j->fraBildung->isVisible());
  EXPECT_FALSE(j->fracp->isVisible() || j->fraCritData->isVisible() || j->cmdOmega->isVisible());
  EXPECT_EQ(j->cmdApply->text(), "Transfer to Databasis");
  EXPECT_EQ(Focus(), j->txtInkr[0]);

  TypeIsopropanol(j);
  EXPECT_EQ(j->txtInkr[kOHAlcohol]->text(), "1.0");
  // A nonzero count makes its group's label bold; an untouched group stays plain.
  EXPECT_TRUE(j->lblInkr[kOHAlcohol]->font().bold());
  EXPECT_FALSE(j->lblInkr[1]->font().bold());
  Type("x");
  EXPECT_EQ(j->txtInkr[kOHAlcohol]->text(), "1.0") << "a letter is refused";
  // kGroupCount - 1 is the last count box.
  j->txtInkr[kGroupCount - 1]->setFocus();
  Press(Qt::Key_Return);
  EXPECT_EQ(Focus(), j->txtInkr[0]) << "Enter in the last box goes round to the first";

  Click(j->cmdCalcBildung);
  EXPECT_EQ(j->txtResultH->text(), "-262760");
  EXPECT_EQ(j->txtResultG->text(), "-164880");
  EXPECT_EQ(j->txtMM->text(), "60.096");
  Click(j->cmdApply);
  EXPECT_TRUE(dlg.messages.empty());
  // Apply writes into Komp[2] because EditKompIndex was set to 2 before opening.
  EXPECT_FLOAT_EQ(app->st.Komp[2].DhfIG, -262760.f);
  EXPECT_FLOAT_EQ(app->st.Komp[2].DgfIG, -164880.f);

  Click(j->cmdReset);
  // A reset count reads " 0", with a leading space.
  EXPECT_EQ(j->txtInkr[kCH3]->text(), " 0");
  EXPECT_TRUE(j->txtResultH->text().isEmpty());
  EXPECT_FALSE(j->lblInkr[kOHAlcohol]->font().bold());

  j->txtInkr[0]->setFocus();
  Press(Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmJOBACK>());
}

TEST_F(EstimationRoad, CriticalDataWithTheOfferedBoilingTemperatureAndTheAcentricFactor) {
  FrmJOBACK* j = Open("mnuJOBACK_CritData");
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->windowTitle(), "LYDERSEN/JOBACK Calculation of critical data");
  EXPECT_FALSE(j->cmdApply->isEnabled());
  TypeIsopropanol(j);
  // The calculation asks once for a boiling temperature; the test dialogs accept the offered
  // value, which shows as 359.8 in txtTb.
  Click(j->cmdCalcCrit);  // the input box's offer accepted
  ASSERT_EQ(dlg.inputPrompts.size(), 1u);
  EXPECT_EQ(j->txtTc->text(), "525.7");
  // The critical pressure is shown in kPa.
  EXPECT_EQ(j->txtpc->text(), " 5059");
  EXPECT_EQ(j->txtVc->text(), "0.2165");
  EXPECT_EQ(j->txtRhoc->text(), "277.6");
  EXPECT_EQ(j->txtTf->text(), "168.9");
  EXPECT_EQ(j->txtTb->text(), "359.8");
  // The density comes from the molar mass and volume: 60.096 / 0.2165 = 277.58, shown as 277.6.
  EXPECT_EQ(j->txtRhoc->toolTip(), "critical density calculated from v(cr) by using M = 60.096 kg/kmol ");
  Click(j->cmdOmega);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_NE(dlg.messages[0].text.find(" omega = 0.571"), std::string::npos);

  // A boiling temperature typed over the estimate is what the acentric factor uses.
  j->txtTb->setFocus();
  // The message expected next shows that this typing leaves no boiling temperature above 0 K in
  // the box.
  Type("0");
  Click(j->cmdOmega);
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text, "The acentric factor needs a normal boiling temperature T(LV),NP above 0 K.");
  EXPECT_TRUE(j->isVisible()) << "the window stays usable";
}

TEST_F(EstimationRoad, CpIntoTheOpenEditorAndEveryOpeningStartsAfresh) {
  OpenEditor editor;
  // Registering the editor as the target sends Apply to it, which changes the Apply caption.
  app->Provide<EstimationTarget>(editor);
  auto* opening = app->Get<EstimationOpening>();
  ASSERT_NE(opening, nullptr);
  // Opened through EstimationOpening, not through a menu item, in cp mode.
  opening->OpenEstimation(kEstimateIdealGasCp);
  FrmJOBACK* j = app->Loaded<FrmJOBACK>();
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->cmdApply->text(), "Transfer to Data Editor");
  TypeIsopropanol(j);
  Click(j->cmdCalccp);
  EXPECT_EQ(j->txtA[0]->text(), " 3.77");
  Click(j->cmdApply);
  ASSERT_EQ(editor.taken.size(), 4u);
  EXPECT_NEAR(editor.taken[1], 0.32874, 1E-12);
  // ShownSubstance is 1, yet the project's CpIgPoly[1] stays 0.
  EXPECT_EQ(app->st.CpIgPoly[1].C0, 0) << "the editor takes it, not the project";
  QTest::keyClick(j, Qt::Key_Escape);
  QApplication::processEvents();
  EXPECT_FALSE(app->IsLoaded<FrmJOBACK>()) << "Esc closes it; the window it was opened from comes forward";

  // A second opening in formation mode must show the formation frame and zeroed counts.
  opening->OpenEstimation(kEstimateFormation);
  QApplication::processEvents();
  j = app->Loaded<FrmJOBACK>();
  ASSERT_NE(j, nullptr);
  EXPECT_TRUE(j->fraBildung->isVisible());
  EXPECT_EQ(j->txtInkr[kCH3]->text(), " 0") << "the counts of the earlier opening are gone";
}

}  // namespace
}  // namespace qv
