#include "calculator/gui/frmAtomtabelle.h"

#include "calculator/core/AtomTable.h"
#include "calculator/gui/FormKit.h"
#include "common/gui/QtText.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace vantu {

frmAtomtabelle::frmAtomtabelle(const VantuState& st, QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("frmAtomtabelle");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowTitle("Masses of the atoms in kg/kmol (IUPAC 2007)");
  resize(Tw(17412), Tw(7440));

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setReadOnly(true);
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QFont courier("Courier");
  courier.setStyleHint(QFont::TypeWriter);
  Text1->setFont(courier);
  SetColors(Text1, kLightYellow, Qt::black);
  Text1->setGeometry(Tw(5), Tw(120), Tw(17172), Tw(6612));
  Text1->setPlainText(qv::FromAnsi(AtomTableText(st)).replace("\r\n", "\n"));

  cmdClose = MakeButton(this, "cmdClose", "Close", 8040, 6840, 1812, 492);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });
}

void frmAtomtabelle::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  cmdClose->move(width() / 2 - cmdClose->width() / 2, cmdClose->y());
  Text1->resize(width() - Tw(100), Text1->height());
}

void frmAtomtabelle::cmdClose_Click() { close(); }

}  // namespace vantu
