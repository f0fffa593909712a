#include "calculator/gui/frmVantuOptions.h"

#include "calculator/gui/FormKit.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

namespace vantu {

frmVantuOptions::frmVantuOptions(VantuState& st, QWidget* parent) : QWidget(parent, Qt::Tool), st_(st) {
  setObjectName("frmVantuOptions");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Options");
  auto* frame = new QGroupBox("Restore the last session ...", this);
  frame->setObjectName("fraStart");
  Place(frame, 120, 120, 4900, 1300);
  const char* captions[2] = {"... when program is starting", "... via green button \"load last session\""};
  for (int k = 0; k < 2; ++k) {
    optStart[k] = new QRadioButton(captions[k], frame);
    optStart[k]->setObjectName(QString("optStart_%1").arg(k));
    Place(optStart[k], 240, k == 0 ? 360 : 780, 4500, 300);
    FitCaption(optStart[k]);
    connect(optStart[k], &QRadioButton::clicked, this, [this, k] { optStart_Click(k); });
  }
  FitClientSize(frame, 4900, 1300);
  auto* apply = MakeButton(this, "cmdApply", "Apply, Close", 1700, 1600, 1812, 492, true);
  apply->setDefault(true);
  connect(apply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  // Return presses the default button wherever the focus is; Esc closes, which keeps the choice
  // as the close box does.
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) qv::OnKey(this, key, [this] { cmdApply_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { close(); });

  FitClientSize(this, 5200, 2300);

  // A start option other than 0 and 1 (from an edited file) shows as "on request".
  const int shown = st_.StartOption == 0 ? 0 : 1;
  optStart[shown]->setChecked(true);
  optStart_Click(shown);
  optStart[shown]->setFocus();
}

void frmVantuOptions::optStart_Click(int index) {
  st_.StartOption = static_cast<std::int16_t>(index);
  SetBold(optStart[index], true);
  SetBold(optStart[1 - index], false);
}

void frmVantuOptions::cmdApply_Click() {
  optStart_Click(optStart[0]->isChecked() ? 0 : 1);
  close();
}

}  // namespace vantu
