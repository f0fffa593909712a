#pragma once
// While a window fills its controls from the state, the change handlers of those controls must
// not take the filled values for the user's input. A window keeps one FillGuard; filling holds a
// scope, and the handlers ask Filling() first.
//
//   void FillBoxes() {
//     const auto filling = fill_.Scope();
//     box->setText(...);              // textChanged arrives while filling
//   }
//   void BoxChanged() { if (fill_.Filling()) return; ... }

namespace qv {

class FillGuard {
 public:
  class [[nodiscard]] Hold {
   public:
    explicit Hold(FillGuard& guard) : guard_(guard) { ++guard_.depth_; }
    ~Hold() { --guard_.depth_; }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    FillGuard& guard_;
  };

  Hold Scope() { return Hold(*this); }
  bool Filling() const { return depth_ > 0; }

 private:
  int depth_ = 0;
};

}  // namespace qv
