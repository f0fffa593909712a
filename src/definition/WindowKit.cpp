/*
 * Key and click helpers for the definition windows, each built as an event filter or shortcut that
 * Qt's parent link ties to its widget. BoxKeys watches a line edit: it selects the text on focus,
 * runs a callback on Enter, and on numeric boxes passes each character key through the numeric
 * filter. LabelClick turns a left-button release on a label into a callback, and the free
 * functions set these up in one call.
 */
#include "definition/WindowKit.h"

#include "project/Helpers.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>

namespace qv {
namespace {

// Parented to the label, so it lives exactly as long as the label; a left-button release is
// swallowed after `onClick_` runs, and every other event goes on.
class LabelClick : public QObject {
 public:
  LabelClick(QLabel* label, std::function<void()> onClick) : QObject(label), onClick_(std::move(onClick)) {
    label->installEventFilter(this);
    label->setCursor(Qt::PointingHandCursor);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
      onClick_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> onClick_;
};

// The key code the numeric filter sees for a key press; -1 for keys without a character.
int KeyCode(const QKeyEvent* key) {
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Delete: return 127;
    default: break;
  }
  return key->text().isEmpty() ? -1 : key->text().at(0).unicode();
}

}  // namespace

BoxKeys::BoxKeys(QLineEdit* box, bool numeric, std::function<void()> onEnter)
    : QObject(box), box_(box), numeric_(numeric), onEnter_(std::move(onEnter)) {
  box->installEventFilter(this);
}

BoxKeys* BoxKeys::Install(QLineEdit* box, bool numeric, std::function<void()> onEnter) {
  return new BoxKeys(box, numeric, std::move(onEnter));
}

bool BoxKeys::eventFilter(QObject* watched, QEvent* event) {
  // Queued, so the selection is made only after the focus change has been handled.
  if (event->type() == QEvent::FocusIn) QMetaObject::invokeMethod(box_, "selectAll", Qt::QueuedConnection);
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  // Copy and paste reach the box untouched, even in a numeric box.
  if (key->matches(QKeySequence::Copy) || key->matches(QKeySequence::Paste)) return false;
  int code = KeyCode(key);
  if (code == 13) {
    if (onEnter_) onEnter_();
    return true;
  }
  // Plain boxes and keys without a character, such as the arrows, go on unfiltered.
  if (!numeric_ || code < 0) return false;
  // `typed` keeps the code as pressed; a refused key is dropped, and when the code differs after
  // the check, the new character is inserted by hand instead of the key.
  const int typed = code;
  if (!IsNumericKey(code)) return true;
  if (typed != code) {  // a comma arrives as a decimal point
    box_->insert(QString(QChar(code)));
    return true;
  }
  return false;
}

QPushButton* NamedButton(const QString& text, const QString& name, QWidget* parent, const QString& tip) {
  auto* b = Named(new QPushButton(text, parent), name);
  b->setToolTip(tip);
  b->setAutoDefault(false);
  return b;
}

void OnKey(QWidget* window, Qt::Key key, std::function<void()> action) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  // Fires only while the focus is in the window or one of its children.
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
}

void OnLabelClick(QLabel* label, std::function<void()> onClick) { new LabelClick(label, std::move(onClick)); }

}  // namespace qv
