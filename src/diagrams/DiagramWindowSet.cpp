/*
 * Holds one diagram window and one diagram choice through guarded pointers. Each window is created
 * on demand and counts as open only while it is visible. Unloading clears the pointer before
 * closing the window, so handlers run by the close already find it forgotten.
 */
#include "diagrams/DiagramWindowSet.h"

#include "diagrams/Graph2DWindow.h"
#include "diagrams/GraphInputWindow.h"

namespace qv {
namespace {

// A window counts as loaded until it closes; a closed one is deleted later.
template <class W>
bool Open(const QPointer<W>& w) {
  // A deleted window nulls its QPointer, and a hidden one counts as not loaded.
  return w && w->isVisible();
}

template <class W>
void Unload(QPointer<W>& w) {
  QPointer<W> closing = w;
  w.clear();
  if (closing) closing->close();
}

}  // namespace

FrmGraphInput* DiagramWindowSet::OpenGraphInput(bool wait) {
  Unload(graphInput_);
  // Any open choice is closed first, so at most one exists. With wait, exec blocks until it closes
  // and nothing is returned.
  graphInput_ = new FrmGraphInput(env_, *this, parent_);
  graphInput_->setModal(true);
  if (wait) {
    graphInput_->exec();
    return nullptr;
  }
  graphInput_->show();
  return graphInput_;
}

FrmGraph2D* DiagramWindowSet::graph2D() const { return Open(graph2D_) ? graph2D_.data() : nullptr; }
FrmGraphInput* DiagramWindowSet::graphInput() const { return Open(graphInput_) ? graphInput_.data() : nullptr; }

bool DiagramWindowSet::Graph2DLoaded() const { return Open(graph2D_); }

void DiagramWindowSet::UnloadGraph2D() { Unload(graph2D_); }

void DiagramWindowSet::ShowGraph2D() {
  // A new window is created only when none is visible; an open one is shown and raised again.
  if (!Open(graph2D_)) graph2D_ = new FrmGraph2D(env_, *this, parent_);
  graph2D_->show();
  graph2D_->raise();
  graph2D_->activateWindow();
}

void DiagramWindowSet::DrawInGraph2D() {
  if (Open(graph2D_)) graph2D_->cmdDraw_Click();
}

void DiagramWindowSet::UnloadGraphInput() { Unload(graphInput_); }

void DiagramWindowSet::SetResultDiagramCaption(const std::string& caption) {
  if (onResultCaption) onResultCaption(caption);
}

void DiagramWindowSet::FocusMainMenus() {
  if (onFocusMainMenus) onFocusMainMenus();
}

}  // namespace qv
