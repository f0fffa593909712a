#pragma once
// One typed way for a part of the program to drive a window (or a subsystem) it does not know: a
// capability. A capability is a small interface, a plain abstract class in the lowest folder that
// both the caller and the provider may include. The window or subsystem that has it provides it
// once, where it registers; the caller asks for it by its type and gets nullptr while nothing
// provides it (the window is not open):
//   app.ProvideLoading<ResultRunning, FrmCalcResults>();                // the results' registration
//   if (auto* results = app_.Get<ResultRunning>()) results->StartCalculation();  // the conditions
// A later provision of the same capability replaces the earlier one.
#include <functional>
#include <map>
#include <memory>

namespace qv {

// A capability's key: the address of a tag that exists once per interface.
using CapabilityKey = const void*;
template <class I>
inline constexpr char kCapabilityTag = 0;

class Capabilities {
 public:
  // I is whatever `find` gives when it is asked for (nullptr: nothing provides it now).
  template <class I>
  void Provide(std::function<I*()> find) {
    finders_[&kCapabilityTag<I>] = [find = std::move(find)]() -> void* { return find(); };
  }
  // I is an object that withdraws the provision before it goes (the main window).
  template <class I>
  void Provide(I& provider) {
    Provide<I>([p = &provider] { return p; });
  }
  // I is an object kept here for as long as it is provided.
  template <class I>
  void Provide(std::unique_ptr<I> provider) {
    std::shared_ptr<I> kept = std::move(provider);
    Provide<I>([kept] { return kept.get(); });
  }
  template <class I>
  void Withdraw() {
    finders_.erase(&kCapabilityTag<I>);
  }
  // The provider of I now; nullptr when there is none.
  template <class I>
  I* Get() const {
    auto it = finders_.find(&kCapabilityTag<I>);
    return it == finders_.end() ? nullptr : static_cast<I*>(it->second());
  }

 private:
  std::map<CapabilityKey, std::function<void*()>> finders_;
};

}  // namespace qv
