#include "common/ChildProgram.h"

#include <cctype>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace qv {
namespace {

ChildEnd EndOf(int status) {
  if (WIFSIGNALED(status)) return {true, WTERMSIG(status)};
  return {false, WEXITSTATUS(status)};
}

// Waits for the program's end (`options` WNOHANG: only looks); nullopt while it runs.
std::optional<ChildEnd> Reap(pid_t pid, int options) {
  int status = 0;
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, options);
    if (got == pid) return EndOf(status);
    if (got == 0) return std::nullopt;
    if (errno != EINTR) return ChildEnd{false, -1};  // no longer ours to wait for: it is gone
  }
}

// A descriptor that becomes readable when the process ends; -1 on a system without one.
int EndNoticeOf(pid_t pid) {
#ifdef SYS_pidfd_open
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));  // close-on-exec by itself
#else
  (void)pid;
  return -1;
#endif
}

// Every descriptor above the standard three closed at the coming exec. Only calls that are safe
// between fork and exec in a program with threads.
void CloseAtExecFromThree() {
#ifdef CLOSE_RANGE_CLOEXEC
  if (::close_range(3, ~0U, CLOSE_RANGE_CLOEXEC) == 0) return;
#endif
  rlimit limit{};
  constexpr long kManyDescriptors = 65536;
  const long last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                        ? static_cast<long>(limit.rlim_cur)
                        : kManyDescriptors;
  for (int fd = 3; fd < last; ++fd) {
    const int flags = ::fcntl(fd, F_GETFD);
    if (flags >= 0) ::fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
  }
}

// The standard input of a started program: nothing to read.
void EmptyStandardInput() {
  const int null = ::open("/dev/null", O_RDONLY);
  if (null < 0) return;
  ::dup2(null, STDIN_FILENO);
  if (null != STDIN_FILENO) ::close(null);
}

// Reads what the started program reported through the pipe: nothing when its exec closed the pipe.
bool NothingReported(int readEnd) {
  int error = 0;
  ssize_t got = 0;
  do {
    got = ::read(readEnd, &error, sizeof error);
  } while (got < 0 && errno == EINTR);
  return got == 0;
}

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::string& workFolder) {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attributes);
  // Done in this order in the new process, before the program runs.
  ::posix_spawn_file_actions_addchdir_np(&actions, workFolder.c_str());
  ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  // The program starts with every signal as the system sets it, none held back, whatever this
  // program does with them.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &all);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  std::string name = program;
  char* arguments[] = {name.data(), nullptr};
  pid_t pid = 0;
  if (::posix_spawn(&pid, program.c_str(), &actions, &attributes, arguments, environ) == 0) {
    pid_ = pid;
    pidfd_ = EndNoticeOf(pid);
  }
  ::posix_spawnattr_destroy(&attributes);
  ::posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram() {
  if (Started()) Kill();
  if (pidfd_ >= 0) ::close(pidfd_);
}

std::optional<ChildEnd> ChildProgram::Ended() {
  if (!end_ && Started()) end_ = Reap(pid_, WNOHANG);
  return end_;
}

ChildEnd ChildProgram::Kill() {
  if (!Started()) return {false, -1};
  if (!Ended()) {
    ::kill(pid_, SIGKILL);
    end_ = Reap(pid_, 0);
  }
  return *end_;
}

bool StartDetached(const std::string& program, const std::string& workFolder) {
  std::string name = program;
  char* arguments[] = {name.data(), nullptr};
  int report[2];
  if (::pipe2(report, O_CLOEXEC) != 0) return false;
  // A grandchild runs the program: its parent ends at once, so that the system, not this program,
  // waits for its end. Between fork and exec only calls that are safe there.
  const pid_t middle = ::fork();
  if (middle == 0) {
    ::close(report[0]);
    const pid_t runner = ::fork();
    if (runner == 0) {
      ::setsid();  // not ended with this program's terminal
      int error = 0;
      if (::chdir(workFolder.c_str()) != 0) {
        error = errno;
      } else {
        EmptyStandardInput();
        CloseAtExecFromThree();
        ::execve(program.c_str(), arguments, environ);
        error = errno;
      }
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
      ::_exit(127);
    }
    if (runner < 0) {
      const int error = errno;
      [[maybe_unused]] const ssize_t written = ::write(report[1], &error, sizeof error);
    }
    ::_exit(0);
  }
  ::close(report[1]);
  if (middle > 0) Reap(middle, 0);
  const bool started = middle > 0 && NothingReported(report[0]);
  ::close(report[0]);
  return started;
}

std::string SignalName(int signal) {
  const char* abbreviation = ::sigabbrev_np(signal);
  const char* description = ::sigdescr_np(signal);
  if (!abbreviation || !description) return std::to_string(signal);
  std::string shown = description;
  if (!shown.empty()) shown[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(shown[0])));
  return std::string("SIG") + abbreviation + " (" + shown + ")";
}

}  // namespace qv
