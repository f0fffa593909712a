#include "diagrams/Graph2DPrintPanel.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qv {
namespace {

// optSM's indices and the scaling modes they choose.
constexpr int kA4Option = 2, kHeightOption = 3, kWidthOption = 4;

int OptionOf(PrintScaling mode) {
  switch (mode) {
    case PrintScaling::A4Portrait: return kA4Option;
    case PrintScaling::Height: return kHeightOption;
    case PrintScaling::Width: break;
  }
  return kWidthOption;
}

QLineEdit* CmBox(const QString& name, const std::string& text, QWidget* parent) {
  auto* box = Named(new QLineEdit(FromAnsi(text), parent), name);
  MarkNumberBox(box);  // it takes every key, as designed, and is read as a number
  box->setMaximumWidth(box->fontMetrics().horizontalAdvance("000000000"));
  return box;
}

}  // namespace

void Graph2DPrintPanel::BuildPrintPanel(QGroupBox* fraPrintIt) {
  const PrintEntry atLoad = PrintEntryAtLoad();
  frHinweis = Named(new QGroupBox(" Tip", fraPrintIt), "frHinweis");
  Label33 = PlainLabel("", "Label33", frHinweis);
  Label33->setWordWrap(true);
  (new QVBoxLayout(frHinweis))->addWidget(Label33);

  frGraphFormat = Named(new QGroupBox(fraPrintIt), "frGraphFormat");
  cmbGraphFormat = Named(new QComboBox(frGraphFormat), "cmbGraphFormat");
  auto* format = new QHBoxLayout(frGraphFormat);
  format->addWidget(PlainLabel("Image Format", "Label24", frGraphFormat));
  format->addWidget(cmbGraphFormat, 1);

  frPrintScaling = Named(new QGroupBox("Scaling Methods", fraPrintIt), "frPrintScaling");
  const char* modes[] = {"A4 Format (Portrait)", "Specific. of Height", "Specific. of Width"};
  for (int i = kA4Option; i <= kWidthOption; ++i)
    optSM[Idx(i)] = Named(new QRadioButton(modes[i - kA4Option], frPrintScaling), Indexed("optSM", i));
  Label9 = PlainLabel("Height =", "Label9", frPrintScaling);
  Label8 = PlainLabel("Width =", "Label8", frPrintScaling);
  txtHeight_in_cm = CmBox("txtHeight_in_cm", atLoad.height, frPrintScaling);
  txtWidth_in_cm = CmBox("txtWidth_in_cm", atLoad.width, frPrintScaling);
  auto* scaling = new QGridLayout(frPrintScaling);
  for (int i = kA4Option; i <= kWidthOption; ++i) scaling->addWidget(optSM[Idx(i)], i - kA4Option, 0);
  scaling->addWidget(Label9, 1, 1);
  scaling->addWidget(txtHeight_in_cm, 1, 2);
  scaling->addWidget(PlainLabel("cm", frPrintScaling), 1, 3);
  scaling->addWidget(Label8, 2, 1);
  scaling->addWidget(txtWidth_in_cm, 2, 2);
  scaling->addWidget(PlainLabel("cm", frPrintScaling), 2, 3);
  scaling->addWidget(PlainLabel("(All printed in portrait format)", "Label10", frPrintScaling), 3, 0, 1, 4);

  frPrintPos = Named(new QGroupBox("Position", fraPrintIt), "frPrintPos");
  txtTop_in_cm = CmBox("txtTop_in_cm", atLoad.top, frPrintPos);
  txtLeft_in_cm = CmBox("txtLeft_in_cm", atLoad.left, frPrintPos);
  auto* position = new QGridLayout(frPrintPos);
  position->addWidget(PlainLabel("Border Top =", "Label6", frPrintPos), 0, 0);
  position->addWidget(txtTop_in_cm, 0, 1);
  position->addWidget(PlainLabel("cm", frPrintPos), 0, 2);
  position->addWidget(PlainLabel("Left border =", "Label7", frPrintPos), 1, 0);
  position->addWidget(txtLeft_in_cm, 1, 1);
  position->addWidget(PlainLabel("cm", frPrintPos), 1, 2);

  cmdPrint = NamedButton("Execute", "cmdPrint", fraPrintIt);
  cmdPrint_Esc = NamedButton("Cancel", "cmdPrint_Esc", fraPrintIt);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdPrint);
  buttons->addWidget(cmdPrint_Esc);

  auto* panel = new QVBoxLayout(fraPrintIt);
  for (QGroupBox* frame : {frHinweis, frGraphFormat, frPrintScaling, frPrintPos}) panel->addWidget(frame);
  panel->addStretch();
  panel->addLayout(buttons);
  ShowScaling(atLoad.scaling);
}

void Graph2DPrintPanel::ShowPrintPanel(QGroupBox* fraPrintIt, const PrintPanelView& v) {
  fraPrintIt->setTitle(FromAnsi(v.caption));
  frHinweis->setVisible(v.hintShown);
  Label33->setText(FromAnsi(v.hint));
  cmbGraphFormat->clear();
  for (const FormatEntry& f : v.formats) cmbGraphFormat->addItem(FromAnsi(f.text), static_cast<int>(f.format));
  cmbGraphFormat->setCurrentIndex(v.preselected);
  frGraphFormat->setVisible(v.formatsShown);
  frPrintScaling->setVisible(v.scalingShown);
  frPrintPos->setVisible(v.positionShown);
  // The frames' new contents reach the panel's layout now, not only when the layout requests they
  // posted are handled (never while the panel is hidden): the panel takes the size of what this
  // command shows, not of what the last one showed.
  for (QWidget* frame : {frHinweis, frGraphFormat, frPrintScaling, frPrintPos}) frame->updateGeometry();
  fraPrintIt->adjustSize();
}

void Graph2DPrintPanel::ShowScaling(PrintScaling mode) {
  optSM[Idx(OptionOf(mode))]->setChecked(true);
  const ScalingInputs inputs = ScalingInputsOf(mode);
  Label9->setEnabled(inputs.height);
  txtHeight_in_cm->setEnabled(inputs.height);
  Label8->setEnabled(inputs.width);
  txtWidth_in_cm->setEnabled(inputs.width);
}

ImageFormat Graph2DPrintPanel::ChosenFormat() const {
  return static_cast<ImageFormat>(cmbGraphFormat->currentData().toInt());
}

QLineEdit* Graph2DPrintPanel::BoxOf(PrintBox box) const {
  switch (box) {
    case PrintBox::Top: return txtTop_in_cm;
    case PrintBox::Left: return txtLeft_in_cm;
    case PrintBox::Height: return txtHeight_in_cm;
    case PrintBox::Width: return txtWidth_in_cm;
    case PrintBox::None: break;
  }
  return nullptr;
}

PrintEntry Graph2DPrintPanel::Entry() const {
  PrintEntry e;
  e.top = ToAnsi(txtTop_in_cm->text());
  e.left = ToAnsi(txtLeft_in_cm->text());
  e.height = ToAnsi(txtHeight_in_cm->text());
  e.width = ToAnsi(txtWidth_in_cm->text());
  e.scaling = optSM[kA4Option]->isChecked()       ? PrintScaling::A4Portrait
              : optSM[kHeightOption]->isChecked() ? PrintScaling::Height
                                                  : PrintScaling::Width;
  return e;
}

}  // namespace qv
