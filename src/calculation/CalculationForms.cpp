#include "calculation/CalculationForms.h"

#include "calculation/ConditionsWindow.h"
#include "calculation/MinimumAmountsWindow.h"

namespace qv {

void RegisterCalculationForms(App& app) {
  app.Register<FrmConditions>(WindowKind::Definition);
  app.Register<FrmCalcN0Min>(WindowKind::CalculationAid);
  app.ProvideWhileOpen<ConditionsDisplay, FrmConditions>();
  app.ProvideWhileOpen<ConditionsRows, FrmConditions>();
  app.ProvideWhileOpen<SubstanceNameLabels, FrmConditions>();
}

}  // namespace qv
