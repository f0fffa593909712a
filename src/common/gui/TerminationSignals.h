#pragma once
// A session ended from outside (SIGTERM at logout or shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C) ends at once, whatever the program was doing or asking, since no one is
// there to answer: every event loop ends, a message box's or a modal window's that waits for an
// answer included, and a dialog shown after that closes as it opens. The program then keeps what
// its Exit item keeps, as far as that needs no answer, and every destructor runs, so the
// session's private working folder and its unused record file do not stay behind.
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
  // `keep` runs (what the session keeps, without asking anyone) before Exec returns 0.
  int Exec(const std::function<void()>& keep);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EndSession();

  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> note_;
  bool received_ = false;
};

// What a session ended from outside could not keep, said on the error output: no one reads a
// message box at logout.
void TellOnErrorOutput(const Outcome& told);

}  // namespace qv
