#pragma once
// The rule of the numeric text boxes, without widgets.

namespace qv {

// Digits, E, e, comma, minus, point, Enter (13), Backspace (8) and Delete (127) pass; a comma is
// turned into a decimal point.
bool IsNumericKey(int& keyCode);

}  // namespace qv
