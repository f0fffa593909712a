#pragma once
// Small pieces the definition windows share: the key handling of their text boxes, clickable
// labels, and the conversion of the designer's twips into pixels.
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QPushButton>

#include <functional>

namespace qv {

// 15 twips make one pixel at 96 dots per inch.
constexpr int Tw(int twips) { return twips / 15; }

// Key handling of a text box: Enter runs `onEnter` and goes no further (it never presses a
// dialog's default button); with `numeric` every key but Ctrl+C and Ctrl+V goes through the
// numeric key filter, which drops what it refuses and turns a typed comma into a point.
// The box selects its whole text when it gets the focus.
class BoxKeys : public QObject {
 public:
  static BoxKeys* Install(QLineEdit* box, bool numeric, std::function<void()> onEnter = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  BoxKeys(QLineEdit* box, bool numeric, std::function<void()> onEnter);
  QLineEdit* box_;
  bool numeric_;
  std::function<void()> onEnter_;
};

// A control with its name (the name other code and the tests find it by).
template <class W>
W* Named(W* control, const QString& name) {
  control->setObjectName(name);
  return control;
}

// A button that Enter in a text box never presses.
QPushButton* NamedButton(const QString& text, const QString& name, QWidget* parent, const QString& tip = {});

// A key of the window (Esc for its cancel button, F1 for its help) runs `action`.
void OnKey(QWidget* window, Qt::Key key, std::function<void()> action);

// A label that runs `onClick` when it is clicked.
void OnLabelClick(QLabel* label, std::function<void()> onClick);

}  // namespace qv
