#pragma once
// The program's real dialogs answered in order as each comes up, as a user answers them: a box's
// button pressed, a file named in a file dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv::test {

// The user names a file in a file dialog's name box and takes it, as its Save or Open button does.
// The name goes into the box itself: the dialog's own selectFile leaves a box that has the keyboard
// as it is, holding the file it offered, which exists, and taken so the dialog would ask whether
// to replace it. The box has the keyboard, as where the user types: the name typed replaces a file
// chosen in the dialog's list before (a name the dialog asked about and the user declined).
inline void ChooseFile(QFileDialog* chooser, const std::string& file) {
  auto* name = chooser->findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  QApplication::setActiveWindow(chooser);
  name->setFocus(Qt::MouseFocusReason);
  name->setText(QFileInfo(QString::fromStdString(file)).absoluteFilePath());
  static_cast<QDialog*>(chooser)->accept();
}

// A dialog that comes up after the script's last answer either waits (for what the test does
// next, a logout) or is closed as Esc closes it, so that a dialog the test did not expect fails
// the test instead of waiting for ever.
enum class Unscripted { Wait, Close };

class DialogScript : public QObject {
 public:
  using Answer = std::function<void(QDialog*)>;
  explicit DialogScript(std::deque<Answer> answers, Unscripted unscripted = Unscripted::Wait)
      : answers_(std::move(answers)), unscripted_(unscripted) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  bool Done() const { return answers_.empty(); }
  std::vector<QString> shown;  // a box's text, another dialog's title

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (event->type() != QEvent::Show || !dialog || !dialog->isWindow()) return false;
    if (answers_.empty() && unscripted_ == Unscripted::Wait) return false;
    auto* box = qobject_cast<QMessageBox*>(dialog);
    shown.push_back(box ? box->text().remove(QChar(0x200B)) : dialog->windowTitle());
    Answer answer = [](QDialog* unexpected) { unexpected->reject(); };
    if (!answers_.empty()) {
      answer = std::move(answers_.front());
      answers_.pop_front();
    }
    QTimer::singleShot(0, dialog, [answer, dialog] { answer(dialog); });  // once its loop runs
    return false;
  }

 private:
  std::deque<Answer> answers_;
  Unscripted unscripted_;
};

// A dialog the test did not expect where it stands: the test fails, and the dialog is closed as
// Esc closes it instead of waiting for an answer.
inline void Unexpected(QDialog* dialog, const char* expected) {
  ADD_FAILURE() << expected << " expected, " << dialog->metaObject()->className() << " \""
                << dialog->windowTitle().toStdString() << "\" came";
  dialog->reject();
}

inline void Press(QDialog* dialog, QMessageBox::StandardButton button) {
  auto* box = qobject_cast<QMessageBox*>(dialog);
  if (!box || !box->button(button)) return Unexpected(dialog, "a box with the button");
  QTest::mouseClick(box->button(button), Qt::LeftButton);
}
inline void PressYes(QDialog* dialog) { Press(dialog, QMessageBox::Yes); }
inline void PressNo(QDialog* dialog) { Press(dialog, QMessageBox::No); }
inline void PressOk(QDialog* dialog) { Press(dialog, QMessageBox::Ok); }
// Esc pressed on a box: the answer of a box closed without one.
inline void PressEsc(QDialog* dialog) {
  if (!qobject_cast<QMessageBox*>(dialog)) return Unexpected(dialog, "a box");
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused && focused->window() == dialog ? focused : dialog, Qt::Key_Escape);
}
// The file dialog's answer: `file` named in its name box and taken.
inline DialogScript::Answer SaveAs(const std::string& file) {
  return [file](QDialog* dialog) {
    auto* chooser = qobject_cast<QFileDialog*>(dialog);
    if (!chooser) return Unexpected(dialog, "a file dialog");
    ChooseFile(chooser, file);
  };
}
// The answer to a file dialog's question (whether to replace a file): `answer`, then, in the file
// dialog still open for another name, `next` named.
inline DialogScript::Answer AnswerThenSaveAs(DialogScript::Answer answer, const std::string& next) {
  return [answer, next](QDialog* box) {
    auto* chooser = qobject_cast<QFileDialog*>(box->parentWidget());
    if (!chooser) return Unexpected(box, "a question of the file dialog");
    answer(box);
    QTimer::singleShot(0, chooser, [chooser, next] {
      if (chooser->isVisible()) {
        ChooseFile(chooser, next);
      } else {
        ADD_FAILURE() << "the file dialog closed after its question";
      }
    });
  };
}

}  // namespace qv::test
