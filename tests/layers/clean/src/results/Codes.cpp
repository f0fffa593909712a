#include "exchange/SharedCodes.h"

// Return codes by name; only their sign by a number.
enum ReturnCode { kOk = 0, kNoComposition = 1, kLastError = 100, kLastWarning = 200 };
struct Run {
  int code = kOk;
};
bool Error(const Run& run) { return run.code < 0 || (run.code > kNoComposition && run.code <= kLastError); }
bool Defined(int code) { return code >= 0 && 0 <= code && !(0 > code); }
const char* Text(int code, int digit) {
  switch (code) {
    case kNoComposition: return "no composition";
    case kLastWarning: {
      switch (digit) {  // a switch on anything else keeps its numbers
        case 1: return "one";
        default: return "";
      }
    }
    default: return "code == 1";  // a text may say anything
  }
}
// A character's code point, written in hexadecimal, is no code of the program.
bool Wide(int code) { return code >= 0x2000 && code <= 0x200F; }
// A local set from what a code gives is no code itself.
int Row(const ProjectState& st) {
  const int row = RowOf(st.PhaseChoice);
  return row == 2 ? 0 : row;
}
