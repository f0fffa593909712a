#include "support/PdfText.h"

#include "support/HangLimit.h"

#include <QFile>
#include <QLineF>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTransform>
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

// The text of object `number` ("N 0 obj ... endobj"); empty when the file has none.
QByteArray ObjectText(const QByteArray& file, const QString& number) {
  const QByteArray head = "\n" + number.toLatin1() + " 0 obj";
  const qsizetype begin = file.indexOf(head);
  if (begin < 0) return {};
  const qsizetype end = file.indexOf("endobj", begin);
  return file.mid(begin, end < 0 ? -1 : end - begin);
}

// Each font resource's own map from glyph code to character: the fonts of a page number their
// glyphs each from 1, so one table for the whole file mixes them up.
QMap<QString, QMap<int, QChar>> FontGlyphMaps(const QByteArray& file) {
  static const QRegularExpression resource(R"(/(F\d+)\s+(\d+)\s+0\s+R)");
  static const QRegularExpression toUnicode(R"(/ToUnicode\s+(\d+)\s+0\s+R)");
  QMap<QString, QMap<int, QChar>> maps;
  auto it = resource.globalMatch(QString::fromLatin1(file));
  while (it.hasNext()) {
    const auto m = it.next();
    const auto cmap = toUnicode.match(QString::fromLatin1(ObjectText(file, m.captured(2))));
    if (cmap.hasMatch()) maps[m.captured(1)] = GlyphMap(ObjectText(file, cmap.captured(1)));
  }
  return maps;
}

// The deflated streams of the file (the page contents), inflated, in file order.
QStringList ContentStreams(const QByteArray& file) {
  QStringList contents;
  for (qsizetype at = file.indexOf("stream"); at >= 0; at = file.indexOf("stream", at + 1)) {
    if (at >= 3 && file.mid(at - 3, 3) == "end") continue;
    const qsizetype begin = file.indexOf('\n', at) + 1;
    const qsizetype end = file.indexOf("endstream", begin);
    if (begin <= 0 || end < 0) break;
    const qsizetype dictionary = file.lastIndexOf("<<", at);
    if (dictionary < 0 || !file.mid(dictionary, at - dictionary).contains("/FlateDecode")) continue;
    contents.append(QString::fromLatin1(Inflate(file.mid(begin, end - begin))));
  }
  return contents;
}

// The characters of a shown string of glyph codes ("<00010002>").
QString Glyphs(const QString& codes, const QMap<int, QChar>& glyphs) {
  QString text;
  for (qsizetype k = 0; k + 4 <= codes.size(); k += 4) text += glyphs.value(codes.mid(k, 4).toInt(nullptr, 16), '?');
  return text;
}

std::optional<QByteArray> FileBytes(const std::string& pdfPath) {
  QFile f(QString::fromStdString(pdfPath));
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  return f.readAll();
}

// The tokens of a content stream: numbers, names, strings and arrays are operands, anything else
// an operator.
QStringList Tokens(const QString& content) {
  static const QRegularExpression token(R"(\[[^\]]*\]|<[0-9A-Fa-f\s]*>|\([^)]*\)|/[^\s/\[\]<>()]+|[^\s/\[\]<>()]+)");
  QStringList tokens;
  auto it = token.globalMatch(content);
  while (it.hasNext()) tokens.append(it.next().captured(0));
  return tokens;
}

bool IsOperator(const QString& token) {
  const QChar first = token.front();
  return first.isLetter() || first == '*' || first == '\'' || first == '"';
}

// The last six operands as a transformation, [a b c d e f] as PDF writes it.
QTransform Matrix(const QStringList& operands) {
  const auto n = [&](qsizetype k) { return operands.value(operands.size() - 6 + k).toDouble(); };
  return QTransform(n(0), n(1), n(2), n(3), n(4), n(5));
}

// Follows the graphics and text state of one page's content and collects its text objects.
class TextRunReader {
 public:
  TextRunReader(const QMap<QString, QMap<int, QChar>>& fonts, double pageHeight)
      : fonts_(fonts), pageHeight_(pageHeight) {}

  void Read(const QString& content) {
    QStringList operands;
    for (const QString& token : Tokens(content)) {
      if (!IsOperator(token)) {
        operands.append(token);
        continue;
      }
      Apply(token, operands);
      operands.clear();
    }
  }
  std::vector<PdfTextRun> runs;

