#pragma once
// An entry of a list the user chooses from: the text shown and the code it stands for. A window
// puts the code into the entry's item data (common/gui/WindowKit.h, FillList), so a code never
// travels as display text.
#include "common/CodeNumber.h"
#include "common/Index.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

struct ListItem {
  std::string text;
  int code = 0;  // the number of the code (CodeNumber), or the code where a code is a number
  bool operator==(const ListItem&) const = default;
};

// The number an item holds for `code`.
template <class Code>
constexpr int ItemNumber(Code code) {
  if constexpr (CodeEnum<Code>)
    return CodeNumber(code);
  else
    return code;
}
// The code of an item's number. A list is filled from the codes of one enumeration (ItemsOf,
// ItemNumber), and a window hands its items' numbers back unchanged: the number is one of them.
template <CodeEnum E>
constexpr E CodeOfItem(int number) {
  return static_cast<E>(number);
}

// The position of `code` in a list; -1 when the list has none.
inline int PositionOfCode(const std::vector<ListItem>& items, int code) {
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].code == code) return static_cast<int>(k);
  return -1;
}

template <CodeEnum E>
int PositionOfCode(const std::vector<ListItem>& items, E code) {
  return PositionOfCode(items, CodeNumber(code));
}

// The items of a name table (rows with a code and their names), with the names of column `name`.
template <class Row, std::size_t N>
std::vector<ListItem> ItemsOf(const std::array<Row, N>& table, const char* Row::*name) {
  std::vector<ListItem> items;
  for (const Row& row : table) items.push_back({row.*name, ItemNumber(row.code)});
  return items;
}

// A list and the position shown; -1 when nothing is selected.
struct ListChoice {
  std::vector<ListItem> items;
  int position = -1;
  // The code at the position; `otherwise` when nothing is selected.
  int CodeOr(int otherwise) const {
    return position >= 0 && Idx(position) < items.size() ? items[Idx(position)].code : otherwise;
  }
  template <CodeEnum E>
  E CodeOr(E otherwise) const {
    return CodeOfItem<E>(CodeOr(CodeNumber(otherwise)));
  }
};

}  // namespace qv
