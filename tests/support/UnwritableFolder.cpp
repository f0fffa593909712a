#include "support/UnwritableFolder.h"

#include "common/TextFile.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace qv::test {
namespace fs = std::filesystem;

namespace {

// Sets or clears the file system's immutable mark of a folder; false when it cannot.
bool MarkImmutable(const fs::path& folder, bool on) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

}  // namespace

UnwritableFolder::UnwritableFolder(fs::path folder) : folder_(std::move(folder)) {
  std::error_code ec;
  fs::permissions(folder_,
                  fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                      fs::perms::others_read | fs::perms::others_exec,
                  fs::perm_options::replace, ec);
  if (IsWritableFolder(folder_.string())) immutable_ = MarkImmutable(folder_, true);
  holds_ = !IsWritableFolder(folder_.string());
}

UnwritableFolder::~UnwritableFolder() {
  if (immutable_) MarkImmutable(folder_, false);
  std::error_code ec;
  fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add, ec);
}

}  // namespace qv::test
