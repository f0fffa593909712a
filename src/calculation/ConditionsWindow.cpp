#include "calculation/ConditionsWindow.h"

#include "calculation/MinimumAmountsWindow.h"
#include "calculation/ResultRunning.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/CalculationRecord.h"
#include "editor/SubstanceEditing.h"
#include "project/Helpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace qv {

// The windows this one opens.
class FrmCalcResults;  // results: the result window
class FrmKModell;
class FrmStoechioMatrix;
namespace {

const char* const kPureTip = " a substance marked generates an own pure phase ";
const char* const kContinue = "Continue >";
constexpr int kAmountBoxTwips = 1800;
// The widest value of the start state's volume, entropy, enthalpy or energy: 15 digits, a sign, an
// exponent.
const char* const kWidestStartValue = "-1.23456789012345E-300 ";

// The look of an amount box: the pure phases' colours, the adjustable total's yellow.
void PaintAmount(QLineEdit* box, AmountLook look, bool sumAdjustable) {
  QString style;
  if (look == AmountLook::PureSolid)
    style = sumAdjustable ? "background: rgb(128,128,255); color: white;" : "background: black; color: white;";
  else if (look == AmountLook::PureLiquid)
    style = sumAdjustable ? "background: rgb(255,255,192);" : "background: rgb(0,0,128); color: white;";
  else if (sumAdjustable)
    style = "background: rgb(255,255,192);";
  box->setStyleSheet(style);
  box->setReadOnly(sumAdjustable);
  box->setFrame(!sumAdjustable);
}

}  // namespace

FrmConditions::FrmConditions(App& app) : FormWindow(app) {
  setObjectName("frmConditions");
  setWindowTitle(kConditionsCaption);
  BuildControls();
  Form_Load();
  adjustSize();
  // A user starts typing the temperature; the window opens with the focus there.
  txtTP[0]->setFocus();
  OnActivated(this, [this] { Form_Activate(); });
}

// Shown anew while another window was in front (the models confirmed), the window takes the
// keyboard in its temperature box when it comes in front, as when it opens; a click into one of
// its controls keeps the keyboard where the click put it.
void FrmConditions::Form_Activate() {
  if (!temperatureTakesKeyboard_) return;
  temperatureTakesKeyboard_ = false;
  if (QApplication::mouseButtons() != Qt::NoButton && isAncestorOf(QApplication::focusWidget())) return;
  if (txtTP[0]->isEnabled()) txtTP[0]->setFocus();
}

// ---------------------------------------------------------------------------------------------
// Controls

