#include "diagrams/DiagramForms.h"

#include "diagrams/DiagramStateLink.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"
#include "diagrams/XyEditorWindow.h"
#include "editor/PropertyDiagramDrawing.h"
#include "frame/MainFrame.h"
#include "results/ResultDiagramButton.h"

namespace qv {
namespace {

class RegisteredDiagramWindows : public DiagramWindows {
 public:
  explicit RegisteredDiagramWindows(App& app) : app_(app) {}

  bool Graph2DLoaded() const override { return app_.IsLoaded<FrmGraph2D>(); }
  void UnloadGraph2D() override { app_.Close<FrmGraph2D>(); }
  void ShowGraph2D(Graph2DPlace place) override {
    const bool opening = !Graph2DLoaded();
    app_.Show<FrmGraph2D>();
    FrmGraph2D* graph = app_.Loaded<FrmGraph2D>();
    if (!graph) return;
    if (opening) graph->StandAt(place);
    graph->TakeKeyboard();
  }
  void DrawInGraph2D() override {
    if (FrmGraph2D* graph = app_.Loaded<FrmGraph2D>()) graph->cmdDraw_Click();
  }
  void AddXyPoints(bool asCurve) override {
    if (FrmGraph2D* graph = app_.Loaded<FrmGraph2D>())
      asCurve ? graph->cmdManuKurve_Click() : graph->cmdManuPoints_Click();
  }
  void UnloadGraphInput() override { app_.Close<FrmGraphInput>(); }
  void SetResultDiagramCaption(const std::string& caption) override {
    if (auto* button = app_.Get<ResultDiagramButton>()) button->SetDiagramCaption(caption);
  }
  void FocusMainMenus() override {
    if (auto* frame = app_.Get<MainFrame>()) frame->ActivateMainMenus();
  }

 private:
  App& app_;
};

// The data editor's property diagrams, always in a new diagram window.
class EditorDiagrams : public PropertyDiagramDrawing {
 public:
  explicit EditorDiagrams(App& app) : app_(app) {}
  void DrawPropertyDiagram(int kind) override {
    if (auto* windows = app_.Get<DiagramWindows>()) OpenPropertyDiagram(app_.env, *windows, kind);
  }

 private:
  App& app_;
};

}  // namespace

void RegisterDiagramForms(App& app) {
  app.Provide<DiagramWindows>(std::make_unique<RegisteredDiagramWindows>(app));
  app.Provide<PropertyDiagramDrawing>(std::make_unique<EditorDiagrams>(app));
  // The windows drive each other through the seam provided when they are made.
  app.RegisterWith<FrmGraph2D>(WindowKind::Results,
                               [](App& a) -> QWidget* { return new FrmGraph2D(a, *a.Get<DiagramWindows>()); });
  app.RegisterWith<FrmGraphInput>(WindowKind::Results,
                                  [](App& a) -> QWidget* { return new FrmGraphInput(a, *a.Get<DiagramWindows>()); });
  // The X-Y editor keeps its list apart from the project: no project step closes it.
  app.Register<FrmManuInput>(WindowKind::Other);
  app.ProvideWhileOpen<XyEditorCommands, FrmManuInput>();
  app.ProvideWhileOpen<XyListKeeping, FrmManuInput>();
}

}  // namespace qv
