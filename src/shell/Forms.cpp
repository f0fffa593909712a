#include "shell/Forms.h"

#include "calculation/CalculationForms.h"
#include "definition/DefinitionForms.h"
#include "diagrams/DiagramForms.h"
#include "editor/EditorForms.h"
#include "editor/EstimationForms.h"
#include "results/ResultForms.h"
#include "shell/FileOpenDialog.h"
#include "shell/OptionsWindow.h"

namespace qv {

void RegisterAllForms(App& app) {
  RegisterEditorForms(app);
  RegisterEstimationForms(app);

  // The result windows first of the project's windows: a new calculation closes them in this
  // order.
  RegisterResultForms(app);
  RegisterDiagramForms(app);
  app.Register<FrmOptions>(WindowKind::Other);
  app.Register<FrmCmnDlg>(WindowKind::Other);
  RegisterDefinitionForms(app);
  RegisterCalculationForms(app);
}

}  // namespace qv
