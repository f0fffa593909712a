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

// A symbolic link at the name is followed unless `links` says Never (see LinkUse).
ReadResult ReadCheckedFile(const std::string& path, std::string& bytes, std::uintmax_t maxBytes = kMaxTextFileBytes,
                           LinkUse links = LinkUse::Follow);
ReadResult ReadCheckedLines(const std::string& path, std::vector<std::string>& lines, LinkUse links = LinkUse::Follow);
// A file whose name the program fixes: never read through a symbolic link (see LinkUse).
ReadResult ReadFixedFile(const std::string& path, std::string& bytes);

}  // namespace qv
