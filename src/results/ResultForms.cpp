#include "results/ResultForms.h"

#include "definition/CalculationRecord.h"
#include "results/GibbsWindow.h"
#include "results/RecordFile.h"
#include "results/ResultTextWindows.h"
#include "results/ResultWindow.h"

namespace qv {
namespace {

class RecordOfTheProject : public CalculationRecord {
 public:
  explicit RecordOfTheProject(ProjectState& st) : st_(st) {}
  Outcome StartNextRecordFile() override { return qv::StartNextRecordFile(st_); }

 private:
  ProjectState& st_;
};

}  // namespace

void RegisterResultForms(App& app) {
  app.Register<FrmCalcResults>(WindowKind::ResultWindow);
  app.Register<FrmResultTabelle>(WindowKind::Results);
  app.Register<FrmThAnalysis>(WindowKind::Results);
  app.Register<FrmGFenster>(WindowKind::Results);

  app.ProvideLoading<ResultRunning, FrmCalcResults>();
  app.ProvideWhileOpen<ResultDiagramButton, FrmCalcResults>();
  app.Provide<CalculationRecord>(std::make_unique<RecordOfTheProject>(app.st));
}

}  // namespace qv
