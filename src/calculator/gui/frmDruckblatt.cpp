#include "calculator/gui/frmDruckblatt.h"

#include "calculator/core/Record.h"
#include "calculator/gui/FormKit.h"
#include "calculator/gui/RecordPrinter.h"
#include "common/Ansi.h"
#include "common/gui/QtText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>

#include <algorithm>
#include <filesystem>

namespace vantu {
namespace {
// The record holds CR LF line ends; the text box works with LF.
QString ForTheBox(const std::string& text) { return qv::FromAnsi(text).replace("\r\n", "\n"); }
std::string FromTheBox(QString text) {
  text.replace(QChar::ParagraphSeparator, '\n');
  return qv::ToAnsi(text.replace("\n", "\r\n"));
}
}  // namespace

frmDruckblatt::frmDruckblatt(VantuState& st, qv::Dialogs& dlg, PrintSeam& printer, QWidget* parent)
    : QWidget(parent, Qt::Window), st_(st), dlg_(dlg), printer_(printer) {
  setObjectName("frmDruckblatt");
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle("Table of Results (editable)");
  resize(Tw(10800), Tw(7200));  // wide enough for the record's 82 columns and the five buttons

  Text1 = new QPlainTextEdit(this);
  Text1->setObjectName("Text1");
  Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
  QFont courier("Courier");
  courier.setStyleHint(QFont::TypeWriter);
  Text1->setFont(courier);
  connect(Text1, &QPlainTextEdit::textChanged, this, [this] {
    st_.ProtokollText = FromTheBox(Text1->toPlainText());
    if (!showing_) st_.ProtokollUngesichert = true;  // the user's own edit
  });

  cmdClose = MakeButton(this, "cmdClose", "Close <Esc>", 360, 0, 1812, 492);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });
  cmdPrint = MakeButton(this, "cmdPrint", "Print List", 2280, 0, 1812, 492, true);
  connect(cmdPrint, &QPushButton::clicked, this, [this] { cmdPrint_Click(); });
  cmdFile = MakeButton(this, "cmdFile", "Write file (*.TXT)", 4200, 0, 1812, 492);
  connect(cmdFile, &QPushButton::clicked, this, [this] { cmdFile_Click(); });
  cmdCtrlC = MakeButton(this, "cmdCtrlC", "=> Clipboard (Excel formatted)", 6120, 0, 1812, 492, true);
  cmdCtrlC->setToolTip("for Excel export: the marked part or the whole table resp. will be copied to the clipboard ");
  connect(cmdCtrlC, &QPushButton::clicked, this, [this] { cmdCtrlC_Click(); });
  cmdDeleteList = MakeButton(this, "cmdDeleteList", "Delete List", 8040, 0, 1812, 492);
  connect(cmdDeleteList, &QPushButton::clicked, this, [this] { cmdDeleteList_Click(); });
  ShowRecord();
}

void frmDruckblatt::ShowRecord() {
  showing_ = true;
  Text1->setPlainText(ForTheBox(st_.ProtokollText));
  showing_ = false;
}

void frmDruckblatt::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  Text1->setGeometry(0, 0, width() - Tw(100), std::max(0, height() - Tw(1270) + Tw(450)));
  const int top = height() - Tw(1100) + Tw(450);
  int left = Tw(360);
  for (QPushButton* b : {cmdClose, cmdPrint, cmdFile, cmdCtrlC, cmdDeleteList}) {
    b->setGeometry(left, top, std::max(Tw(1812), b->sizeHint().width()), b->height());
    left += b->width() + Tw(108);
  }
  ShowRecord();
}

void frmDruckblatt::cmdClose_Click() { close(); }

void frmDruckblatt::cmdDeleteList_Click() {
  if (!MayDeleteRecord(st_, dlg_)) return;
  Text1->clear();
  st_.ProtokollUngesichert = false;  // deleted on purpose: nothing left to ask about
}

void frmDruckblatt::cmdPrint_Click() {
  const bool wide = LandscapeAdviceDue(st_);
  if (wide)
    dlg_.Message("please select format \"landscape\" in the following window for printer settings ", "Advice",
                 qv::MsgIcon::Exclamation);
  qv::PrintJob job;
  job.title = "Printing a MDB List";
  job.what = "record";
  job.initialDir = st_.ProtPfad;
  job.pdfName = std::filesystem::path(st_.ProtDateiName).replace_extension(".PDF").string();
  job.landscape = wide;  // as advised: the dialog offers it chosen, a PDF file takes it
  job.paint = [this](QPrinter& printer) { return PrintRecord(st_, printer); };
  qv::Print(printer_, dlg_, this, job);
}

void frmDruckblatt::cmdFile_Click() { SchreibProtDatei(); }

void frmDruckblatt::SchreibProtDatei() { vantu::SchreibProtDatei(st_, dlg_); }

void frmDruckblatt::cmdCtrlC_Click() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  Text1->setFocus();
  const QString marked = Text1->textCursor().selectedText();
  const bool whole = marked.isEmpty();
  const std::string source = FromTheBox(whole ? Text1->toPlainText() : marked);
  // The clipboard of this system takes LF line ends.
  clipboard->setText(qv::FromAnsi(ClipboardText(source, st_.DezimalKomma)).replace("\r\n", "\n"));
  dlg_.Message(std::string(whole ? "The whole text is saved now on the clipboard"
                                 : "The marked text is saved now on the clipboard") +
                   qv::kCrLf + "and can be copied to Excel",
               "copy to clipboard", qv::MsgIcon::Information);
}

}  // namespace vantu
