#pragma once
// A code is a value of its own enumeration; the files hold it as a number. CodeNumber gives the
// number a file writes, CodeFromNumber the code a reader takes for a number it read: only one of
// the codes the file may hold there, so that a code never passes as any number.
#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <type_traits>

namespace qv {

template <class E>
concept CodeEnum = std::is_enum_v<E>;

// The number that stands for `code` in the files.
template <CodeEnum E>
constexpr int CodeNumber(E code) {
  return static_cast<int>(static_cast<std::underlying_type_t<E>>(code));
}

// The code `number` stands for when it is one of `allowed`; nullopt otherwise.
template <CodeEnum E>
constexpr std::optional<E> CodeFromNumber(int number, std::span<const E> allowed) {
  const auto found = std::find_if(allowed.begin(), allowed.end(), [&](E code) { return CodeNumber(code) == number; });
  if (found == allowed.end()) return std::nullopt;
  return *found;
}
template <CodeEnum E, std::size_t N>
constexpr std::optional<E> CodeFromNumber(int number, const std::array<E, N>& allowed) {
  return CodeFromNumber(number, std::span<const E>(allowed));
}

// The position of `code` in `codes` (the order of a list or of a row of buttons); -1 when it has
// none.
template <CodeEnum E, std::size_t N>
constexpr int PositionOf(E code, const std::array<E, N>& codes) {
  const auto found = std::find(codes.begin(), codes.end(), code);
  return found == codes.end() ? -1 : static_cast<int>(found - codes.begin());
}
// The code at `position` of `codes`; nullopt outside them.
template <CodeEnum E, std::size_t N>
constexpr std::optional<E> CodeAt(int position, const std::array<E, N>& codes) {
  if (position < 0 || static_cast<std::size_t>(position) >= N) return std::nullopt;
  return codes[static_cast<std::size_t>(position)];
}

// Whether `code` is one of `allowed`.
template <CodeEnum E>
constexpr bool IsOneOf(E code, std::span<const E> allowed) {
  return std::find(allowed.begin(), allowed.end(), code) != allowed.end();
}
template <CodeEnum E, std::size_t N>
constexpr bool IsOneOf(E code, const std::array<E, N>& allowed) {
  return IsOneOf(code, std::span<const E>(allowed));
}

}  // namespace qv
