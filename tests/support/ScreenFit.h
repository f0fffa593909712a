#pragma once
// Whether a window can be used on the screen it opened on: all of it within the screen's free
// area (in its frame of a main window: within that window's area too), and the button Enter
// presses shown, not cut off by the screen's edge, a frame or a body that scrolls.
#include <QAbstractButton>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace qv::test {

inline std::string Where(const QRect& r) {
  return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
         std::to_string(r.y());
}

inline std::string NameOf(const QWidget* w) {
  return w->objectName().toStdString() + " (\"" + w->windowTitle().toStdString() + "\")";
}

// The part of the widget its window shows, in global coordinates: its rectangle as far as every
// enclosing widget (a frame, the viewport of a body that scrolls) lets it show.
inline QRect ShownPart(const QWidget* w) {
  QRect shown(w->mapToGlobal(QPoint(0, 0)), w->size());
  for (const QWidget* p = w->parentWidget(); p; p = p->isWindow() ? nullptr : p->parentWidget())
    shown &= QRect(p->mapToGlobal(QPoint(0, 0)), p->size());
  return shown;
}

// The window's frame (the title bar and borders the window system puts around it counted in)
// lies within the screen's free area; a window in a frame of the main window lies within that
// window's area, and the main window within the screen.
inline ::testing::AssertionResult FitsTheScreen(QWidget* window) {
  const QScreen* screen = window->screen();
  if (!screen) return ::testing::AssertionFailure() << "no screen";
  const QRect free = screen->availableGeometry();
  if (auto* frame = qobject_cast<QMdiSubWindow*>(window->parentWidget())) {
    const QRect area = frame->parentWidget()->rect();
    if (!area.contains(frame->geometry()))
      return ::testing::AssertionFailure() << NameOf(window) << ": its frame " << Where(frame->geometry())
                                           << " lies beyond the main window's area " << Where(area);
    return FitsTheScreen(frame->window());
  }
  if (!free.contains(window->frameGeometry()))
    return ::testing::AssertionFailure() << NameOf(window) << ": " << Where(window->frameGeometry())
                                         << " lies beyond the screen's free area " << Where(free);
  return ::testing::AssertionSuccess();
}

// The window's default button, if it has one, is shown whole, within the screen's free area.
inline ::testing::AssertionResult DefaultButtonShown(QWidget* window) {
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (!button->isDefault()) continue;
    const QRect whole(button->mapToGlobal(QPoint(0, 0)), button->size());
    const QRect shown = ShownPart(button);
    if (!button->isVisible() || shown != whole || !window->screen()->availableGeometry().contains(shown))
      return ::testing::AssertionFailure() << NameOf(window) << ": its default button " << NameOf(button) << " at "
                                           << Where(whole) << " shows " << Where(shown);
  }
  return ::testing::AssertionSuccess();
}

}  // namespace qv::test
