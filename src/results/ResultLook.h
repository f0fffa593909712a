#pragma once
// The look the result windows share: the colours of the phase columns (which the Gibbs-function
// window borrows for its boxes), of the input and computed boxes and of the overflow texts, and
// the navy captions of their frames.
#include "results/ReactionRows.h"

#include <QColor>
#include <QString>

class QGroupBox;
class QPushButton;
class QWidget;

namespace qv::look {

inline const QColor kVPhase(192, 255, 255);
inline const QColor kBothPhases(255, 255, 192);  // the global column
inline const QColor kLPhase(192, 255, 192);
inline const QColor kPurePhases(224, 224, 224);
inline const QColor kInputBox(255, 255, 255);
inline const QColor kComputedBox(255, 255, 192);
inline const QColor kSums(255, 192, 128);
inline const QColor kGuidance(255, 224, 192);
inline const QColor kNavy(0, 0, 128);
inline const QColor kLightGreen(192, 255, 192);

QColor ColourOf(TextColour c);

// A box's colours; its text turns grey while it is disabled.
void PaintBox(QWidget* box, const QColor& background, const QColor& text = Qt::black);

// A frame whose caption is navy (and bold), its contents in the window's own font and colours.
void NavyCaption(QGroupBox* frame, bool bold);

// The light green of the buttons that go on with the work.
void GreenButton(QPushButton* button);

}  // namespace qv::look
