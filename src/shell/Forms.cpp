#include "shell/Forms.h"

#include "calculation/CalculationForms.h"
#include "definition/DefinitionForms.h"
#include "diagrams/DiagramForms.h"
#include "editor/EditorForms.h"
#include "frame/PendingWindow.h"
#include "results/ResultForms.h"
#include "shell/FileOpenDialog.h"
#include "shell/OptionsWindow.h"

namespace qv {

// The windows of subsystems this version does not have yet. A subsystem that builds one
// registers its class under the same name and provides its capabilities, which replaces the
// stand-in and what the stand-in provides (it registers after the stand-ins).
class FrmManuInput;
class FrmJOBACK;

namespace {

template <class W>
void StandIn(App& app, WindowKind kind, const char* caption) {
  app.RegisterWith<W>(kind, [caption](App& a) -> QWidget* { return new PendingWindow(a, caption); });
}

}  // namespace

void RegisterAllForms(App& app) {
  StandIn<FrmManuInput>(app, WindowKind::Other, "X-Y Editor");
  RegisterEditorForms(app);
  StandIn<FrmJOBACK>(app, WindowKind::Other, "Group Contribution Methods");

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
