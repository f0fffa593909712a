#pragma once
// What "Continue >" of the conditions window asks of the result window: the result window provides
// it, loaded when it is asked for.
namespace qv {

class ResultRunning {
 public:
  virtual ~ResultRunning() = default;
  // After the first stage: the freshly loaded window takes the constants of the calculation start
  // and then either waits for the user's K or delta(R)G0 (manual constants) or runs the second
  // stage at once, as its own button does, and shows the equilibrium mixture.
  virtual void StartCalculation() = 0;
};

}  // namespace qv
