#pragma once
// Conversion between the logic's Windows-1252 byte strings and Qt's texts.
#include <QString>
#include <string>
#include <string_view>

namespace qv {

QString FromAnsi(std::string_view ansi);
std::string ToAnsi(const QString& text);

}  // namespace qv
