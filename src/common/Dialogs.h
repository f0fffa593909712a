#pragma once
// The seam through which the program logic asks the user: message boxes, input boxes and file
// dialogs. The program plugs in the real Qt dialogs; tests plug in a double that records each
// call and answers from a script, so every path that shows a message runs offscreen.
// All texts are Windows-1252 (see common/Ansi.h); file names and folders are in the system's
// encoding, never converted.
#include <optional>
#include <string>

namespace qv {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
// YesNoDefaultNo: Yes and No with No as the button that Return presses, for a question whose Yes
// discards the user's work.
enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel, RetryCancel, AbortRetryIgnore, YesNoDefaultNo };
enum class MsgAnswer { Ok, Cancel, Yes, No, Retry, Abort, Ignore };

struct FileDialogRequest {
  std::string title;
  std::string initialDir;
  std::string fileName;    // preset name (may carry a folder)
  std::string filter;      // "Description|*.EXT|Other|*.X" as the program writes it
  std::string defaultExt;  // ".PJ6" or "PJ6"; added when the user types none
  bool mustExist = false;  // open: the file must exist
  // save: an existing file is replaced only when the user says so; the question names the file
  // that is written, the default extension added to a name typed without one.
  bool confirmOverwrite = false;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual MsgAnswer Message(const std::string& text, const std::string& title, MsgIcon icon,
                            MsgButtons buttons = MsgButtons::Ok) = 0;
  // nullopt when the user cancels.
  virtual std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                           const std::string& defaultText) = 0;
  // The chosen full path, in the system's encoding; nullopt when cancelled.
  virtual std::optional<std::string> OpenFile(const FileDialogRequest& request) = 0;
  virtual std::optional<std::string> SaveFile(const FileDialogRequest& request) = 0;
  // After a message that refused what was typed into a box: the keyboard goes to that box, named
  // by its control's name, with its text selected. Without windows there is nothing to do.
  virtual void ToBox(const std::string& box) { (void)box; }
};

// Line breaks of messages.
inline const std::string kCrLf = "\r\n";

}  // namespace qv
