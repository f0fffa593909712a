#include "common/gui/KeyFilters.h"

#include "common/NumericKeys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace qv {
namespace {

// The widget that has the focus and gets the key events when `box` is being typed into.
QWidget* KeyTarget(QWidget* box) {
  QWidget* target = box;
  while (target->focusProxy()) target = target->focusProxy();
  return target;
}

// The line edit that holds the typed text.
QLineEdit* TextOf(QWidget* box) {
  if (auto* edit = qobject_cast<QLineEdit*>(box)) return edit;
  if (auto* combo = qobject_cast<QComboBox*>(box)) return combo->lineEdit();
  return nullptr;
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// A filter object that lives as long as the box and looks only at the events it is made for.
class BoxFilter : public QObject {
 public:
  BoxFilter(QWidget* box, std::function<bool(QEvent*)> handle) : QObject(box), handle_(std::move(handle)) {
    KeyTarget(box)->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override { return handle_(event); }

 private:
  std::function<bool(QEvent*)> handle_;
};

// The key code the numeric rule sees for a key that types a character; -1 for the others.
int TypedCode(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return -1;  // copy, paste, ...
  if (key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete || IsEnter(key)) return -1;
  if (key->text().isEmpty() || key->text().at(0).unicode() < 32) return -1;
  return key->text().at(0).unicode();
}

constexpr const char* kNumberBoxMark = "qvNumberBox";
constexpr const char* kEmptyEntryMark = "qvEmptyIsEntry";

}  // namespace

void MarkNumberBox(QWidget* box) { box->setProperty(kNumberBoxMark, true); }

bool IsNumberBox(const QWidget* box) { return box->property(kNumberBoxMark).toBool(); }

void MarkEmptyAsEntry(QWidget* box) { box->setProperty(kEmptyEntryMark, true); }

bool EmptyIsEntry(const QWidget* box) { return box->property(kEmptyEntryMark).toBool(); }

void FilterNumericKeys(QWidget* box) {
  MarkNumberBox(box);
  new BoxFilter(box, [box](QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    int code = TypedCode(static_cast<QKeyEvent*>(event));
    if (code < 0) return false;
    const int typed = code;
    if (!IsNumericKey(code)) return true;
    if (code == typed) return false;
    if (QLineEdit* text = TextOf(box)) text->insert(QString(QChar(code)));  // a comma arrives as a point
    return true;
  });
}

void OnEnter(QWidget* box, std::function<void()> action) {
  new BoxFilter(box, [action = std::move(action)](QEvent* event) {
    if (event->type() != QEvent::KeyPress || !IsEnter(static_cast<QKeyEvent*>(event))) return false;
    if (action) action();
    return true;
  });
}

void SelectAllOnFocus(QWidget* box) {
  new BoxFilter(box, [box](QEvent* event) {
    // After the click that gave the focus has placed the caret.
    if (event->type() == QEvent::FocusIn)
      if (QLineEdit* text = TextOf(box)) QTimer::singleShot(0, text, [text] { text->selectAll(); });
    return false;
  });
}

void OnEditStart(QWidget* box, std::function<void()> remember) {
  new BoxFilter(box, [remember = std::move(remember)](QEvent* event) {
    if (event->type() == QEvent::FocusIn) remember();
    return false;
  });
}

void BoxKeys::Install(QWidget* box, bool numeric, std::function<void()> onEnter) {
  SelectAllOnFocus(box);
  if (numeric) FilterNumericKeys(box);
  OnEnter(box, std::move(onEnter));
}

}  // namespace qv
