// frmGraph2D's handlers of the markers: marking, deleting one marker or all marker texts, where
// the marker texts stand and their font.
#include "diagrams/DiagramStateLink.h"
#include "diagrams/Graph2DWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

namespace qv {

void FrmGraph2D::ConnectMarkers() {
  const std::pair<QAction*, Marker> marks[] = {{mnuMarkXiEq, Marker::XiEq},
                                               {mnuMarkXiMin, Marker::XiMin},
                                               {mnuMarkXiMax, Marker::XiMax},
                                               {mnuMarkxi0, Marker::Xi0},
                                               {mnuMarky0, Marker::Y0}};
  for (const auto& [item, marker] : marks)
    connect(item, &QAction::triggered, this, [this, m = marker] { mnuMarkLine_Click(m); });
  const std::pair<QAction*, Marker> deletes[] = {{mnuDelXiEq, Marker::XiEq},
                                                 {mnuDelXiMin, Marker::XiMin},
                                                 {mnuDelXiMax, Marker::XiMax},
                                                 {mnuDelxi0, Marker::Xi0},
                                                 {mnuDely0, Marker::Y0},
                                                 {mnuDelReinstoffeStart, Marker::PureStart},
                                                 {mnuDelReinstoffeEnd, Marker::PureEnd}};
  for (const auto& [item, marker] : deletes)
    connect(item, &QAction::triggered, this, [this, m = marker] { mnuDelMarker_Click(m); });
  connect(mnuDelMarkLabels, &QAction::triggered, this, &FrmGraph2D::mnuDelMarkLabels_Click);
  connect(chkMarkerText, &QCheckBox::clicked, this, &FrmGraph2D::chkMarkerText_Click);
  connect(cmdMarkerSchrift, &QPushButton::clicked, this, &FrmGraph2D::cmdMarkerSchrift_Click);
}

void FrmGraph2D::mnuMarkLine_Click(Marker m) {
  logic_.MarkLine(m, LineMarkInputOf(env_.st));
  Refresh();
}

void FrmGraph2D::mnuDelMarker_Click(Marker m) {
  logic_.DeleteMarker(m);
  Refresh();
}

void FrmGraph2D::mnuDelMarkLabels_Click() {
  HideMarkerTexts(logic_.chart);
  Refresh();
}

void FrmGraph2D::chkMarkerText_Click() {
  PlaceMarkerTexts(logic_.chart, chkMarkerText->isChecked());
  Refresh();
}

void FrmGraph2D::cmdMarkerSchrift_Click() {
  const chart::ChartLabel& first = logic_.chart.label(chart::kFirstMarkerSeries);
  const std::optional<FontColour> chosen =
      furniture_->dialogs.font(this, {first.font, first.foreground}, true, "Font of the marker texts");
  if (!chosen) return;
  SetMarkerFont(logic_.chart, chosen->font, chosen->colour);
  Refresh();
}

}  // namespace qv