 private:
  void Apply(const QString& op, const QStringList& operands) {
    if (op == "q") saved_.push_back(ctm_);
    if (op == "Q" && !saved_.empty()) {
      ctm_ = saved_.back();
      saved_.pop_back();
    }
    if (op == "cm" && operands.size() >= 6) ctm_ = Matrix(operands) * ctm_;
    if (op == "BT") {
      line_ = QTransform();
      run_.reset();
    }
    if (op == "Tf" && operands.size() >= 2) {
      font_ = operands[operands.size() - 2].mid(1);
      fontSize_ = operands.back().toDouble();
    }
    if (op == "Tm" && operands.size() >= 6) line_ = Matrix(operands);
    if (op == "Td" && operands.size() >= 2)
      line_ = QTransform::fromTranslate(operands[operands.size() - 2].toDouble(), operands.back().toDouble()) * line_;
    if (op == "Tj" && !operands.isEmpty()) Show(operands.back());
    if (op == "ET" && run_) {
      runs.push_back(*run_);
      run_.reset();
    }
  }

  void Show(const QString& hexString) {
    const QString codes = hexString.mid(1, hexString.size() - 2).simplified().remove(' ');
    if (!run_) {
      const QTransform toPage = line_ * ctm_;
      const QPointF origin = toPage.map(QPointF(0, 0));
      run_ = PdfTextRun{{},
                        QPointF(origin.x(), pageHeight_ - origin.y()),
                        QLineF(origin, toPage.map(QPointF(0, fontSize_))).length()};
    }
    run_->text += Glyphs(codes, fonts_.value(font_)).replace('\t', ' ');  // blanks map as tabs, as in the lines
  }

  const QMap<QString, QMap<int, QChar>>& fonts_;
  double pageHeight_;
  QString font_;
  QTransform ctm_;
  std::vector<QTransform> saved_;
  QTransform line_;
  double fontSize_ = 0;
  std::optional<PdfTextRun> run_;
};

// The height of the first page, from its media box.
double PageHeight(const QByteArray& file) {
  static const QRegularExpression box(R"(/MediaBox\s*\[\s*([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s+([-\d.]+)\s*\])");
  const auto m = box.match(QString::fromLatin1(file));
  return m.hasMatch() ? m.captured(4).toDouble() - m.captured(2).toDouble() : 0;
}

}  // namespace

QStringList TextLines(const QString& text) { return Lines(text); }

std::optional<QStringList> PdfTextLinesFromStreams(const std::string& pdfPath) {
  const auto file = FileBytes(pdfPath);
  if (!file) return std::nullopt;
  const QMap<int, QChar> glyphs = GlyphMap(*file);
  static const QRegularExpression shown(R"(<([0-9A-Fa-f]+)>\s*Tj)");
  QString text;
  for (const QString& content : ContentStreams(*file)) {
    // One text object for each line the program draws.
    for (const QString& object : content.split("ET")) {
      auto it = shown.globalMatch(object);
      if (!it.hasNext()) continue;
      while (it.hasNext()) text += Glyphs(it.next().captured(1), glyphs);
      text += '\n';
    }
  }
  return Lines(text);
}

std::optional<std::vector<PdfTextRun>> PdfTextRuns(const std::string& pdfPath) {
  const auto file = FileBytes(pdfPath);
  if (!file) return std::nullopt;
  const QMap<QString, QMap<int, QChar>> fonts = FontGlyphMaps(*file);
  TextRunReader reader(fonts, PageHeight(*file));
  for (const QString& content : ContentStreams(*file)) reader.Read(content);
  return reader.runs;
}

std::optional<QStringList> PdfTextLines(const std::string& pdfPath) {
  const QString tool = QStandardPaths::findExecutable("pdftotext");
  if (tool.isEmpty()) return PdfTextLinesFromStreams(pdfPath);
  QProcess p;
  p.start(tool, {"-layout", QString::fromStdString(pdfPath), "-"});
  if (!p.waitForFinished(kHangAfterMs) || p.exitCode() != 0) return std::nullopt;
  return Lines(QString::fromUtf8(p.readAllStandardOutput()));
}

}  // namespace qv::test
