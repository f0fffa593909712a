// Feeds arbitrary bytes to the project-file reader; whatever it accepts must also apply cleanly
// and be written again in a form the reader accepts.
#include "common/TextFile.h"
#include "shell/ProjectFile.h"

#include <cstdint>
#include <string_view>

namespace {

class NullDialogs : public qv::Dialogs {
 public:
  qv::MsgAnswer Message(const std::string&, const std::string&, qv::MsgIcon, qv::MsgButtons) override {
    return qv::MsgAnswer::Ok;
  }
  std::optional<std::string> Input(const std::string&, const std::string&, const std::string&) override {
    return std::nullopt;
  }
  std::optional<std::string> OpenFile(const qv::FileDialogRequest&) override { return std::nullopt; }
  std::optional<std::string> SaveFile(const qv::FileDialogRequest&) override { return std::nullopt; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::ProjectFileData parsed;
  qv::ProjectFileError error;
  if (!qv::ParseProjectFile(qv::SplitLines(bytes), parsed, error) || !parsed.noDb) return 0;
  qv::ProjectState st;
  NullDialogs dialogs;
  qv::ShellUi ui;
  qv::Env env{st, dialogs, ui};
  bool allFound = true;
  qv::ApplyProjectFile(env, parsed, allFound, false);
  // What was loaded is written as the loader reads it again: the writer never writes a value the
  // reader refuses.
  qv::ProjectFileData again;
  if (!qv::ParseProjectFile(qv::FormatProjectFile(st, "01.01.2000", ""), again, error)) __builtin_trap();
  return 0;
}
