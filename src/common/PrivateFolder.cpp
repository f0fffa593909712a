#include "common/PrivateFolder.h"

#include "common/Ansi.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace qv {
namespace fs = std::filesystem;

namespace {

// A folder of this user that no one else may write or enter.
bool IsOwnClosedFolder(const char* path) {
  struct stat info {};
  if (!path || !*path || ::lstat(path, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  return info.st_uid == ::getuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

}  // namespace

std::string UserRuntimeFolder() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); IsOwnClosedFolder(runtime)) return runtime;
  std::error_code ec;
  const fs::path temp = fs::temp_directory_path(ec);
  return ec ? std::string("/tmp") : temp.string();
}

PrivateFolder::PrivateFolder(const std::string& parent, const std::string& prefix) : parent_(parent), prefix_(prefix) {
  Make();
}

void PrivateFolder::Make() {
  path_.clear();
  why_.clear();
  const std::string pattern = (fs::path(parent_) / (prefix_ + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {  // mode 0700, a name no one had
    why_ = "cannot create a private folder in " + PathText(parent_) + ": " + std::strerror(errno);
    return;
  }
  path_ = name.data();
}

const std::string& PrivateFolder::Usable() {
  // Only the folder as it was made counts: whatever took its name since is not ours to use.
  if (path_.empty() || !IsOwnClosedFolder(path_.c_str())) Make();
  return path_;
}

PrivateFolder::~PrivateFolder() { Remove(); }

void PrivateFolder::Remove() {
  if (path_.empty()) return;
  std::error_code ec;
  fs::remove_all(path_, ec);  // links inside are removed, never followed
  path_.clear();
}

}  // namespace qv
