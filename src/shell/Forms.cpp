#include "shell/Forms.h"

#include "calculation/CalculationForms.h"
#include "definition/DefinitionForms.h"
#include "diagrams/DiagramForms.h"
#include "editor/EstimationForms.h"
#include "editor/SubstanceEditing.h"
#include "frame/PendingWindow.h"
#include "results/ResultForms.h"
#include "shell/FileOpenDialog.h"
#include "shell/OptionsWindow.h"

namespace qv {

// The windows of subsystems this version does not have yet. A subsystem that builds one
// registers its class under the same name and provides its capabilities, which replaces the
// stand-in and what the stand-in provides (it registers after the stand-ins).
class FrmBankEdit;

namespace {

template <class W>
void StandIn(App& app, WindowKind kind, const char* caption) {
  app.RegisterWith<W>(kind, [caption](App& a) -> QWidget* { return new PendingWindow(a, caption); });
}

// The substance data editor's openers reach its stand-in: the substance is set, the stand-in
// shows.
class EditorStandIn : public SubstanceEditing {
 public:
  explicit EditorStandIn(App& app) : app_(app) {}
  void EditSubstance(int k) override {
    app_.st.EditKompIndex = k;
    app_.Show<FrmBankEdit>();
  }
  void ShowDisplaySlot() override {
    app_.st.EditKompIndex = 0;
    app_.Close<FrmBankEdit>();
    if (QWidget* editor = app_.Show<FrmBankEdit>()) editor->setFocus();
  }

 private:
  App& app_;
};

}  // namespace

void RegisterAllForms(App& app) {
  StandIn<FrmBankEdit>(app, WindowKind::Other, "Database editor");
  app.Provide<SubstanceEditing>(std::make_unique<EditorStandIn>(app));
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
