#pragma once
// A Dialogs double: records every message, input box and file dialog, and answers each from a
// script of answers queued by the test (default: the button Return presses, Yes or Ok, and No for
// YesNoDefaultNo / the default text / cancel).
#include "common/Outcome.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace qv::test {

// A message box as it was asked for: the message and its buttons.
struct ShownMessage : Message {
  MsgButtons buttons = MsgButtons::Ok;
};

class TestDialogs : public Dialogs {
 public:
  std::vector<ShownMessage> messages;
  std::vector<std::string> inputPrompts;
  std::vector<FileDialogRequest> fileRequests;

  std::deque<MsgAnswer> answers;
  std::deque<std::optional<std::string>> inputAnswers;
  std::deque<std::optional<std::string>> fileAnswers;

  MsgAnswer Message(const std::string& text, const std::string& title, MsgIcon icon, MsgButtons buttons) override {
    messages.push_back({{text, title, icon}, buttons});
    if (answers.empty()) {
      if (buttons == MsgButtons::YesNoDefaultNo) return MsgAnswer::No;
      return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::optional<std::string> Input(const std::string& prompt, const std::string& title,
                                   const std::string& defaultText) override {
    inputPrompts.push_back(prompt);
    if (inputAnswers.empty()) return defaultText;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
  }
  std::optional<std::string> OpenFile(const FileDialogRequest& r) override { return NextFile(r); }
  std::optional<std::string> SaveFile(const FileDialogRequest& r) override { return NextFile(r); }
  // The box a refusal names belongs to the message just shown.
  void ToBox(const std::string& box) override {
    if (!messages.empty()) messages.back().box = box;
  }

  // The text of the only message shown; fails the caller's expectation when there were others.
  const ShownMessage* Last() const { return messages.empty() ? nullptr : &messages.back(); }

 private:
  std::optional<std::string> NextFile(const FileDialogRequest& r) {
    fileRequests.push_back(r);
    if (fileAnswers.empty()) return std::nullopt;
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
  }
};

}  // namespace qv::test
