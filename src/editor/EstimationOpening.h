#pragma once
// The group-contribution estimation as the substance data editor opens it: with one of its tasks
// (EstimationTaskCode in EstimationTarget.h) for the substance the editor shows. The estimation
// window provides it.
namespace qv {

class EstimationOpening {
 public:
  virtual ~EstimationOpening() = default;
  // The estimation window, shown modeless, opens on the given task and takes the focus.
  virtual void OpenEstimation(int taskCode) = 0;
};

}  // namespace qv
