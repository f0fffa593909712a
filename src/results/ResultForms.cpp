#include "results/ResultForms.h"

#include "results/GibbsWindow.h"
#include "results/ResultTextWindows.h"
#include "results/ResultWindow.h"

namespace qv {

void RegisterResultForms(App& app) {
  app.Register<FrmCalcResults>(WindowKind::ResultWindow);
  app.Register<FrmResultTabelle>(WindowKind::Results);
  app.Register<FrmThAnalysis>(WindowKind::Results);
  app.Register<FrmGFenster>(WindowKind::Results);
}

}  // namespace qv
