#include "definition/DefinitionForms.h"

#include "definition/ComponentSelectionWindow.h"
#include "definition/DatabaseOpening.h"
#include "definition/ModelWindow.h"
#include "definition/MolarMassWindow.h"
#include "definition/NewProjectWindow.h"
#include "definition/ParameterWindows.h"
#include "definition/StoichiometryWindow.h"

namespace qv {
namespace {

class SelectionDatabaseOpening : public DatabaseOpening {
 public:
  explicit SelectionDatabaseOpening(App& app) : app_(app) {}
  void OpenDatabase(int kind) override { FrmStoffwahl::OpenDatabase(app_, kind); }

 private:
  App& app_;
};

}  // namespace

void RegisterDefinitionForms(App& app) {
  app.Register<FrmR_Input>(WindowKind::Other);
  app.Register<FrmMMInput>(WindowKind::Other);
  app.Register<FrmStoffwahl>(WindowKind::ComponentSelection);
  app.Register<FrmStoechioMatrix>(WindowKind::Definition);
  app.Register<FrmKModell>(WindowKind::Definition);
  app.Register<FrmGEInput>(WindowKind::Other);
  app.Register<FrmKijInput>(WindowKind::Other);

  app.ProvideWhileOpen<DatabaseNameBox, FrmStoffwahl>();
  app.ProvideWhileOpen<StoichiometryMatrixTest, FrmStoechioMatrix>();
  app.Provide<DatabaseOpening>(std::make_unique<SelectionDatabaseOpening>(app));
}

}  // namespace qv