QWidget* FrmConditions::BuildTpFrame() {
  fraTP = Named(new QGroupBox("Initial Parameters T, p, V", this), "fraTP");
  auto* grid = new QGridLayout(fraTP);
  lblSonderfallTp = PlainLabel("", "lblSonderfallTp", fraTP);
  lblSonderfallTp->setStyleSheet("color: rgb(128,0,0);");
  grid->addWidget(lblSonderfallTp, 0, 0, 1, 6);
  const char* captions[2] = {"Temperature           T /K", "Pressure   p/kPa"};
  const char* names[2] = {"lblTempText", "lblDruckText"};
  for (int k = 0; k < 2; ++k) {
    grid->addWidget(PlainLabel(captions[k], names[k], fraTP), k + 1, 0);
    optSelectInputTp[Idx(k)] = Named(new QRadioButton(fraTP), Indexed("optSelectInputTp", k));
    txtTP[Idx(k)] = Named(new QLineEdit(fraTP), Indexed("txtTP", k));
    txtTP[Idx(k)]->setMaximumWidth(Tw(1500));
    grid->addWidget(optSelectInputTp[Idx(k)], k + 1, 1);
    grid->addWidget(txtTP[Idx(k)], k + 1, 2);
    connect(optSelectInputTp[Idx(k)], &QRadioButton::clicked, this, [this, k] { optSelectInputTp_Click(k); });
    connect(txtTP[Idx(k)], &QLineEdit::textChanged, this, [this] { ClearStartState(); });
    // What is typed belongs to the project at once: leaving the window or the program keeps it.
    connect(txtTP[Idx(k)], &QLineEdit::textEdited, this, [this] { ReadTpBoxes(); });
    BoxKeys::Install(txtTP[Idx(k)], true, [this, k] {
      if (FraXiInput->isVisible())
        cmdXiInputClose_Click();
      else
        txtTP[Idx(1 - k)]->setFocus();
    });
    OnEditStart(txtTP[Idx(k)], [this] { tpAtEditStart_ = TpValues{st().T_Input, st().p_Input}; });
  }
  grid->addWidget(PlainLabel("Volume     V/ m^3", "lblVolText", fraTP), 1, 3);
  lblV_Start = PlainLabel("", "lblV_Start", fraTP);
  // Room for the longest value it shows, whatever else widens the window.
  lblV_Start->setMinimumWidth(std::max(Tw(1600), lblV_Start->fontMetrics().horizontalAdvance(kWidestStartValue)));
  lblV_Start->setFrameShape(QFrame::Panel);
  lblV_Start->setFrameShadow(QFrame::Sunken);
  grid->addWidget(lblV_Start, 1, 4);
  lblEntrText = PlainLabel("Entropy S/( kJ/K)", "lblEntrText", fraTP);
  grid->addWidget(lblEntrText, 2, 3);
  lblSHU_Start = PlainLabel("", "lblSHU_Start", fraTP);
  lblSHU_Start->setMinimumWidth(lblV_Start->minimumWidth());
  lblSHU_Start->setFrameShape(QFrame::Panel);
  lblSHU_Start->setFrameShadow(QFrame::Sunken);
  grid->addWidget(lblSHU_Start, 2, 4);
  cmdV_Start = NamedButton("<Calculate", "cmdV_Start", fraTP, " calculating initial value(s) ");
  grid->addWidget(cmdV_Start, 1, 5, 2, 1);
  connect(cmdV_Start, &QPushButton::clicked, this, &FrmConditions::cmdV_Start_Click);
  auto* label3 = PlainLabel("Definition of the initial and the final state: ", "Label3", fraTP);
  label3->setToolTip(" needed to calculate the reaction quantities (e. g. enthalpie of reaction) ");
  grid->addWidget(label3, 3, 0, 1, 2);
  cmbDefAnfangsEndZustand = Named(new QComboBox(fraTP), "cmbDefAnfangsEndZustand");
  grid->addWidget(cmbDefAnfangsEndZustand, 3, 2, 1, 3);
  connect(cmbDefAnfangsEndZustand, &QComboBox::activated, this, &FrmConditions::cmbDefAnfangsEndZustand_Click);
  auto* help = NamedButton("Hilfe", "cmdHlpAnfangsZustand", fraTP);
  connect(help, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::StateDefinition); });
  grid->addWidget(help, 3, 5);
  grid->setColumnStretch(4, 1);
  return fraTP;
}

QWidget* FrmConditions::BuildChoiceFrames() {
  auto* row = new QWidget(this);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  const auto listFrame = [&](QGroupBox*& frame, const char* caption, const char* name, QComboBox*& list,
                             const char* listName, const char* helpName, HelpTopic topic) {
    frame = Named(new QGroupBox(caption, row), name);
    auto* v = new QVBoxLayout(frame);
    list = Named(new QComboBox(frame), listName);
    v->addWidget(list);
    auto* help = NamedButton("Hilfe", helpName, frame);
    connect(help, &QPushButton::clicked, this, [this, topic] { app_.ShowHelp(topic); });
    v->addWidget(help, 0, Qt::AlignRight);
    layout->addWidget(frame, 1);
  };
  listFrame(fraReacType, "Mode of reaction ", "fraReacType", cmbReakTyp, "cmbReakTyp", "cmdIsoTPVSHilfe",
            HelpTopic::ReactionType);
  listFrame(fraPhasen, "State of the mixture ", "fraPhasen", cmbPhasen, "cmbPhasen", "cmdPhaseHelp", HelpTopic::Phases);
  connect(cmbReakTyp, &QComboBox::activated, this, &FrmConditions::cmbReakTyp_Click);
  connect(cmbPhasen, &QComboBox::activated, this, &FrmConditions::cmbPhasen_Click);

  fraKsi = Named(new QGroupBox("Extent of reaction Xi", row), "fraKsi");
  auto* v = new QVBoxLayout(fraKsi);
  const char* captions[2] = {"up to equilibrium", "specificated by the user"};
  for (int k = 0; k < 2; ++k) {
    optXi[Idx(k)] = Named(new QRadioButton(captions[k], fraKsi), Indexed("optXi", k));
    v->addWidget(optXi[Idx(k)]);
    connect(optXi[Idx(k)], &QRadioButton::clicked, this, [this, k] { optXi_Click(k); });
  }
  cmdXiInput = NamedButton("Xi input", "cmdXiInput", fraKsi);
  connect(cmdXiInput, &QPushButton::clicked, this, &FrmConditions::cmdXiInput_Click);
  v->addWidget(cmdXiInput, 0, Qt::AlignRight);
  layout->addWidget(fraKsi, 1);
  return row;
}

