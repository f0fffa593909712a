#include "diagrams/GraphInputWindow.h"

#include "common/Index.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/DiagramStateLink.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int kRightGapTwips = 200, kTopTwips = 5700;

void Fill(QComboBox* list, const std::vector<KindEntry>& entries) {
  list->clear();
  for (const KindEntry& e : entries) list->addItem(FromAnsi(e.text), e.kind);
  list->setCurrentIndex(entries.empty() ? -1 : 0);
}

}  // namespace

FrmGraphInput::FrmGraphInput(App& app, DiagramWindows& windows) : FormDialog(app), env_(app.env), windows_(windows) {
  setObjectName("frmGraphInput");
  setWindowTitle("Diagram Specifications");
  auto* layout = new QGridLayout(this);
  Label2 = PlainLabel("Function G, A, S, V,...  vs.  Extent of reaction Xi", "Label2", this);
  Label3 = PlainLabel("Function of Reaction delta(R)f = (dF/dksi)  vs.  Extent of reaction Xi", "Label3", this);
  for (int i = 0; i < 2; ++i)
    optFunktionsart[Idx(i)] = Named(new QRadioButton(this), QString("optFunktionsart(%1)").arg(i));
  cmbDiagram = Named(new QComboBox(this), "cmbDiagram");
  cmbDiagram1 = Named(new QComboBox(this), "cmbDiagram1");
  lblZ = PlainLabel("", "lblZ", this);
  fraAddCurve = Named(new QGroupBox(this), "fraAddCurve");
  optAddCurve[0] = Named(new QRadioButton("draw the curve in a new diagram", fraAddCurve), "optAddCurve(0)");
  optAddCurve[1] = Named(new QRadioButton("draw the curve in the existing diagram", fraAddCurve), "optAddCurve(1)");
  // One choice per pair: the function list, and a new diagram or the open one.
  for (const auto& pair : {optFunktionsart, optAddCurve}) {
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (QRadioButton* option : pair) group->addButton(option);
  }
  auto* addLayout = new QVBoxLayout(fraAddCurve);
  addLayout->addWidget(optAddCurve[0]);
  addLayout->addWidget(optAddCurve[1]);
  cmdOK = NamedButton("&Draw Curve", "cmdOK", this);
  cmdEsc = NamedButton("Close", "cmdEsc", this);
  cmdOK->setDefault(true);

  layout->addWidget(Label2, 0, 1);
  layout->addWidget(optFunktionsart[0], 1, 0);
  layout->addWidget(cmbDiagram, 1, 1);
  layout->addWidget(Label3, 2, 1);
  layout->addWidget(optFunktionsart[1], 3, 0);
  layout->addWidget(cmbDiagram1, 3, 1);
  layout->addWidget(lblZ, 4, 1);
  layout->addWidget(fraAddCurve, 5, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdEsc);
  layout->addLayout(buttons, 6, 0, 1, 2);
  layout->setRowStretch(5, 1);
  layout->setColumnStretch(1, 1);

  connect(cmbDiagram, &QComboBox::activated, this, &FrmGraphInput::cmbDiagram_Click);
  connect(cmbDiagram1, &QComboBox::activated, this, &FrmGraphInput::cmbDiagram1_Click);
  for (int i = 0; i < 2; ++i)
    connect(optFunktionsart[Idx(i)], &QRadioButton::clicked, this, [this, i] { optFunktionsart_Click(i); });
  connect(cmdOK, &QPushButton::clicked, this, &FrmGraphInput::cmdOK_Click);
  connect(cmdEsc, &QPushButton::clicked, this, &FrmGraphInput::cmdEsc_Click);
  Form_Load();
}

void FrmGraphInput::Form_Load() {
  const ProjectState& st = env_.st;
  view_ = BuildGraphInputView(st.ReakTyp, st.PhaseChoice, st.Funktionsart, windows_.Graph2DLoaded());
  const int height = Tw(view_.heightTwips);
  resize(std::max(sizeHint().width(), Tw(7200)), std::max(height, sizeHint().height()));
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.right() - width() - Tw(kRightGapTwips), area.top() + Tw(kTopTwips));
  }
  Fill(cmbDiagram, view_.lists[kQuantityList]);
  Fill(cmbDiagram1, view_.lists[kReactionFunctionList]);
  optFunktionsart[Idx(view_.funktionsart)]->setChecked(true);
  EnableLists();
  lblZ->setText(FromAnsi(view_.lblZ));
  optAddCurve[0]->setChecked(true);
  fraAddCurve->setVisible(view_.addCurveFrameVisible);
}

void FrmGraphInput::EnableLists() {
  const bool second = view_.funktionsart == kReactionFunctionList;
  cmbDiagram->setEnabled(!second);
  cmbDiagram1->setEnabled(second);
  if (second)
    cmbDiagram1_Click();
  else
    cmbDiagram_Click();
}

void FrmGraphInput::cmbDiagram_Click() { env_.st.GrafikArt = cmbDiagram->currentData().toInt(); }

void FrmGraphInput::cmbDiagram1_Click() { env_.st.GrafikArt = cmbDiagram1->currentData().toInt(); }

void FrmGraphInput::optFunktionsart_Click(int index) {
  env_.st.Funktionsart = static_cast<unsigned char>(index);
  view_.funktionsart = index;
  EnableLists();
}

void FrmGraphInput::cmdOK_Click() {
  if (!env_.st.GraDatenGelesen) cmdOK->setText("... wait");
  // The road unloads this window on its way (or after a failed read).
  DrawChosenDiagram(env_, windows_, optAddCurve[0]->isChecked());
}

void FrmGraphInput::cmdEsc_Click() { Unload(); }

}  // namespace qv
