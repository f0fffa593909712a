#pragma once
// The system's messages ("No such file or directory") in German while it lives, as a German user's
// system gives them, when the computer has German messages; the language before is set back at
// its end or by Restore().
#include <cerrno>
#include <clocale>
#include <cstring>
#include <string>

namespace qv::test {

class GermanSystemMessages {
 public:
  GermanSystemMessages() : before_(std::setlocale(LC_MESSAGES, nullptr)) {
    available_ = std::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr &&
                 std::string(std::strerror(ENOENT)) != "No such file or directory";
    if (!available_) Restore();
  }
  ~GermanSystemMessages() { Restore(); }
  GermanSystemMessages(const GermanSystemMessages&) = delete;
  GermanSystemMessages& operator=(const GermanSystemMessages&) = delete;

  bool Available() const { return available_; }
  void Restore() { std::setlocale(LC_MESSAGES, before_.c_str()); }

 private:
  std::string before_;
  bool available_ = false;
};

}  // namespace qv::test
