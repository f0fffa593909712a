#pragma once
// The key handling of the program's text boxes. Each filter is installed on the widget that
// really receives the keys and the focus: for an editable combo box that is the combo box, not
// its line edit (the combo box passes keys on to its line edit without the event filters).
#include <functional>

class QWidget;

namespace qv {

// The numeric key filter: digits, E, e, "-", "." and "," (typed as ".") pass, and so do Enter,
// Backspace, Delete, copy, paste and the keys that type nothing (arrows, Tab); any other key is
// dropped.
void FilterNumericKeys(QWidget* box);

// Enter (either key) runs `action` and goes no further: it never presses a dialog's default
// button. An empty action just swallows the key.
void OnEnter(QWidget* box, std::function<void()> action);

// The whole text is selected when the box gets the focus, so that typing replaces it.
void SelectAllOnFocus(QWidget* box);

// The usual text box of the windows: select-all on focus, Enter to `onEnter`, and with `numeric`
// the numeric key filter.
struct BoxKeys {
  static void Install(QWidget* box, bool numeric, std::function<void()> onEnter = {});
};

}  // namespace qv
