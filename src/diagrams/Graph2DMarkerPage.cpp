#include "diagrams/Graph2DMarkerPage.h"

#include "common/gui/WindowKit.h"
#include "diagrams/Graph2DUiKit.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace qv {
void Graph2DMarkerPage::BuildMarkerPage(QTabWidget* tabDesign) {
  QWidget* page = tabDesign->widget(kMarkersPage);
  chkMarkerText = Named(new QCheckBox("Set text on the marker line", page), "chkMarkerText");
  cmdMarkerSchrift = NamedButton("Font", "cmdMarkerSchrift", page);
  QBoxLayout* layout = PageLayout(page);
  layout->addWidget(PlainLabel("Position of the text:", page));
  layout->addWidget(chkMarkerText);
  layout->addWidget(cmdMarkerSchrift, 0, Qt::AlignLeft);
  layout->addStretch();
}

}  // namespace qv
