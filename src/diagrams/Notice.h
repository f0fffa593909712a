#pragma once
// A message that the diagram logic hands to its window to show.
#include "common/Dialogs.h"

#include <string>

namespace qv {

struct Notice {
  std::string text, title;
  MsgIcon icon = MsgIcon::None;
  bool operator==(const Notice&) const = default;
};

inline void Show(Dialogs& dlg, const Notice& n) { dlg.Message(n.text, n.title, n.icon); }

}  // namespace qv
