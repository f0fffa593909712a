#pragma once
// Shared pieces of the calculator's windows: positions in twips, the colours of the calculator's
// boxes and buttons, the numeric key filter of number boxes, and closing a window.
#include <QColor>
#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace vantu {

// Twips (1/1440 inch) to pixels at 96 dots per inch.
constexpr int Tw(int twips) { return twips / 15; }

inline const QColor kLightYellow(255, 255, 192);  // computed values
inline const QColor kLightGreen(192, 255, 192);   // action buttons
inline const QColor kLightRed(255, 128, 128);     // a temperature below absolute zero
inline const QColor kRed(255, 0, 0);              // a formula that cannot be read

void SetColors(QWidget* w, const QColor& background, const QColor& text);
// Back to the system colours of a text box.
void ResetColors(QWidget* w);
void SetBold(QWidget* w, bool bold);
void Place(QWidget* w, int left, int top, int width = -1, int height = -1);

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, int left, int top, int width = -1);
// Moves `w` right when `left` (a caption sized for this system's font) would reach under it.
void KeepRightOf(QWidget* w, const QWidget* left);
QLineEdit* MakeBox(QWidget* parent, const char* name, int left, int top, int width, int height = 288);
// A read-only box with the light-yellow background of computed values.
QLineEdit* MakeResultBox(QWidget* parent, const char* name, int left, int top, int width, int height = 288);
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int left, int top, int width,
                        int height, bool lightGreen = false);

// The width a control needs for its whole caption ("text" property), in bold when `bold`.
int CaptionWidth(const QWidget* w, bool bold = false);
// Widens a button or option to its whole caption, bold or not (never narrower than placed).
void FitCaption(QWidget* w);

// True while a window is open: created and not closed.
bool FuIsFormGeladen(const QWidget* form);

// The whole text of a box is selected when the box gets the focus, so that typing replaces it.
void SelectAllOnFocus(QLineEdit* box);

// Escape presses the window's cancel button.
void OnEscape(QWidget* form, std::function<void()> action);
// Closes (unloads) a window: its MDI frame when it is a child window, else the window itself.
void CloseForm(QWidget* form);
// Fixes the size of a window's client area in twips; the frame of a child window follows.
void SetClientSize(QWidget* form, int widthTwips, int heightTwips);
// As SetClientSize, but never smaller than the visible controls need (captions in this system's
// font may be wider than the twips allow).
void FitClientSize(QWidget* form, int widthTwips, int heightTwips);

// The numeric key filter of a number box: digits, E, e, "-", "." and "," (typed as ".") pass;
// copy, paste and the other control keys pass untouched; Enter runs `onEnter` and is dropped;
// `onKey` runs first for every key.
class NumericKeyFilter : public QObject {
 public:
  NumericKeyFilter(QLineEdit* box, std::function<void()> onEnter = {}, std::function<void()> onKey = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLineEdit* box_;
  std::function<void()> onEnter_, onKey_;
};

// Enter in a box that takes any text runs `onEnter` and is dropped.
class EnterKeyFilter : public QObject {
 public:
  EnterKeyFilter(QWidget* box, std::function<void()> onEnter, std::function<void()> onOtherKey = {});

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  std::function<void()> onEnter_, onOtherKey_;
};

}  // namespace vantu
