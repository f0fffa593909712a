// Writes the result files of every result case with the solver stages of this build:
//   make_results_fixtures [fixture folder]
// Each case's project runs as the main program runs it (working database, TO_DAL1.DAT, the first
// stage, TO_DAL2.DAT, the second stage, the stages being the programs' own code in process), and
// FROM_DL1.DAT and FROM_DL2.DAT are copied into <fixture folder>/<case>/. Run it again when the
// solver changes what it writes (ResultFixtures.AreWhatTheSolverWrites says when).
#include "ResultCases.h"
#include "calculation/SolverFiles.h"

#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

bool Keep(const qv::test::SolverRun& run, const char* file, const fs::path& folder) {
  std::error_code ec;
  fs::copy_file(run.dir.file(file), folder / file, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::cerr << "usage: make_results_fixtures [fixture folder]\n";
    return 2;
  }
  const fs::path out = argc > 1 ? fs::path(argv[1]) : fs::path(qv::test::FixtureFolder());
  for (const qv::test::ResultCase& c : qv::test::ResultCases()) {
    qv::test::SolverRun run = c.project();
    const fs::path folder = out / c.name;
    fs::create_directories(folder);
    const std::string failure = qv::test::RunResultCase(c, run);
    if (!failure.empty() || (c.firstStage && !Keep(run, qv::kFromDl1, folder)) || !Keep(run, qv::kFromDl2, folder)) {
      std::cerr << c.name << ": " << (failure.empty() ? "result files not copied" : failure) << "\n";
      return 1;
    }
    std::cout << c.name << ": " << qv::ReadFromDl2(run.st) << "\n";
  }
  return 0;
}
