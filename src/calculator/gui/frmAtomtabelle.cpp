#include "calculator/gui/frmAtomtabelle.h"

#include "calculator/core/AtomTable.h"
#include "calculator/gui/FormKit.h"
#include "common/gui/QtText.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace vantu {
namespace {

constexpr int kButtonRoom = 600;    // twips below the table: the Close button and its margins
constexpr int kButtonMargin = 108;  // twips between the table and the button
constexpr int kLeastWidth = 4000;   // twips: the table scrolls sideways in a narrower window
constexpr int kLeastHeight = 3000;  // twips: a few lines of the table above the button

}  // namespace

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
  // On a small screen or at a large scaling the window is made smaller to stay on the screen; the
  // table scrolls in it, the button stays below it.
  setMinimumSize(Tw(kLeastWidth), Tw(kLeastHeight));
  qv::KeepOnScreenWhenShown(this);
}

void frmAtomtabelle::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const int buttonTop = height() - Tw(kButtonRoom);
  cmdClose->move(width() / 2 - cmdClose->width() / 2, buttonTop);
  Text1->resize(width() - Tw(100), buttonTop - Tw(kButtonMargin) - Text1->y());
}

void frmAtomtabelle::cmdClose_Click() { close(); }

}  // namespace vantu