QWidget* FrmConditions::BuildAmountFrame() {
  fraConcInput = Named(new QGroupBox("Composition of the initial mixture", this), "fraConcInput");
  auto* v = new QVBoxLayout(fraConcInput);
  auto* unit = Named(new QGroupBox("Select input quantity ", fraConcInput), "Frame1");
  auto* u = new QHBoxLayout(unit);
  const char* captions[2] = {"Amount of substance  n(i,0)/kmol", "Mass m(i,0)/kg"};
  for (int k = 0; k < 2; ++k) {
    optInput_Unit[Idx(k)] = Named(new QRadioButton(captions[k], unit), Indexed("optInput_Unit", k));
    u->addWidget(optInput_Unit[Idx(k)]);
    connect(optInput_Unit[Idx(k)], &QRadioButton::clicked, this, [this, k] { optInput_Unit_Click(k); });
  }
  v->addWidget(unit);

  auto* grid = new QGridLayout;
  grid->setVerticalSpacing(2);
  for (auto [text, name, column] : {std::tuple{"Pure S-phase", "Label4", 2}, std::tuple{"Pure L-phase", "Label7", 3}}) {
    auto* head = PlainLabel(QString("%1\n\u21D3").arg(text), name, fraConcInput);
    head->setToolTip(kPureTip);
    head->setAlignment(Qt::AlignCenter);
    grid->addWidget(head, 0, column);
  }
  for (int i = 1; i <= kRows; ++i) {
    labNum[Idx(i)] = PlainLabel(QString::number(i), Indexed("labNum", i), fraConcInput);
    txtCInput[Idx(i)] = Named(new QLineEdit(fraConcInput), Indexed("txtCInput", i));
    txtCInput[Idx(i)]->setFixedWidth(Tw(kAmountBoxTwips));
    chkPureS[Idx(i)] = Named(new QCheckBox(fraConcInput), Indexed("chkPureS", i));
    chkPureL[Idx(i)] = Named(new QCheckBox(fraConcInput), Indexed("chkPureL", i));
    labStoff[Idx(i)] = new ElidedLabel(Indexed("labStoff", i), fraConcInput, " Click = view / edit data  ");
    for (QCheckBox* box : {chkPureS[Idx(i)], chkPureL[Idx(i)]}) box->setToolTip(kPureTip);
    grid->addWidget(labNum[Idx(i)], i, 0);
    grid->addWidget(txtCInput[Idx(i)], i, 1);
    grid->addWidget(chkPureS[Idx(i)], i, 2, Qt::AlignCenter);
    grid->addWidget(chkPureL[Idx(i)], i, 3, Qt::AlignCenter);
    grid->addWidget(labStoff[Idx(i)], i, 4);
    connect(txtCInput[Idx(i)], &QLineEdit::textEdited, this, [this, i] { txtCInput_Change(i); });
    BoxKeys::Install(txtCInput[Idx(i)], true,
                     [this, i] { txtCInput[Idx(i < st().KompCount ? i + 1 : 1)]->setFocus(); });
    OnEditStart(txtCInput[Idx(i)], [this, i] {
      if (i <= st().KompCount) amountAtEditStart_ = {i, st().n0.at(Idx(i))};
    });
    connect(chkPureS[Idx(i)], &QCheckBox::clicked, this, [this, i] { chkPure_Click(PureKind::Solid, i); });
    connect(chkPureL[Idx(i)], &QCheckBox::clicked, this, [this, i] { chkPure_Click(PureKind::Liquid, i); });
    OnLabelClick(labStoff[Idx(i)], [this, i] {
      if (auto* editor = app_.Get<SubstanceEditing>()) editor->EditSubstance(i);
    });
  }
  grid->setColumnStretch(4, 1);
  v->addLayout(grid);

  auto* sum = new QHBoxLayout;
  lblSumZeichen = PlainLabel(QString::fromUtf8("\u03A3"), "lblSumZeichen", fraConcInput);
  lblSumN0 = PlainLabel("", "lblSumN0", fraConcInput);
  lblSumN0->setMinimumWidth(Tw(1400));
  txtSumN0 = Named(new QLineEdit(fraConcInput), "txtSumN0");
  txtSumN0->setToolTip(" Press <Enter> after input ");
  txtSumN0->setMaximumWidth(Tw(1500));
  BoxKeys::Install(txtSumN0, true, [this] { txtSumN0_Enter(); });
  chkSumIsVariable = Named(new QCheckBox("Sum adjustable  (for the mixed phase)", fraConcInput), "chkSumIsVariable");
  chkSumIsVariable->setToolTip(" Type the sum wanted, then press <Enter> ");
  connect(chkSumIsVariable, &QCheckBox::clicked, this, &FrmConditions::chkSumIsVariable_Click);
  sum->addWidget(lblSumZeichen);
  sum->addWidget(lblSumN0);
  sum->addWidget(PlainLabel(QString::fromUtf8("\u21D0"), "lblPfeil", fraConcInput));
  sum->addWidget(PlainLabel("<Enter>", "lblEnter", fraConcInput));
  sum->addWidget(txtSumN0);
  sum->addWidget(chkSumIsVariable);
  sum->addStretch(1);
  v->addLayout(sum);
  return fraConcInput;
}

