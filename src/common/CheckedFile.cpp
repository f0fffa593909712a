#include "common/CheckedFile.h"

namespace qv {

ReadResult ReadCheckedFile(const std::string& path, std::string& bytes, std::uintmax_t maxBytes, LinkUse links) {
  std::string why;
  if (!ReadFileBytes(path, bytes, &why, maxBytes, links)) return ReadResult::Failed(why);
  return {};
}

ReadResult ReadFixedFile(const std::string& path, std::string& bytes) {
  return ReadCheckedFile(path, bytes, kMaxTextFileBytes, LinkUse::Never);
}

ReadResult ReadCheckedLines(const std::string& path, std::vector<std::string>& lines, LinkUse links) {
  std::string bytes;
  ReadResult read = ReadCheckedFile(path, bytes, kMaxTextFileBytes, links);
  lines = read ? SplitLines(bytes) : std::vector<std::string>{};
  return read;
}

}  // namespace qv
