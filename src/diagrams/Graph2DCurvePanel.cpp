#include "diagrams/Graph2DCurvePanel.h"

#include "common/Index.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "diagrams/DesignBounds.h"
#include "diagrams/Graph2DFurnitureUi.h"
#include "diagrams/Graph2DUiKit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

QPushButton* Swatch(const QString& name, QWidget* parent) {
  QPushButton* b = NamedButton("", name, parent);
  b->setFixedWidth(b->sizeHint().height() * 2);
  return b;
}

QSpinBox* Spinner(const QString& name, int lo, int hi, QWidget* parent) {
  auto* s = Named(new QSpinBox(parent), name);
  s->setRange(lo, hi);
  return s;
}

// Sets a control from the logic's view without its change reaching the window as a user's.
template <class W, class F>
void Quietly(W* w, F set) {
  const QSignalBlocker blocker(w);
  set();
}

}  // namespace

void Graph2DCurvePanel::BuildCurvePanel(QGroupBox* fraKurven, QTabWidget* tabKurven) {
  for (int n = 1; n <= chart::kCurveSlots; ++n) {
    QWidget* page = tabKurven->widget(n - 1);
    auto* form = new QFormLayout;
    cmdKurvenFarbe[Idx(n)] = Swatch(Indexed("cmdKurvenFarbe", n), page);
    cmbKStil[Idx(n)] = Named(new QComboBox(page), Indexed("cmbKStil", n));
    for (const CurveStyleEntry& e : kCurveStyles) cmbKStil[Idx(n)]->addItem(e.text);
    UpDown1_KBreite[Idx(n)] = Spinner(Indexed("UpDown1_KBreite", n), kLineWidths.min, kLineWidths.max, page);
    form->addRow(PlainLabel("Color", page), cmdKurvenFarbe[Idx(n)]);
    form->addRow(PlainLabel("Curve style", page), cmbKStil[Idx(n)]);
    form->addRow(PlainLabel("Line-Width", page), UpDown1_KBreite[Idx(n)]);
    PageLayout(page)->insertLayout(0, form);
  }
  cmdDelKurv = NamedButton("Delete Curve", "cmdDelKurv", fraKurven);
  cmdMsgDelPoint = NamedButton("Delete single curve points", "cmdMsgDelPoint", fraKurven);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdDelKurv);
  buttons->addWidget(cmdMsgDelPoint);
  buttons->addStretch();
  if (auto* panel = qobject_cast<QVBoxLayout*>(fraKurven->layout())) panel->insertLayout(1, buttons);
}

void Graph2DCurvePanel::BuildPointPanel(QTabWidget* tabPunkte) {
  QWidget* page = tabPunkte->widget(0);
  cmbPunktStil = Named(new QComboBox(page), "cmbPunktStil(1)");
  for (const char* text : kPointStyles) cmbPunktStil->addItem(text);
  UpDown1_PointSize = Spinner("UpDown1_PointSize(1)", kPointSizes.min, kPointSizes.max, page);
  cmdPunktFarbe = Swatch("cmdPunktFarbe(1)", page);
  txtLegPoints = Named(new QLineEdit(page), "txtLegPoints(1)");
  auto* form = new QFormLayout;
  form->addRow(PlainLabel("Stil", page), cmbPunktStil);
  form->addRow(PlainLabel("Size", page), UpDown1_PointSize);
  form->addRow(PlainLabel("Color", page), cmdPunktFarbe);
  form->addRow(PlainLabel("Legend text", page), txtLegPoints);
  PageLayout(page)->addLayout(form);
  PageLayout(page)->addStretch();
}

void Graph2DCurvePanel::ShowCurvePanel(const CurvePanelView& v, QTabWidget* tabKurven) {
  const int current = tabKurven->currentIndex();
  for (int n = 1; n <= chart::kCurveSlots; ++n) {
    const CurveTab& tab = v.tabs[Idx(n - 1)];
    tabKurven->setTabVisible(n - 1, tab.visible);
    tabKurven->setTabText(n - 1, FromAnsi(tab.caption));
    ShowSwatch(cmdKurvenFarbe[Idx(n)], tab.colour);
    Quietly(cmbKStil[Idx(n)], [&] { cmbKStil[Idx(n)]->setCurrentIndex(tab.styleEntry); });
    Quietly(UpDown1_KBreite[Idx(n)], [&] { UpDown1_KBreite[Idx(n)]->setValue(tab.lineWidth); });
  }
  // The page shown stays while its curve does; else the lowest curve's.
  const bool keeps = current >= 0 && v.tabs[Idx(current)].visible;
  if (!keeps && v.firstTab >= 0) tabKurven->setCurrentIndex(v.firstTab);
}

void Graph2DCurvePanel::ShowPointPanel(const PointPanelView& v, QTabWidget* tabPunkte) {
  tabPunkte->setTabVisible(0, v.tabVisible);
  Quietly(cmbPunktStil, [&] { cmbPunktStil->setCurrentIndex(v.styleEntry); });
  Quietly(UpDown1_PointSize, [&] { UpDown1_PointSize->setValue(v.size); });
  ShowSwatch(cmdPunktFarbe, v.colour);
  if (ToAnsi(txtLegPoints->text()) != v.legendText)
    Quietly(txtLegPoints, [&] { txtLegPoints->setText(FromAnsi(v.legendText)); });
}

}  // namespace qv
