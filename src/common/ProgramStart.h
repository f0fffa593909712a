#pragma once
// What the system starts a program with, taken as the bytes it gives. A file name may be in any
// encoding (a folder named in Latin-1 on a UTF-8 system); decoded into text and encoded again it
// would name no file, so the names go from here to the call that opens the file as they are.
#include <string>

namespace qv {

// The command line after the program's name: its arguments joined by single blanks, as the
// programs take one file there, whose name may hold blanks the shell did not quote.
std::string CommandLine(int argc, const char* const* argv);

// The folder of the running program as the system names it, or `otherwise` when the system does
// not say.
std::string RunningProgramFolder(const std::string& otherwise);

}  // namespace qv
