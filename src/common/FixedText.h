#pragma once
// A text of exactly N characters: a shorter value is padded on the right with blanks, a longer
// one is cut. The database records and the component record keep their names this way.
#include <cstddef>
#include <string>
#include <string_view>

namespace qv {

inline std::string PadRight(std::string_view s, std::size_t n) {
  std::string out(s.substr(0, n));
  out.resize(n, ' ');
  return out;
}

inline std::string Trim(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && s[b] == ' ') ++b;
  while (e > b && s[e - 1] == ' ') --e;
  return std::string(s.substr(b, e - b));
}

inline std::string TrimRight(std::string_view s) {
  std::size_t e = s.size();
  while (e > 0 && s[e - 1] == ' ') --e;
  return std::string(s.substr(0, e));
}

template <std::size_t N>
class FixedText {
 public:
  FixedText() : text_(N, ' ') {}
  FixedText(std::string_view s) : text_(PadRight(s, N)) {}  // NOLINT: assignment from text is natural
  FixedText& operator=(std::string_view s) {
    text_ = PadRight(s, N);
    return *this;
  }
  const std::string& str() const { return text_; }  // all N characters
  std::string trimmed() const { return Trim(text_); }
  bool blank() const { return text_.find_first_not_of(' ') == std::string::npos; }
  static constexpr std::size_t size() { return N; }
  bool operator==(const FixedText&) const = default;

 private:
  std::string text_;
};

}  // namespace qv