QWidget* FrmConditions::BuildXiFrame() {
  // Lies over the right-hand column while it is open.
  FraXiInput = Named(new QGroupBox(this), "FraXiInput");
  FraXiInput->setAutoFillBackground(true);
  auto* grid = new QGridLayout(FraXiInput);
  for (int k = 0; k < kRows; ++k) {
    lblXi[Idx(k)] = PlainLabel(QString("Xi(%1)/ kmol").arg(k + 1), Indexed("lblXi", k), FraXiInput);
    txtXi[Idx(k)] = Named(new QLineEdit(FraXiInput), Indexed("txtXi", k));
    grid->addWidget(lblXi[Idx(k)], k, 0);
    grid->addWidget(txtXi[Idx(k)], k, 1);
    connect(txtXi[Idx(k)], &QLineEdit::textEdited, this,
            [this, k](const QString& text) { XiTyped(st(), k + 1, ToAnsi(text), AtEditStart(xiAtEditStart_, k + 1)); });
    // Enter closes the frame, as its default button does.
    BoxKeys::Install(txtXi[Idx(k)], true, [this] { cmdXiInputClose_Click(); });
    OnEditStart(txtXi[Idx(k)], [this, k] {
      if (k < st().ActiveReactionCount) xiAtEditStart_ = {k + 1, st().XiInput.at(Idx(k + 1))};
    });
  }
  auto* buttons = Named(new QGroupBox(FraXiInput), "Frame2");
  auto* b = new QVBoxLayout(buttons);
  cmdCalcMinN0 = NamedButton("Calc. minimum ni(0)", "cmdCalcMinN0", buttons);
  cmdXiInputClose = NamedButton("Close <Esc>", "cmdXiInputClose", buttons);
  b->addWidget(cmdCalcMinN0);
  b->addWidget(cmdXiInputClose);
  grid->addWidget(buttons, kRows, 0, 1, 2);
  connect(cmdCalcMinN0, &QPushButton::clicked, this, &FrmConditions::cmdCalcMinN0_Click);
  connect(cmdXiInputClose, &QPushButton::clicked, this, &FrmConditions::cmdXiInputClose_Click);
  FraXiInput->hide();
  return FraXiInput;
}

void FrmConditions::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(BuildTpFrame());
  layout->addWidget(BuildChoiceFrames());
  auto* lower = new QHBoxLayout;
  lower->addWidget(BuildAmountFrame(), 1);
  auto* right = new QVBoxLayout;
  cmdGoToStoichio = NamedButton("< Stoichiometry", "cmdGoToStoichio", this, " to \"Stoichiometric Matrix\" ");
  cmdGoToModels = NamedButton("< Models", "cmdGoToModels", this, " View/Change calculation models ");
  cmdWeiter_1 =
      NamedButton(kContinue, "cmdWeiter_1", this, " calculation of equilibrium constant(s) and final mixture ");
  cmdWeiter_1->setMinimumHeight(Tw(612));
  for (QPushButton* b : {cmdGoToStoichio, cmdGoToModels, cmdWeiter_1}) b->setMinimumWidth(Tw(1332));
  right->addWidget(cmdGoToStoichio);
  right->addWidget(cmdGoToModels);
  right->addStretch(1);
  right->addWidget(cmdWeiter_1);
  lower->addLayout(right);
  layout->addLayout(lower);
  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  layout->addWidget(StatusBar1);
  BuildXiFrame();
  connect(cmdGoToStoichio, &QPushButton::clicked, this, &FrmConditions::cmdGoToStoichio_Click);
  connect(cmdGoToModels, &QPushButton::clicked, this, &FrmConditions::cmdGoToModels_Click);
  connect(cmdWeiter_1, &QPushButton::clicked, this, &FrmConditions::cmdWeiter_1_Click);
  OnKey(this, Qt::Key_Escape, [this] {
    if (FraXiInput->isVisible()) cmdXiInputClose_Click();
  });
}

