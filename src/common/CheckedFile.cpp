#include "common/CheckedFile.h"

namespace qv {

ReadResult ReadCheckedFile(const std::string& path, std::string& bytes, std::uintmax_t maxBytes) {
  std::string why;
  if (!ReadFileBytes(path, bytes, &why, maxBytes)) return ReadResult::Failed(why);
  return {};
}

ReadResult ReadCheckedLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes;
  ReadResult read = ReadCheckedFile(path, bytes);
  lines = read ? SplitLines(bytes) : std::vector<std::string>{};
  return read;
}

}  // namespace qv
