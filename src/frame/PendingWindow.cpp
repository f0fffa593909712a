#include "frame/PendingWindow.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qv {
namespace {

QLabel* PendingLabel(QWidget* parent, const QString& caption) {
  auto* label = new QLabel(QString("\"%1\" is not available in this version of QUORVEL.").arg(caption), parent);
  label->setObjectName("lblPending");
  label->setWordWrap(true);
  label->setMargin(20);
  return label;
}

}  // namespace

PendingWindow::PendingWindow(App& app, const QString& caption) : FormWindow(app) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(PendingLabel(this, caption));
  resize(420, 140);
}

}  // namespace qv
