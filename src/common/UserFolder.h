#pragma once
// Where a program keeps the files of a user's sessions (its last session, its records): in the
// program folder, unless that folder cannot be written (a shared installation); then in the
// user's own folder, which the caller names (the configuration folder, $XDG_CONFIG_HOME/<program>,
// usually ~/.config/<program>). Without a user's folder (""), always in the program folder.
#include <functional>
#include <string>
#include <vector>

namespace qv {

// The path of a file kept under a fixed name from one session to the next: in the user's folder
// when one is there already or the program folder cannot be written, else in the program folder.
// Reading and writing use the same place, so a session never comes back older than the last exit.
std::string KeptFilePath(const std::string& programFolder, const std::string& userFolder, const std::string& name);

// The folder a new file of the session goes to: the program folder when it can be written (or no
// user's folder is known), else the user's folder, made when it is missing.
std::string FolderForNewFiles(const std::string& programFolder, const std::string& userFolder);

// The file kept under a fixed name that a new session reads: of the program folder's and the
// user's folder's, the one written last (the program folder's when both are as new), so that a
// session kept in the user's folder once (a read-only or full program folder at one exit) does not
// hide the sessions the program folder keeps afterwards. When neither exists, the program folder's
// while it can be written, else the user's.
std::string NewerKeptFile(const std::string& programFolder, const std::string& userFolder, const std::string& name);

// Writes a file to `path`, false with the reason in `error` when it could not.
using FileWriter = std::function<bool(const std::string& path, std::string& error)>;

struct KeptFile {
  std::string path;                  // where the file was written; "" when nowhere
  std::vector<std::string> reasons;  // why it could not be written, for each place tried
};

// Writes a file kept under the fixed `name` at `path` (KeptFilePath); when it cannot be written
// there, in the user's folder (made when missing), so that a program folder that turned read-only
// loses nothing.
KeptFile WriteKeptFile(const std::string& path, const std::string& programFolder, const std::string& userFolder,
                       const std::string& name, const FileWriter& write);
// Writes a file kept under the fixed `name` in the program folder while it can be written, else
// (or when the write there fails) in the user's folder: the counterpart of NewerKeptFile.
KeptFile WriteKeptFileInProgramFolderFirst(const std::string& programFolder, const std::string& userFolder,
                                           const std::string& name, const FileWriter& write);

}  // namespace qv
