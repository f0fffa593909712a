#pragma once
// Shared pieces of the calculator's windows: positions in twips, the colours of the calculator's
// boxes and buttons, captions that fit, and closing a window. The key handling of the boxes, the
// twips and bold captions are the program's common kit (common/gui).
#include "calculator/core/VantuState.h"
#include "common/Dialogs.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"

#include <QColor>
#include <QString>

#include <functional>
#include <string>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vantu {

using qv::SetBold;
using qv::Tw;

inline const QColor kLightYellow(255, 255, 192);  // computed values
inline const QColor kLightGreen(192, 255, 192);   // action buttons
inline const QColor kLightRed(255, 128, 128);     // a temperature below absolute zero
inline const QColor kRed(255, 0, 0);              // a formula that cannot be read

void SetColors(QWidget* w, const QColor& background, const QColor& text);
// Back to the system colours of a text box.
void ResetColors(QWidget* w);
void Place(QWidget* w, int left, int top, int width = -1, int height = -1);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = -1);
// Moves `w` right when `left` (a caption sized for this system's font) would reach under it.
void KeepRightOf(QWidget* w, const QWidget* left);
QLineEdit* MakeBox(QWidget* parent, const char* name, int left, int top, int width, int height = 288);
// A read-only box with the light-yellow background of computed values.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, int left, int top, int width, int height = 288);
// A button of the calculator's windows: Return (or the keypad's Enter) presses it while it has the
// focus, as Space does (PressedByReturn).
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, bool lightGreen = false);
// Return and the keypad's Enter press the button while it has the focus. (A button outside a
// dialog takes only Space by itself.)
void PressedByReturn(QAbstractButton* button);

// The width a control needs for its whole caption ("text" property), in bold when `bold`.
int CaptionWidth(const QWidget* w, bool bold = false);
// Widens a button or option to its whole caption, bold or not (never narrower than placed).
void FitCaption(QWidget* w);

// True while a window is open: created and not closed.
bool FuIsFormGeladen(const QWidget* form);

// Closes (unloads) a window: its MDI frame when it is a child window, else the window itself.
void CloseForm(QWidget* form);
// Fixes the size of a window's client area in twips, but never smaller than the visible controls
// need (captions in this system's font may be wider than the twips allow); the frame of a child
// window follows.
void FitClientSize(QWidget* form, int widthTwips, int heightTwips);

// A number box: its text is selected when it gets the focus, the numeric key filter takes the
// keys ("," typed arrives as "."), Enter runs `onEnter` (and goes no further), and a paste is read
// as ReadPastedNumbers reads it.
void NumberBox(QLineEdit* box, qv::Dialogs& dlg, std::function<void()> onEnter = {});

// A box of an empirical formula (a line edit of its own or an editable combo box's): it holds the
// longest formula the calculator takes whole, and a longer paste is not cut but refused, with a
// message through `dlg`.
void FormulaBox(QLineEdit* box, qv::Dialogs& dlg);

// Text pasted into a number box (Ctrl+V, Shift+Insert, the context menu, the middle button, a
// drop) arrives as typed keys would: "1,5" as 1.5. A text that is no number ("12abc", "1.5.6") is
// not pasted, and a message through `dlg` says so.
void ReadPastedNumbers(QLineEdit* box, qv::Dialogs& dlg);

}  // namespace vantu
