// Feeds arbitrary text to the formula parser and the number-reading rules of typed and pasted boxes.
#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Record.h"
#include "common/SinglePrecision.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const vantu::VantuState& Atoms() {
  static const vantu::VantuState st = [] {
    vantu::VantuState s;
    vantu::LiesAtomTabelle(s);
    return s;
  }();
  return st;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string formula = text, why;
  bool error = false;
  const float m = vantu::FuMolmasseAusFormel(Atoms(), formula, error, &why);
  if (!error && !(std::isfinite(m) && m >= 0)) std::abort();
  if (error && why.empty()) std::abort();  // every refusal says why
  // The kept formula, which the windows keep and the files store, reads the same again: a cleaned
  // one to the same mass, a refused one refused again.
  std::string again = formula;
  bool againError = false;
  const float againMass = vantu::FuMolmasseAusFormel(Atoms(), again, againError);
  if (againError != error || again != formula || (!error && againMass != m)) std::abort();
  (void)vantu::PlainSingle(qv::SingleOr(vantu::GivenOrZero(text), 0));
  // A pasted number is put into the box as a text that a second paste takes unchanged.
  if (const auto pasted = vantu::PastedNumberText(text); pasted && vantu::PastedNumberText(*pasted) != pasted)
    std::abort();
  (void)vantu::ClipboardText(text, true);
  return 0;
}
