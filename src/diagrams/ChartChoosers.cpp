#include "diagrams/ChartChoosers.h"

#include "common/gui/QtText.h"
#include "diagrams/ChartRenderer.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QPushButton>

namespace qv::chart {

void ShowSwatch(QPushButton* button, const Colour& c) {
  button->setStyleSheet(QString("background-color: %1; border: 1px solid gray;").arg(ToQColor(c).name()));
}

std::optional<Colour> QtChartChoosers::ChooseColour(const Colour& start, const std::string& title, QWidget* parent) {
  const QColor chosen = QColorDialog::getColor(ToQColor(start), parent, FromAnsi(title));
  if (!chosen.isValid()) return std::nullopt;
  return Rgb(chosen.red(), chosen.green(), chosen.blue());
}

std::optional<FontChoice> QtChartChoosers::ChooseFont(const FontChoice& start, const std::string& title,
                                                      QWidget* parent) {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, ToQFont(start.font), parent, FromAnsi(title));
  if (!ok) return std::nullopt;
  FontChoice c = start;
  c.font.name = ToAnsi(chosen.family());
  c.font.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : start.font.size;
  c.font.bold = chosen.bold();
  c.font.italic = chosen.italic();
  c.font.underline = chosen.underline();
  c.font.strikeout = chosen.strikeOut();
  return c;
}

}  // namespace qv::chart
