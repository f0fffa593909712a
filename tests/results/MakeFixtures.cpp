// Writes the result files of every result case with the real solver programs:
//   make_results_fixtures <program folder with GLS1_CALC and GLS2_CALC> [fixture folder]
// Each case's project is written as the main program writes it (working database, TO_DAL1.DAT,
// TO_DAL2.DAT), the programs run in a fresh folder, and FROM_DL1.DAT and FROM_DL2.DAT are copied
// into <fixture folder>/<case>/. Run it again when the solver changes what it writes.
#include "ResultCases.h"
#include "calculation/SolverFiles.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "database/WorkDatabase.h"
#include "project/Env.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

bool RunProgram(const qv::test::SolverRun& run, const std::string& bin, const char* program) {
  const std::string command = "cd '" + run.dir.str() + "' && '" + bin + "/" + program + "'";
  return std::system(command.c_str()) == 0;
}

bool Keep(const qv::test::SolverRun& run, const char* file, const fs::path& folder) {
  std::error_code ec;
  fs::copy_file(run.dir.file(file), folder / file, fs::copy_options::overwrite_existing, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: make_results_fixtures <program folder> [fixture folder]\n";
    return 2;
  }
  const std::string bin = fs::absolute(argv[1]).string();
  const fs::path out = argc > 2 ? fs::path(argv[2]) : fs::path(qv::test::FixtureFolder());
  for (const qv::test::ResultCase& c : qv::test::ResultCases()) {
    qv::test::SolverRun run = c.project();
    const fs::path folder = out / c.name;
    fs::create_directories(folder);
    if (c.firstStage) {
      qv::Env env{run.st, run.dlg, run.ui};
      qv::WriteWorkDatabase(env, 6, qv::kWorkDatabaseName);
      qv::WriteToDal1(run.st, run.dlg);
      if (!RunProgram(run, bin, "GLS1_CALC")) return 1;
      const int code1 = qv::ReadFromDl1(run.st).code;
      if (code1 != 0 || !Keep(run, qv::kFromDl1, folder)) {
        std::cerr << c.name << ": first stage " << code1 << "\n";
        return 1;
      }
    }
    c.beforeSecondStage(run);
    qv::WriteToDal2(run.st, run.dlg);
    if (!RunProgram(run, bin, "GLS2_CALC") || !Keep(run, qv::kFromDl2, folder)) {
      std::cerr << c.name << ": second stage left no result file\n";
      return 1;
    }
    if (c.handSetCode) {
      std::string bytes;
      qv::ReadFileBytes(run.dir.file(qv::kFromDl2), bytes);
      bytes = qv::PrintInteger(*c.handSetCode) + bytes.substr(bytes.find("\r\n"));
      if (!qv::WriteFileAtomic((folder / qv::kFromDl2).string(), bytes)) return 1;
    }
    const int code = qv::ReadFromDl2(run.st);
    std::cout << c.name << ": " << code << "\n";
  }
  return 0;
}
