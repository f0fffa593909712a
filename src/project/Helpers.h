#pragma once
// Small procedures that many windows of the main program call.
#include "common/Outcome.h"
#include "common/TextFile.h"
#include "project/Env.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>

namespace qv {

// Nested hourglass: on at the first BeginWait, off when the matching last EndWait comes.
void BeginWait(ProjectState& st, ShellUi& ui);
void EndWait(ProjectState& st, ShellUi& ui);

// The twelve substance items of the main window's editor menu.
void ShowKompNames(const ProjectState& st, ShellUi& ui);
// A substance's name changed: the editor menu's items and the rows of an open window show the
// names anew.
void ShowChangedNames(const ProjectState& st, ShellUi& ui);

// Shortens a path for display: its first three characters, "..." and its tail from a folder
// separator on, at most maximum + 1 characters.
std::string ShortPath(const std::string& path, int maximum);

// Today's date as dd.mm.yyyy.
std::string DateText(const std::tm& date);
std::string DateText();

// The text without `count` characters from the 1-based `position` on.
std::string DeleteChars(const std::string& text, int position, int count);
// The text without blanks (other white space stays).
std::string RemoveBlanks(const std::string& text);
// Upper case, umlauts included.
std::string UpperGerman(const std::string& text);

// A bare name is looked for in the program folder; a name with a folder as it is. Only regular
// files count.
bool FileExists(const ProjectState& st, const std::string& name);
// The program folder joined with a bare file name.
std::string InAppPath(const ProjectState& st, const std::string& name);
// A file of the session's working folder (the solvers' files); "" when the session has none.
std::string InWorkDir(const ProjectState& st, const std::string& name);
// Reads a file of the session's working folder of at most `maxBytes`, never through a symbolic
// link.
ReadResult ReadWorkFile(const ProjectState& st, const std::string& name, std::string& bytes,
                        std::uintmax_t maxBytes = kMaxTextFileBytes);
// Reads a file of the program folder (a bare name) or a path, through the checked reader.
ReadResult ReadProgramFile(const ProjectState& st, const std::string& name, std::string& bytes);
// Path of the database in use: the *.Z06 or *.Z07 path by DbKind, "" when none.
std::string ActiveDatabasePath(const ProjectState& st);

// The start-state values the conditions window shows: the volume, and the function the reaction
// type keeps constant (S, H or U; none for the other types), each of the pure substances side by
// side or of the mixture, as the state definition takes the start.
struct StartStateValues {
  double volume = 0;
  std::optional<double> keptFunction;
};
StartStateValues StartStateOf(const ProjectState& st);

// Splits a code text at its underscores (the first character is dropped).
void SplitAtUnderscore(const std::string& code, std::string& first, std::string& middle, std::string& last);

// The part of a path behind its last folder separator ("/" or "\").
std::string FileTitle(const std::string& path);
// The folder part of a path, ending with its separator ("" when it has none).
std::string FolderOf(const std::string& path);

// Makes the program folder the current directory.
void ChDirAppPath(const ProjectState& st);

}  // namespace qv
