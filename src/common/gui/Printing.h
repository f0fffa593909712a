#pragma once
// Printing of both programs: the print dialog behind a seam, so that tests print into a PDF file
// instead of a printer (the printer chosen applies to this print only and never becomes the
// system's default printer), and what a window does when the computer has no printer at all: it
// says so and offers a PDF file instead.
#include "common/Dialogs.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

class QFont;
class QFontMetrics;
class QPainter;
class QPrinter;
class QWidget;

namespace qv {

class PrintSeam {
 public:
  virtual ~PrintSeam() = default;
  // True when the system has a printer to print on.
  virtual bool HasPrinter() = 0;
  // Shows the print dialog for `printer` (titled with the printer's document name); false when
  // the user cancels.
  virtual bool ChoosePrinter(QPrinter& printer, QWidget* parent) = 0;
};

class QtPrintSeam : public PrintSeam {
 public:
  bool HasPrinter() override;
  bool ChoosePrinter(QPrinter& printer, QWidget* parent) override;
};

// What is printed and what the messages call it.
struct PrintJob {
  std::string title;       // title of the print dialog and of the messages: "Printing a MDB List"
  std::string what;        // "record", "list of results": "Print the record into a PDF file instead?"
  std::string initialDir;  // where the PDF file is proposed
  std::string pdfName;     // the proposed PDF file name
  // The pages start in landscape: the print dialog offers it, and a PDF file is printed so.
  bool landscape = false;
  // Paints the pages on the printer chosen; false when the printer cannot be used.
  std::function<bool(QPrinter&)> paint;
};

// Prints through the print dialog. Without a printer a message says so and offers a PDF file,
// which the user names in the save dialog; the file is written whole or not at all (a file it
// replaces stays as it was when the write fails). A printer or file that cannot be used is
// reported with the reason.
void Print(PrintSeam& seam, Dialogs& dlg, QWidget* parent, const PrintJob& job);

// Lines of text in `font`, page after page, once per copy chosen in the print dialog, each copy
// beginning on a new page, inside a margin, a line too wide for the page wrapped (see
// LayOutTextLines). False when the printer cannot be used.
bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font);

// One piece of a printed text: its page (from 0), the rectangle its characters take and the text.
struct PrintedPiece {
  int page = 0;
  QRect rect;
  QString text;
};
// The lines laid out on pages of `page` (device pixels) inside `margin` on every side: a line
// wider than the room is wrapped after its last blank that fits (or, with none, after the last
// character that fits), so that every character stands on the page, and goes on indented by four
// characters; a full page goes on to the next. Every page holds text: blank lines at a page break
// are left out.
std::vector<PrintedPiece> LayOutTextLines(const QStringList& lines, const QFontMetrics& metrics, const QRect& page,
                                          int margin);

// The lines of a text as the program prints a list: `emptyLines` empty lines, then the text's
// own lines.
QStringList PrintedLines(const QString& text, int emptyLines);

// The font of printed lists: Courier New 10 pt, or the system's fixed-pitch font in its place.
QFont ListPrintFont();

// A window printed as it is shown, scaled to fit the page.
bool PrintWidget(QPrinter& printer, QWidget& widget);

}  // namespace qv
