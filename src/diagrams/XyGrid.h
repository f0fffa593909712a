#pragma once
// The X-Y editor's grid: a table view over a model that reads the editor's list where it stands,
// so a list of any length costs only the rows on show. Four columns: the point number, the check
// box of the off mark, x and y in the locale's decimal separator; the empty list is one row,
// "empty list". x and y are edited in place: typed keys pass the numeric filter (a decimal point
// typed as the locale writes it), and the cell's text is taken when the cell is left (Enter, Tab,
// the mouse, closing the window). What the user does goes out through the callbacks; Show puts
// the editor's state back on the grid.
#include "diagrams/XyEditor.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace qv {

class XyGridModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  XyGridModel(const XyEditor& editor, bool decimalComma, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  bool setData(const QModelIndex& index, const QVariant& value, int role) override;

  // The list shown again: rebuilt when its rows changed, else its cells repainted.
  void Show();
  bool DecimalComma() const { return decimalComma_; }

  // A cell's edited text (x or y), a check box ticked or unticked.
  std::function<void(int row, int column, const QString& text)> onEdited;
  std::function<void(int row, bool off)> onMarked;

 private:
  const XyEditor& editor_;
  bool decimalComma_;
  int shownRows_ = 0;
};

// The in-place editor of x and y with the numeric key filter.
class XyCellDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  XyCellDelegate(bool decimalComma, QObject* parent) : QStyledItemDelegate(parent), decimalComma_(decimalComma) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  // The editor open now; nullptr when none.
  QWidget* OpenEditor() const { return open_.data(); }

 private:
  bool decimalComma_;
  mutable QPointer<QWidget> open_;
};

class XyGridView : public QTableView {
  Q_OBJECT
 public:
  XyGridView(XyGridModel* model, QWidget* parent);

  // A cell being edited takes its text now (before a command, before closing).
  void CommitEdit();
  // The marked block; the current cell when nothing is marked.
  CellRange Marked() const;
  // The current cell as the editor has it; the marked block reduced to it after the list was
  // rebuilt (`rebuilt`).
  void ShowCurrent(int row, int column, bool rebuilt);

  std::function<void()> onCopy, onPaste, onDelete;
  std::function<void(const QPoint& global)> onContextMenu;
  // A left click on a cell (not a double click that starts an edit).
  std::function<void(int row, int column)> onCellClicked;

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  XyCellDelegate* delegate_;
};

}  // namespace qv
