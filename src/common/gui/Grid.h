#pragma once
// The cell grid of the result tables and editors, on a QTableWidget: cells addressed (row,
// column) from 0 as the designer's grids are, created on first use, never edited in place (the
// windows take their input through an input box), with the system colours of a fixed row or
// column and of greyed cells.
#include <QColor>
#include <QSize>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

namespace qv {

class Grid {
 public:
  explicit Grid(QTableWidget* table);
  QTableWidget* Table() const { return table_; }

  // Rows and columns; every cell gets its item, the given font size and the colours.
  void Shape(int rows, int columns, int fontPoints, const QColor& text, const QColor& background);
  int Rows() const;
  int Columns() const;

  QTableWidgetItem* Cell(int row, int column);
  void SetText(int row, int column, const QString& text);
  QString Text(int row, int column) const;  // "" for a cell without item
  void SetChecked(int row, int column, bool on);
  bool Checked(int row, int column) const;
  void SetColours(int row, int column, const QColor& text, const QColor& background);
  // Row 0 and column 0 in the colours of a fixed header.
  void FixedHeaders();
  void AlignRight(int row, int column);

  // The size the table needs to show every row and column that is not hidden, without scroll
  // bars.
  QSize ContentSize() const;

  // The current cell: where a click or the Enter walk of the input box stands.
  void SetCurrent(int row, int column);
  int CurrentRow() const { return row_; }
  int CurrentColumn() const { return column_; }

 private:
  QTableWidget* table_;
  int row_ = 0, column_ = 0;
};

// System colours of the grids.
QColor ButtonFace();
QColor WindowText();
QColor GreyText();

}  // namespace qv
