#pragma once
// Small pieces every window uses: controls with their names, buttons that Enter never presses,
// window keys and clickable labels.
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>

namespace qv {

// A control with its name (the name other code and the tests find it by).
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// The name of element i of a control array: "txtK(3)".
QString Indexed(const char* name, int i);

// A label that shows data: plain text, never rich text.
QLabel* PlainLabel(const QString& text, const QString& name, QWidget* parent);

// A button that Enter in a text box never presses.
QPushButton* NamedButton(const QString& text, const QString& name, QWidget* parent, const QString& tip = {});

// A key of the window (Esc for its cancel button, F1 for its help) runs `action`.
void OnKey(QWidget* window, Qt::Key key, std::function<void()> action);

// A label that runs `onClick` when it is clicked.
void OnLabelClick(QLabel* label, std::function<void()> onClick);

// Shows the caption of a button or label in bold or regular type.
void SetBold(QWidget* w, bool bold);

// From now on the window grows with its content (a wider caption, a control shown), in its frame
// of the main window if it has one, so that nothing is cut off; it never shrinks by itself.
void GrowWithContent(QWidget* window);

}  // namespace qv
