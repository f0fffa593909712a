#pragma once
// Texts inside the program logic are byte strings in the Windows-1252 code page, exactly as the
// program's files store them: one byte is one character, so fixed-width fields keep their widths.
// The windows convert at their edge (common/gui/QtText.h).
#include <string>
#include <string_view>

namespace qv {

// UTF-8 to Windows-1252; characters the code page lacks become '?'.
std::string Utf8ToAnsi(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes map to U+FFFD.
std::string AnsiToUtf8(std::string_view ansi);

// Shorthand for literals written in UTF-8 source: ansi("Datenbankunterstützung").
inline std::string ansi(std::string_view utf8) { return Utf8ToAnsi(utf8); }

}  // namespace qv
