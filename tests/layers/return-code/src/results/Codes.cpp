#include "project/State.h"

struct Run {
  int code = 0;
};
bool Converged(int code) { return code < 162 || code > 165; }
bool Composition(const Run& run) { return run.code != 1; }
bool NoneOrError(int code) { return code <= 0; }
const char* Text(int code) {
  switch (code) {
    case 101: return "warning";
    default: return "";
  }
}
