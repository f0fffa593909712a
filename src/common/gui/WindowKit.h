#pragma once
// Small pieces every window uses: controls with their names, buttons that Enter never presses,
// window keys and clickable labels.
#include "common/ListItem.h"

#include <QLabel>
#include <QPushButton>
#include <QString>

#include <functional>

class QComboBox;

namespace qv {

// A control with its name (the name other code and the tests find it by).
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// The name of element i of a control array: "txtK(3)".
QString Indexed(const char* name, int i);

// Text from a file (a substance's name, a formula, a CAS number, a file name, a solver's line) is
// shown as written. Read as markup, "<b>x</b>" would show bold and "<img src=...>" would make the
// window read the file it names, a device or a pipe without end.
// A label: plain text, never rich text. Every label of the windows is one of these, a caption as
// much as a label of data, whose text changes with the data.
QLabel* PlainLabel(const QString& text, const QString& name, QWidget* parent);
QLabel* PlainLabel(const QString& text, QWidget* parent);
// A tooltip that shows `text` as written: the text itself where the toolkit shows it as it is, else
// (where Qt::mightBeRichText takes it for markup, which the toolkit's tooltip then lays out) the
// text escaped in a paragraph that keeps its blanks and line ends. Every tooltip that shows data is
// set with one of these.
QString PlainTip(const QString& text);
// A menu item's caption that shows `text` as written: each "&" doubled, or the toolkit would take
// it for the mark of the item's key and leave it out.
QString PlainCaption(const QString& text);

// A label of a name that may be long (a substance's, up to 107 characters): it shows as much of
// the name as its room allows, the rest elided, and the whole name in its tip, followed by `tip`
// (blanks after the name, a fixed-length name's padding, are left out).
// A long name never widens its window or squeezes the controls beside it.
class ElidedLabel : public QLabel {
 public:
  ElidedLabel(const QString& name, QWidget* parent, const QString& tip = {});
  void SetFullText(const QString& text);
  const QString& FullText() const { return full_; }
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Elide();
  QString full_, tip_;
};

// A button that Enter in a text box never presses.
QPushButton* NamedButton(const QString& text, const QString& name, QWidget* parent, const QString& tip = {});

// A key of the window (Esc for its cancel button, F1 for its help) runs `action`; not while a
// drop-down list or menu is open, whose key it is (Esc closes the list, not the window).
void OnKey(QWidget* window, Qt::Key key, std::function<void()> action);

// A label that runs `onClick` when it is clicked.
void OnLabelClick(QLabel* label, std::function<void()> onClick);

// Shows the caption of a button or label in bold or regular type.
void SetBold(QWidget* w, bool bold);

// Fills a combo box with the items, each carrying its code as item data, and shows the item at
// `position` (-1: none). A box that holds these items already (the one the user has just changed)
// keeps them and only moves its selection.
void FillList(QComboBox* list, const std::vector<ListItem>& items, int position);
inline void FillList(QComboBox* list, const ListChoice& choice) { FillList(list, choice.items, choice.position); }
// The code of the item shown; `otherwise` when none is.
int CodeShown(const QComboBox* list, int otherwise);
template <CodeEnum E>
E CodeShown(const QComboBox* list, E otherwise) {
  return CodeOfItem<E>(CodeShown(list, CodeNumber(otherwise)));
}

// Makes `box` an editable combo box whose list only offers: what is typed is what is taken. The
// toolkit would complete the typed text from the list, ignoring case, and Enter or a button would
// take the completion (H2O becoming H2O2 of the history, "hydrogen" the "hydrogen chloride" chosen
// before); and Enter would add the text to the list, which the window keeps itself.
void MakeEditable(QComboBox* box);

// Where a window whose frame is `frame` lies within `room`: moved in as far as it lies out, and
// made smaller where it is larger than the room, as far as `least` (its smallest size) allows; a
// window larger all the same keeps its top left corner in the room.
QRect PlacedWithin(const QRect& frame, const QSize& least, const QRect& room);
// Keeps a window on the screen (PlacedWithin): in its frame of the main window within the main
// window's area, standing alone within the screen's free area. Windows are placed so whenever
// they are shown and whenever they grow.
void KeepOnScreen(QWidget* window);
// From now on the window is kept on the screen (KeepOnScreen) whenever it is shown, a modal one
// too, and once more when the window system has put its title bar and borders around it (a
// window manager does so only after the window is shown, and they count).
void KeepOnScreenWhenShown(QWidget* window);

// The window's content in a body that scrolls where the window is smaller than the content (a
// small screen, a large scaling): the window asks for the whole content's size, and may be made as
// small as its scroll bars. The window lays its content out on the body returned.
QWidget* ScrollingBody(QWidget* window);

// From now on the window grows with its content (a wider caption, a control shown), in its frame
// of the main window if it has one, so that nothing is cut off; it never shrinks by itself.
void GrowWithContent(QWidget* window);
// The window grows (in its frame of the main window if it has one) to the size at which its
// content shows as laid out, not squeezed: after rows were added to it. It never shrinks.
void GrowToShowAll(QWidget* window);
// The window (in its frame of the main window if it has one) at the size its content asks for
// now, kept on the screen (KeepOnScreen): after a step that showed or hid parts of it. A frame
// the user maximised or minimised keeps its state and its size.
void FitToContent(QWidget* window);

// `action` runs every time the window becomes the active one, standing alone or in its frame of
// the main window's area.
void OnActivated(QWidget* window, std::function<void()> action);

}  // namespace qv
