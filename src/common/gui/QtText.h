#pragma once
// Conversion between the logic's Windows-1252 byte strings and Qt's texts, and between file names
// in the system's encoding and Qt's (see common/Ansi.h: file names are never Windows-1252).
#include <QString>

#include <string>
#include <string_view>

namespace qv {

QString FromAnsi(std::string_view ansi);
std::string ToAnsi(const QString& text);

// A file name or folder as the system stores it, and back.
QString FromPath(std::string_view path);
std::string ToPath(const QString& path);

// The text with a place to break every so many characters of a word too long for a line (a long
// file name, a path): a text shown with word wrap then keeps the width of any other instead of
// growing to the word's width, beyond the screen. The places are zero-width spaces, which show as
// nothing.
QString Breakable(const QString& text);

}  // namespace qv
