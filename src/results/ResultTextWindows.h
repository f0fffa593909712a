#pragma once
// The two text windows of a calculation: the list of results (frmResultTabelle) and the
// thermodynamic analysis (frmThAnalysis). Each shows its text, built when the window opens, in an
// editable box, and prints what the box holds, the user's edits included. A change of the
// window's size keeps the text as it is; the result window opens the window anew for a fresh text.
#include "frame/FormBase.h"

#include <string>

class QPlainTextEdit;
class QPushButton;

namespace qv {

class ResultTextWindow : public FormWindow {
  Q_OBJECT
 public:
  void cmdPrint_Click();
  void cmdClose_Click();
  QString Text() const;

  QPlainTextEdit* textBox = nullptr;
  QPushButton *cmdPrint = nullptr, *cmdClose = nullptr;

 protected:
  // How a text window is named, printed and placed.
  struct Design {
    const char* name;        // "frmResultTabelle"
    const char* caption;     // "Results"
    const char* boxName;     // "txtDetails"
    const char* printTitle;  // the print dialog's and the messages' title
    const char* printWhat;   // "list of results"
    const char* pdfName;     // the PDF file proposed without a printer
    bool closeBeforePrint;   // the button order: "Close <Esc>" first (tab order) or "Print" first
  };
  ResultTextWindow(App& app, const Design& design);
  void ShowText(const std::string& ansi);
  // Where the window stands in the main window's area of `area` (pixels), when it is first shown.
  virtual QRect Placement(const QSize& area) const = 0;
  // The window's width (with its sub-window frame) at which the longest line of its text fits
  // without wrapping.
  int WidthOfLongestLine() const;
  void showEvent(QShowEvent* event) override;

 private:
  Design design_;
  bool placed_ = false;
};

class FrmResultTabelle : public ResultTextWindow {
  Q_OBJECT
 public:
  explicit FrmResultTabelle(App& app);

 protected:
  QRect Placement(const QSize& area) const override;
};

class FrmThAnalysis : public ResultTextWindow {
  Q_OBJECT
 public:
  explicit FrmThAnalysis(App& app);

 protected:
  QRect Placement(const QSize& area) const override;
};

}  // namespace qv
