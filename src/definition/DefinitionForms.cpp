#include "definition/DefinitionForms.h"

#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/MolarMassWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/ParameterWindows.h"
#include "definition/StoichiometryWindow.h"

namespace qv {
namespace {

template <class Window>
void Register(App& app, Form id) {
  app.RegisterForm(id, [](App& a) -> QWidget* { return new Window(a); });
}

}  // namespace

void RegisterDefinitionForms(App& app) {
  Register<FrmR_Input>(app, Form::frmR_Input);
  Register<FrmMMInput>(app, Form::frmMMInput);
  Register<FrmStoffwahl>(app, Form::frmStoffwahl);
  Register<FrmStoechioMatrix>(app, Form::frmStoechioMatrix);
  Register<FrmKModell>(app, Form::frmKModell);
  Register<FrmGEInput>(app, Form::frmGEInput);
  Register<FrmKijInput>(app, Form::frmKijInput);
}

}  // namespace qv
