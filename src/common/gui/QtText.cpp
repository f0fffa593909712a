#include "common/gui/QtText.h"

#include "common/Ansi.h"

namespace qv {

QString FromAnsi(std::string_view ansi) {
  const std::string utf8 = AnsiToUtf8(ansi);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ToAnsi(const QString& text) { return Utf8ToAnsi(text.toUtf8().toStdString()); }

}  // namespace qv
