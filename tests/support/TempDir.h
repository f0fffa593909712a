#pragma once
// A fresh folder per test, removed afterwards.
#include <filesystem>
#include <string>

namespace qv::test {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string file(const std::string& name) const { return (path_ / name).string(); }
  // Writes raw bytes to a file in the folder and returns its path.
  std::string write(const std::string& name, const std::string& bytes) const;
  std::string read(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// Joins lines with CR LF after each, as the program writes its text files.
std::string CrLf(std::initializer_list<std::string> lines);

// The build's program folder, where the shipped data files lie (QV_BIN_DIR overrides it).
std::string ProgramFolder();
// The source tree (QV_SOURCE_DIR overrides it).
std::string SourceFolder();

}  // namespace qv::test
