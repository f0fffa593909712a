#include "common/gui/WindowKit.h"

#include "common/Outcome.h"
#include "common/gui/QtText.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qv {
namespace {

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

// The body of a window that scrolls: it asks for the whole content's size (a scroll area on its own
// asks for a size of a few lines only), and for the room of the scroll bar that a lower window
// shows beside it, so that the content needs no scrolling sideways then.
class BodyScroll : public QScrollArea {
 public:
  explicit BodyScroll(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
  }
  QSize sizeHint() const override {
    if (!widget()) return QScrollArea::sizeHint();
    return widget()->sizeHint() + QSize(2 * frameWidth() + verticalScrollBar()->sizeHint().width(), 2 * frameWidth());
  }
};

// The size the window's content asks for now. The toolkit keeps each control's size as its
// layout last measured it until that layout runs again, after the step that showed or hid
// controls has returned; a window measured within that step (placed for the rows it has just
// shown) would be measured with what it showed before. Every control is asked afresh.
QSize CurrentSizeHint(QWidget* window) {
  for (QWidget* control : window->findChildren<QWidget*>()) control->updateGeometry();
  window->updateGeometry();
  return window->sizeHint();
}

// The frame of the main window that holds the window, else the window itself.
QWidget* FrameOrWindow(QWidget* window) {
  QWidget* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  return frame ? frame : window;
}

// The window, in its frame of the main window if it has one, at least `least` large.
void GrowTo(QWidget* window, QSize least) {
  QWidget* frame = FrameOrWindow(window);
  least += frame->size() - window->size();
  const QSize now = frame->size();
  if (least.isValid() && (now.width() < least.width() || now.height() < least.height())) {
    frame->resize(now.expandedTo(least));
    KeepOnScreen(window);
  }
}

// A changed caption or a control shown reaches the window's layout as a layout request; the
// window's least size is then up to date, before the layout squeezes the content into the old size.
class ContentGrowth : public QObject {
 public:
  explicit ContentGrowth(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::LayoutRequest) GrowTo(window_, window_->minimumSizeHint());
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
};

// A window standing alone is told by its own activation; in a frame of the main window's area
// the frame tells, once the window has been put into it (it is by the time it is first shown).
// A framed window also hears the main window's activation (after every dialog): that one is not
// its own.
class Activation : public QObject {
 public:
  Activation(QWidget* window, std::function<void()> action)
      : QObject(window), window_(window), action_(std::move(action)) {
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::WindowActivate && window_->isWindow()) action_();
    if (event->type() == QEvent::Show && !framed_) WatchFrame();
    return QObject::eventFilter(watched, event);
  }

 private:
  void WatchFrame() {
    auto* frame = qobject_cast<QMdiSubWindow*>(window_->parentWidget());
    if (!frame) return;
    framed_ = true;
    connect(frame, &QMdiSubWindow::windowStateChanged, this, [this](Qt::WindowStates was, Qt::WindowStates is) {
      if (!(was & Qt::WindowActive) && (is & Qt::WindowActive)) action_();
    });
    if (frame->windowState() & Qt::WindowActive) action_();  // activated as it was put into the frame
  }
  QWidget* window_;
  std::function<void()> action_;
  bool framed_ = false;
};

// The title bar and the borders the window system has put around a window standing alone.
QSize Decoration(const QWidget* window) { return window->frameGeometry().size() - window->size(); }

// Places the window whenever it is shown; a window standing alone is placed once more when its
// frame becomes known, which a window manager tells after the window is shown (the window then
// moves or is resized). A window without a frame (no window manager) keeps waiting, and nothing
// more happens.
class ScreenKeeper : public QObject {
 public:
  explicit ScreenKeeper(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != window_) return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::Show) {
      // The toolkit opens a window standing alone at two thirds of the screen at most: it opens at
      // the size its content asks for, as far as the screen allows.
      if (!shown_ && window_->isWindow() && !window_->testAttribute(Qt::WA_Resized))
        window_->resize(window_->sizeHint().expandedTo(window_->size()));
      shown_ = true;
      KeepOnScreen(window_);
      framed_ = !Decoration(window_).isNull();
    } else if ((event->type() == QEvent::Move || event->type() == QEvent::Resize) && !framed_ && window_->isWindow() &&
               window_->isVisible() && !Decoration(window_).isNull()) {
      framed_ = true;
      KeepOnScreen(window_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool shown_ = false;
  bool framed_ = false;
};

// While a drop-down list or a menu is open, the keys of the windows (OnKey) are its own: Esc closes
// the list, not the window. A shortcut would take the key before the list sees it; the list
// claims the keys first, in the check every key passes before it may be a shortcut.
class PopupKeys : public QObject {
 public:
  static void Claim(Qt::Key key) {
    static QPointer<PopupKeys> keys;
    if (!keys) {
      keys = new PopupKeys(QCoreApplication::instance());
      QCoreApplication::instance()->installEventFilter(keys);
    }
    keys->keys_.insert(key);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride && QApplication::activePopupWidget() &&
        keys_.contains(static_cast<QKeyEvent*>(event)->key()))
      event->accept();
    return QObject::eventFilter(watched, event);
  }

 private:
  using QObject::QObject;
  QSet<int> keys_;
};

}  // namespace

QString Indexed(const char* name, int i) { return QString::fromStdString(ControlName(name, i)); }

QLabel* PlainLabel(const QString& text, QWidget* parent) {
  // Plain before the text is given: a label given its text first would read it as markup once.
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
  return label;
}

QLabel* PlainLabel(const QString& text, const QString& name, QWidget* parent) {
  return Named(PlainLabel(text, parent), name);
}

