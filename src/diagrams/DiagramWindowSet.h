#pragma once
// The diagram window and the diagram choice as one set of windows, each created on first use and
// forgotten when it closes: the DiagramWindows seam for a program that has no window registry
// for them yet, and for the tests. The result window's caption and the main window's menus are
// reached through hooks the owner sets.
#include "diagrams/DiagramWindows.h"
#include "project/Env.h"

#include <QPointer>

#include <functional>

class QWidget;

namespace qv {

class FrmGraph2D;
class FrmGraphInput;

class DiagramWindowSet : public DiagramWindows {
 public:
  explicit DiagramWindowSet(Env& env, QWidget* parent = nullptr) : env_(env), parent_(parent) {}

  // Opens the diagram choice: modal and waiting when `wait`, else shown modal and returned at once.
  FrmGraphInput* OpenGraphInput(bool wait);
  FrmGraph2D* graph2D() const;
  FrmGraphInput* graphInput() const;

  std::function<void(const std::string&)> onResultCaption;
  std::function<void()> onFocusMainMenus;

  bool Graph2DLoaded() const override;
  void UnloadGraph2D() override;
  void ShowGraph2D() override;
  void DrawInGraph2D() override;
  void UnloadGraphInput() override;
  void SetResultDiagramCaption(const std::string& caption) override;
  void FocusMainMenus() override;

 private:
  Env& env_;
  QWidget* parent_;
  QPointer<FrmGraph2D> graph2D_;
  QPointer<FrmGraphInput> graphInput_;
};

}  // namespace qv
