#pragma once
// Texts a user can type into a number box, for the tables that try every box with them: texts
// that hold no number, or more than a number (refused wherever they are typed, never read as 0 or
// as their leading number), and texts that are numbers, with their values.

namespace qv::test {

// None of them is a number in any box: with the decimal comma of the grids read as a point, and
// with the blanks that some boxes ignore anywhere ("1 000") taken out.
inline constexpr const char* kNoNumberTexts[] = {"e", "-", ".", "+", "1e", "abc", "1..2", "--1", "12abc", "E5", "-.e1"};

struct NumberText {
  const char* text;
  double value;
};
inline constexpr NumberText kNumberTexts[] = {{" 2.5 ", 2.5}, {"-3", -3}, {"1e2", 100},
                                              {".5", 0.5},    {"+4", 4},  {"7E-1", 0.7}};

}  // namespace qv::test
