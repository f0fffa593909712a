#pragma once
// "Table of Results (editable)": the record of results, to edit, print, save as a text file and
// copy for spreadsheets.
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

namespace qv {
class PrintSeam;
}  // namespace qv

namespace vantu {

using qv::PrintSeam;

class frmDruckblatt : public QWidget {
 public:
  frmDruckblatt(VantuState& st, qv::Dialogs& dlg, PrintSeam& printer, QWidget* parent = nullptr);

  // Shows the whole record again (after a calculation appended to it).
  void ShowRecord();
  void cmdClose_Click();
  void cmdPrint_Click();
  void cmdFile_Click();
  void cmdCtrlC_Click();
  // Empties the record, after a question when it holds unsaved results.
  void cmdDeleteList_Click();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void SchreibProtDatei();

  VantuState& st_;
  qv::Dialogs& dlg_;
  PrintSeam& printer_;
  bool showing_ = false;  // the box is being filled from the record, not edited
  QPlainTextEdit* Text1;
  QPushButton* cmdClose;
  QPushButton* cmdPrint;
  QPushButton* cmdFile;
  QPushButton* cmdCtrlC;
  QPushButton* cmdDeleteList;
};

}  // namespace vantu
