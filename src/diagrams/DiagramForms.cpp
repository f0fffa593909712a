#include "diagrams/DiagramForms.h"

#include "common/gui/QtText.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "frame/MainFrame.h"
#include "results/ResultWindow.h"

namespace qv {
namespace {

class RegisteredDiagramWindows : public QObject, public DiagramWindows {
 public:
  explicit RegisteredDiagramWindows(App& app) : QObject(&app), app_(app) { setObjectName("DiagramWindows"); }

  bool Graph2DLoaded() const override { return app_.IsLoaded<FrmGraph2D>(); }
  void UnloadGraph2D() override { app_.Close<FrmGraph2D>(); }
  void ShowGraph2D() override { app_.Show<FrmGraph2D>(); }
  void DrawInGraph2D() override {
    if (FrmGraph2D* graph = app_.Loaded<FrmGraph2D>()) graph->cmdDraw_Click();
  }
  void UnloadGraphInput() override { app_.Close<FrmGraphInput>(); }
  void SetResultDiagramCaption(const std::string& caption) override {
    if (FrmCalcResults* results = app_.Loaded<FrmCalcResults>()) results->SetDiagramCaption(FromAnsi(caption));
  }
  // The main window's own menus: it becomes the active window again.
  void FocusMainMenus() override {
    if (auto* main = dynamic_cast<QWidget*>(app_.mainWindow)) main->activateWindow();
  }

 private:
  App& app_;
};

}  // namespace

DiagramWindows& DiagramWindowsOf(App& app) {
  if (auto* windows =
          dynamic_cast<DiagramWindows*>(app.findChild<QObject*>("DiagramWindows", Qt::FindDirectChildrenOnly)))
    return *windows;
  return *new RegisteredDiagramWindows(app);
}

void RegisterDiagramForms(App& app) {
  DiagramWindows& windows = DiagramWindowsOf(app);
  app.RegisterWith<FrmGraph2D>(WindowKind::Results,
                               [&windows](App& a) -> QWidget* { return new FrmGraph2D(a, windows); });
  app.RegisterWith<FrmGraphInput>(WindowKind::Results,
                                  [&windows](App& a) -> QWidget* { return new FrmGraphInput(a, windows); });
}

}  // namespace qv
