/*
 * Converts between the logic's byte strings and Qt's texts: FromAnsi and ToAnsi pass through UTF-8
 * with the helpers of common/Ansi.h, FromPath and ToPath use QFile's file-name encoding, and
 * Breakable adds break places to long words.
 */
#include "common/gui/QtText.h"

#include "common/Ansi.h"

#include <QByteArray>
#include <QFile>

namespace qv {

QString FromAnsi(std::string_view ansi) {
  const std::string utf8 = ShownUtf8(ansi);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString()); }

QString FromPath(std::string_view path) {
  return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

std::string ToPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QString Breakable(const QString& text) {
  constexpr int kLongestUnbroken = 40;  // characters: a line of a message is some 80
  constexpr QChar kZeroWidthSpace(0x200B);
  QString out;
  out.reserve(text.size());
  int run = 0;
  for (const QChar c : text) {
    if (c.isSpace()) {
      run = 0;
    } else if (!c.isLowSurrogate() && ++run > kLongestUnbroken) {  // never inside a surrogate pair
      out += kZeroWidthSpace;
      run = 1;
    }
    out += c;
  }
  return out;
}

}  // namespace qv
