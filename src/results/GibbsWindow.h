#pragma once
// frmGFenster: the Gibbs function of a vapour-liquid equilibrium against its alternatives. Boxes
// for G of a homogeneous reaction in either phase and of the two-phase equilibrium with its
// parts, and a sketch that we paint ourselves: the arrows between the boxes, the tie line from
// G(V) to G(L) with its ticks, and the marker of the vapour fraction on it. Modal, rebuilt at
// every opening from results/GibbsSketch.h; it changes nothing.
#include "frame/FormBase.h"
#include "results/GibbsSketch.h"

class QFrame;
class QLabel;
class QPushButton;

namespace qv {

class FrmGFenster : public FormDialog {
  Q_OBJECT
 public:
  explicit FrmGFenster(App& app);

  void cmdprintWin_Click();
  void cmdClose_Click();

  // The sketch as painted, in the frame's pixels.
  const GibbsSketch& sketch() const { return sketch_; }
  bool markerShown() const { return view_.etaVisible; }

  QLabel *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr, *lbl5 = nullptr, *lbl6 = nullptr,
         *lbl7 = nullptr, *lbl2a = nullptr;
  QPushButton *cmdprintWin = nullptr, *cmdClose = nullptr;

 private:
  QLabel* Box(QWidget* parent, const char* name, const GibbsBox& box, const SketchRect& at);

  GibbsView view_;
  GibbsSketch sketch_;
};

}  // namespace qv
