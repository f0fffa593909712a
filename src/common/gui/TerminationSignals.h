#pragma once
// A session ended from outside (SIGTERM at logout or shutdown, SIGHUP when its terminal goes,
// SIGINT from Ctrl+C) ends the program the way its Exit item does, as far as that needs no
// answer from the user: the event loop ends and every destructor runs, so the session's private
// working folder and its unused record file do not stay behind.
#include <QObject>

#include <functional>

class QSocketNotifier;

namespace qv {

class TerminationSignals : public QObject {
 public:
  // Catches the signals from now on; one that arrives before Handle() waits for it.
  TerminationSignals();
  ~TerminationSignals() override;
  TerminationSignals(const TerminationSignals&) = delete;
  TerminationSignals& operator=(const TerminationSignals&) = delete;

  // From the event loop on: `beforeQuit` runs, then the application quits.
  void Handle(std::function<void()> beforeQuit);

 private:
  QSocketNotifier* notifier_ = nullptr;
  std::function<void()> beforeQuit_;
};

}  // namespace qv
