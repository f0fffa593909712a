#include "diagrams/Graph2DMarkerPage.h"

#include "common/gui/WindowKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
namespace {

constexpr int kMarkersTab = 11;

}  // namespace

void Graph2DMarkerPage::BuildMarkerPage(QTabWidget* tabDesign) {
  QWidget* page = tabDesign->widget(kMarkersTab);
  chkMarkerText = Named(new QCheckBox("Set text on the marker line", page), "chkMarkerText");
  cmdMarkerSchrift = NamedButton("Font", "cmdMarkerSchrift", page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(new QLabel("Position of the text:", page));
  layout->addWidget(chkMarkerText);
  layout->addWidget(cmdMarkerSchrift, 0, Qt::AlignLeft);
  layout->addStretch();
}

}  // namespace qv
