#pragma once
// What the main window's status report and the options ask of the stoichiometry window: the
// window provides it while it is open.
namespace qv {

class StoichiometryMatrixTest {
 public:
  virtual ~StoichiometryMatrixTest() = default;
  // The window's own test of the matrix, as the status report tells it.
  virtual int Stoechio_Test() = 0;
  // The options switched the blocking test of the matrix off (true) or on.
  virtual void ApplyStoechTestSwitch(bool on) = 0;
};

}  // namespace qv
