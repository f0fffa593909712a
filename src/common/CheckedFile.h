#pragma once
// The one reader of whole files for the program's readers: a regular file of at most
// kMaxTextFileBytes, read as bytes or split into lines; on failure the reason says why, for the
// reader's message.
#include "common/Outcome.h"
#include "common/TextFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qv {

ReadResult ReadCheckedFile(const std::string& path, std::string& bytes, std::uintmax_t maxBytes = kMaxTextFileBytes);
ReadResult ReadCheckedLines(const std::string& path, std::vector<std::string>& lines);

}  // namespace qv