// ---------------------------------------------------------------------------------------------
// Loading and redrawing

// Two empty rows, as designed, for a project without active reaction; the rows of the project
// replace them. A window shown anew keeps nothing of the mixture it showed before.
void FrmConditions::ShowDesignState() {
  const int designed = std::min(st().KompCount, 2);
  for (int i = 1; i <= kRows; ++i) {
    labStoff[Idx(i)]->SetFullText({});
    txtCInput[Idx(i)]->clear();
    for (QWidget* w : {static_cast<QWidget*>(labNum[Idx(i)]), static_cast<QWidget*>(txtCInput[Idx(i)]),
                       static_cast<QWidget*>(chkPureS[Idx(i)]), static_cast<QWidget*>(chkPureL[Idx(i)]),
                       static_cast<QWidget*>(labStoff[Idx(i)])})
      w->setVisible(i <= designed && !qobject_cast<QCheckBox*>(w));
  }
  lblEntrText->hide();
  lblSHU_Start->hide();
}

void FrmConditions::ShowProjectAnew() {
  // The extents typed in the open frame belong to the reactions as they were.
  FraXiInput->hide();
  Form_Load();
  // A larger mixture: the window grows to show every row at its height.
  GrowToShowAll(this);
  // Shown anew while the user works in another window (the models confirmed), it gives the
  // keyboard to its temperature box when it comes in front; the user's own place in it stays.
  if (!isAncestorOf(QApplication::focusWidget())) temperatureTakesKeyboard_ = true;
}

void FrmConditions::Form_Load() {
  ProjectState& s = st();
  ShowDesignState();
  if (s.ActiveReactionCount == 0) return;
  NormaliseConditions(s);
  const ConditionsView view = BuildConditionsView(s);
  {
    const auto filling = fill_.Scope();
    ShowView(view);
  }
  ShowSpecialCase();
  ShowXiChoice();
}

void FrmConditions::ShowView(const ConditionsView& view) {
  const ProjectState& s = st();
  StatusBar1->showMessage(FromAnsi(view.status));
  lblSumN0->setToolTip(FromAnsi(view.sumTip));
  lblSumZeichen->setToolTip(FromAnsi(view.sumTip));
  cmdGoToModels->setEnabled(view.modelsEnabled);
  cmbDefAnfangsEndZustand->setEnabled(view.stateDefinitionEnabled);
  for (int i = 1; i <= kRows; ++i) {
    const bool shown = i <= s.KompCount;
    for (QWidget* w : {static_cast<QWidget*>(labNum[Idx(i)]), static_cast<QWidget*>(txtCInput[Idx(i)]),
                       static_cast<QWidget*>(chkPureS[Idx(i)]), static_cast<QWidget*>(chkPureL[Idx(i)]),
                       static_cast<QWidget*>(labStoff[Idx(i)])})
      w->setVisible(shown);
  }
  ShowNames(view);
  ShowInputUnit(view.inputUnit == kInputMass ? kInputMass : kInputAmount);
  ShowAmounts();
  txtTP[0]->setText(FromAnsi(view.tText));
  txtTP[1]->setText(FromAnsi(view.pText));
  ShowChoices();
  for (int k = 0; k < kRows; ++k) {
    lblXi[Idx(k)]->setVisible(k < view.xiCount);
    txtXi[Idx(k)]->setVisible(k < view.xiCount);
  }
  ClearStartState();
}

void FrmConditions::ShowNames(const ConditionsView& view) {
  for (std::size_t r = 0; r < view.rows.size() && r + 1 < labStoff.size(); ++r)
    labStoff[r + 1]->SetFullText(FromAnsi(view.rows[r].name));
}

void FrmConditions::ShowSubstanceNames() { ShowNames(BuildConditionsView(st())); }

void FrmConditions::ShowAmounts() {
  {
    const auto filling = fill_.Scope();
    for (int i = 1; i <= st().KompCount; ++i) {
      txtCInput[Idx(i)]->setText(FromAnsi(AmountText(st(), i, false)));
      txtCInput[Idx(i)]->setCursorPosition(0);
      chkPureS[Idx(i)]->setChecked(st().PureS.at(Idx(i)));
      chkPureL[Idx(i)]->setChecked(st().PureL.at(Idx(i)));
    }
  }
  ShowAmountLooks();
  ShowSum();
}

