#pragma once
// The colour and font dialogs of the diagram window's design commands, behind a seam: the window
// asks its choosers, the program's are Qt's dialogs, tests put in their own answers. A cancelled
// dialog gives nothing, and nothing is applied.
#include "diagrams/ChartModel.h"

#include <optional>
#include <string>

class QPushButton;
class QWidget;

namespace qv::chart {

// A font with its text colour.
struct FontChoice {
  Font font;
  Colour colour;
};

class ChartChoosers {
 public:
  virtual ~ChartChoosers() = default;
  // The colour dialog, starting from `start`.
  virtual std::optional<Colour> ChooseColour(const Colour& start, const std::string& title, QWidget* parent) = 0;
  // The font dialog, starting from `start`; the text colour stays the one it starts from.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& start, const std::string& title, QWidget* parent) = 0;
};

class QtChartChoosers : public ChartChoosers {
 public:
  std::optional<Colour> ChooseColour(const Colour& start, const std::string& title, QWidget* parent) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& start, const std::string& title, QWidget* parent) override;
};

// A colour button shows its colour as its face.
void ShowSwatch(QPushButton* button, const Colour& colour);

}  // namespace qv::chart
