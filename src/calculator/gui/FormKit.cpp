#include "calculator/gui/FormKit.h"

#include "calculator/core/CalcHelpers.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

#include <algorithm>

namespace vantu {

void SetColors(QWidget* w, const QColor& background, const QColor& text) {
  QPalette p = w->palette();
  // The active and inactive looks only: a disabled control keeps the system's disabled colours,
  // so that it looks disabled.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) p.setColor(group, role, background);
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) p.setColor(group, role, text);
  }
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

void ResetColors(QWidget* w) { w->setPalette(QApplication::palette(w)); }

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

void Place(QWidget* w, int left, int top, int width, int height) {
  w->move(Tw(left), Tw(top));
  if (width >= 0 || height >= 0)
    w->resize(width >= 0 ? Tw(width) : w->sizeHint().width(), height >= 0 ? Tw(height) : w->sizeHint().height());
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(name);
  l->move(Tw(left), Tw(top));
  // At least the given width, and wide enough for the caption in this system's font.
  l->resize(std::max(width >= 0 ? Tw(width) : 0, l->sizeHint().width()), l->sizeHint().height());
  return l;
}

void KeepRightOf(QWidget* w, const QWidget* left) {
  const int minimum = left->x() + left->width() + 4;
  if (w->x() < minimum) w->move(minimum, w->y());
}

QLineEdit* MakeBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* b = new QLineEdit(parent);
  b->setObjectName(name);
  Place(b, left, top, width, height + 45);
  return b;
}

QLineEdit* MakeResultBox(QWidget* parent, const char* name, int left, int top, int width, int height) {
  QLineEdit* b = MakeBox(parent, name, left, top, width, height);
  b->setReadOnly(true);
  b->setFocusPolicy(Qt::ClickFocus);  // out of the tab order; still selectable for copying
  SetColors(b, kLightYellow, Qt::black);
  return b;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, bool lightGreen) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  Place(b, left, top, width, height);
  FitCaption(b);
  if (lightGreen) SetColors(b, kLightGreen, Qt::black);
  return b;
}

int CaptionWidth(const QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold || f.bold());
  const QString text = w->property("text").toString();
  const int extra = QFontMetrics(f).horizontalAdvance(text) - QFontMetrics(w->font()).horizontalAdvance(text);
  return w->sizeHint().width() + std::max(0, extra);
}

void FitCaption(QWidget* w) {
  // Room for the bold caption as well: option captions turn bold when chosen.
  const int wanted = CaptionWidth(w, true);
  if (w->width() < wanted) w->resize(wanted, w->height());
}

void FitClientSize(QWidget* form, int widthTwips, int heightTwips) {
  constexpr int kMargin = 8;
  const QRect used = form->childrenRect();
  form->setFixedSize(std::max(Tw(widthTwips), used.right() + kMargin),
                     std::max(Tw(heightTwips), used.bottom() + kMargin));
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) frame->adjustSize();
}

bool FuIsFormGeladen(const QWidget* form) { return form && !form->isHidden(); }

namespace {
class SelectAllFilter : public QObject {
 public:
  explicit SelectAllFilter(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // After the click that gave the focus has placed the caret.
    if (event->type() == QEvent::FocusIn) QTimer::singleShot(0, box_, [box = box_] { box->selectAll(); });
    return false;
  }

 private:
  QLineEdit* box_;
};
}  // namespace

void SelectAllOnFocus(QLineEdit* box) { new SelectAllFilter(box); }

void OnEscape(QWidget* form, std::function<void()> action) {
  auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), form);
  esc->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(esc, &QShortcut::activated, form, std::move(action));
}

void CloseForm(QWidget* form) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
    frame->close();
  else
    form->close();
}

void SetClientSize(QWidget* form, int widthTwips, int heightTwips) {
  form->setFixedSize(Tw(widthTwips), Tw(heightTwips));
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget())) frame->adjustSize();
}

namespace {
bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }
bool IsControlKey(const QKeyEvent* key) {
  return key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier) || key->text().isEmpty() ||
         key->text().at(0).unicode() < 32 || key->text().at(0).unicode() == 127;
}
}  // namespace

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, std::function<void()> onEnter, std::function<void()> onKey)
    : QObject(box), box_(box), onEnter_(std::move(onEnter)), onKey_(std::move(onKey)) {
  box->installEventFilter(this);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (onKey_) onKey_();
  if (IsEnter(key)) {
    if (onEnter_) onEnter_();
    return true;
  }
  if (IsControlKey(key)) return false;
  for (QChar c : key->text()) {
    int code = c.unicode() < 256 ? c.unicode() : 0;
    if (!FuIsZifferTaste(code)) return true;
    if (code != c.unicode()) {
      box_->insert(QString(QChar(code)));
      return true;
    }
  }
  return false;
}

EnterKeyFilter::EnterKeyFilter(QWidget* box, std::function<void()> onEnter, std::function<void()> onOtherKey)
    : QObject(box), onEnter_(std::move(onEnter)), onOtherKey_(std::move(onOtherKey)) {
  box->installEventFilter(this);
}

bool EnterKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* key = static_cast<QKeyEvent*>(event);
  if (IsEnter(key)) {
    if (onEnter_) onEnter_();
    return true;
  }
  // Every key that types or deletes counts; copy and paste leave the result standing.
  const bool copyOrPaste =
      (key->modifiers() & Qt::ControlModifier) && (key->key() == Qt::Key_C || key->key() == Qt::Key_V);
  if (onOtherKey_ && !key->text().isEmpty() && !copyOrPaste) onOtherKey_();
  return false;
}

}  // namespace vantu
