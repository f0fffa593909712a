#include "definition/NewProjectWindow.h"

#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/NewProject.h"
#include "project/ProjectReset.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// The boxes as a refusal names them.
constexpr const char* kReactionsBox = "The number of reactions";
constexpr const char* kSubstancesBox = "The number of substances";

}  // namespace

// The windows this one opens.
class FrmMMInput;
class FrmStoechioMatrix;
class FrmStoffwahl;

FrmR_Input::FrmR_Input(App& app) : FormDialog(app) {
  setObjectName("frmR_Input");
  setWindowTitle("Start a new Project");
  auto* layout = new QVBoxLayout(this);
  Frame1 = Named(new QGroupBox(this), "Frame1");
  auto* grid = new QGridLayout(Frame1);
  Label2 = PlainLabel("", "Label2", Frame1);
  txtKR = Named(new QLineEdit(Frame1), "txtKR");
  txtKR->setMaximumWidth(Tw(900));
  chkEigeneDefinition =
      new QCheckBox("Project WITHOUT DATABASE SUPPORT; i. e. use of your own equilibrium constant(s) ", Frame1);
  chkEigeneDefinition->setObjectName("chkEigeneDefinition");
  lblKInput = PlainLabel("", "lblKInput", Frame1);
  txtKInput = Named(new QLineEdit(Frame1), "txtKInput");
  txtKInput->setMaximumWidth(Tw(900));
  cmdMMInput = Named(new QPushButton("Molar Masses", Frame1), "cmdMMInput");
  cmdMMInput->setToolTip(" input of molar masses ");
  grid->addWidget(Label2, 0, 0);
  grid->addWidget(txtKR, 0, 1);
  grid->addWidget(chkEigeneDefinition, 1, 0, 1, 3);
  grid->addWidget(lblKInput, 2, 0);
  grid->addWidget(txtKInput, 2, 1);
  grid->addWidget(cmdMMInput, 2, 2);
  layout->addWidget(Frame1);

  auto* buttons = new QHBoxLayout;
  cmdHelp = Named(new QPushButton("Hilfe", this), "cmdHelp");
  mnuEsc = Named(new QPushButton("Cancel <Esc>", this), "mnuEsc");
  mnuWeiter = Named(new QPushButton(this), "mnuWeiter");
  for (QPushButton* b : {cmdHelp, mnuEsc, mnuWeiter}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  // Return goes on, from whichever control has the keyboard.
  mnuWeiter->setDefault(true);
  layout->addLayout(buttons);

  connect(chkEigeneDefinition, &QCheckBox::toggled, this, &FrmR_Input::chkEigeneDefinition_Click);
  connect(txtKR, &QLineEdit::textChanged, this, &FrmR_Input::txtKR_Change);
  connect(txtKInput, &QLineEdit::textChanged, this, &FrmR_Input::txtKInput_Change);
  connect(cmdMMInput, &QPushButton::clicked, this, &FrmR_Input::cmdMMInput_Click);
  connect(mnuWeiter, &QPushButton::clicked, this, &FrmR_Input::mnuWeiter_Click);
  connect(mnuEsc, &QPushButton::clicked, this, &FrmR_Input::mnuEsc_Click);
  connect(cmdHelp, &QPushButton::clicked, this, &FrmR_Input::cmdHelp_Click);
  OnKey(this, Qt::Key_Escape, [this] { mnuEsc_Click(); });
  // Enter in a box presses the default button, as Return elsewhere in the window.
  for (QLineEdit* box : {txtKR, txtKInput}) BoxKeys::Install(box, true, [this] { mnuWeiter->click(); });
  OnEditStart(txtKInput, [this] { substancesAtEditStart_ = st().KompCount; });
  Form_Load();
}

void FrmR_Input::Form_Load() {
  ResetProject(st(), app_);
  txtKR->setText(" 1");
  Label2->setText("Number of reactions (1 to " + QString::number(kMaxReactions) + ")");
  // The box is shown for a project without database only, which holds fewer substances.
  lblKInput->setText("number of subst. (2 to " + QString::number(kMaxSubstancesNoDb) + ")");
  mnuWeiter->setText("Continue >\nDatabase/ List of subst.");
  ShowSubstanceControls(false);
  st().NewProjectCancelled = false;
  MolarMassesOpened = false;
  st().NoDbProject = false;
  chkEigeneDefinition->setChecked(false);
}

void FrmR_Input::ShowSubstanceControls(bool on) {
  for (QWidget* w :
       {static_cast<QWidget*>(cmdMMInput), static_cast<QWidget*>(lblKInput), static_cast<QWidget*>(txtKInput)})
    w->setVisible(on);
}

void FrmR_Input::chkEigeneDefinition_Click() {
  const bool ticked = chkEigeneDefinition->isChecked();
  st().NoDbProject = ticked;
  mnuWeiter->setText(ticked ? "Continue >\nStoichiometry" : "Continue >\nDatabase/ List of subst.");
  ShowSubstanceControls(ticked);
  if (ticked) txtKInput->setText("2");
}

void FrmR_Input::txtKR_Change() { ReactionsTyped = TypedCount(ToAnsi(txtKR->text())); }

void FrmR_Input::txtKInput_Change() {
  const std::optional<int> typed = TypedCount(ToAnsi(txtKInput->text()));
  const Outcome count = SetSubstanceCount(st(), typed ? typed : substancesAtEditStart_);
  ShowMessages(app_.dlg, count);
  substancesValid_ = count.ok;
}

void FrmR_Input::cmdMMInput_Click() {
  Outcome allowed = CheckTypedCount(kSubstancesBox, ToAnsi(txtKInput->text()), "txtKInput");
  if (allowed.ok) allowed = SubstanceCountAllowed(st(), substancesValid_);
  ShowMessages(app_.dlg, allowed);
  if (!allowed.ok) return;
  MolarMassesOpened = true;
  app_.ShowModal<FrmMMInput>();
}

void FrmR_Input::mnuWeiter_Click() {
  txtKR_Change();
  Outcome continued = CheckTypedCount(kReactionsBox, ToAnsi(txtKR->text()), "txtKR");
  if (continued.ok && st().NoDbProject)
    continued = CheckTypedCount(kSubstancesBox, ToAnsi(txtKInput->text()), "txtKInput");
  if (continued.ok) continued = ContinueNewProject(env(), ReactionsTyped, MolarMassesOpened, substancesValid_);
  ShowMessages(app_.dlg, continued);
  if (!continued.ok) return;
  const bool noDb = st().NoDbProject;
  accept();
  close();
  if (noDb) app_.Show<FrmStoechioMatrix>();
}

void FrmR_Input::mnuEsc_Click() {
  app_.Close<FrmStoffwahl>();
  st().NewProjectCancelled = true;
  reject();
  close();
}

void FrmR_Input::cmdHelp_Click() { app_.ShowHelp(HelpTopic::ManualK); }

bool FrmR_Input::QueryUnload() {
  // Closing the window without Continue counts as Cancel.
  if (result() != QDialog::Accepted) st().NewProjectCancelled = true;
  return true;
}

}  // namespace qv
