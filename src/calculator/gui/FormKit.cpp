#include "calculator/gui/FormKit.h"

#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "common/Ansi.h"
#include "common/Outcome.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>

#include <algorithm>
#include <memory>
#include <optional>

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

void Place(QWidget* w, int left, int top, int width, int height) {
  w->move(Tw(left), Tw(top));
  if (width >= 0 || height >= 0)
    w->resize(width >= 0 ? Tw(width) : w->sizeHint().width(), height >= 0 ? Tw(height) : w->sizeHint().height());
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width) {
  auto* l = qv::PlainLabel(caption, parent);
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
  PressedByReturn(b);
  return b;
}

void PressedByReturn(QAbstractButton* button) {
  qv::OnEnter(button, [button] { button->click(); });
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

void CloseForm(QWidget* form) {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(form->parentWidget()))
    frame->close();
  else
    form->close();
}

void NumberBox(QLineEdit* box, qv::Dialogs& dlg, std::function<void()> onEnter) {
  qv::BoxKeys::Install(box, true, std::move(onEnter));
  ReadPastedNumbers(box, dlg);
}

namespace {

// What a paste into a box puts there: the text to insert, or nullopt and the refusal to show.
using PasteRule =
    std::function<std::optional<QString>(const QLineEdit& box, const QString& pasted, qv::Message& refusal)>;

// Takes every way text is pasted or dropped into a box and hands the text to the box's rule first.
// An editable combo box takes the keys itself: its paste key is taken there.
class PasteReader : public QObject {
 public:
  PasteReader(QLineEdit* box, qv::Dialogs& dlg, PasteRule rule)
      : QObject(box), box_(box), dlg_(dlg), rule_(std::move(rule)) {
    box->installEventFilter(this);
    if (auto* combo = qobject_cast<QComboBox*>(box->parentWidget())) combo->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) return false;
        Paste(QGuiApplication::clipboard()->text());
        return true;
      case QEvent::MouseButtonRelease:  // the middle button pastes the marked text of this system
        if (static_cast<QMouseEvent*>(event)->button() != Qt::MiddleButton ||
            !QGuiApplication::clipboard()->supportsSelection())
          return false;
        Paste(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
      case QEvent::ContextMenu: ShowMenu(static_cast<QContextMenuEvent*>(event)->globalPos()); return true;
      case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText()) Paste(drop->mimeData()->text());
        drop->acceptProposedAction();
        return true;
      }
      default: return false;
    }
  }

 private:
  void Paste(const QString& pasted) {
    if (box_->isReadOnly()) return;
    qv::Message refusal;
    if (const std::optional<QString> text = rule_(*box_, pasted, refusal))
      box_->insert(*text);
    else
      qv::ShowMessages(dlg_, qv::Outcome::Refused(refusal));
  }
  // The box's own menu, whose "Paste" pastes as above.
  void ShowMenu(const QPoint& at) {
    std::unique_ptr<QMenu> menu(box_->createStandardContextMenu());
    for (QAction* action : menu->actions()) {
      if (action->objectName() != "edit-paste") continue;
      action->disconnect();
      connect(action, &QAction::triggered, this, [this] { Paste(QGuiApplication::clipboard()->text()); });
    }
    menu->exec(at);
  }

  QLineEdit* box_;
  qv::Dialogs& dlg_;
  PasteRule rule_;
};

}  // namespace

void ReadPastedNumbers(QLineEdit* box, qv::Dialogs& dlg) {
  new PasteReader(box, dlg,
                  [](const QLineEdit&, const QString& pasted, qv::Message& refusal) -> std::optional<QString> {
                    const std::string text = qv::ToAnsi(pasted);
                    const std::optional<std::string> number = PastedNumberText(text);
                    if (!number) refusal = PasteRefused(text);
                    return number ? std::optional<QString>(qv::FromAnsi(*number)) : std::nullopt;
                  });
}

void FormulaBox(QLineEdit* box, qv::Dialogs& dlg) {
  box->setMaxLength(static_cast<int>(kLongestFormula));
  new PasteReader(
      box, dlg, [](const QLineEdit& into, const QString& pastedText, qv::Message& refusal) -> std::optional<QString> {
        const QString pasted = QString::fromStdString(PastedFormula(pastedText.toStdString()));
        const auto length = static_cast<std::size_t>(into.text().size() - into.selectedText().size() + pasted.size());
        if (length <= kLongestFormula) return pasted;
        refusal = LongFormulaRefused(length);
        return std::nullopt;
      });
}

}  // namespace vantu
