#pragma once
// Texts inside the program logic are byte strings in the Windows-1252 code page, exactly as the
// program's files store them: one byte is one character, so fixed-width fields keep their widths.
// The windows convert at their edge (common/gui/QtText.h).
//
// File names and folders are not such texts: they stay in the system's own encoding (UTF-8 here)
// from the dialog or the program folder to the call that opens the file, and are never converted
// to Windows-1252, which would lose every character the code page lacks and change the bytes of
// the others ("é" is one byte in Windows-1252, two in UTF-8). Only the contents of the files are
// Windows-1252.
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// The character of UTF-8 that begins at `i`, which moves past it; false (moved by one byte) where no
// whole character stands. The program's one UTF-8 decoder.
bool NextCodePoint(std::string_view utf8, std::size_t& i, char32_t& cp);

// UTF-8 to Windows-1252; characters the code page lacks become '?'.
std::string Utf8ToAnsi(std::string_view utf8);
// Windows-1252 to UTF-8; the five unassigned bytes map to U+FFFD.
std::string AnsiToUtf8(std::string_view ansi);

// A file name shown inside a text of the logic (a message, a status bar): "é" stays, a character
// the code page lacks is marked so that the windows show it as it is (ShownUtf8). Never open a
// file by the result, nor write it into a file.
std::string PathText(std::string_view path);
// The first character of a UTF-8 text that Windows-1252 lacks, as its UTF-8 bytes; empty when the
// code page holds every character.
std::string FirstBeyondCodePage(std::string_view utf8);
// A text of the logic as the windows show it: Windows-1252 to UTF-8, the marked characters of
// file names (PathText) back as themselves.
std::string ShownUtf8(std::string_view text);

// A file name stored inside a Windows-1252 file (a project file names its database): stored in
// Windows-1252 when the code page holds every character, so that files stay readable where they
// came from; a name the code page cannot hold ("数据.Z07") is stored as its own bytes, since the
// '?' of a conversion would name no file at all.
std::string StoredFileName(std::string_view name);
// The names in the system's encoding that a stored file name can stand for, in the order to try:
// the bytes read as Windows-1252 (how every such file stores names), then the bytes as they are
// when they form UTF-8 of their own.
std::vector<std::string> FileNamesOfStored(std::string_view stored);

// The most of an outside text that a message quotes: enough to know the text again, little enough
// that the message is laid out at once however long the text is.
constexpr std::size_t kLongestQuote = 300;
// An outside text as a message quotes it (a value read from a file, a line another program wrote,
// a pasted text): a text longer than `maxLength` bytes is cut to at most that many and ends in
// "…" (Windows-1252 0x85). The cut never splits a character: neither the bytes of a UTF-8
// character nor the mark of a file name's character (PathText).
std::string Excerpt(std::string_view text, std::size_t maxLength = kLongestQuote);

// A piece of a file quoted in a message: in double quotes (the quotes a quoted field brings are
// not doubled), cut to `maxLength` characters as Excerpt cuts, and every control byte, and every
// byte the code page leaves unassigned, shown as its code ("<0x1B>"), so that no message echoes
// raw bytes.
std::string QuotedExcerpt(std::string_view text, std::size_t maxLength = 40);
// The same without the quotes, for an outside text a message shows as a part of its own (a
// solver's line, a CAS number): cut as Excerpt cuts, every control byte and every unassigned byte
// shown as its code.
std::string VisibleExcerpt(std::string_view text, std::size_t maxLength = kLongestQuote);

// The first control character of a text that a file keeps on one line (a name, a formula, a CAS
// number, a comment), as a message names it: "a line end" for CR or LF (a cell copied from a
// spreadsheet brings one along), "a Tab", otherwise its code ("the control character <0x1A>");
// "" when the text holds none.
std::string ControlCharacterIn(std::string_view text);

// Shorthand for literals written in UTF-8 source: ansi("Datenbankunterstützung").
inline std::string ansi(std::string_view utf8) { return Utf8ToAnsi(utf8); }

}  // namespace qv
