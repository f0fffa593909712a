#pragma once
// The text lines of a PDF file the program printed, to compare with what a window shows. With
// pdftotext (poppler-utils) on the machine it reads the file; without it, the file's own streams
// are read: the glyphs drawn, one line per text object, mapped back to characters through the
// font's table of Unicode values, which is how the program's PDF files carry their text.
#include <QStringList>

#include <optional>
#include <string>

namespace qv::test {

// The lines of text, each without surrounding blanks, empty lines left out; nullopt when the
// file cannot be read.
std::optional<QStringList> PdfTextLines(const std::string& pdfPath);
// The same by reading the streams, whether or not pdftotext is there.
std::optional<QStringList> PdfTextLinesFromStreams(const std::string& pdfPath);

// A window's text as the same kind of lines.
QStringList TextLines(const QString& text);

}  // namespace qv::test
