#include "common/gui/TerminationSignals.h"

#include "common/gui/QtText.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QSocketNotifier>
#include <QThread>

#include <array>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace qv {
namespace {

// The handler may only write: the byte wakes the event loop through the pipe's read end.
int gWriteEnd = -1;
constexpr std::array kSignals = {SIGTERM, SIGHUP, SIGINT};

extern "C" void OnTerminationSignal(int) {
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(gWriteEnd, &byte, 1);
}

// Qt's X11 plugin, when the connection to the display breaks, says so in a warning beginning with
// these words, and then ends the program with exit(1) (where the event loop notices it, and where
// Xlib finds it writing).
constexpr char kDisplayConnectionBroke[] = "The X11 connection broke";

TerminationSignals* gSession = nullptr;  // the one that hears the toolkit's messages
QtMessageHandler gPreviousHandler = nullptr;

void OnQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  gPreviousHandler(type, context, text);
  if (gSession && text.startsWith(QLatin1String(kDisplayConnectionBroke))) gSession->DisplayLost();
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (!gSession) {  // the first one hears the toolkit's messages
    gSession = this;
    gPreviousHandler = qInstallMessageHandler(OnQtMessage);
  }
  std::array<int, 2> ends{};
  if (::pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;  // the signals keep their default
  gWriteEnd = ends[1];
  notifier_ = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::EndSession);
  struct sigaction action {};
  action.sa_handler = OnTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (gSession == this) {
    qInstallMessageHandler(gPreviousHandler);
    gSession = nullptr;
  }
  if (!notifier_) return;
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  for (int s : kSignals) ::sigaction(s, &action, nullptr);
  // The notifier goes before the end it watches is closed.
  const auto readEnd = static_cast<int>(notifier_->socket());
  delete notifier_;
  ::close(readEnd);
  ::close(gWriteEnd);
  gWriteEnd = -1;
}

void TerminationSignals::EndSession() {
  notifier_->setEnabled(false);  // once is enough: the program is on its way out
  received_ = true;
  if (note_) note_();
  // A dialog shown from now on closes as soon as it runs; those open now close at once.
  QCoreApplication::instance()->installEventFilter(this);
  for (QWidget* window : QApplication::topLevelWidgets())
    if (auto* dialog = qobject_cast<QDialog*>(window); dialog && dialog->isVisible()) dialog->reject();
  // Every event loop ends, the nested ones (a dialog's, a solver's wait) with the main one, and
  // one started before the main loop has ended returns at once.
  QCoreApplication::exit(0);
}

bool TerminationSignals::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Show)
    if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow())
      QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);  // once its loop runs
  return QObject::eventFilter(watched, event);
}

int TerminationSignals::Exec(const std::function<void()>& keep) {
  keep_ = &keep;
  const int code = received_ ? 0 : QApplication::exec();
  keep_ = nullptr;
  if (!received_) return code;
  if (!kept_ && keep) keep();
  return 0;
}

void TerminationSignals::DisplayLost() {
  // The windows that `keep` reads belong to the main thread.
  if (!keep_ || kept_ || QThread::currentThread() != thread()) return;
  received_ = true;
  if (note_) note_();
  kept_ = true;
  if (*keep_) (*keep_)();
}

void TellOnErrorOutput(const Outcome& told) {
  for (const Message& m : told.messages)
    qWarning("%s: %s", qPrintable(FromAnsi(m.title)), qPrintable(FromAnsi(m.text)));
}

}  // namespace qv
