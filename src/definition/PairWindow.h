#pragma once
// The common part of the two pair-parameter windows (activity-coefficient parameters and k(ij)):
// one pair of substances shown at a time, the step buttons, the boxes that write every change
// into BinaryPar at once, and the Enter key that walks through the boxes.
#include "common/Index.h"
#include "common/gui/FillGuard.h"
#include "definition/BinaryParameters.h"
#include "frame/FormBase.h"

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qv {

class PairWindow : public FormDialog {
  Q_OBJECT
 public:
  // Index 0 ("System >>") steps forward, 1 ("System <<") back.
  void vor_rueck_Click(int index);
  int CurrentPair() const { return currentPair_; }
  const SubstancePair& Pair() const;
  int PairCount() const { return static_cast<int>(pairs_.size()); }

  QGroupBox* Rahmen;  // the frame captioned with the pair
  QLabel* text3;
  QLabel* text4;
  QLabel* Text1;
  QLabel* lblRefused;  // why the last entry was refused; hidden while every entry is taken
  QPushButton* vor_rueck0;
  QPushButton* vor_rueck1;
  QPushButton* OK;

 protected:
  PairWindow(App& app, const char* frameName, const char* okName, const QString& okCaption);
  // Boxes: box b (1-based) shows position PositionOfBox(b) of the pair.
  void AddBox(int box, QLineEdit* edit);
  QLineEdit* Box(int box) const { return boxes_.at(Idx(box)); }
  virtual int PositionOfBox(int box) const = 0;
  virtual int NextBox(int box) const = 0;
  // Headings that follow the pair shown (after a step).
  virtual void PairHeadings() {}
  // Shows the pair's values without writing anything back (the stored values stay exact).
  void FillBoxes();
  void ShowPair();
  void StartPairs();
  // While the window fills its boxes, their changes are no input of the user.
  FillGuard fill_;

 private:
  void BoxChanged(int box);
  // The edit of a box ends (focus gone, Enter): a refused text gives way to the value kept.
  void BoxLeft(int box);
  std::vector<SubstancePair> pairs_;
  // The box being edited and the value its position held when the edit began.
  int editedBox_ = 0;
  float beforeEdit_ = 0;
  int currentPair_ = 1;
  std::vector<QLineEdit*> boxes_;
};

}  // namespace qv
