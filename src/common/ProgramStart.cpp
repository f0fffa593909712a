#include "common/ProgramStart.h"

#include <filesystem>
#include <system_error>

namespace qv {

std::string CommandLine(int argc, const char* const* argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) line += (i > 1 ? " " : "") + std::string(argv[i]);
  return line;
}

std::string RunningProgramFolder(const std::string& otherwise) {
  std::error_code ec;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !program.is_absolute()) return otherwise;
  return program.parent_path().string();
}

}  // namespace qv
