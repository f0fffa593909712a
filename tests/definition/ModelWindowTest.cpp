// The model window and the two pair-parameter windows.
#include "WindowFixture.h"
#include "definition/ModelChoice.h"
#include "definition/ModelWindow.h"
#include "definition/ParameterWindows.h"
#include "shell/ProjectFile.h"
#include "support/HangLimit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cstring>

namespace qv {
namespace {

// Collects the item texts of a combo box in list order, so one QStringList comparison checks both
// the entries and their order; an empty box gives an empty list.
QStringList Entries(const QComboBox* c) {
  QStringList out;
  for (int k = 0; k < c->count(); ++k) out << c->itemText(k);
  return out;
}

// Builds the project state that the model window reads when it opens, so Project and
// VapourPressure have to run before Open.
struct Models : test::WindowFixture {
  // Three substances with critical data, acentric factors and ideal-gas heat capacities.
  void Project(bool omega = true) {
    // Every substance gets a name, a formula and a molar mass.
    DefineProject({{"nitrogen", "N2", 28.014f}, {"hydrogen", "H2", 2.016f}, {"ammonia", "H3N", 17.031f}}, 1);
    ProjectState& s = st();
    // The per-substance arrays are indexed from 1, which is why the loop runs from 1 to 3 and
    // position 0 is never touched.
    for (int i = 1; i <= 3; ++i) {
      KompRec& k = s.Komp[static_cast<std::size_t>(i)];
      // Gives critical temperatures of 100, 200 and 300 for substances 1, 2 and 3.
      k.Tc = 100.0f * static_cast<float>(i);
      k.pc = 3000;
      // With omega false, every acentric factor is 0 and AllOmega is cleared. The "acentric
      // factors missing" case then expects only the ideal-gas equation to be offered.
      k.Omega = omega ? 0.1f : 0;
      s.CpIgPoly[static_cast<std::size_t>(i)].TLo = 200;
      s.CpIgPolyAvailable[static_cast<std::size_t>(i)] = true;
    }
    s.AllCritical = true;
    s.AllOmega = omega;
    // Coefficients of reaction 1: -1 for nitrogen, -3 for hydrogen and 2 for ammonia.
    s.Nu[1][1] = -1;
    s.Nu[2][1] = -3;
    s.Nu[3][1] = 2;
  }
  // Vapour-pressure sets of substance i by their codes.
  void VapourPressure(int i, std::initializer_list<int> codes) {
    // Sets the availability flag for every listed code. Only codes 1, 2, 4, 5 and 6 also receive
    // data; any other code is flagged without data.
    ProjectState& s = st();
    const std::size_t at = static_cast<std::size_t>(i);
    for (int code : codes) {
      s.VpAvailable[at][static_cast<std::size_t>(code)] = true;
      // A usable set: its first constant and both limits.
      if (code == 1) s.AntoineLow[at] = {7, 1000, -50, 50, 400};
      if (code == 2) s.AntoineHigh[at] = {7, 1000, -50, 50, 400};
      if (code == 4) s.FrostKalkwarf[at] = {40, -4000, -4, 0, 0, 0, 0, 0, 0, 50, 400};
      if (code == 5) s.WagnerVp[at] = {-7, 1, -2, 3, -3, 6, 0, 0, 400, 3000, 50, 400};
      if (code == 6) s.Komp[at].Tb = 50;  // the AUGUST line needs the boiling point
    }
  }
  // Show creates and displays the window, and Loaded returns that instance. Callers assert
  // non-null before they use it.
  FrmKModell* Open() {
    app->Show<FrmKModell>();
    return app->Loaded<FrmKModell>();
  }
};

TEST_F(Models, OffersExactlyTheModelsTheDataAllow) {
  const QStringList allVapour = {"Ideal-gas equation", "Virial equation", "Soave-Redlich-Kwong", "Peng-Robinson"};
  const QStringList noUnifac = {"Ideal mixture", "Wilson", "NRTL"};
  struct Case {
    const char* name;
    std::vector<std::string> cas;  // from the sample database; empty: substances without groups
    bool omega;
    QStringList vapour, liquid;
  };
  const Case cases[] = {
      {"complete data, no UNIFAC groups", {}, true, allVapour, noUnifac},
      {"acentric factors missing", {}, false, {"Ideal-gas equation"}, noUnifac},
      {"ammonia synthesis: no UNIFAC groups for N2 and H2",
       {"7727-37-9", "1333-74-0", "7664-41-7"},
       true,
       allVapour,
       noUnifac},
      {"ethanol and water: both UNIFAC variants",
       {"64-17-5", "7732-18-5"},
       true,
       allVapour,
       {"Ideal mixture", "Wilson", "NRTL", "Original UNIFAC", "Modified UNIFAC (Dortmund)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty CAS list builds the fixture's own project, so the omega flag takes effect.
    // Otherwise the substances come from the sample database and omega is ignored.
    if (c.cas.empty())
      Project(c.omega);
    else
      SampleProject(c.cas, 1);
    FrmKModell* m = Open();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->windowTitle(), "Models");
    EXPECT_EQ(Entries(m->DampfKombi), c.vapour);
    EXPECT_EQ(Entries(m->GEKombi), c.liquid);
    // The reaction heat-capacity list has six entries, whatever data the project holds.
    EXPECT_EQ(Entries(m->cmbUlich).size(), 6);
    const int n = st().KompCount;
    // nam is indexed from 1, so entry n is the last substance's label and must be visible, while
    // entry n+1 belongs to no substance and stays hidden.
    EXPECT_FALSE(m->nam[static_cast<std::size_t>(n)]->isHidden());
    EXPECT_TRUE(m->nam[static_cast<std::size_t>(n + 1)]->isHidden());
    // Cancel closes the window, so the next case opens a fresh one built from its own project.
    m->cmdCancel_Click();
  }
}

TEST_F(Models, SampleSubstancesOfferTheirVapourPressureEquations) {
  SampleProject({"64-17-5", "7732-18-5"}, 1);
  FrmKModell* m = Open();
  for (int i = 1; i <= 2; ++i) {
    // The number of combo entries must equal the number of choices VpEquationChoices derives from
    // the state, and the stored equation must equal the first of them.
    const auto offered = VpEquationChoices(st(), i);
    ASSERT_EQ(m->pKombi[static_cast<std::size_t>(i)]->count(), static_cast<int>(offered.size()));
    EXPECT_EQ(st().VpEquation[static_cast<std::size_t>(i)], offered.front());
    EXPECT_NE(offered.front(), 0);  // the sample substances have vapour-pressure sets
  }
  // The liquid-density indicator has to be visible, unless the substance has no liquid-density
  // range (TLo <= 0).
  EXPECT_TRUE(m->chkRhoL[1]->isVisibleTo(m) || st().RhoLiquid[1].TLo <= 0);
}

TEST_F(Models, SubstanceListsAndTheirDefaults) {
  Project();
  VapourPressure(1, {5, 1});
  VapourPressure(2, {2, 6});
  // Substance 3 has no vapour-pressure set flagged, so its list shows only "none", carrying code
  // 0.
  st().VpEquation[3] = 5;  // stored, but no longer offered
  // With both the polynomial and the sinh function available, the window selects the sinh entry,
  // at index 1.
  st().CpIgSinhAvailable[1] = true;
  // Without ideal-gas data, substance 2 shows "none". Substance 3 is a pure solid with cp(S) data,
  // so it shows "cp(S)".
  st().CpIgPolyAvailable[2] = false;
  st().CpIgPolyAvailable[3] = false;
  st().PureS[3] = true;
  st().CpSolidAvailable[3] = true;
  st().CpEquation[3] = 3;
  // A full copy of the state taken before opening, so that the next assertions can show that
  // opening wrote nothing back.
  const ProjectState before = st();
  FrmKModell* m = Open();
  // Reads the code a list entry carries, not its text.
  const auto code = [](const QComboBox* c) { return c->currentData().toInt(); };
  EXPECT_EQ(Entries(m->pKombi[1]), (QStringList{"WAGNER", "ANTOINE low-p"}));
  EXPECT_EQ(code(m->pKombi[1]), 5);
  EXPECT_EQ(Entries(m->pKombi[2]), (QStringList{"ANTOINE high-p", "AUGUST correlated"}));
  EXPECT_EQ(code(m->pKombi[2]), 2);
  EXPECT_EQ(Entries(m->pKombi[3]), QStringList{"none"});
  EXPECT_EQ(code(m->pKombi[3]), 0);
  // Both ideal-gas functions: the sinh/cosh function, listed second.
  EXPECT_EQ(Entries(m->cpKombi[1]), (QStringList{"cp(iG) polynomial", "cp(iG)-sinh equ."}));
  EXPECT_EQ(m->cpKombi[1]->currentIndex(), 1);
  EXPECT_EQ(Entries(m->cpKombi[2]), QStringList{"none"});
  EXPECT_EQ(Entries(m->cpKombi[3]), QStringList{"cp(S)"});
  EXPECT_FALSE(m->chkcpS[3]->isHidden());
  // Opening the window shows the defaults and changes nothing of the project.
  EXPECT_EQ(st().VpEquation, before.VpEquation);
  EXPECT_EQ(st().CpEquation, before.CpEquation);
  EXPECT_FALSE(st().ProjectChanged);
  // A choice in a list takes effect at once, and with it every choice the lists show.
  m->pKombi[1]->setCurrentIndex(1);
  EXPECT_EQ(st().VpEquation[1], 1);
  EXPECT_EQ(st().VpEquation[2], 2);
  EXPECT_EQ(st().VpEquation[3], 0);
  EXPECT_EQ(st().CpEquation[1], 2);
  EXPECT_EQ(st().CpEquation[2], 0);
  EXPECT_EQ(st().CpEquation[3], 3);
  EXPECT_EQ(code(m->pKombi[1]), 1);
  EXPECT_TRUE(st().ProjectChanged);
  m->chkRhoL[1]->setChecked(false);  // an indicator cannot be cleared
  EXPECT_TRUE(m->chkRhoL[1]->isChecked());
}

TEST_F(Models, StoredVirialModelWithoutAcentricFactorsFallsBackToTheIdealGas) {
  Project(false);
  st().VapourModel = kGasVirial;
  FrmKModell* m = Open();
  // The virial equation is not offered without acentric factors, so the list falls back to its
  // first entry, the ideal gas, with code 0.
  EXPECT_EQ(m->DampfKombi->currentIndex(), 0);
  EXPECT_EQ(m->DampfKombi->currentData().toInt(), 0);
  // The ideal gas needs no mixing rule, so the rule list is hidden and the k(ij) button is
  // disabled.
  EXPECT_TRUE(m->cmbMixRule->isHidden());
  EXPECT_FALSE(m->cmdKijInput->isEnabled());
  EXPECT_EQ(st().VapourModel, kGasVirial);  // until the user confirms what the window shows
  // OK writes the model the list shows, so the stored virial model becomes the ideal gas.
  m->cmdOKModell_Click();
  EXPECT_EQ(st().VapourModel, kGasIdeal);
}

TEST_F(Models, MixingRulesFollowTheEquationOfState) {
  Project();
  st().VapourModel = kGasPengRobinson;
  st().MixingRule = kMixChueh;
  FrmKModell* m = Open();
  EXPECT_EQ(m->DampfKombi->currentText(), "Peng-Robinson");
  // Peng-Robinson offers three rules, including Chueh. The stored Chueh rule is preselected and
  // the labels name the EOS parameter A.
  EXPECT_EQ(Entries(m->cmbMixRule), (QStringList{"Lewis rule", "van-der-Waals MR", "Chueh MR"}));
  EXPECT_EQ(m->cmbMixRule->currentText(), "Chueh MR");
  EXPECT_EQ(m->cmdKijInput->text(), "Search for/Input k(ij)-parameters");
  EXPECT_EQ(m->Label2->text(), "Mixing Rule for EOS-Par. A:");
  m->DampfKombi->setCurrentIndex(1);  // virial equation after Chueh: the Lewis rule
  EXPECT_EQ(st().VapourModel, kGasVirial);
  EXPECT_EQ(st().MixingRule, kMixLewis);
  // The virial equation offers only two rules, and with the Lewis rule the k(ij) button is
  // disabled.
  EXPECT_EQ(Entries(m->cmbMixRule), (QStringList{"Lewis rule", "van-der-Waals MR"}));
  EXPECT_FALSE(m->cmdKijInput->isEnabled());
  // Choosing van der Waals under the virial equation stores it at once and enables the k(ij)
  // button.
  m->cmbMixRule->setCurrentIndex(1);
  EXPECT_EQ(st().MixingRule, kMixVanDerWaals);
  EXPECT_TRUE(m->cmdKijInput->isEnabled());
}

TEST_F(Models, ConfirmingTheModelsDerivesTheKijVariantAndCompletesTheProject) {
  struct Case {
    float kij;
    MixingRuleCode rule;
  };
  // A nonzero k(ij) value for pair 1-3 turns Chueh into its k(ij) variant on OK. A zero value
  // leaves plain Chueh.
  for (const Case& c : {Case{0.05f, kMixChuehKij}, Case{0, kMixChueh}}) {
    Project();
    st().VapourModel = kGasSoaveRedlichKwong;
    st().MixingRule = kMixChueh;
    st().BinaryPar(8, 3, 1) = c.kij;  // position 16 of the pair 1 - 3
    FrmKModell* m = Open();
    // The Henry choice made in the window must reach UseHenry when OK is pressed.
    m->chkHenry[2]->setChecked(true);
    m->cmdOKModell_Click();
    EXPECT_EQ(st().MixingRule, c.rule);
    EXPECT_TRUE(st().UseHenry[2]);
    EXPECT_TRUE(st().ProjectComplete);
    // A successful OK closes the model window, opens the conditions window, and enables the
    // calculation and save menus.
    EXPECT_FALSE(Loaded<FrmKModell>());
    EXPECT_TRUE(Loaded<FrmConditions>());
    EXPECT_TRUE(MenuOn(Menu::mnuCalc));
    EXPECT_TRUE(MenuOn(Menu::mnuSaveProject));
    // Closes the conditions window so that the next case starts with no windows open.
    app->Close<FrmConditions>();
  }
}

TEST_F(Models, WilsonWithoutLambdaIsRefused) {
  Project();
  st().GEModel = kGeWilson;
  st().GEParUnit = kParDimensionless;
  FrmKModell* m = Open();
  // Wilson needs parameters, so the parameter button is enabled.
  EXPECT_TRUE(m->GEParButton->isEnabled());
  m->chkHenry[1]->setChecked(true);
  // All Wilson parameters are still 0, so OK is refused with a warning. The window stays open and
  // the project remains incomplete.
  m->cmdOKModell_Click();
  EXPECT_EQ(LastMessage().title, "WARNING");
  EXPECT_EQ(
      LastMessage().text,
      "WILSON-Parameter LAMBDA = 0 not allowed!\r\n (Valid for all subsystems i - j).\r\n => Input GE-Parameters");
  EXPECT_TRUE(Loaded<FrmKModell>());
  EXPECT_FALSE(st().ProjectComplete);
  // The refusal does not undo the Henry choice already written to the state.
  EXPECT_TRUE(st().UseHenry[1]);
  m->GEKombi->setCurrentIndex(0);  // the ideal mixture needs no parameters
  EXPECT_FALSE(m->GEParButton->isEnabled());
  // The ideal mixture also disables the parameter-unit options.
  EXPECT_FALSE(m->Option_parEinheit[0]->isEnabled());
}

TEST_F(Models, HeatCapacityOfReactionAtAChosenTemperature) {
  Project();
  FrmKModell* m = Open();
  // The list starts at index 1 in a fresh project.
  EXPECT_EQ(m->cmbUlich->currentIndex(), 1);
  // Two answers are queued. The temperature becomes 350.5, so "-5" is not taken, and the comma in
  // the second answer is read as a decimal point.
  dlg.inputAnswers = {std::string("-5"), std::string("350,5")};
  m->cmbUlich->setCurrentIndex(5);
  EXPECT_EQ(st().UlichOption, kUlichAtChosenTemperature);
  EXPECT_EQ(st().DeltaCpTemperature, 350.5);
  // An answer of "0" switches the option to zero heat capacity of reaction instead of a chosen
  // temperature.
  dlg.inputAnswers = {std::string("0")};
  // Setting the index that is already current emits no change, so a detour through index 2 makes
  // index 5 a new choice again.
  m->cmbUlich->setCurrentIndex(2);
  m->cmbUlich->setCurrentIndex(5);
  EXPECT_EQ(st().UlichOption, kUlichZeroDeltaCp);
}

// ---------------------------------------------------------------------------------------------

struct Pairs : test::WindowFixture {
  // Builds n substances named S1 to Sn, each with formula X and mass 1, plus the activity model
  // and unit the pair windows read.
  void Substances(int n, GeModelCode geModel, GeParUnitCode unit) {
    std::vector<std::tuple<std::string, std::string, float>> list;
    for (int i = 1; i <= n; ++i) list.push_back({"S" + std::to_string(i), "X", 1.0f});
    DefineProject(list, 1);
    st().GEModel = geModel;
    st().GEParUnit = unit;
  }
  // Load creates the window without showing it. Tests that need keyboard focus call show()
  // themselves.
  template <class W>
  W* OpenModal() {
    return app->Load<W>();
  }
};

TEST_F(Pairs, ParametersOfFourSubstances) {
  // Four substances form 4·3/2 = 6 pairs. NRTL with a unit shows nine boxes, so box 9 is visible
  // and box 10 is hidden.
  Substances(4, kGeNrtl, kParKelvin);
  auto* g = OpenModal<FrmGEInput>();
  ASSERT_NE(g, nullptr);
  EXPECT_EQ(g->windowTitle(), "Parameter input for the  NRTL-model");
  EXPECT_EQ(g->Text1->text(), "(input of parameters for  6 binary sub-systems)");
  EXPECT_EQ(g->Rahmen->title(), "System (1 - 2)");
  EXPECT_EQ(g->ra3->text(), "Par(1 - 2)/K");
  EXPECT_FALSE(g->par[9]->isHidden());
  EXPECT_TRUE(g->par[10]->isHidden());
  const char* codes[] = {"1 - 2", "1 - 3", "1 - 4", "2 - 3", "2 - 4", "3 - 4"};
  // Each forward click advances one pair. codes is zero-based, so pair p has the title codes[p-1].
  for (int p = 2; p <= 6; ++p) {
    g->vor_rueck_Click(0);
    EXPECT_EQ(g->Rahmen->title(), QString("System (%1)").arg(codes[p - 1]));
  }
  g->vor_rueck_Click(0);  // beyond the last pair: stays
  EXPECT_EQ(g->CurrentPair(), 6);
  // A backward click from pair 6 (3 - 4) goes to pair 5 (2 - 4).
  g->vor_rueck_Click(1);  // pair 2 - 4
  EXPECT_EQ(g->text3->text(), "2 = S2");
  EXPECT_EQ(g->text4->text(), "4 = S4");
  EXPECT_EQ(g->ra3->text(), "Par1(2 - 4)/K");
  EXPECT_EQ(g->ra4->text(), "Par2(4 - 2)/K");
  EXPECT_EQ(g->ra5->text(), "alpha(2 - 4)");
  // Each box writes to its position as its text changes; box 3 of pair 2 - 4 lands in BinaryPar(1,
  // 4, 2).
  g->par[3]->setText("0.5");
  g->par[4]->setText("1,5");  // pasted with a comma: no number here, refused, the value kept
  g->par[5]->setText("");
  EXPECT_EQ(st().BinaryPar(1, 4, 2), 0.5f);
  EXPECT_EQ(st().BinaryPar(2, 4, 2), 0.0f);
  // Emptying box 5 leaves its position at 0.
  EXPECT_EQ(st().BinaryPar(3, 2, 4), 0.0f);
  EXPECT_TRUE(st().ProjectChanged);
}

TEST_F(Pairs, ShowingAPairDoesNotRoundItsValues) {
  Substances(3, kGeNrtl, kParKelvin);
  // A float that needs nine significant digits, while the box shows only seven.
  const float exact = 0.123456789f;  // needs nine digits
  st().BinaryPar(1, 1, 3) = exact;
  st().BinaryPar(9, 1, 3) = 7.25f;  // position 17 belongs to the k(ij) window
  auto* g = OpenModal<FrmGEInput>();
  // Moves to pair 1 - 3, where the box shows the rounded text " .1234568".
  g->vor_rueck_Click(0);
  EXPECT_EQ(g->par[1]->text(), " .1234568");
  // Moving on to pair 2 - 3 and back again must not write the shown text back. memcmp compares the
  // stored bytes, so the exact float must survive.
  g->vor_rueck_Click(0);
  g->vor_rueck_Click(1);
  EXPECT_EQ(std::memcmp(&st().BinaryPar(1, 1, 3), &exact, sizeof exact), 0);
  // Position 17 is untouched by the activity-coefficient window, and merely showing values does
  // not mark the project as changed.
  EXPECT_EQ(st().BinaryPar(9, 1, 3), 7.25f);
  EXPECT_FALSE(st().ProjectChanged);
}

TEST_F(Pairs, TwelveSubstancesHaveSixtySixPairs) {
  // Twelve substances give 12·11/2 = 66 pairs.
  Substances(12, kGeNrtl, kParDimensionless);
  auto* g = OpenModal<FrmGEInput>();
  EXPECT_EQ(g->PairCount(), 66);
  // 65 forward steps from pair 1 reach pair 66, which is 11 - 12.
  for (int p = 1; p < 66; ++p) g->vor_rueck_Click(0);
  EXPECT_EQ(g->Rahmen->title(), "System (11 - 12)");
  EXPECT_EQ(g->text3->text(), "11 = S11");
  g->par[1]->setText("2.5");
  g->par[4]->setText("-1");
  EXPECT_EQ(st().BinaryPar(1, 11, 12), 2.5f);
  EXPECT_EQ(st().BinaryPar(2, 12, 11), -1.0f);
  // Pair 1 - 12 keeps its 0, so the values went only to the pair that was shown.
  EXPECT_EQ(st().BinaryPar(1, 1, 12), 0.0f);
}

TEST_F(Pairs, ModelLayoutsAndTheEnterKey) {
  struct Case {
    const char* name;
    GeModelCode model;
    GeParUnitCode unit;
    bool allVolumes;
    std::vector<int> shown;
    std::vector<int> enterPath;  // from box 1
    bool fixedVolume;
  };
  const Case cases[] = {
      {"NRTL dimensionless", kGeNrtl, kParDimensionless, false, {1, 4, 7}, {4, 7, 1}, false},
      {"NRTL with unit",
       kGeNrtl,
       kParJoulePerMol,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9},
       {2, 3, 4, 5, 6, 7, 8, 9, 1},
       false},
      {"Wilson dimensionless", kGeWilson, kParDimensionless, true, {1, 4, 7, 8, 9, 10, 11}, {4, 1}, false},
      {"Wilson with unit and volumes",
       kGeWilson,
       kParCalPerMol,
       true,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1},
       true},
      {"Wilson with unit, volumes missing",
       kGeWilson,
       kParCalPerMol,
       false,
       {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
       {2},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Substances(2, c.model, c.unit);
    st().AllWilsonVolume = c.allVolumes;
    st().WilsonVolumeFixed = true;  // chosen earlier
    auto* g = OpenModal<FrmGEInput>();
    // Each of boxes 1 to 12 must be visible exactly when it is listed in shown.
    for (int b = 1; b <= 12; ++b)
      EXPECT_EQ(!g->par[static_cast<std::size_t>(b)]->isHidden(),
                std::find(c.shown.begin(), c.shown.end(), b) != c.shown.end())
          << b;
    // There is no earlier pair on the first page, so the back button is disabled.
    EXPECT_FALSE(g->vor_rueck0->isEnabled());
    // With two substances there is a single pair, and the pair-count line stays empty.
    EXPECT_TRUE(g->Text1->text().isEmpty());
    if (c.model == kGeWilson) {
      EXPECT_EQ(g->opt_VG[1]->isChecked(), c.fixedVolume);  // fixed volumes need every volume and a unit
      EXPECT_TRUE(st().WilsonVolumeFixed);                  // the opening stores nothing
    }
    // The window is shown and activated so that Enter moves real keyboard focus.
    g->show();
    g->activateWindow();
    int box = 1;
    for (int next : c.enterPath) {
      QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
      // Enter is sent to the current box, and focus must land on the next box of the path. The
      // path ends back at box 1, or, with Wilson volumes missing, it stops after box 2.
      QApplication::sendEvent(g->par[static_cast<std::size_t>(box)], &enter);
      EXPECT_EQ(g->focusWidget(), g->par[static_cast<std::size_t>(next)]) << "after box " << box;
      box = next;
    }
    // Closes the window and lets events settle, so that the next case opens a new window.
    g->close();
    Settle();
  }
}

TEST_F(Pairs, KijCoefficientsAndTheLiteratureFiles) {
  Substances(3, kGeIdealMixture, kParKelvin);
  st().Komp[1].CASNr = "1333-74-0";
  st().Komp[2].CASNr = "74-82-8";
  st().Komp[3].CASNr = "7727-37-9";
  st().VapourModel = kGasVirial;
  auto* k = OpenModal<FrmKijInput>();
  EXPECT_EQ(k->windowTitle(), "  Parameters for the temp.-function of k(ij)");
  // The virial equation has no literature file, so the search button is hidden.
  EXPECT_TRUE(k->cmdSucheKij->isHidden());
  k->vor_rueck_Click(0);  // pair 1 - 3
  // Box 3 of pair 1 - 3 is stored at BinaryPar(7, 3, 1), which is a2 in the later assertions.
  k->k[3]->setText("0.012");
  EXPECT_EQ(st().BinaryPar(7, 3, 1), 0.012f);
  k->close();
  Settle();

  st().VapourModel = kGasPengRobinson;
  // The entry lists the pair as 3 then 1, in reverse order. Its second line has a0 followed by a
  // non-numeric field.
  dir.write("KIJ_PR.DAT", "\"7727-37-9\",\"1333-74-0\",\"nitrogen/hydrogen\"\r\n-0.0711,x\r\n");
  k = OpenModal<FrmKijInput>();
  EXPECT_FALSE(k->cmdSucheKij->isHidden());
  k->k[2]->setText("0.001");
  k->vor_rueck_Click(0);
  // Pair 1 - 2 has no entry in the file, so the search reports nothing found.
  k->vor_rueck_Click(1);  // back to pair 1 - 2: no entry
  k->cmdSucheKij_Click();
  EXPECT_EQ(LastMessage().text, "For this binary system no k(ij)-parameter was found");
  k->vor_rueck_Click(0);  // pair 1 - 3, listed in the reverse order
  k->k[2]->setText("0.5");
  // The search fills a0 from the file and keeps the a1 and a2 already typed.
  k->cmdSucheKij_Click();
  EXPECT_EQ(LastMessage().text, "j(ij)-parameter was found and filled in");
  EXPECT_EQ(LastMessage().title, "Result");
  EXPECT_EQ(st().BinaryPar(7, 1, 3), -0.0711f);  // a0 filled
  EXPECT_EQ(st().BinaryPar(8, 1, 3), 0.5f);      // a1 kept
  EXPECT_EQ(st().BinaryPar(7, 3, 1), 0.012f);    // a2 kept

  // With Soave-Redlich-Kwong, the search needs KIJ_RKS.DAT. Removing it makes the search warn with
  // a message naming both files.
  std::filesystem::remove(dir.path() / "KIJ_RKS.DAT");
  st().VapourModel = kGasSoaveRedlichKwong;  // its file is missing
  k->cmdSucheKij_Click();
  EXPECT_EQ(LastMessage().title, "Warning");
  EXPECT_EQ(LastMessage().text.rfind("Data file KIJ_RKS.DAT or KIJ_PR.DAT\r\n", 0), 0u);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Parameters typed into the windows are saved with the project and come back with it.
TEST_F(Pairs, NrtlParametersAndPengRobinsonKijSurviveSaveAndReload) {
  Substances(3, kGeNrtl, kParKelvin);
  ProjectState& s = st();
  // Saved without a database, with one active reaction in which substance 1 turns into substance
  // 2.
  s.NoDbProject = true;
  s.ActiveReactionCount = 1;
  RedimReactionData(s, 1);
  s.ReactionActive[1] = true;
  s.Nu[1][1] = -1;
  s.Nu[2][1] = 1;
  s.VapourModel = kGasPengRobinson;
  // The k(ij) variant, so that the k(ij) window's values belong to the saved model.
  s.MixingRule = kMixVanDerWaalsKij;
  auto* g = OpenModal<FrmGEInput>();
  g->vor_rueck_Click(0);  // pair 1 - 3
  // values[0] is never used. Boxes 1 to 9 receive values that include exponent forms in both
  // letter cases.
  const char* values[] = {"", "-120.5", "0.25", "1E-3", "310.125", "-0.5", "0", "0.3", "1e-4", "-2e-6"};
  for (int b = 1; b <= 9; ++b) g->par[static_cast<std::size_t>(b)]->setText(values[b]);
  g->close();
  // Two forward steps from pair 1 - 2 reach pair 2 - 3, whose five boxes get 0.01 to 0.05.
  auto* k = OpenModal<FrmKijInput>();
  k->vor_rueck_Click(0);
  k->vor_rueck_Click(0);  // pair 2 - 3
  for (int b = 1; b <= 5; ++b) k->k[static_cast<std::size_t>(b)]->setText(QString::number(0.01 * b));
  k->close();
  Settle();
  // A full copy of the array before saving, to compare with after the reload.
  const BinaryParArray saved = s.BinaryPar;
  const std::string file = dir.file("NRTL_PR.PJ6");
  // The answer to the input prompt that saving asks.
  dlg.inputAnswers = {std::string("NRTL and PR")};
  ASSERT_TRUE(SaveProjectFile(app->env, file));

  // Resizing the components clears every stored value, so only the file can bring them back.
  RedimComponents(s, 3);  // forget everything
  bool allFound = true;
  ASSERT_EQ(LoadProject(app->env, file, allFound, false), LoadOutcome::Loaded);
  EXPECT_EQ(s.GEModel, kGeNrtl);
  EXPECT_EQ(s.VapourModel, kGasPengRobinson);
  // All ten coefficients for every ordered pair (i, j) must match the copy exactly.
  for (int kk = 1; kk <= 10; ++kk)
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) EXPECT_EQ(s.BinaryPar(kk, i, j), saved(kk, i, j)) << kk << i << j;
  EXPECT_EQ(s.BinaryPar(1, 1, 3), -120.5f);
  // Box 5 of the k(ij) window for pair 2 - 3 is stored at BinaryPar(9, 2, 3).
  EXPECT_EQ(s.BinaryPar(9, 2, 3), 0.05f);

  // The windows show the reloaded values.
  k = OpenModal<FrmKijInput>();
  k->vor_rueck_Click(0);
  k->vor_rueck_Click(0);
  // The reopened window shows the reloaded value in its own format, with a leading space and no
  // leading zero.
  EXPECT_EQ(k->k[5]->text(), " .05");
}

TEST_F(Pairs, NumericBoxesFilterTheirKeys) {
  Substances(2, kGeNrtl, kParKelvin);
  auto* g = OpenModal<FrmGEInput>();
  QLineEdit* box = g->par[1];
  box->clear();
  // The keys "1", ",", "5", "x", "E", "2" give "1.5E2": the comma becomes a point and the letter x
  // is dropped.
  for (const QString& key : {QString("1"), QString(","), QString("5"), QString("x"), QString("E"), QString("2")}) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
    QApplication::sendEvent(box, &press);
  }
  EXPECT_EQ(box->text(), "1.5E2");
  // The filtered text is stored as its value, 1.5·10² = 150.
  EXPECT_EQ(st().BinaryPar(1, 1, 2), 150.0f);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// An out-of-range number typed key by key: every keystroke before it stored a value (1e4 is a
// number), so a refusal must go back to the value the position held when the edit began, show
// why, and let the box show that value again when the edit ends.
TEST_F(Pairs, ARefusedNumberKeepsTheValueFromBeforeTheEdit) {
  struct Case {
    const char* name;
    bool kij;
  };
  for (const Case& c : {Case{"activity-coefficient parameter", false}, Case{"k(ij) coefficient", true}}) {
    SCOPED_TRACE(c.name);
    Substances(2, kGeNrtl, kParKelvin);
    // Both positions start at 5, so either window has the same kept value.
    st().BinaryPar(1, 1, 2) = 5;
    st().BinaryPar(7, 1, 2) = 5;
    // Both windows derive from PairWindow, which shares the refusal label.
    PairWindow* w = c.kij ? static_cast<PairWindow*>(OpenModal<FrmKijInput>()) : OpenModal<FrmGEInput>();
    QLineEdit* box = c.kij ? static_cast<FrmKijInput*>(w)->k[1] : static_cast<FrmGEInput*>(w)->par[1];
    w->show();
    w->activateWindow();
    // Key clicks need an active window. The wait fails after the hang limit instead of blocking.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, test::kHangAfterMs));
    const auto focusBox = [box] {  // the whole text is selected: typing replaces it
      box->setFocus();
      QApplication::processEvents();
    };
    focusBox();
    // Typed key by key: the intermediate texts 1, 1e, 1e4 and 1e40 are in range and get stored,
    // but 1e400 overflows a float.
    QTest::keyClicks(box, "1e400");
    // The index is 7·kij + !kij: 7 for the k(ij) window and 1 for the parameter window. In both
    // cases the value is back at 5.
    EXPECT_EQ(st().BinaryPar(7 * c.kij + !c.kij, 1, 2), 5.0f);
    EXPECT_FALSE(w->lblRefused->isHidden());
    // The refusal names the parameter: which coefficient of which pair.
    EXPECT_TRUE(
        w->lblRefused->text().startsWith(c.kij ? "The coefficient a0 of k(1 - 2), \"1e400\", lies beyond the range"
                                               : "The coefficient a0 of Par(1 - 2), \"1e400\", lies beyond the range"))
        << w->lblRefused->text().toStdString();
    EXPECT_TRUE(w->lblRefused->text().endsWith("it keeps its value 5.")) << w->lblRefused->text().toStdString();
    QTest::keyClick(box, Qt::Key_Return);  // the edit ends: the box shows what is kept
    EXPECT_EQ(box->text(), " 5");
    EXPECT_FALSE(w->lblRefused->isHidden());

    focusBox();
    QTest::keyClicks(box, "0.25");  // a number in range is taken, and the note goes
    // The same index expression: the accepted value 0.25 is stored and the refusal note is hidden.
    EXPECT_EQ(st().BinaryPar(7 * c.kij + !c.kij, 1, 2), 0.25f);
    EXPECT_TRUE(w->lblRefused->isHidden());
    w->close();
    Settle();
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The lists show the mixing rules without their k(ij) variants. Opening the window, a choice in
// another list, Cancel and a reload (which opens the window again) keep the stored variant, so a
// calculation uses the k(ij) values.
TEST_F(Models, TheKijVariantOfTheMixingRuleSurvivesTheWindowAndAReload) {
  struct Case {
    VapourModelCode vapourModel;
    MixingRuleCode rule;
    const char* shown;
  };
  for (const Case& c : {Case{kGasSoaveRedlichKwong, kMixVanDerWaalsKij, "van-der-Waals MR"},
                        Case{kGasPengRobinson, kMixChuehKij, "Chueh MR"}}) {
    // Labels each case by the numeric code of its rule.
    SCOPED_TRACE(CodeNumber(c.rule));
    AmmoniaSynthesis();
    ProjectState& s = st();
    s.VapourModel = c.vapourModel;
    s.MixingRule = c.rule;
    s.BinaryPar(7, 1, 2) = 0.05f;  // a0 of k(ij) of the pair 1 - 2

    FrmKModell* m = Open();
    // The list shows the base rule while the state keeps the k(ij) variant.
    EXPECT_EQ(m->cmbMixRule->currentText(), c.shown);
    EXPECT_EQ(s.MixingRule, c.rule);
    m->cmbUlich->setCurrentIndex(3);  // a choice in another list
    EXPECT_EQ(s.MixingRule, c.rule);
    m->cmdCancel_Click();
    EXPECT_EQ(s.MixingRule, c.rule);
    // Reopening and pressing OK keeps the variant. OK opens the conditions window, which is closed
    // again before the save.
    Open()->cmdOKModell_Click();
    EXPECT_EQ(s.MixingRule, c.rule);
    app->Close<FrmConditions>();

    const std::string file = dir.file("KIJ.PJ6");
    ASSERT_TRUE(SaveProjectFile(app->env, file));
    // The rule is cleared so that only the saved file can restore it.
    s.MixingRule = kMixingRuleUnset;
    s.LastSessionFile = file;
    w->mnuLoadLastSession_Click();  // loads and opens the model window
    // Either no message or only a Note is allowed. The streamed text calls back() only when the
    // assertion fails, and the list is non-empty then.
    ASSERT_TRUE(dlg.messages.empty() || dlg.messages.back().title == "Note") << dlg.messages.back().text;
    m = app->Loaded<FrmKModell>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cmbMixRule->currentText(), c.shown);
    m->cmdCancel_Click();
    EXPECT_EQ(s.MixingRule, c.rule);
    // The reload also brings back the k(ij) value that justifies the variant.
    EXPECT_EQ(s.BinaryPar(7, 1, 2), 0.05f);
    Settle();
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// The choice of the Wilson volumes and the temperature of "cp(k) = const, T chosen" are project
// data: the windows show what is stored and change it only when the user does.
TEST_F(Pairs, TheWilsonVolumeOptionShowsTheStoredChoice) {
  Substances(2, kGeWilson, kParJoulePerMol);
  // With all volumes present and a unit, the volume choice frame is enabled.
  st().AllWilsonVolume = true;
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed);
    st().WilsonVolumeFixed = fixed;
    // Cleared so that the assertions can show that opening alone changes nothing.
    st().ProjectChanged = false;
    auto* g = OpenModal<FrmGEInput>();
    EXPECT_TRUE(g->fraWILSON_VG->isEnabled());
    EXPECT_EQ(g->opt_VG[1]->isChecked(), fixed);
    EXPECT_EQ(g->opt_VG[0]->isChecked(), !fixed);
    EXPECT_EQ(st().WilsonVolumeFixed, fixed);
    EXPECT_FALSE(st().ProjectChanged);
    // Clicks the option that is not currently selected, which flips the stored choice and marks
    // the project as changed.
    g->opt_VG[fixed ? 0 : 1]->click();  // the user changes it
    EXPECT_EQ(st().WilsonVolumeFixed, !fixed);
    EXPECT_TRUE(st().ProjectChanged);
    g->close();
    Settle();
    g = OpenModal<FrmGEInput>();  // opened again: the new choice
    EXPECT_EQ(g->opt_VG[1]->isChecked(), !fixed);
    g->close();
    Settle();
  }
}

TEST_F(Models, TheChosenTemperatureOfTheHeatCapacityOfReactionIsShownAgain) {
  Project();
  FrmKModell* m = Open();
  dlg.inputAnswers = {std::string("350.5")};
  m->cmbUlich->setCurrentIndex(5);
  // Cancel does not undo a choice already stored from the list.
  m->cmdCancel_Click();
  ASSERT_EQ(st().UlichOption, kUlichAtChosenTemperature);
  // Cleared so that reopening can be seen to ask nothing.
  dlg.inputPrompts.clear();
  m = Open();  // opened again: the option is shown, nothing is asked, nothing changes
  EXPECT_EQ(m->cmbUlich->currentText(), " cp(k) = const, T chosen");
  EXPECT_TRUE(dlg.inputPrompts.empty());
  EXPECT_EQ(st().DeltaCpTemperature, 350.5);
  m->cmbUlich->setCurrentIndex(2);
  // The detour through index 2 makes index 5 a change again. It asks exactly once, no answer is
  // queued, and the temperature stays 350.5.
  m->cmbUlich->setCurrentIndex(5);  // chosen again: the box offers the stored temperature, taken as it is
  EXPECT_EQ(dlg.inputPrompts.size(), 1u);
  EXPECT_EQ(st().DeltaCpTemperature, 350.5);
  EXPECT_EQ(st().UlichOption, kUlichAtChosenTemperature);
}

}  // namespace
}  // namespace qv
