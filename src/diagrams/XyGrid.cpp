#include "diagrams/XyGrid.h"

#include "common/NumericKeys.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"

#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <array>

namespace qv {
namespace {

constexpr const char* kOffTip = "...excluding data from drawing, modifying values, saving and printing ";
constexpr std::array<const char*, kGridColumns> kColumnTitles = {"#", "off", "x", "y"};
constexpr std::array<int, kGridColumns> kColumnTwips = {500, 400, 1565, 1565};
constexpr int kGridFontPoints = 9;
constexpr int kCellPadding = 10;  // pixels around a cell's text
constexpr const char* kWidestNumber = "32767";

// The character a key types, -1 for a key that types none (arrows, Enter, Backspace, copy, paste).
int TypedCode(const QKeyEvent* key) {
  if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) return -1;
  if (key->text().isEmpty() || key->text().at(0).unicode() < ' ') return -1;
  return key->text().at(0).unicode();
}

// Keys typed into a cell: the numeric filter, and a decimal point typed as the locale writes it.
class CellKeys : public QObject {
 public:
  CellKeys(QLineEdit* edit, bool decimalComma) : QObject(edit), edit_(edit), decimalComma_(decimalComma) {
    edit->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    int code = TypedCode(static_cast<QKeyEvent*>(event));
    if (code < 0) return false;
    if (!IsNumericKey(code)) return true;
    if (code != '.') return false;
    edit_->insert(decimalComma_ ? "," : ".");
    return true;
  }

 private:
  QLineEdit* edit_;
  bool decimalComma_;
};

bool IsValueColumn(int column) { return column == kXColumn || column == kYColumn; }

}  // namespace

XyGridModel::XyGridModel(const XyEditor& editor, bool decimalComma, QObject* parent)
    : QAbstractTableModel(parent), editor_(editor), decimalComma_(decimalComma), shownRows_(editor.GridRows()) {}

int XyGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int XyGridModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kGridColumns; }

QVariant XyGridModel::data(const QModelIndex& index, int role) const {
  const int row = index.row(), column = index.column();
  const bool points = !editor_.list.Empty() && row < editor_.list.Count();
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: return FromAnsi(editor_.CellText(row, column, decimalComma_));
    case Qt::CheckStateRole:
      if (points && column == kOffColumn) return editor_.list.At(row + 1).Aus ? Qt::Checked : Qt::Unchecked;
      return {};
    case Qt::TextAlignmentRole:
      return points && column != kOffColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::ToolTipRole: return column == kOffColumn ? QString(kOffTip) : QVariant();
    default: return {};
  }
}

QVariant XyGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= kGridColumns) return {};
  if (role == Qt::DisplayRole) return QString(kColumnTitles[static_cast<std::size_t>(section)]);
  if (role == Qt::ToolTipRole && section == kOffColumn) return QString(kOffTip);
  return {};
}

Qt::ItemFlags XyGridModel::flags(const QModelIndex& index) const {
  Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
  if (editor_.list.Empty()) return f;
  if (index.column() == kOffColumn) f |= Qt::ItemIsUserCheckable;
  if (IsValueColumn(index.column())) f |= Qt::ItemIsEditable;
  return f;
}

bool XyGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
  if (editor_.list.Empty()) return false;
  if (role == Qt::EditRole && IsValueColumn(index.column()) && onEdited) {
    onEdited(index.row(), index.column(), value.toString());
    return true;
  }
  if (role == Qt::CheckStateRole && index.column() == kOffColumn && onMarked) {
    onMarked(index.row(), value.toInt() == Qt::Checked);
    return true;
  }
  return false;
}

void XyGridModel::Show() {
  const int rows = editor_.GridRows();
  if (rows != shownRows_) {
    beginResetModel();
    shownRows_ = rows;
    endResetModel();
    return;
  }
  emit dataChanged(index(0, 0), index(rows - 1, kGridColumns - 1));
}

QWidget* XyCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                      const QModelIndex& index) const {
  QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
  if (auto* edit = qobject_cast<QLineEdit*>(editor)) new CellKeys(edit, decimalComma_);
  open_ = editor;
  return editor;
}

XyGridView::XyGridView(XyGridModel* model, QWidget* parent)
    : QTableView(parent), delegate_(new XyCellDelegate(model->DecimalComma(), this)) {
  QFont font("Courier New", kGridFontPoints);
  font.setStyleHint(QFont::TypeWriter);
  setFont(font);
  setModel(model);
  setItemDelegate(delegate_);
  setSelectionMode(QAbstractItemView::ContiguousSelection);
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                  QAbstractItemView::AnyKeyPressed);
  setWordWrap(false);
  const QFontMetrics metrics(font);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(metrics.height() + kCellPadding / 2);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  for (int c = 0; c < kGridColumns; ++c) setColumnWidth(c, Tw(kColumnTwips[static_cast<std::size_t>(c)]));
  setColumnWidth(kNumberColumn,
                 std::max(columnWidth(kNumberColumn), metrics.horizontalAdvance(kWidestNumber) + kCellPadding));
  connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
    if (onCellClicked) onCellClicked(index.row(), index.column());
  });
}

void XyGridView::CommitEdit() {
  QWidget* editor = delegate_->OpenEditor();
  if (!editor || state() != QAbstractItemView::EditingState) return;
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

CellRange XyGridView::Marked() const {
  const QItemSelection selection = selectionModel()->selection();
  if (selection.isEmpty()) {
    const QModelIndex current = currentIndex();
    if (!current.isValid()) return {};
    return {current.row(), current.row(), current.column(), current.column()};
  }
  CellRange marked{selection.first().top(), selection.first().bottom(), selection.first().left(),
                   selection.first().right()};
  for (const QItemSelectionRange& r : selection) {
    marked.firstRow = std::min(marked.firstRow, r.top());
    marked.lastRow = std::max(marked.lastRow, r.bottom());
    marked.firstColumn = std::min(marked.firstColumn, r.left());
    marked.lastColumn = std::max(marked.lastColumn, r.right());
  }
  return marked;
}

void XyGridView::ShowCurrent(int row, int column, bool rebuilt) {
  const QModelIndex target = model()->index(row, column);
  if (!target.isValid() || (!rebuilt && currentIndex() == target)) return;
  selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
  scrollTo(target);
}

bool XyGridView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  if (trigger == AnyKeyPressed && IsValueColumn(index.column()) && event && event->type() == QEvent::KeyPress) {
    int code = TypedCode(static_cast<QKeyEvent*>(event));
    if (code < 0 || !IsNumericKey(code)) return false;
  }
  return QTableView::edit(index, trigger, event);
}

void XyGridView::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy) && onCopy) return onCopy();
  if (event->matches(QKeySequence::Paste) && onPaste) return onPaste();
  if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && onDelete) return onDelete();
  int code = TypedCode(event);
  if (code >= 0 && code != ' ' && !IsNumericKey(code)) return;  // a key no cell takes
  QTableView::keyPressEvent(event);
}

void XyGridView::contextMenuEvent(QContextMenuEvent* event) {
  if (onContextMenu) onContextMenu(event->globalPos());
}

}  // namespace qv
