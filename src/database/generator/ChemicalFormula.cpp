#include "database/generator/ChemicalFormula.h"

#include "common/FixedText.h"

namespace qv {
namespace {

bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool ParseChemicalFormula(std::string_view formula, ElementCounts& out) {
  const std::string text = Trim(formula);
  ElementCounts counts;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsUpper(text[i])) return false;
    std::string symbol(1, text[i++]);
    if (i < text.size() && IsLower(text[i])) symbol += text[i++];
    int count = 1;
    if (i < text.size() && IsDigit(text[i])) {
      if (text[i] == '0') return false;
      count = 0;
      while (i < text.size() && IsDigit(text[i])) {
        count = count * 10 + (text[i++] - '0');
        if (count > kMaxAtomsPerElement) return false;
      }
    }
    int& total = counts[symbol];
    total += count;
    if (total > kMaxAtomsPerElement) return false;
  }
  if (counts.empty()) return false;
  out = std::move(counts);
  return true;
}

}  // namespace qv
