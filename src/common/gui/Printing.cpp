#include "common/gui/Printing.h"

#include "common/Ansi.h"
#include "common/TextFile.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowFocus.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <string_view>

namespace qv {
namespace {

constexpr int kListFontPoints = 10;
constexpr double kPrintMarginInches = 0.6;  // about 15 mm on every side of the printable area
constexpr int kWrapIndentColumns = 4;

void StartOrientation(QPrinter& printer, const PrintJob& job) {
  printer.setPageOrientation(job.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}

constexpr std::uintmax_t kLargestPdfBytes = std::uintmax_t{1} << 30;

// A PDF written to its end: its last "startxref" gives the offset of the cross-reference table
// (or of the object that holds it), which is there, and "%%EOF" closes it. A write cut short (a full
// disk) leaves no such end.
bool IsWholePdf(std::string_view bytes) {
  constexpr std::string_view kStart = "startxref", kEnd = "%%EOF";
  const std::size_t start = bytes.rfind(kStart);
  if (start == std::string_view::npos || bytes.find(kEnd, start) == std::string_view::npos) return false;
  std::size_t offset = 0, at = start + kStart.size();
  while (at < bytes.size() && (bytes[at] == '\r' || bytes[at] == '\n' || bytes[at] == ' ')) ++at;
  if (at == bytes.size() || bytes[at] < '0' || bytes[at] > '9') return false;
  for (; at < bytes.size() && bytes[at] >= '0' && bytes[at] <= '9'; ++at) {
    offset = offset * 10 + static_cast<std::size_t>(bytes[at] - '0');
    if (offset >= start) return false;
  }
  return bytes.substr(offset, 4) == "xref" || (bytes[offset] >= '0' && bytes[offset] <= '9');
}

// Prints the job into the PDF file at `path`. The printer writes its pages into a private scratch
// file first; only a whole document then replaces the file, as every file of the program is
// written, through a temporary file beside it renamed over it: a full disk or a file that cannot be
// written leaves an existing file as it was. False with the reason.
bool PrintPdfFile(const PrintJob& job, const std::string& path, std::string& why) {
  const QTemporaryDir scratch;
  if (!scratch.isValid()) {
    why = "no folder for the printed pages: " + ToAnsi(scratch.errorString());
    return false;
  }
  const QString pages = scratch.filePath("pages.pdf");
  QPrinter printer;
  printer.setDocName(FromAnsi(job.title));
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pages);
  StartOrientation(printer, job);
  if (!job.paint(printer)) {
    why = "cannot write " + PathText(path) + ": the pages could not be printed";
    return false;
  }
  std::string bytes;
  if (!ReadFileBytes(ToPath(pages), bytes, &why, kLargestPdfBytes)) return false;
  if (!IsWholePdf(bytes)) {
    why = "cannot write " + PathText(path) + ": the printed pages did not come out whole (is the disk full?)";
    return false;
  }
  return WriteFileAtomic(path, bytes, &why);
}

// Without a printer the document can still be kept on paper later: it is printed into a PDF file.
void PrintToPdf(Dialogs& dlg, const PrintJob& job) {
  if (dlg.Message("No printer is set up on this computer." + kCrLf + kCrLf + "Print the " + job.what +
                      " into a PDF file instead?",
                  job.title, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes)
    return;
  const FileDialogRequest request{.title = "Print the " + job.what + " into a PDF file",
                                  .initialDir = job.initialDir,
                                  .fileName = job.pdfName,
                                  .filter = "PDF file (*.PDF)|*.PDF",
                                  .defaultExt = ".PDF",
                                  .confirmOverwrite = true};
  const auto path = dlg.SaveFile(request);
  if (!path) return;
  std::string why;
  if (!PrintPdfFile(job, *path, why))
    dlg.Message("The PDF file could not be written:" + kCrLf + why, job.title, MsgIcon::Exclamation);
}

}  // namespace

bool QtPrintSeam::HasPrinter() { return !QPrinterInfo::availablePrinters().isEmpty(); }

bool QtPrintSeam::ChoosePrinter(QPrinter& printer, QWidget* parent) {
  const DialogFocus back;
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(printer.docName());
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  return dialog.exec() == QDialog::Accepted;
}

void Print(PrintSeam& seam, Dialogs& dlg, QWidget* parent, const PrintJob& job) {
  if (!seam.HasPrinter()) {
    PrintToPdf(dlg, job);
    return;
  }
  QPrinter printer;
  printer.setDocName(FromAnsi(job.title));
  StartOrientation(printer, job);
  if (!seam.ChoosePrinter(printer, parent)) return;
  if (!job.paint(printer))
    dlg.Message("The " + job.what + " could not be printed: the printer cannot be used.", job.title,
                MsgIcon::Exclamation);
}

bool PrintTextLines(QPrinter& printer, const QStringList& lines, const QFont& font) {
  // Copies are printed here one after the other, so the driver must not repeat them.
  const int copies = std::max(1, printer.copyCount());
  printer.setCopyCount(1);
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setFont(font);
  const QFontMetrics metrics(font, &printer);
  const int margin = static_cast<int>(printer.resolution() * kPrintMarginInches);
  const std::vector<PrintedPiece> pieces = LayOutTextLines(lines, metrics, painter.viewport(), margin);
  for (int copy = 1; copy <= copies; ++copy) {
    if (copy > 1) printer.newPage();
    int page = 0;
    for (const PrintedPiece& piece : pieces) {
      for (; page < piece.page; ++page) printer.newPage();
      painter.drawText(piece.rect.left(), piece.rect.top() + metrics.ascent(), piece.text);
    }
  }
  return painter.end();
}

std::vector<PrintedPiece> LayOutTextLines(const QStringList& lines, const QFontMetrics& metrics, const QRect& page,
                                          int margin) {
  const QRect room = page.adjusted(margin, margin, -margin, -margin);
  const int lineHeight = metrics.lineSpacing();
  // The rest of a wrapped line goes on indented, so that it reads as part of its line; on a page
  // too narrow for that, at the margin.
  const int wrapIndent = metrics.horizontalAdvance(QString(kWrapIndentColumns, ' '));
  const int indent = 2 * wrapIndent < room.width() ? wrapIndent : 0;
  std::vector<PrintedPiece> pieces;
  int pageNo = 0, y = room.top();
  const auto place = [&](const QString& text, int left) {
    const bool pageFull = y + metrics.height() > room.bottom() + 1 && y > room.top();
    // A page begins with text: blank lines at a page break are left out, so that no page stays
    // without text (a list often ends with empty lines).
    if (text.trimmed().isEmpty() && (pageFull || (pageNo > 0 && y == room.top()))) return;
    if (pageFull) {
      ++pageNo;
      y = room.top();
    }
    pieces.push_back({pageNo, QRect(left, y, metrics.horizontalAdvance(text), metrics.height()), text});
    y += lineHeight;
  };
  for (const QString& line : lines) {
    QString rest = line;
    int left = room.left();
    do {
      // The longest start of the rest that fits, at least one character.
      const int width = room.right() + 1 - left;
      qsizetype low = 1, high = rest.size();
      while (low < high) {
        const qsizetype middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(rest.left(middle)) <= width)
          low = middle;
        else
          high = middle - 1;
      }
      qsizetype cut = std::max<qsizetype>(low, std::min<qsizetype>(1, rest.size()));
      if (cut < rest.size()) {
        const qsizetype blank = rest.lastIndexOf(' ', cut - 1);
        if (blank > 0) cut = blank + 1;
      }
      place(rest.left(cut), left);
      rest = rest.mid(cut);
      left = room.left() + indent;
    } while (!rest.isEmpty());
  }
  return pieces;
}

QStringList PrintedLines(const QString& text, int emptyLines) {
  QStringList lines;
  for (int k = 0; k < emptyLines; ++k) lines.append(QString());
  QString plain = text;
  plain.replace("\r\n", "\n");
  plain.replace('\r', '\n');
  lines.append(plain.split('\n'));
  return lines;
}

QFont ListPrintFont() {
  QFont font("Courier New", kListFontPoints);
  font.setStyleHint(QFont::TypeWriter);
  return font;
}

bool PrintWidget(QPrinter& printer, QWidget& widget) {
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  const QRect page = painter.viewport();
  const QSize size = widget.size();
  if (size.isEmpty()) return painter.end();
  // The window keeps its proportions and is drawn as large as the page allows.
  const double scale =
      std::min(static_cast<double>(page.width()) / size.width(), static_cast<double>(page.height()) / size.height());
  painter.scale(scale, scale);
  widget.render(&painter);
  return painter.end();
}

}  // namespace qv
