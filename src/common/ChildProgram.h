#pragma once
// Programs this program starts, named by the bytes of their paths: a folder named in Latin-1 on a
// UTF-8 system names the program and its working folder as the system gives them, where a start
// through text would decode the name into one that names no file. No shell comes between.
#include <optional>
#include <string>
#include <sys/types.h>

namespace qv {

// How a program ended: by itself, with its exit status, or by a signal.
struct ChildEnd {
  bool bySignal = false;
  int value = 0;  // the exit status, or the number of the signal
};

// A program started in `workFolder` with nothing to read on its standard input, its output
// discarded and none of this program's open files. It runs until it ends or is killed; when the
// object goes it is killed and waited for, so that it can never write into a later run.
class ChildProgram {
 public:
  ChildProgram(const std::string& program, const std::string& workFolder);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // False when the system could not start it (missing, not executable, no working folder).
  bool Started() const { return pid_ > 0; }
  // A descriptor that becomes readable when the program has ended, for an event loop to watch;
  // -1 where the system offers none (then Ended() is asked from time to time).
  int EndNotice() const { return pidfd_; }
  // How it ended, once it has (nullopt while it runs); never waits.
  std::optional<ChildEnd> Ended();
  // Ends it at once (SIGKILL) unless it has ended, and waits for it.
  ChildEnd Kill();

 private:
  pid_t pid_ = -1;
  int pidfd_ = -1;
  std::optional<ChildEnd> end_;
};

// Starts `program` in `workFolder` as a program of its own: it is not waited for, runs on when this
// program ends, reads nothing from this program and inherits none of its files; its output goes
// where this program's goes. False when the system could not start it.
bool StartDetached(const std::string& program, const std::string& workFolder);

// The name of a signal for a message, "SIGSEGV (segmentation fault)"; its number where the system
// has no name for it.
std::string SignalName(int signal);

}  // namespace qv
