#include "shell/Forms.h"

#include "definition/DefinitionForms.h"
#include "shell/FileOpenDialog.h"
#include "shell/OptionsWindow.h"
#include "shell/frame/PendingWindow.h"

namespace qv {
namespace {

void Pending(App& app, Form id, const char* caption) {
  app.RegisterForm(id, [id, caption](App& a) -> QWidget* { return new PendingWindow(a, id, caption); });
}

void PendingModal(App& app, Form id, const char* caption) {
  app.RegisterForm(id, [id, caption](App& a) -> QWidget* { return new PendingDialog(a, id, caption); });
}

}  // namespace

void RegisterAllForms(App& app) {
  app.RegisterForm(Form::frmOptions, [](App& a) -> QWidget* { return new FrmOptions(a); });
  app.RegisterForm(Form::frmCmnDlg, [](App& a) -> QWidget* { return new FrmCmnDlg(a); });

  // Windows of subsystems this version does not have yet.
  PendingModal(app, Form::frmR_Input, "New project");
  Pending(app, Form::frmStoffwahl, "Component selection");
  Pending(app, Form::frmStoechioMatrix, "Stoichiometric matrix");
  Pending(app, Form::frmKModell, "Models");
  Pending(app, Form::frmConditions, "Initial State and Conditions of Reaction");
  Pending(app, Form::frmCalcResults, "Results");
  Pending(app, Form::frmResultTabelle, "List of results");
  Pending(app, Form::frmThAnalysis, "Thermodynamic analysis");
  Pending(app, Form::frmGraph2D, "Diagram");
  Pending(app, Form::frmGraphInput, "Choice of the diagram");
  Pending(app, Form::frmCalcN0Min, "Minimum initial amounts");
  Pending(app, Form::frmManuInput, "X-Y Editor");
  Pending(app, Form::frmBankEdit, "Database editor");
  Pending(app, Form::frmJOBACK, "Group Contribution Methods");
  RegisterDefinitionForms(app);
}

}  // namespace qv
