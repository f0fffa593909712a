#pragma once
// The task folders of tests/solver/fixtures: second-stage tasks as the program wrote them where a
// fault was found (TO_DAL2.DAT), with their working database (TRAVDA00.Z06).
#include "solver/Stage2.h"

#include <string>
#include <vector>

namespace qv::test {

struct TaskFolder {
  thermo::Stage2Task task;
  std::vector<SubstanceData> substances;
};

// The folder of that name; the test fails where it cannot be read.
TaskFolder ReadTaskFolder(const std::string& name);

// Whether a line of the result's additional information holds `text`.
bool InfoSays(const solverfiles::FromDl2& res, const std::string& text);

}  // namespace qv::test
