#pragma once
// What "Continue >" of the conditions window asks of the result window, which it opens by its
// registered name without knowing its class: the result window implements this.
namespace qv {

class ResultWindowLink {
 public:
  virtual ~ResultWindowLink() = default;
  // After the first stage: the freshly loaded window takes the constants of the calculation start
  // and then either waits for the user's K or delta(R)G0 (manual constants) or runs the second
  // stage at once, as its own button does, and shows the equilibrium mixture.
  virtual void StartCalculation() = 0;
};

}  // namespace qv
