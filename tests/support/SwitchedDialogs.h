#pragma once
// The program's real dialogs in a test, switched on once the project has loaded: until then the
// scripted ones answer (a message while loading would wait for an answer no one gives).
#include "common/Dialogs.h"

#include <optional>
#include <string>

namespace qv::test {

// The scripted dialogs while the project loads, the real ones once the test switches them on.
class SwitchedDialogs : public Dialogs {
 public:
  SwitchedDialogs(Dialogs& scripted, Dialogs& real) : on_(&scripted), scripted_(scripted), real_(real) {}
  void UseReal() { on_ = &real_; }
  void UseScripted() { on_ = &scripted_; }

  MsgAnswer Message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) override {
    return on_->Message(text, title, icon, buttons);
  }
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override {
    return on_->Input(prompt, title, defaultText);
  }
  std::optional<std::string> OpenFile(const FileDialogRequest& r) override { return on_->OpenFile(r); }
  std::optional<std::string> SaveFile(const FileDialogRequest& r) override { return on_->SaveFile(r); }
  void ToBox(const std::string& box) override { on_->ToBox(box); }

 private:
  Dialogs* on_;
  Dialogs& scripted_;
  Dialogs& real_;
};

}  // namespace qv::test
