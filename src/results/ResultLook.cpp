#include "results/ResultLook.h"

#include <QGroupBox>
#include <QPushButton>

namespace qv::look {
namespace {

QString Rgb(const QColor& c) { return QString("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

}  // namespace

QColor ColourOf(TextColour c) {
  switch (c) {
    case TextColour::Red: return QColor(255, 0, 0);
    case TextColour::DarkRed: return QColor(128, 0, 0);
    case TextColour::Black: break;
  }
  return Qt::black;
}

void PaintBox(QWidget* box, const QColor& background, const QColor& text) {
  const QString type = box->metaObject()->className();
  box->setStyleSheet(QString("%1 { background: %2; color: %3; } %1:disabled { color: rgb(128,128,128); }")
                         .arg(type, Rgb(background), Rgb(text)));
}

void NavyCaption(QGroupBox* frame, bool bold) {
  frame->setStyleSheet(
      QString("QGroupBox#%1 { color: %2; %3 }").arg(frame->objectName(), Rgb(kNavy), bold ? "font-weight: bold;" : ""));
}

void GreenButton(QPushButton* button) {
  QPalette p = button->palette();
  p.setColor(QPalette::Button, kLightGreen);
  button->setPalette(p);
}

}  // namespace qv::look