QString PlainTip(const QString& text) {
  if (!Qt::mightBeRichText(text)) return text;
  // The line ends as breaks: a paragraph drops a line end it begins with.
  return "<p style=\"white-space:pre\">" + text.toHtmlEscaped().replace('\n', "<br>") + "</p>";
}

QString PlainCaption(const QString& text) { return QString(text).replace('&', "&&"); }

namespace {

// The room a name asks for, and the least it is given, in average characters.
constexpr int kElidedLabelWidest = 30;
constexpr int kElidedLabelNarrowest = 6;

}  // namespace

ElidedLabel::ElidedLabel(const QString& name, QWidget* parent, const QString& tip) : QLabel(parent), tip_(tip) {
  setObjectName(name);
  setTextFormat(Qt::PlainText);
  setToolTip(tip_);
}

void ElidedLabel::SetFullText(const QString& text) {
  full_ = text;
  while (full_.endsWith(' ')) full_.chop(1);  // the padding of a fixed-length name
  setToolTip(PlainTip(full_.trimmed().isEmpty() || tip_.isEmpty() ? full_ + tip_ : full_ + "\n" + tip_));
  Elide();
  updateGeometry();
}

// The same room whatever the name: a window of such labels keeps its width from name to name.
QSize ElidedLabel::sizeHint() const {
  return {kElidedLabelWidest * fontMetrics().averageCharWidth() + 2 * margin(), QLabel::sizeHint().height()};
}

QSize ElidedLabel::minimumSizeHint() const {
  const QFontMetrics metrics = fontMetrics();
  const int narrowest = kElidedLabelNarrowest * metrics.averageCharWidth();
  return {std::min(metrics.horizontalAdvance(full_), narrowest) + 2 * margin(), QLabel::minimumSizeHint().height()};
}

void ElidedLabel::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void ElidedLabel::Elide() { setText(fontMetrics().elidedText(full_, Qt::ElideRight, contentsRect().width())); }

QPushButton* NamedButton(const QString& text, const QString& name, QWidget* parent, const QString& tip) {
  auto* b = Named(new QPushButton(text, parent), name);
  b->setToolTip(tip);
  b->setAutoDefault(false);
  return b;
}

void OnKey(QWidget* window, Qt::Key key, std::function<void()> action) {
  auto* shortcut = new QShortcut(QKeySequence(key), window);
  shortcut->setContext(Qt::WidgetWithChildrenShortcut);
  QObject::connect(shortcut, &QShortcut::activated, window, std::move(action));
  PopupKeys::Claim(key);
}

void OnLabelClick(QLabel* label, std::function<void()> onClick) { new LabelClick(label, std::move(onClick)); }

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

namespace {

bool Holds(const QComboBox* list, const std::vector<ListItem>& items) {
  if (list->count() != static_cast<int>(items.size())) return false;
  for (int k = 0; k < list->count(); ++k)
    if (list->itemData(k).toInt() != items[Idx(k)].code || list->itemText(k) != FromAnsi(items[Idx(k)].text))
      return false;
  return true;
}

}  // namespace

void FillList(QComboBox* list, const std::vector<ListItem>& items, int position) {
  if (!Holds(list, items)) {
    list->clear();
    for (const ListItem& item : items) list->addItem(FromAnsi(item.text), item.code);
  }
  list->setCurrentIndex(position);
}

int CodeShown(const QComboBox* list, int otherwise) {
  return list->currentIndex() < 0 ? otherwise : list->currentData().toInt();
}

void MakeEditable(QComboBox* box) {
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setCompleter(nullptr);
}

QRect PlacedWithin(const QRect& frame, const QSize& least, const QRect& room) {
  const QSize size = frame.size().boundedTo(room.size()).expandedTo(least.boundedTo(frame.size()));
  const int left = std::max(room.left(), std::min(frame.left(), room.right() + 1 - size.width()));
  const int top = std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - size.height()));
  return {QPoint(left, top), size};
}

void KeepOnScreen(QWidget* window) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    if (const QWidget* area = frame->parentWidget())
      frame->setGeometry(
          PlacedWithin(frame->geometry(), frame->minimumSizeHint().expandedTo(frame->minimumSize()), area->rect()));
    return;
  }
  const QScreen* screen = window->screen();
  if (!window->isWindow() || !screen) return;
  // The title bar and the borders, once the window system has put them around the window.
  const QSize decoration = Decoration(window);
  const QSize least = window->minimumSizeHint().expandedTo(window->minimumSize()) + decoration;
  const QRect placed = PlacedWithin(window->frameGeometry(), least, screen->availableGeometry());
  window->resize(placed.size() - decoration);
  window->move(placed.topLeft());
}

void KeepOnScreenWhenShown(QWidget* window) { new ScreenKeeper(window); }

QWidget* ScrollingBody(QWidget* window) {
  auto* layout = new QVBoxLayout(window);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new BodyScroll(window);
  auto* body = new QWidget(scroll);
  scroll->setWidget(body);
  layout->addWidget(scroll);
  return body;
}

void GrowWithContent(QWidget* window) { new ContentGrowth(window); }

void GrowToShowAll(QWidget* window) { GrowTo(window, CurrentSizeHint(window)); }

void FitToContent(QWidget* window) {
  QWidget* frame = FrameOrWindow(window);
  if (frame->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) return;
  frame->resize(CurrentSizeHint(window) + frame->size() - window->size());
  KeepOnScreen(window);
}

void OnActivated(QWidget* window, std::function<void()> action) { new Activation(window, std::move(action)); }

}  // namespace qv
