#include "editor/EstimationForms.h"

#include "editor/EstimationOpening.h"
#include "editor/EstimationWindow.h"

#include <memory>

namespace qv {
namespace {

// Every opening starts afresh: a window already open is unloaded with its counts and results, so
// the new one comes up in the layout of its task.
class EstimationWindowOpening : public EstimationOpening {
 public:
  explicit EstimationWindowOpening(App& app) : app_(app) {}
  void OpenEstimation(int taskCode) override {
    app_.Close<FrmJOBACK>();
    app_.st.JobackMode = taskCode;
    app_.Show<FrmJOBACK>();
  }

 private:
  App& app_;
};

}  // namespace

void RegisterEstimationForms(App& app) {
  app.Register<FrmJOBACK>(WindowKind::Other);
  app.Provide<EstimationOpening>(std::make_unique<EstimationWindowOpening>(app));
}

}  // namespace qv
