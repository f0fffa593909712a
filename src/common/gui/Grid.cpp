/*
 * Wraps a QTableWidget as a fixed, read-only grid of cells. Items are created on demand by Cell,
 * and Shape creates all of them at once. The setters go through Cell, while Text and Checked only
 * read and report nothing for cells that have no item. The current cell is kept in fields of its
 * own, apart from the table's selection.
 */
#include "common/gui/Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QTableWidget>

namespace qv {

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor GreyText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }

// Only one cell can be selected and none can be edited, so input has to come from outside the
// table.
Grid::Grid(QTableWidget* table) : table_(table) {
  table_->horizontalHeader()->hide();
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
}

void Grid::Shape(int rows, int columns, int fontPoints, const QColor& text, const QColor& background) {
  table_->setRowCount(rows);
  table_->setColumnCount(columns);
  // Every cell gets an item here, so later reads find text and check state on every cell.
  const QFont font("Arial", fontPoints);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      QTableWidgetItem* item = Cell(row, column);
      item->setFont(font);
      SetColours(row, column, text, background);
    }
}

QSize Grid::ContentSize() const {
  // The headers are hidden; their lengths are the sums of the rows and columns shown.
  const int frame = 2 * table_->frameWidth();
  return {table_->horizontalHeader()->length() + frame, table_->verticalHeader()->length() + frame};
}

int Grid::Rows() const { return table_->rowCount(); }
int Grid::Columns() const { return table_->columnCount(); }

QTableWidgetItem* Grid::Cell(int row, int column) {
  QTableWidgetItem* item = table_->item(row, column);
  if (!item) {
    // The flags leave out Qt::ItemIsEditable, so a double click never opens an editor. After
    // setItem the table owns the item.
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table_->setItem(row, column, item);
  }
  return item;
}

void Grid::SetText(int row, int column, const QString& text) { Cell(row, column)->setText(text); }

QString Grid::Text(int row, int column) const {
  const QTableWidgetItem* item = table_->item(row, column);
  return item ? item->text() : QString();
}

void Grid::SetChecked(int row, int column, bool on) {
  Cell(row, column)->setData(Qt::CheckStateRole, on ? Qt::Checked : Qt::Unchecked);
}

bool Grid::Checked(int row, int column) const {
  const QTableWidgetItem* item = table_->item(row, column);
  // A missing check state converts to 0, which equals Qt::Unchecked.
  return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

void Grid::SetColours(int row, int column, const QColor& text, const QColor& background) {
  QTableWidgetItem* item = Cell(row, column);
  item->setForeground(text);
  item->setBackground(background);
}

void Grid::FixedHeaders() {
  // Cell (0,0) is coloured by both loops, with the same colours.
  for (int column = 0; column < Columns(); ++column) SetColours(0, column, WindowText(), ButtonFace());
  for (int row = 0; row < Rows(); ++row) SetColours(row, 0, WindowText(), ButtonFace());
}

void Grid::AlignRight(int row, int column) { Cell(row, column)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter); }

void Grid::SetCurrent(int row, int column) {
  row_ = row;
  column_ = column;
  // The position is stored even when it lies outside the table. In a 5×3 grid, SetCurrent(5,0)
  // stores row 5 and leaves the table's current cell unchanged.
  if (row < Rows() && column < Columns()) table_->setCurrentCell(row, column);
}

}  // namespace qv
