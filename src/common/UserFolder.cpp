/*
 * Picks where a file that persists between sessions is read from and written to, choosing between
 * the program folder and an optional user folder. An empty user folder makes every function fall
 * back to the program folder. KeptFilePath and NewerKeptFile only choose a path. FolderForNewFiles
 * and the two writers may create the user folder. WriteKeptFile tries the chosen path first, then
 * the user folder, and collects one reason per failed attempt.
 */
#include "common/UserFolder.h"

#include "common/Ansi.h"
#include "common/TextFile.h"

#include <filesystem>

namespace qv {
namespace fs = std::filesystem;

namespace {

// The empty result is what the callers test to mean "no user folder to fall back to".
std::string InUserFolder(const std::string& userFolder, const std::string& name) {
  return userFolder.empty() ? "" : (fs::path(userFolder) / name).string();
}

}  // namespace

std::string KeptFilePath(const std::string& programFolder, const std::string& userFolder, const std::string& name) {
  const std::string inUserFolder = InUserFolder(userFolder, name);
  std::error_code ec;
  // An existence check that fails with an error counts as "not there". So an existing user copy
  // wins even when the program folder is writable.
  if (inUserFolder.empty() || (!fs::exists(inUserFolder, ec) && IsWritableFolder(programFolder)))
    return (fs::path(programFolder) / name).string();
  return inUserFolder;
}

std::string NewerKeptFile(const std::string& programFolder, const std::string& userFolder, const std::string& name) {
  const std::string inProgramFolder = (fs::path(programFolder) / name).string();
  const std::string inUserFolder = InUserFolder(userFolder, name);
  std::error_code ec;
  // On error last_write_time reports the minimum time, so a file whose time cannot be read counts
  // as the oldest.
  const auto written = [&ec](const std::string& path) { return fs::last_write_time(path, ec); };
  if (inUserFolder.empty()) return inProgramFolder;
  const bool inProgram = fs::exists(inProgramFolder, ec), inUser = fs::exists(inUserFolder, ec);
  // The comparison is strict, so equal times go to the program folder.
  if (inProgram && inUser) return written(inUserFolder) > written(inProgramFolder) ? inUserFolder : inProgramFolder;
  if (inProgram) return inProgramFolder;
  if (inUser || !IsWritableFolder(programFolder)) return inUserFolder;
  return inProgramFolder;
}

std::string FolderForNewFiles(const std::string& programFolder, const std::string& userFolder) {
  if (userFolder.empty() || IsWritableFolder(programFolder)) return programFolder;
  std::error_code ec;
  // The error is ignored here; a later write into the user folder reports it.
  fs::create_directories(userFolder, ec);  // when it cannot be made, the write there says why
  return userFolder;
}

KeptFile WriteKeptFile(const std::string& path, const std::string& programFolder, const std::string& userFolder,
                       const std::string& name, const FileWriter& write) {
  const std::string inUserFolder = InUserFolder(userFolder, name);
  KeptFile kept;
  std::string error;
  // A path other than the user copy is tried first, and its error is kept as the first reason.
  if (path != inUserFolder) {
    if (write(path, error)) {
      kept.path = path;
      return kept;
    }
    kept.reasons.push_back(error);
  } else if (!IsWritableFolder(programFolder)) {
    kept.reasons.push_back("the program folder " + PathText(programFolder) + " cannot be written");
  }
  // With no user folder there is nowhere left to try, so path stays "" with the reasons gathered
  // so far.
  if (inUserFolder.empty()) return kept;
  std::error_code ec;
  fs::create_directories(userFolder, ec);
  if (ec) {
    kept.reasons.push_back("cannot create the folder " + PathText(userFolder) + ": " + ec.message());
  } else if (write(inUserFolder, error)) {
    kept.path = inUserFolder;
  } else {
    kept.reasons.push_back(error);
  }
  return kept;
}

KeptFile WriteKeptFileInProgramFolderFirst(const std::string& programFolder, const std::string& userFolder,
                                           const std::string& name, const FileWriter& write) {
  const std::string path = (fs::path(FolderForNewFiles(programFolder, userFolder)) / name).string();
  return WriteKeptFile(path, programFolder, userFolder, name, write);
}

}  // namespace qv