void FrmConditions::ShowAmountLooks() {
  const bool adjustable = chkSumIsVariable->isChecked();
  for (int i = 1; i <= st().KompCount; ++i) {
    const AmountLook look = st().PureS.at(Idx(i))   ? AmountLook::PureSolid
                            : st().PureL.at(Idx(i)) ? AmountLook::PureLiquid
                                                    : AmountLook::Plain;
    PaintAmount(txtCInput[Idx(i)], look, adjustable);
    txtCInput[Idx(i)]->setToolTip(st().PureS.at(Idx(i)) ? " pure-substance phase " : "");
  }
  txtSumN0->setReadOnly(!adjustable);
  txtSumN0->setFrame(adjustable);
  txtSumN0->setStyleSheet(adjustable ? "" : "background: rgb(255,192,128);");
  const QString tip =
      (st().AnyPureS || st().AnyPureL) ? " the sum is considering only the L mixing-phase and the gas phase " : "";
  lblSumN0->setToolTip(tip);
  lblSumZeichen->setToolTip(tip);
}

void FrmConditions::ShowSum() {
  const QString total = FromAnsi(MixtureTotalText(st()));
  lblSumN0->setText(total);
  txtSumN0->setText(total);
}

void FrmConditions::ShowSpecialCase() {
  const TpView v = RefreshTp(st(), ToAnsi(txtTP[0]->text()), ToAnsi(txtTP[1]->text()), CalcKxOfInput(st()));
  lblSonderfallTp->setVisible(v.special.active);
  lblSonderfallTp->setText(FromAnsi(v.special.text));
  {
    const auto filling = fill_.Scope();
    for (int k = 0; k < 2; ++k) {
      const TpBox& box = k == 0 ? v.t : v.p;
      optSelectInputTp[Idx(k)]->setVisible(v.special.active);
      if (txtTP[Idx(k)]->text() != FromAnsi(box.text)) txtTP[Idx(k)]->setText(FromAnsi(box.text));
      txtTP[Idx(k)]->setEnabled(box.enabled);
      txtTP[Idx(k)]->setStyleSheet(box.unreadable ? "background: palette(dark); color: palette(dark);" : "");
    }
    if (v.special.active) optSelectInputTp[Idx(st().SelectInputTp == 1 ? 1 : 0)]->setChecked(true);
  }
  if (v.special.active) st().XiGiven = true;
  ShowXiChoice();
}

void FrmConditions::ShowChoices() {
  const auto filling = fill_.Scope();
  FillList(cmbDefAnfangsEndZustand, StateDefinitionItems(),
           PositionOfCode(StateDefinitionItems(), st().StateDefinition));
  FillList(cmbReakTyp, ReactionTypeItems(), PositionOfCode(ReactionTypeItems(), st().ReakTyp));
  FillList(cmbPhasen, PhaseItems(), PositionOfCode(PhaseItems(), st().PhaseChoice));
  cmbPhasen->setToolTip(
      st().PhaseChoice == kPhaseVapourLiquid
          ? " in the case of appropriate conditions T, p, x(i) a phase equilibrium will be calculated "
          : "");
  const auto [vTip, shuTip] = StartStateTips(st().StateDefinition);
  lblV_Start->setToolTip(FromAnsi(vTip));
  lblSHU_Start->setToolTip(FromAnsi(shuTip));
  const std::string caption = StartStateCaption(st().ReakTyp);
  lblEntrText->setVisible(!caption.empty());
  lblSHU_Start->setVisible(!caption.empty());
  if (!caption.empty()) lblEntrText->setText(FromAnsi(caption));
  cmdV_Start->setEnabled(StartStateAvailable(st()));
  const ReactionTypeCode type = st().ReakTyp;
  if (type == kIsentropicIsobaric || type == kIsentropicIsochoric) cmbReakTyp->setToolTip(" adiabatic if reversible  ");
  if (type == kIsenthalpicIsobaric || type == kIsoenergeticIsochoric)
    cmbReakTyp->setToolTip(" adiabatic if irreversible  ");
}

void FrmConditions::ShowXiChoice() {
  const bool given = st().XiGiven;
  const bool special = CheckSpecialCase(st()).active;
  optXi[Idx(given ? 1 : 0)]->setChecked(true);
  SetBold(optXi[0], !given);
  SetBold(optXi[1], given);
  optXi[1]->setEnabled(st().ReakTyp != kIsosteric);
  optXi[0]->setEnabled(!special);
  cmdXiInput->setEnabled(given && st().ReakTyp != kIsosteric);
  if (!given) FraXiInput->hide();
}

