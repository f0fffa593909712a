#pragma once
// The calculations whose result files are kept as fixtures: each a project of the solver tests'
// sample substances, run once through the real solver programs (make_results_fixtures), whose
// FROM_DL1.DAT and FROM_DL2.DAT lie in tests/results/fixtures/<name>/. The golden tests build the
// same project and read those files as the main program reads them.
#include "SolverRun.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

struct ResultCase {
  using Change = std::function<void(SolverRun&)>;
  ResultCase(
      std::string name_, std::function<SolverRun()> project_, bool firstStage_ = true,
      Change beforeSecondStage_ = [](SolverRun&) {}, std::optional<int> handSetCode_ = std::nullopt)
      : name(std::move(name_)),
        project(std::move(project_)),
        firstStage(firstStage_),
        beforeSecondStage(std::move(beforeSecondStage_)),
        handSetCode(handSetCode_) {}

  std::string name;                    // the fixture folder
  std::function<SolverRun()> project;  // the project as defined
  bool firstStage;                     // false for a project without database
  Change beforeSecondStage;            // what the case changes after the first stage
  // A code the solver of this version does not give for any project: the generator writes it
  // over the code line of the result file, the values stay those the solver computed.
  std::optional<int> handSetCode;
};

const std::vector<ResultCase>& ResultCases();
const ResultCase& FindResultCase(const std::string& name);

// The fixture folder of the source tree.
std::string FixtureFolder();

// Runs the case's project through the solver stages as the main program runs them, the stages
// being the programs' own code run in process, with the case's change between them: their result
// files then lie in run.dir, FROM_DL2.DAT with the case's hand-set code. Returns "" or what went
// wrong.
std::string RunResultCase(const ResultCase& c, SolverRun& run);

// What the calculation start and the second-stage run leave in the state, from the case's
// fixture files: the first stage's results, the pure-phase flags and DeltaNuMix, the result
// values with the return code as the run reports it (62..65 as 162..165) and Solver2Failed.
// Returns the code; `resultFile` receives the text of FROM_DL2.DAT.
ReturnCode LoadResultCase(const ResultCase& c, SolverRun& run, std::string& resultFile);

// A result case loaded into a fresh project, with the phase sums the result window computes after
// the run, and the program folder as its folder (so the UNIFAC parameter files are found).
struct LoadedCase {
  explicit LoadedCase(const std::string& name);
  SolverRun run;
  ProjectState& st;
  std::string resultFile;
  ReturnCode code = solverfiles::stage2::kOk;
};

}  // namespace qv::test
