#pragma once
// The boxes of the windows that would complete what the user types: an editable combo box or a
// line edit with a completer. What is typed is what is taken, so no box of the program's own has
// one (a file dialog's name box is the toolkit's, and not looked at).
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>

#include <string>
#include <vector>

namespace qv::test {

// Where a widget is, for a failure message: its window's class and the names up to it.
inline std::string WidgetPath(const QWidget* w) {
  std::string path;
  for (const QWidget* at = w; at; at = at->isWindow() ? nullptr : at->parentWidget())
    path = "/" +
           (at->objectName().isEmpty() ? std::string(at->metaObject()->className()) : at->objectName().toStdString()) +
           path;
  return w->window()->metaObject()->className() + path;
}

struct EditableBoxes {
  std::vector<std::string> seen;        // every editable combo box
  std::vector<std::string> completing;  // those and the line edits with a completer
};

// The editable boxes of every widget there is.
inline EditableBoxes FindEditableBoxes() {
  EditableBoxes boxes;
  for (QWidget* w : QApplication::allWidgets()) {
    if (qobject_cast<QFileDialog*>(w->window())) continue;
    auto* combo = qobject_cast<QComboBox*>(w);
    auto* edit = qobject_cast<QLineEdit*>(w);
    if (combo && combo->isEditable()) boxes.seen.push_back(WidgetPath(w));
    if ((combo && combo->isEditable() && combo->completer()) || (edit && edit->completer()))
      boxes.completing.push_back(WidgetPath(w));
  }
  return boxes;
}

}  // namespace qv::test