void FrmConditions::ShowInputUnit(InputUnitCode unit) {
  for (InputUnitCode shown : kInputUnits) {
    auto* button = optInput_Unit[Idx(PositionOf(shown, kInputUnits))];
    if (shown == unit) button->setChecked(true);
    SetBold(button, shown == unit);
  }
}

void FrmConditions::ClearStartState() {
  lblV_Start->clear();
  lblSHU_Start->clear();
}

void FrmConditions::ShowRunning(bool running) { setWindowTitle(running ? kRunningCaption : kConditionsCaption); }

void FrmConditions::ShowProjectName() { StatusBar1->showMessage(FromAnsi(ConditionsStatusText(st()))); }

void FrmConditions::ShowStartState(const std::string& volume, const std::optional<std::string>& keptFunction) {
  lblV_Start->setText(FromAnsi(volume));
  if (keptFunction) lblSHU_Start->setText(FromAnsi(*keptFunction));
}

StartInput FrmConditions::Input() const {
  StartInput in;
  in.xiFrameOpen = FraXiInput->isVisible();
  in.specialCase = optSelectInputTp[1]->isVisible();
  in.kxOfInput = CalcKxOfInput(app_.st);
  in.tText = ToAnsi(txtTP[0]->text());
  in.pText = ToAnsi(txtTP[1]->text());
  for (int i = 1; i <= app_.st.KompCount && i <= kRows; ++i)
    in.amountTexts.push_back(ToAnsi(txtCInput[Idx(i)]->text()));
  return in;
}

std::vector<std::string> FrmConditions::XiTexts() const {
  std::vector<std::string> texts;
  for (int k = 0; k < app_.st.ActiveReactionCount && k < kRows; ++k) texts.push_back(ToAnsi(txtXi[Idx(k)]->text()));
  return texts;
}

void FrmConditions::ReadTpBoxes() { ReadTp(st(), ToAnsi(txtTP[0]->text()), ToAnsi(txtTP[1]->text()), tpAtEditStart_); }

