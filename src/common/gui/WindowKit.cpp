#include "common/gui/WindowKit.h"

#include <QMouseEvent>
#include <QShortcut>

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

}  // namespace

QString Indexed(const char* name, int i) { return QString("%1(%2)").arg(name).arg(i); }

QLabel* PlainLabel(const QString& text, const QString& name, QWidget* parent) {
  auto* label = Named(new QLabel(text, parent), name);
  label->setTextFormat(Qt::PlainText);
  return label;
}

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
}

void OnLabelClick(QLabel* label, std::function<void()> onClick) { new LabelClick(label, std::move(onClick)); }

void SetBold(QWidget* w, bool bold) {
  QFont f = w->font();
  f.setBold(bold);
  w->setFont(f);
}

}  // namespace qv
