#include "definition/DefinitionForms.h"

#include "definition/ComponentSelectionWindow.h"
#include "definition/ModelWindow.h"
#include "definition/MolarMassWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/ParameterWindows.h"
#include "definition/StoichiometryWindow.h"

namespace qv {

void RegisterDefinitionForms(App& app) {
  app.Register<FrmR_Input>(WindowKind::Other);
  app.Register<FrmMMInput>(WindowKind::Other);
  app.Register<FrmStoffwahl>(WindowKind::ComponentSelection);
  app.Register<FrmStoechioMatrix>(WindowKind::Definition);
  app.Register<FrmKModell>(WindowKind::Definition);
  app.Register<FrmGEInput>(WindowKind::Other);
  app.Register<FrmKijInput>(WindowKind::Other);
}

}  // namespace qv
