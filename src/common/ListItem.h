#pragma once
// An entry of a list the user chooses from: the text shown and the code it stands for. A window
// puts the code into the entry's item data (common/gui/WindowKit.h, FillList), so a code never
// travels as display text.
#include "common/Index.h"

#include <array>
#include <string>
#include <vector>

namespace qv {

struct ListItem {
  std::string text;
  int code = 0;
  bool operator==(const ListItem&) const = default;
};

// The position of `code` in a list; -1 when the list has none.
inline int PositionOfCode(const std::vector<ListItem>& items, int code) {
  for (std::size_t k = 0; k < items.size(); ++k)
    if (items[k].code == code) return static_cast<int>(k);
  return -1;
}

// The items of a name table (rows with a code and their names), with the names of column `name`.
template <class Row, std::size_t N>
std::vector<ListItem> ItemsOf(const std::array<Row, N>& table, const char* Row::*name) {
  std::vector<ListItem> items;
  for (const Row& row : table) items.push_back({row.*name, row.code});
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
};

}  // namespace qv
