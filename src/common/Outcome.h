#pragma once
// The two shapes of errors in the program. A reader returns success plus a reason
// (ReadResult); a procedure returns an Outcome: whether the step went through, and the messages
// to show the user, in order. A procedure that must ask the user on its way (a question, an input
// box) asks through the dialog seam; what it only tells, it returns. Exceptions are kept for
// programming errors.
#include "common/Dialogs.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

struct ReadResult {
  bool ok = true;
  std::string reason;  // why the read failed, for a message

  static ReadResult Failed(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return ok; }
};

struct Message {
  std::string text, title;
  MsgIcon icon = MsgIcon::None;
  // The box whose entry the message refuses, by the name of its control (ControlName): once the
  // message is read, the keyboard goes to that box with its text selected, so that what the user
  // types next mends it. Empty for a message about no box.
  std::string box = {};
  bool operator==(const Message&) const = default;
};

// The name of element `index` of a control array, as the windows name their controls: "txtTP(0)".
inline std::string ControlName(std::string_view name, int index) {
  return std::string(name) + "(" + std::to_string(index) + ")";
}

struct Outcome {
  bool ok = true;
  std::vector<Message> messages;

  static Outcome Refused(Message m) { return {false, {std::move(m)}}; }
  // Adds a message to tell; the outcome stays as it is.
  Outcome& Tell(Message m) {
    messages.push_back(std::move(m));
    return *this;
  }
  // The next step's messages follow; its result becomes the result.
  Outcome& Then(Outcome next) {
    for (Message& m : next.messages) messages.push_back(std::move(m));
    ok = next.ok;
    return *this;
  }
};

inline void ShowMessage(Dialogs& dlg, const Message& m) {
  dlg.Message(m.text, m.title, m.icon);
  if (!m.box.empty()) dlg.ToBox(m.box);
}

// Shows the messages of an outcome, in order.
inline void ShowMessages(Dialogs& dlg, const Outcome& outcome) {
  for (const Message& m : outcome.messages) ShowMessage(dlg, m);
}

}  // namespace qv
