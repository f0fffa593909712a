#include "definition/PairWindow.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace qv {

PairWindow::PairWindow(App& app, const char* frameName, const char* okName, const QString& okCaption)
    : FormDialog(app) {
  Rahmen = new QGroupBox(this);
  Rahmen->setObjectName(frameName);
  text3 = PlainLabel("", "text3", Rahmen);
  text4 = PlainLabel("", "text4", Rahmen);
  Text1 = PlainLabel("", "Text1", this);
  lblRefused = PlainLabel("", "lblRefused", this);
  lblRefused->setStyleSheet("color: rgb(192, 0, 0);");
  lblRefused->setWordWrap(true);
  lblRefused->hide();
  vor_rueck0 = new QPushButton("System >>", this);
  vor_rueck0->setObjectName("vor_rueck(0)");
  vor_rueck1 = new QPushButton("System <<", this);
  vor_rueck1->setObjectName("vor_rueck(1)");
  OK = new QPushButton(okCaption, this);
  OK->setObjectName(okName);
  for (QPushButton* b : {vor_rueck0, vor_rueck1, OK}) b->setAutoDefault(false);
  connect(vor_rueck0, &QPushButton::clicked, this, [this] { vor_rueck_Click(0); });
  connect(vor_rueck1, &QPushButton::clicked, this, [this] { vor_rueck_Click(1); });
  connect(OK, &QPushButton::clicked, this, [this] { close(); });
  OnKey(this, Qt::Key_Escape, [this] { close(); });
  boxes_.assign(1, nullptr);
}

void PairWindow::AddBox(int box, QLineEdit* edit) {
  if (static_cast<int>(boxes_.size()) <= box) boxes_.resize(Idx(box + 1), nullptr);
  boxes_[Idx(box)] = edit;
  connect(edit, &QLineEdit::textChanged, this, [this, box] { BoxChanged(box); });
  connect(edit, &QLineEdit::editingFinished, this, [this, box] { BoxLeft(box); });
  BoxKeys::Install(edit, true, [this, box] {
    if (QLineEdit* next = Box(NextBox(box))) next->setFocus();
  });
}

const SubstancePair& PairWindow::Pair() const { return pairs_.at(Idx(currentPair_ - 1)); }

void PairWindow::StartPairs() {
  const ProjectState& s = st();
  const int n = std::min({s.KompCount, s.BinaryPar.N(), static_cast<int>(s.Komp.size()) - 1});
  pairs_ = PairList(n);
  currentPair_ = 1;
  Text1->clear();
  if (n > 2) Text1->setText("(input of parameters for " + FromAnsi(StrNumber(PairCount())) + " binary sub-systems)");
  vor_rueck0->setEnabled(n > 2);
  vor_rueck1->setEnabled(n > 2);
}

void PairWindow::FillBoxes() {
  if (pairs_.empty()) return;
  const auto filling = fill_.Scope();
  editedBox_ = 0;
  for (int b = 1; b < static_cast<int>(boxes_.size()); ++b)
    if (QLineEdit* edit = Box(b)) edit->setText(FromAnsi(ParameterText(ParameterAt(st(), Pair(), PositionOfBox(b)))));
}

void PairWindow::ShowPair() {
  if (pairs_.empty()) return;
  const SubstancePair& p = Pair();
  Rahmen->setTitle("System (" + FromAnsi(PairCode(p)) + ")");
  FillBoxes();
  lblRefused->hide();
  const auto name = [this](int i) { return FromAnsi(st().Komp.at(Idx(i)).Name.trimmed()); };
  text3->setText(QString("%1 = ").arg(p.i) + name(p.i));
  text4->setText(QString("%1 = ").arg(p.j) + name(p.j));
}

void PairWindow::vor_rueck_Click(int index) {
  currentPair_ += index == 0 ? 1 : -1;
  if (currentPair_ > PairCount()) {
    QApplication::beep();
    currentPair_ = PairCount();
  }
  if (currentPair_ < 1) {
    QApplication::beep();
    currentPair_ = 1;
  }
  ShowPair();
  if (QLineEdit* first = Box(1)) first->setFocus();
  PairHeadings();
}

void PairWindow::BoxChanged(int box) {
  if (fill_.Filling() || pairs_.empty()) return;
  const int position = PositionOfBox(box);
  if (box != editedBox_) {
    editedBox_ = box;
    beforeEdit_ = ParameterAt(st(), Pair(), position);
  }
  const Outcome outcome = EnterParameter(env(), Pair(), position, ToAnsi(Box(box)->text()), beforeEdit_);
  lblRefused->setVisible(!outcome.ok);
  if (!outcome.ok) {
    QApplication::beep();
    lblRefused->setText(FromAnsi(outcome.messages.front().text));
  }
}

void PairWindow::BoxLeft(int box) {
  if (box != editedBox_) return;
  editedBox_ = 0;
  if (lblRefused->isVisible()) FillBoxes();  // the box shows the value kept, the label why
}

}  // namespace qv
