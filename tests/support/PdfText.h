#pragma once
// The text lines of a PDF file the program printed, to compare with what a window shows. With
// pdftotext (poppler-utils) on the machine it reads the file; without it, the file's own streams
// are read: the glyphs drawn, one line per text object, mapped back to characters through the
// font's table of Unicode values, which is how the program's PDF files carry their text.
#include <QPointF>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// The lines of text, each without surrounding blanks, empty lines left out; nullopt when the
// file cannot be read.
std::optional<QStringList> PdfTextLines(const std::string& pdfPath);
// The same by reading the streams, whether or not pdftotext is there.
std::optional<QStringList> PdfTextLinesFromStreams(const std::string& pdfPath);

// One text object of a page as it lands on the page: its text, where its first glyph stands (the
// start of its base line, in points from the page's top left corner) and its font's size in
// points, with every transformation of the page applied.
struct PdfTextRun {
  QString text;
  QPointF origin;
  double size = 0;
};
// The text objects of the file's pages in the order they are drawn; nullopt when the file cannot
// be read. Reads the streams (the operators the program's PDF files use: q Q cm BT Tf Tm Td Tj ET).
std::optional<std::vector<PdfTextRun>> PdfTextRuns(const std::string& pdfPath);

// A window's text as the same kind of lines.
QStringList TextLines(const QString& text);

}  // namespace qv::test
