#pragma once
// A session ended from outside (SIGTERM at logout or shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C) ends at once, whatever the program was doing or asking, since no one is
// there to answer: every event loop ends, a message box's or a modal window's that waits for an
// answer included, and a dialog shown after that closes as it opens. The program then keeps what
// its Exit item keeps, as far as that needs no answer, and every destructor runs, so the
// session's private working folder and its unused record file do not stay behind.
//
// A session whose display goes (the X server ends, a remote display is closed) is ended by the
// toolkit itself: Qt's X11 plugin says "The X11 connection broke" and ends the program with status
// 1 from inside the event loop, running no destructor of the program's. The program keeps what its
// Exit item keeps all the same, right when the toolkit says so, before the end.
#include "common/Outcome.h"

#include <QObject>

#include <functional>
#include <utility>

class QSocketNotifier;

namespace qv {

class TerminationSignals : public QObject {
 public:
  // Catches the signals and ends the session on one from the first event loop on: create it
  // before anything may wait for the user.
  TerminationSignals();
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  bool Received() const { return received_; }
  // `note` runs as soon as a signal comes, before the questions it closes give their answers: the
  // program learns that no one is there any more, so that an action a question held up stops.
  void OnReceived(std::function<void()> note) { note_ = std::move(note); }

  // The application's event loop, unless a signal has ended the session already. After a signal,
  // `keep` runs (what the session keeps, without asking anyone) before Exec returns 0. When the
  // display goes while the loop runs, `keep` runs (after `note`) before the toolkit ends the program.
  int Exec(const std::function<void()>& keep);

  // What the session does when its display is gone: what Exec does after a signal, at once, once.
  // Called on the toolkit's message that the display connection broke.
  void DisplayLost();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EndSession();

  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> note_;
  const std::function<void()>* keep_ = nullptr;  // while Exec runs the event loop
  bool received_ = false;
  bool kept_ = false;
};

// What a session ended from outside could not keep, said on the error output: no one reads a
// message box at logout.
void TellOnErrorOutput(const Outcome& told);

}  // namespace qv
