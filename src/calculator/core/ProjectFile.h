#pragma once
// Project files *.VN2 and the session file: one value per line, CR LF line ends, Windows-1252.
//   1 start option, 2 date, 3 window code, 4 number of components n, 5 volume, 6 percent (-1/0),
//   7 conversion mode, then per component formula, molar mass, density and four reserved 0,
//   then the converter's category, the 34 unit choices, and the last formula (43 + 7 n lines).
// A load takes the whole file or nothing: the state changes only when every value is valid.
#include "calculator/core/VantuState.h"
#include "common/TextFile.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace vantu {

inline constexpr const char* kSessionFileName = "VANTULASTSESSION.VN2";
// Where a session file that cannot be read is kept, beside it.
inline constexpr const char* kDamagedSessionFileName = "VANTULASTSESSION.DAMAGED.VN2";

struct OpenWindows {
  bool units = false;
  bool molmasse = false;
  bool mixture = false;
};
// The window code a save writes: the last menu choice while the molar-mass calculator or the
// mixture window is open, else 1 with the unit converter open and 0 with no working window.
std::int16_t WindowCodeForSave(std::int16_t letztesFenster, const OpenWindows& open);
bool IsValidWindowCode(int code);

std::vector<std::string> ProjectLines(const VantuState& st, const std::tm& today);
// Writes nothing that its own reader would refuse: a state whose lines would not read back (a
// volume beyond the range) is not written, and `error` names the value and its line.
// The session file's name is the program's own: it is written and read with `links` Never, so a
// symbolic link planted at its name is replaced, never written or read through.
bool SaveProjectFile(const VantuState& st, const std::string& path, const std::tm& today, std::string& error,
                     qv::LinkUse links = qv::LinkUse::Follow);

// Everything a project file carries.
struct ProjectValues {
  std::int16_t StartOption = 0;
  std::int16_t LetztesFenster = 0;
  std::int16_t KompZahl = 2;
  double MischVolumen = 100;
  bool InProzent = true;
  std::int16_t KonzModus = 0;
  std::array<std::string, kMaxKomp + 1> KompFormel{};
  std::array<float, kMaxKomp + 1> KompMolmasse{};
  std::array<float, kMaxKomp + 1> KompDichte{};
  std::int16_t EinheitStatus = 1;
  std::array<std::int16_t, kCategoryCount + 1> EinheitWahl{};
  std::string LetzteFormel;
};

// Checks and reads the lines of a project file; `st` supplies the unit table for the range of the
// unit choices. On failure `error` says why (and where) and `out` is unusable.
bool ParseProject(const std::vector<std::string>& lines, const VantuState& st, ProjectValues& out, std::string& error);
bool ParseStartOption(const std::vector<std::string>& lines, std::int16_t& startOption, std::string& error);
// Takes the read values over into the state (components beyond n keep their values).
void ApplyProject(VantuState& st, const ProjectValues& v);

// The text of a load error: the reason, then the file's path on a line of its own unless the
// reason names the file already ("file too large: /x/A.VN2").
std::string LoadErrorText(const std::string& error, const std::string& path);

enum class LoadStatus { Ok, Missing, Invalid };
// Reads a whole project file into the state, or with `startOptionOnly` its first line into
// StartOption; the state is unchanged unless the result is Ok. Missing only when nothing stands at
// the path: a folder there is Invalid, and `error` says that it is not a file.
LoadStatus ReadProjectFile(const std::string& path, VantuState& st, bool startOptionOnly, std::string& error,
                           qv::LinkUse links = qv::LinkUse::Follow);

// A session file that cannot be read is moved aside before the exit writes the session over it: to
// kDamagedSessionFileName in its folder (an older one there is replaced; a link there is replaced,
// never followed). Only a plain file is moved: a link planted at the name, or a folder, is no
// session of the user's. Returns what to tell the user: where the file went, or why it could not
// be moved; "" when nothing was there to move.
std::string KeepDamagedSession(const std::string& sessionPath);

// A text line: unchanged, or in double quotes (inner quotes doubled) when it holds a comma or a
// quote or begins or ends with a blank, so that it reads back; an empty text is one blank.
std::string TextLine(const std::string& text);
// Reads a text line back.
std::string ReadTextLine(const std::string& line);

}  // namespace vantu
