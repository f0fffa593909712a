#pragma once
// The number texts of the program's files and windows, and the one place where numbers become
// text and text becomes numbers. Every form uses "." as the decimal point whatever the C or C++
// locale says (nothing here reads the locale); the forms that carry the locale's own separator
// live with their windows.
#include <string>
#include <string_view>

namespace qv {

// Scientific form with a mantissa of `intDigits` (0 or 1) digits before the point and
// `fracDigits` after it, an exponent of at least `minExpDigits` digits with its sign, and the
// exponent letter `letter`. With `trimZeros` trailing zeros of the fraction are dropped down to
// its first digit (the point never stands alone). Non-finite values give "NaN", "Infinity" or "-Infinity".
std::string FormatScientific(double x, int intDigits, int fracDigits, int minExpDigits, char letter,
                             bool trimZeros = false);

// The number patterns round as a user reads the number: the shortest decimal that reads back as
// the value (434.25, never the binary 434.2499... or 434.25000...1 a double may hold) is rounded
// half away from zero.

// The rounded decimal digits of |x| with `significant` digits and the power of ten of the first
// digit: 298.15 with 4 digits gives "2982" and 2, 434.25 with 4 digits "4343" and 2.
struct ScientificParts {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};
ScientificParts SplitScientific(double x, int significant);
// The value rounded to `significant` digits as the patterns round it: a sum of decimal numbers
// rounded to fewer digits than a double carries loses the noise of the binary addition
// (3.09999999999999E-09 with 12 digits is 3.1E-09). A value that is not finite stays as it is.
double RoundedToSignificant(double x, int significant);

// The general form with up to `significant` digits, "E" as the exponent letter and the leading
// zero kept: 0.789 -> "0.789", 18.0153 -> "18.0153", 1E-05, 0 -> "0".
std::string PlainGeneral(double x, int significant);

// The fixed form with `decimals` digits after the point, rounded as the patterns round:
// (298.155, 2) -> "298.16", (434.25, 1) -> "434.3", (-0.5, 2) -> "-0.50".
std::string FormatFixed(double x, int decimals);

// A fixed pattern of "#" places such as "#####.000": `decimals` digits after the point and no "0"
// before the point of a magnitude below 1: (60.09631, 3) -> "60.096", (0.5, 1) -> ".5",
// (-262760.4, 0) -> "-262760".
std::string PatternFixed(double x, int decimals);

// ".0000000E+00": 298.15 -> ".2981500E+03" (solver files, X-Y files, curve text).
std::string FormatSolver(double x);
// ".00000000000000E+00" with the exponent letter 'D' (values passed between the solver stages)
// or 'E' (the surroundings' temperature and pressure).
std::string FormatLong(double x, char letter = 'D');
// "0.000000E+00": 298.15 -> "2.981500E+02".
std::string ExpNumber(double x);
// "0.000000E+000": the same with an exponent of at least three digits.
std::string ExpNumber3(double x);
// "#.######E+00" with at least one decimal: 298.15 -> "2.9815E+02", 1 -> "1.0E+00", 0 -> "0.0E+00".
std::string ShortExpNumber(double x);

// The general form of PlainGeneral in the locale's decimal separator: a comma when
// `decimalComma` (the grids and lists that show numbers as the locale writes them).
std::string LocaleGeneral(double x, int significant, bool decimalComma);

// Shortest general form: up to 15 significant digits, no leading zero before the point
// (0.5 -> ".5"), exponent form "1E-05" / "1.5E+20" for very small and very large magnitudes.
std::string GeneralNumber(double x);
// The same with up to 7 significant digits, for single-precision values.
std::string GeneralSingle(float x);
// The general form with a leading blank when the value is not negative (" 298.15", "-.5").
std::string StrNumber(double x);
std::string StrSingle(float x);
// An integer as a numeric print writes it: a blank (the place of the sign) in front of a value
// that is not negative, and a blank behind: " 5 ", "-5 ".
std::string PrintInteger(long long n);
// A non-negative integer with leading zeros to at least `width` digits: (7, 2) -> "07".
std::string ZeroPadded(long long n, int width);

// The leading-number rule of the fixed columns of files that are written so (the UNIFAC
// parameter files): leading white space is skipped, the longest leading part that forms a number
// (sign, digits, one ".", an exponent with E or D and its sign) is taken, the rest ignored; a text
// without such a part reads as 0. Never for a typed text: that is read whole (ReadTypedNumber).
double NumericPrefix(std::string_view text);

// Strict reading for file fields: the whole text, without surrounding blanks, must be one finite
// number in the grammar above (a leading zero is optional: ".5" and "0.5" both read).
bool ParseNumber(std::string_view text, double& value);
// As ParseNumber, but a number written beyond the double range is a number too: its value is then
// the infinity of its sign (one written below it, 0), for a reader that names such a value as what
// it is instead of as no number.
bool ParseNumberUnbounded(std::string_view text, double& value);
// A number typed into a box, read whole: what is typed is what is taken. The text without
// surrounding blanks is one number (the grammar of ParseNumber), or nothing at all; a text that
// holds no number ("-", "e", ".") or more than a number ("12abc") is never read as 0 or as its
// leading number. The box decides what an empty text means and which decimal point it takes.
enum class TypedRead { Empty, Number, BeyondRange, NoNumber };
struct TypedNumber {
  TypedRead read = TypedRead::Empty;
  // The number when `read` is Number, the infinity of its sign when BeyondRange, 0 otherwise.
  double value = 0;
};
TypedNumber ReadTypedNumber(std::string_view text);
// The same for the boxes that ignore blanks, tabs and line breaks anywhere in the text ("1 000" is
// 1000), with "E" or "e" as the only exponent letter ("1D3" no number) unless `dIsExponent` lets
// "D" stand for "E" as in the files.
TypedNumber ReadTypedValue(std::string_view text, bool dIsExponent = false);
// The refusal of a typed text that is not a number, naming the box and the text: `box` is what
// the user calls the box ("The left border"), `kept` what stays as it was.
// "The left border, "abc", is not a number. The diagram is not printed."
// "The left border, "1e999", lies beyond the range of numbers. ..." / "The left border is empty. ..."
std::string TypedRefusalText(std::string_view box, std::string_view text, TypedRead read, std::string_view kept);

// As ParseNumber, and the value must be a whole number within [lo, hi].
bool ParseInteger(std::string_view text, long long& value, long long lo = -2147483648LL, long long hi = 2147483647LL);

}  // namespace qv