std::optional<double> FrmConditions::AtEditStart(const IndexedValue& noted, int index) {
  return noted.index == index ? std::optional(noted.value) : std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Handlers

void FrmConditions::txtCInput_Change(int i) {
  if (fill_.Filling()) return;
  ClearStartState();
  AmountTyped(st(), i, ToAnsi(txtCInput[Idx(i)]->text()), AtEditStart(amountAtEditStart_, i));
  ShowSum();
  if (optSelectInputTp[0]->isVisible()) ShowSpecialCase();
}

void FrmConditions::SetAmountText(int i, const QString& text) {
  txtCInput[Idx(i)]->setText(text);
  txtCInput_Change(i);
}

void FrmConditions::chkPure_Click(PureKind kind, int i) {
  QCheckBox* box = kind == PureKind::Solid ? chkPureS[Idx(i)] : chkPureL[Idx(i)];
  ShowMessages(app_.dlg, ApplyPureMark(st(), kind, i, box->isChecked()));
  ShowAmounts();
  ShowSpecialCase();
}

void FrmConditions::chkSumIsVariable_Click() { ShowAmountLooks(); }

void FrmConditions::txtSumN0_Enter() {
  const Outcome scaled = RescaleToTotal(st(), ToAnsi(txtSumN0->text()));
  ShowMessages(app_.dlg, scaled);
  if (!scaled.ok) return;
  ShowAmounts();
  cmdV_Start_Click();
}

void FrmConditions::optInput_Unit_Click(int index) {
  if (const std::optional<InputUnitCode> unit = CodeAt(index, kInputUnits))
    ShowMessages(app_.dlg, SetInputUnit(st(), *unit));
  ShowInputUnit(st().InputUnit);
  ClearStartState();
  ShowAmounts();
}

void FrmConditions::optSelectInputTp_Click(int index) {
  if (fill_.Filling()) return;
  st().SelectInputTp = index;
  ShowSpecialCase();
}

void FrmConditions::cmbPhasen_Click(int index) {
  ShowMessages(app_.dlg, ApplyPhaseChoice(env(), index));
  ShowChoices();
}

void FrmConditions::cmbDefAnfangsEndZustand_Click(int index) {
  if (ApplyStateDefinition(st(), index)) ClearStartState();
  ShowChoices();
}

void FrmConditions::cmbReakTyp_Click(int index) {
  const ReactionTypeCode previous = st().ReakTyp;
  ShowMessages(app_.dlg, ApplyReactionType(env(), index));
  if (st().ReakTyp != previous) lblSHU_Start->clear();
  ShowChoices();
  ShowSpecialCase();
}

void FrmConditions::optXi_Click(int index) {
  SetXiGiven(st(), index == 1);
  ShowXiChoice();
}

void FrmConditions::cmdXiInput_Click() {
  // Over the frame of the extents and the buttons below it.
  const QPoint at = fraKsi->mapTo(this, QPoint(0, 0));
  const int coveredButtons = cmdGoToModels->geometry().bottom() - at.y() + Tw(60);
  FraXiInput->setGeometry(at.x(), at.y(), cmdGoToModels->geometry().right() - at.x() + 2,
                          std::max(FraXiInput->sizeHint().height(), coveredButtons));
  FraXiInput->show();
  FraXiInput->raise();
  for (int k = 1; k <= st().ActiveReactionCount && k <= kRows; ++k)
    txtXi[Idx(k - 1)]->setText(FromAnsi(StrNumber(st().XiInput.at(Idx(k)))));
  txtXi[0]->setFocus();
}

void FrmConditions::cmdXiInputClose_Click() {
  if (const Outcome typed = CheckXiTexts(XiTexts()); !typed.ok) {
    ShowMessages(app_.dlg, typed);  // the frame stays open on the texts to mend
    return;
  }
  app_.Close<FrmCalcResults>();
  FraXiInput->hide();
  app_.Close<FrmCalcN0Min>();
  if (const Outcome xi = CheckXiInput(st()); !xi.ok) {
    ShowMessages(app_.dlg, xi);
    SetXiGiven(st(), false);
    ShowXiChoice();
  }
}

void FrmConditions::cmdCalcMinN0_Click() {
  if (const Outcome typed = CheckXiTexts(XiTexts()); !typed.ok) {
    ShowMessages(app_.dlg, typed);
    return;
  }
  auto* window = qobject_cast<FrmCalcN0Min*>(app_.Show<FrmCalcN0Min>());
  if (!window) return;
  window->Fill(MinimumInitialAmounts(st(), XiTexts()));
  // It opens to the right of this window.
  auto* mine = qobject_cast<QMdiSubWindow*>(parentWidget());
  auto* its = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  if (mine && its) its->move(mine->x() + mine->width(), mine->y());
}

void FrmConditions::cmdGoToModels_Click() {
  ReadTpBoxes();
  app_.Show<FrmKModell>();
}

void FrmConditions::cmdGoToStoichio_Click() {
  ReadTpBoxes();
  App& app = app_;  // this window is gone after the next step
  Unload();
  app.CloseWindows(kResultWindows);
  app.Show<FrmStoechioMatrix>();
}

void FrmConditions::cmdWeiter_1_Click() {
  if (running_) return;
  running_ = true;
  SolverRunner runner(env(), *app_.solverLauncher);
  StartHooks hooks;
  hooks.firstStageRunning = [this](bool on) {
    cmdWeiter_1->setText(on ? "... wait" : kContinue);
    cmdWeiter_1->repaint();
  };
  hooks.secondStageRunning = [this](bool on) { ShowRunning(on); };
  const StartOutcome outcome = RunCalculationStart(env(), runner, Input(), false, hooks);
  if (outcome.xiReset) ShowXiChoice();
  ReadTpBoxes();
  if (outcome.end == StartEnd::Results || outcome.end == StartEnd::ManualInput)
    if (auto* results = app_.Get<ResultRunning>()) results->StartCalculation();
  running_ = false;
}

void FrmConditions::cmdV_Start_Click() {
  if (running_) return;
  running_ = true;
  SolverRunner runner(env(), *app_.solverLauncher);
  StartHooks hooks;
  hooks.secondStageRunning = [this](bool on) { ShowRunning(on); };
  ClearStartState();
  const StartOutcome outcome = RunStartState(env(), runner, Input(), hooks);
  running_ = false;
  if (outcome.xiReset) ShowXiChoice();
  if (outcome.end != StartEnd::StartStateShown) return;
  ShowStartState(outcome.vStart, outcome.shuStart);
}

// Closing the window ends the record file of its calculations and closes the project windows.
bool FrmConditions::QueryUnload() {
  if (auto* record = app_.Get<CalculationRecord>()) ShowMessages(app_.dlg, record->StartNextRecordFile());
  app_.CloseWindows(kProjectWindows);
  return true;
}

}  // namespace qv
