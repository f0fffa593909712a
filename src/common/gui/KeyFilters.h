#pragma once
// The key handling of the program's text boxes. Each filter is installed on the widget that
// really receives the keys and the focus: for an editable combo box that is the combo box, not
// its line edit (the combo box passes keys on to its line edit without the event filters).
#include <functional>

class QWidget;

namespace qv {

// The numeric key filter: digits, E, e, "-", "." and "," (typed as ".") pass, and so do Enter,
// Backspace, Delete, copy, paste and the keys that type nothing (arrows, Tab); any other key is
// dropped. The box is marked as a number box.
void FilterNumericKeys(QWidget* box);

// The mark of a box that takes a number: every box the numeric key filter serves has it, and a
// number box that takes every key (the stoichiometric matrix's input line) is marked by itself.
// What is typed into a number box is read whole (ReadTypedNumber); the tests walk every box so
// marked in every window.
void MarkNumberBox(QWidget* box);
bool IsNumberBox(const QWidget* box);
// The mark of a number box whose empty text is an entry of its own (no value in the substance
// editor, as "<>"; no part in the reaction in the stoichiometric matrix), where elsewhere an empty
// box is a number missing.
void MarkEmptyAsEntry(QWidget* box);
bool EmptyIsEntry(const QWidget* box);

// Enter (either key) runs `action` and goes no further: it never presses a dialog's default
// button. An empty action just swallows the key.
void OnEnter(QWidget* box, std::function<void()> action);

// The whole text is selected when the box gets the focus, so that typing replaces it.
void SelectAllOnFocus(QWidget* box);

// `remember` runs whenever the box gets the keyboard, before anything is typed: a box whose value
// follows each key notes there the value it set, which a text without a number sets again (never
// the number typed on the way to it: 373 of "373-").
void OnEditStart(QWidget* box, std::function<void()> remember);

// The usual text box of the windows: select-all on focus, Enter to `onEnter`, and with `numeric`
// the numeric key filter.
struct BoxKeys {
  static void Install(QWidget* box, bool numeric, std::function<void()> onEnter = {});
};

}  // namespace qv
