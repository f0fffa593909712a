#pragma once
// The result window's diagram button, whose caption says what the diagram road does next: the
// result window provides it while it is open, the diagram windows ask for it.
#include <string>

namespace qv {

class ResultDiagramButton {
 public:
  virtual ~ResultDiagramButton() = default;
  virtual void SetDiagramCaption(const std::string& caption) = 0;
};

}  // namespace qv
