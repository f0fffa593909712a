#pragma once
// Small procedures every calculator window shares: the key filter of numeric boxes, character
// removal, the number-reading rule and the number texts of boxes, records and files.
#include "common/Outcome.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantu {

// The numeric key filter: True for digits, "E", "e", ",", "-", ".", Enter, Backspace and Delete.
// A typed "," is turned into "." whatever the answer. The rule of every number box of the program.
bool FuIsZifferTaste(int& keyAscii);

// What a paste into a number box puts there: the pasted text read as typed keys are (outer blanks
// and line ends dropped, a decimal comma taken as the point a typed comma gives: "1,5" -> "1.5").
// nullopt when that is not one whole number ("12abc", "1.5.6", "1 000"), which the box refuses
// with PasteRefused.
std::optional<std::string> PastedNumberText(std::string_view pasted);
qv::Message PasteRefused(std::string_view pasted);

// The text with `count` characters removed from `position` (counted from 1); with `fill` the
// result is padded with blanks to the old length.
std::string LoescheZeichen(std::string_view text, int position, int count, bool fill);
std::string EntfernePunkte(std::string_view text);
std::string EntferneBindestriche(std::string_view text);

// The value a box that means "not given" by 0 takes from its text (qv::ReadTypedValue): the
// number, or 0 when the text holds none or more than a number, so that the calculation asks for
// the value instead of computing with a leading number.
double GivenOrZero(std::string_view text);
// A value stored into a 16-bit integer: rounded to the nearest whole number, halves to even,
// and held within the 16-bit range.
std::int16_t ToInt16(double value);

// Plain number text: blank or "-" in front, "." as the point, no 0 before it, at most 7 (single)
// or 15 (double) significant digits, exponent form for very large and very small values; a value
// beyond the range shows as " overflow", as the unit converter shows it.
std::string PlainSingle(float value);
inline constexpr const char* kOverflowText = " overflow";
std::string PlainDouble(double value);
// A value the user gave, kept in double precision, as the record writes it: as PlainSingle writes
// it, with seven significant digits, and beyond the range of a single-precision value as the
// number it is as well (" 1E+307"), never as an overflow: the value was taken.
std::string PlainGiven(double value);
// A number without blanks and with its leading zero, as the project files store molar masses
// and densities: 18.0153, 0.789, 0.
std::string BareNumber(float value);

// Lines joined by CR LF, no CR LF after the last.
std::string JoinCrLf(const std::vector<std::string>& lines);

// dd.mm.yy
std::string ShortDate(const std::tm& date);
std::tm Today();

}  // namespace vantu
