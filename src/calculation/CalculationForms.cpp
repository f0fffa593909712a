#include "calculation/CalculationForms.h"

#include "calculation/ConditionsWindow.h"
#include "calculation/MinimumAmountsWindow.h"
#include "calculation/ResultPreviewWindow.h"

namespace qv {

void RegisterCalculationForms(App& app) {
  app.RegisterForm(Form::frmConditions, [](App& a) -> QWidget* { return new FrmConditions(a); });
  app.RegisterForm(Form::frmCalcN0Min, [](App& a) -> QWidget* { return new FrmCalcN0Min(a); });
  app.RegisterForm(Form::frmCalcResults, [](App& a) -> QWidget* { return new ResultPreviewWindow(a); });
}

}  // namespace qv
