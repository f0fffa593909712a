#include "calculation/CalculationForms.h"

#include "calculation/ConditionsWindow.h"
#include "calculation/MinimumAmountsWindow.h"
#include "calculation/ResultPreviewWindow.h"

namespace qv {

class FrmCalcResults;  // results: the result window

void RegisterCalculationForms(App& app) {
  app.Register<FrmConditions>(WindowKind::Definition);
  app.Register<FrmCalcN0Min>(WindowKind::CalculationAid);
  // The result window of this version: the preview of the calculation's results.
  app.RegisterWith<FrmCalcResults>(WindowKind::ResultWindow, [](App& a) -> QWidget* { return new ResultPreviewWindow(a); });
}

}  // namespace qv
