#pragma once
// A folder that cannot be written while the object lives, as the program folder of a shared
// installation: its permission bits are cleared, and where they do not stop this user (root), the
// folder is made immutable. Writable again afterwards.
#include <filesystem>

namespace qv::test {

class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::filesystem::path folder);
  ~UnwritableFolder();
  UnwritableFolder(const UnwritableFolder&) = delete;
  UnwritableFolder& operator=(const UnwritableFolder&) = delete;

  // False when nothing stops this user writing it here (a file system without the immutable mark):
  // a test about such a folder cannot be made then.
  bool Holds() const { return holds_; }

 private:
  std::filesystem::path folder_;
  bool immutable_ = false;
  bool holds_ = false;
};

}  // namespace qv::test
