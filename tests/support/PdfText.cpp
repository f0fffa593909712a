#include "support/PdfText.h"

#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtEndian>

namespace qv::test {
namespace {

QStringList Lines(const QString& text) {
  QStringList lines;
  for (QString line : text.split('\n')) {
    line.replace('\t', ' ');
    line = line.simplified();
    if (!line.isEmpty()) lines.append(line);
  }
  return lines;
}

// A deflated stream of the file, inflated: qUncompress wants the expected size in front.
QByteArray Inflate(const QByteArray& deflated) {
  QByteArray sized(4, '\0');
  qToBigEndian<quint32>(static_cast<quint32>(deflated.size() * 16 + 1024), sized.data());
  return qUncompress(sized + deflated);
}

// Glyph code to character, from the "beginbfrange" tables of the ToUnicode maps.
QMap<int, QChar> GlyphMap(const QByteArray& file) {
  QMap<int, QChar> map;
  static const QRegularExpression range(R"(<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]{4})>\s*\[([^\]]*)\])");
  static const QRegularExpression hex(R"(<([0-9A-Fa-f]{4})>)");
  auto it = range.globalMatch(QString::fromLatin1(file));
  while (it.hasNext()) {
    const auto m = it.next();
    int code = m.captured(1).toInt(nullptr, 16);
    auto values = hex.globalMatch(m.captured(3));
    while (values.hasNext()) map[code++] = QChar(values.next().captured(1).toInt(nullptr, 16));
  }
  return map;
}

}  // namespace

QStringList TextLines(const QString& text) { return Lines(text); }

std::optional<QStringList> PdfTextLinesFromStreams(const std::string& pdfPath) {
  QFile f(QString::fromStdString(pdfPath));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray file = f.readAll();
  const QMap<int, QChar> glyphs = GlyphMap(file);
  static const QRegularExpression shown(R"(<([0-9A-Fa-f]+)>\s*Tj)");
  QString text;
  for (qsizetype at = file.indexOf("stream"); at >= 0; at = file.indexOf("stream", at + 1)) {
    if (at >= 3 && file.mid(at - 3, 3) == "end") continue;
    const qsizetype begin = file.indexOf('\n', at) + 1;
    const qsizetype end = file.indexOf("endstream", begin);
    if (begin <= 0 || end < 0) break;
    // Only the deflated streams: the page contents.
    const qsizetype dictionary = file.lastIndexOf("<<", at);
    if (dictionary < 0 || !file.mid(dictionary, at - dictionary).contains("/FlateDecode")) continue;
    const QString content = QString::fromLatin1(Inflate(file.mid(begin, end - begin)));
    // One text object for each line the program draws.
    for (const QString& object : content.split("ET")) {
      auto it = shown.globalMatch(object);
      if (!it.hasNext()) continue;
      while (it.hasNext()) {
        const QString codes = it.next().captured(1);
        for (qsizetype k = 0; k + 4 <= codes.size(); k += 4)
          text += glyphs.value(codes.mid(k, 4).toInt(nullptr, 16), '?');
      }
      text += '\n';
    }
  }
  return Lines(text);
}

std::optional<QStringList> PdfTextLines(const std::string& pdfPath) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return PdfTextLinesFromStreams(pdfPath);
  QProcess p;
  p.start(tool, {"-layout", QString::fromStdString(pdfPath), "-"});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) return std::nullopt;
  return Lines(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace qv::test
