#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

namespace qv::test {
namespace fs = std::filesystem;

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    path_ = fs::temp_directory_path() / ("qvtest-" + std::to_string(rd()));
    if (fs::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const std::string& bytes) const {
  const fs::path p = path_ / name;
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << bytes;
  return p.string();
}

std::string TempDir::read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string CrLf(std::initializer_list<std::string> lines) {
  std::string s;
  for (const auto& l : lines) s += l + "\r\n";
  return s;
}

namespace {

// The folder named by the environment variable when it is set, else the one the build knows.
std::string FolderOf(const char* variable, const char* built) {
  const char* dir = std::getenv(variable);
  return dir && *dir ? dir : built;
}

}  // namespace

std::string ProgramFolder() { return FolderOf("QV_BIN_DIR", QV_BUILD_BIN_DIR); }

std::string SourceFolder() { return FolderOf("QV_SOURCE_DIR", QV_BUILD_SOURCE_DIR); }

}  // namespace qv::test
