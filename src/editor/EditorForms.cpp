#include "editor/EditorForms.h"

#include "editor/SubstanceEditing.h"
#include "editor/SubstanceEditorWindow.h"

#include <memory>

namespace qv {
namespace {

// Every place that edits a substance opens the editor this way: a loaded editor is unloaded
// (its content belongs to the substance it was opened for), the substance is set, the editor
// shows afresh. An editor the user keeps open for its unapplied changes goes on showing its own
// substance, brought forward.
class EditorOpener : public SubstanceEditing {
 public:
  explicit EditorOpener(App& app) : app_(app) {}
  void EditSubstance(int k) override { Open(k); }
  void ShowDisplaySlot() override {
    if (QWidget* editor = Open(0)) editor->setFocus();
  }

 private:
  QWidget* Open(int k) {
    app_.Close<FrmBankEdit>();
    if (!app_.IsLoaded<FrmBankEdit>()) app_.st.EditKompIndex = k;
    return app_.Show<FrmBankEdit>();
  }
  App& app_;
};

}  // namespace

void RegisterEditorForms(App& app) {
  app.Register<FrmBankEdit>(WindowKind::SubstanceEditor);
  app.Provide<SubstanceEditing>(std::make_unique<EditorOpener>(app));
  app.ProvideWhileOpen<EstimationTarget, FrmBankEdit>();
  app.ProvideWhileOpen<UnappliedEdits, FrmBankEdit>();
  app.Register<FrmExergietafel>(WindowKind::Other);
}

}  // namespace qv
