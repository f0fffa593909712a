#pragma once
// Every way a file dialog of the program closes, as a user closes it, and whether the window that
// asked has the keyboard back afterwards. The program asks for every file through its dialog seam
// (Dialogs::OpenFile, Dialogs::SaveFile); the real seam shows the toolkit's file dialog, which
// shows boxes of its own ("File not found" when opening, whether to replace a file when saving).
#include "common/Dialogs.h"
#include "support/DialogScript.h"
#include "support/HangLimit.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace qv::test {

// How long what the window system activated is watched to stay so.
inline constexpr int kFocusSettleMs = 100;

// The user types a name into the file dialog's name box and presses Enter.
inline DialogScript::Answer TypeNameAndEnter(const std::string& name) {
  return [name](QDialog* dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    auto* box = chooser ? chooser->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (!box) return Unexpected(dialog, "a file dialog");
    QApplication::setActiveWindow(chooser);
    box->setFocus(Qt::OtherFocusReason);
    box->setText(QString::fromStdString(name));
    QTest::keyClick(box, Qt::Key_Return);
  };
}

// The user cancels the file dialog with its Cancel button.
inline void CancelFileDialog(QDialog* dialog) {
  auto* buttons = qobject_cast<QFileDialog*>(dialog) ? dialog->findChild<QDialogButtonBox*>() : nullptr;
  if (!buttons || !buttons->button(QDialogButtonBox::Cancel)) return Unexpected(dialog, "a file dialog");
  QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// The control has the keyboard, in a window in front: its window standing alone is the active
// one; in a frame of a main window's area, that frame is the area's active one. Waited for until
// the window system has activated the window, and watched to stay so.
inline ::testing::AssertionResult HasTheKeyboard(QWidget* control) {
  const auto holds = [control] {
    if (QApplication::focusWidget() != control || QApplication::activeWindow() != control->window()) return false;
    for (QWidget* p = control->parentWidget(); p; p = p->parentWidget())
      if (auto* frame = qobject_cast<QMdiSubWindow*>(p)) return frame->mdiArea()->activeSubWindow() == frame;
    return true;
  };
  static_cast<void>(QTest::qWaitFor(holds, kHangAfterMs));
  QTest::qWait(kFocusSettleMs);
  if (holds()) return ::testing::AssertionSuccess();
  const QWidget* focus = QApplication::focusWidget();
  const QWidget* active = QApplication::activeWindow();
  return ::testing::AssertionFailure() << "the keyboard is on "
                                       << (focus ? focus->objectName().toStdString() : "nothing") << " in \""
                                       << (active ? active->windowTitle().toStdString() : "no window") << "\", not on "
                                       << control->objectName().toStdString();
}

// The file dialog's own box answered; the dialog, still open for another name, has the keyboard
// in its name box again, and Esc typed there cancels it.
inline DialogScript::Answer AnswerThenEscape(DialogScript::Answer answer) {
  return [answer](QDialog* box) {
    QPointer<QDialog> chooser = qobject_cast<QFileDialog*>(box->parentWidget());
    if (!chooser) return Unexpected(box, "a box of the file dialog");
    answer(box);
    QTimer::singleShot(0, chooser, [chooser] {
      if (!chooser || !chooser->isVisible()) return;
      EXPECT_TRUE(HasTheKeyboard(chooser->findChild<QLineEdit*>("fileNameEdit"))) << "after the file dialog's box";
      if (QWidget* focus = QApplication::focusWidget(); focus && focus->window() == chooser)
        QTest::keyClick(focus, Qt::Key_Escape);
      if (chooser && chooser->isVisible()) chooser->reject();  // the keyboard was elsewhere
    });
  };
}

struct FileDialogWay {
  std::string name;
  bool save;
  std::deque<DialogScript::Answer> answers;
};

// Each way a file dialog closes: an open and a save dialog cancelled; a name typed to open that
// names no file, the dialog's "File not found" confirmed, then the dialog cancelled with Esc; the
// name of an existing file typed to save, the dialog's question whether to replace it answered
// No, then the dialog cancelled with Esc. `existing` names a file in `folder`.
inline std::vector<FileDialogWay> FileDialogWays(const std::string& existing) {
  return {
      {"open, cancelled", false, {CancelFileDialog}},
      {"save, cancelled", true, {CancelFileDialog}},
      {"open, a missing file named", false, {TypeNameAndEnter("NO SUCH FILE.PJ6"), AnswerThenEscape(PressOk)}},
      {"save, an existing file named", true, {TypeNameAndEnter(existing), AnswerThenEscape(PressNo)}},
  };
}

// The request of a way: a project file in `folder`, which must exist to be opened and is
// replaced only when the user says so.
inline FileDialogRequest WayRequest(const FileDialogWay& way, const std::string& folder) {
  FileDialogRequest r;
  r.title = way.save ? "Save as" : "Open";
  r.initialDir = folder;
  r.filter = "Project (*.PJ6)|*.PJ6";
  r.defaultExt = ".PJ6";
  r.mustExist = !way.save;
  r.confirmOverwrite = way.save;
  return r;
}

// The window's control asks for a file in each way a file dialog closes, through the program's
// dialog seam `seam`; afterwards the control has the keyboard again.
inline void ExpectKeyboardBackAfterEveryFileDialog(Dialogs& seam, QWidget* control, const std::string& folder,
                                                   const std::string& existing) {
  for (FileDialogWay& way : FileDialogWays(existing)) {
    SCOPED_TRACE(way.name);
    DialogScript script(std::move(way.answers), Unscripted::Close);
    const FileDialogRequest request = WayRequest(way, folder);
    const std::optional<std::string> chosen = way.save ? seam.SaveFile(request) : seam.OpenFile(request);
    EXPECT_FALSE(chosen.has_value()) << *chosen;
    EXPECT_TRUE(script.Done()) << "not every answer was asked for";
    EXPECT_TRUE(HasTheKeyboard(control));
  }
}

}  // namespace qv::test
