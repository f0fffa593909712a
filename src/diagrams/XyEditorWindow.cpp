/*
 * Shows an XyEditor (logic_) in a Qt MDI form: the grid, the input boxes, the command buttons and
 * a manipulation panel that floats over the grid. Each handler commits a cell still being edited,
 * makes one call on logic_ or on an XyEditorLink step, then Refresh copies every shown field of
 * logic_ into the widgets, and the outcome is shown. Typing flows back through change signals,
 * which the fill_ scope mutes while Refresh writes, so a fill never feeds into logic_. The copy,
 * paste and delete handlers also serve the main window's pop-up menu, and KeepUnsavedList and
 * TakeBack carry the list across a session ended from outside.
 */
#include "diagrams/XyEditorWindow.h"

#include "common/Index.h"
#include "common/NumericKeys.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Printing.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "diagrams/DiagramWindows.h"
#include "diagrams/XyEditorLink.h"
#include "diagrams/XyGrid.h"
#include "diagrams/XyListKeeping.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace qv {
namespace {

// The designed size, the gaps to the top and right of the main area and the grid's least height,
// all in twips.
constexpr int kWidthTwips = 7416, kHeightTwips = 8700, kTopTwips = 200, kRightGapTwips = 300;
constexpr int kGridLeastHeightTwips = 2000;
constexpr int kScrollBarTwips = 300;  // room beside the grid's columns for its scroll bar
constexpr int kGroupGapTwips = 120;   // between the groups of commands
constexpr const char* kChosenModeStyle = "background-color: rgb(255, 192, 128);";

// "+" typed into an input box takes the point, as the button does.
class PlusKey : public QObject {
 public:
  // Parented to the box, so the filter is deleted with it.
  PlusKey(QLineEdit* box, std::function<void()> take) : QObject(box), take_(std::move(take)) {
    box->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Other keys pass on; a "+" is swallowed, so it never lands in the box's text.
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->text() != "+") return false;
    take_();
    return true;
  }

 private:
  std::function<void()> take_;
};

// Sets a box's text only when it differs, so the caret of a box being typed into stays.
void SetText(QLineEdit* box, const std::string& ansi) {
  const QString text = FromAnsi(ansi);
  if (box->text() != text) box->setText(text);
}

}  // namespace

// Controls are built and connected before Form_Load, whose Refresh fills them; the fill_ scope
// keeps those fills from writing back into logic_.
FrmManuInput::FrmManuInput(App& app) : FormWindow(app), env_(app.env) {
  setObjectName("frmManuInput");
  BuildControls();
  Connect();
  Form_Load();
}

void FrmManuInput::BuildControls() {
  model_ = new XyGridModel(logic_, env_.st.DecimalComma, this);
  Grid = Named(new XyGridView(model_, this), "Grid");
  Grid->setMinimumHeight(Tw(kGridLeastHeightTwips));
  // Least width: every column of the header, both frame edges, and room for the vertical scroll
  // bar.
  Grid->setMinimumWidth(Grid->horizontalHeader()->length() + Grid->frameWidth() * 2 + Tw(kScrollBarTwips));

  fraXYComment = Named(new QGroupBox("Optional comment", this), "fraXYComment");
  txtComment = Named(new QLineEdit(fraXYComment), "txtComment");
  (new QVBoxLayout(fraXYComment))->addWidget(txtComment);

  Frame3 = Named(new QGroupBox(this), "Frame3");
  cmdDrawManu = NamedButton("Draw", "cmdDrawManu", Frame3);
  optIsPoints[0] = Named(new QRadioButton("as curve", Frame3), "optIsPoints(0)");
  optIsPoints[1] = Named(new QRadioButton("as points", Frame3), "optIsPoints(1)");
  auto* draw = new QHBoxLayout(Frame3);
  draw->addWidget(cmdDrawManu);
  draw->addWidget(optIsPoints[0]);
  draw->addWidget(optIsPoints[1]);
  cmdEsc = NamedButton("Close <Esc>", "cmdEsc", this);

  auto* layout = new QGridLayout(this);
  layout->addWidget(Grid, 0, 0);
  layout->addWidget(BuildInputPanel(), 0, 1);
  layout->addWidget(fraXYComment, 1, 0, 1, 2);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(Frame3);
  bottom->addStretch();
  bottom->addWidget(cmdEsc, 0, Qt::AlignBottom);
  layout->addLayout(bottom, 2, 0, 1, 2);
  layout->setRowStretch(0, 1);
  layout->setColumnStretch(0, 1);
  BuildManipulationPanel();
}

QWidget* FrmManuInput::BuildInputPanel() {
  auto* panel = new QWidget(this);
  auto* column = new QVBoxLayout(panel);
  column->setContentsMargins(0, 0, 0, 0);
  R1 = Named(new QGroupBox(panel), "R1");
  auto* input = new QGridLayout(R1);
  for (int i = 0; i < 2; ++i) {
    // y[0] is the x box and y[1] the y box; the labels above them read x and y.
    y[Idx(i)] = Named(new QLineEdit(R1), Indexed("y", i));
    input->addWidget(PlainLabel(i == 0 ? "x" : "y", Indexed("lblT1", i == 0 ? 2 : 1), R1), 0, i);
    input->addWidget(y[Idx(i)], 1, i);
  }
  OKinput = NamedButton("Take data into list <+>", "OKinput", R1);
  input->addWidget(OKinput, 2, 0, 1, 2);
  optInputMode[0] = Named(new QRadioButton("add line", R1), "optInputMode(0)");
  optInputMode[1] = Named(new QRadioButton("edit line", R1), "optInputMode(1)");
  input->addWidget(optInputMode[0], 3, 0);
  input->addWidget(optInputMode[1], 3, 1);
  lblZeile = PlainLabel("", "lblZeile", R1);
  input->addWidget(lblZeile, 4, 0, 1, 2);
  column->addWidget(R1);
  column->addWidget(BuildCommands());
  column->addStretch();
  return panel;
}

QWidget* FrmManuInput::BuildCommands() {
  auto* commands = new QWidget(this);
  auto* column = new QVBoxLayout(commands);
  column->setContentsMargins(0, 0, 0, 0);
  XSort = NamedButton("&X-Sort", "XSort", commands, "X-Sort, ascending");
  YSort = NamedButton("&Y-Sort", "YSort", commands, "Y-Sort, ascending");
  auto* sorts = new QHBoxLayout;
  sorts->addWidget(XSort);
  sorts->addWidget(YSort);
  column->addLayout(sorts);
  cmdChangeXY = NamedButton("x <==> y", "cmdChangeXY", commands, " Changing x- and y-column ");
  cmdAus = NamedButton("Line active | inactive", "cmdAus", commands,
                       "...excluding data from drawing, modifying values, saving and printing ");
  cmdErase = NamedButton("remove marked lines", "cmdErase", commands);
  cmdClipEinfuegen = NamedButton("Paste Clipboard", "cmdClipEinfuegen", commands,
                                 " = <Ctrl><V>; suited for the import from MS-Excel|Origin ");
  cmdLoad = NamedButton("Load data *.XY | *.LRG", "cmdLoad", commands);
  cmdSave = NamedButton("Save as *.XY ...", "cmdSave", commands);
  lblTrennzeichen = PlainLabel("Delimiter for *.XY text file", "lblTrennzeichen", commands);
  cmbSep = Named(new QComboBox(commands), "cmbSep");
  cmdManip = NamedButton("Modify values", "cmdManip", commands);
  cmdPrint = NamedButton("Print list", "cmdPrint", commands);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdChangeXY, cmdAus, cmdErase, cmdClipEinfuegen})
    column->addWidget(w);
  column->addSpacing(Tw(kGroupGapTwips));
  for (QWidget* w : std::initializer_list<QWidget*>{cmdLoad, cmdSave, lblTrennzeichen, cmbSep}) column->addWidget(w);
  column->addSpacing(Tw(kGroupGapTwips));
  column->addWidget(cmdManip);
  column->addWidget(cmdPrint);
  return commands;
}

void FrmManuInput::BuildManipulationPanel() {
  fraManipulation = Named(new QGroupBox("Modify values", this), "fraManipulation");
  // A child of the form outside any layout: its filled background covers the grid beneath, it
  // stays hidden until Modify values shows it, and PlaceManipulationPanel positions it.
  fraManipulation->setAutoFillBackground(true);
  auto* panel = new QGridLayout(fraManipulation);
  for (int i = 0; i < kManipulations; ++i) {
    optManip[Idx(i)] = Named(new QRadioButton(kManipulationCaptions[Idx(i)], fraManipulation), Indexed("optManip", i));
    panel->addWidget(optManip[Idx(i)], i, 0, 1, 2);
  }
  lblW = PlainLabel("W =", "lblW", fraManipulation);
  txtW = Named(new QLineEdit(fraManipulation), "txtW");
  // The W row sits below the last of the kManipulations options, with the two buttons below it.
  panel->addWidget(lblW, kManipulations, 0);
  panel->addWidget(txtW, kManipulations, 1);
  cmdExecManip = NamedButton("Execute", "cmdExecManip", fraManipulation);
  cmdCloseManip = NamedButton("Close <Esc>", "cmdCloseManip", fraManipulation);
  panel->addWidget(cmdExecManip, kManipulations + 1, 0);
  panel->addWidget(cmdCloseManip, kManipulations + 1, 1);
  fraManipulation->hide();
}

void FrmManuInput::Connect() {
  const auto take = [this] { OKinput_Click(); };
  // Enter in the x box moves to the y box; Enter in the y box takes the point, as the button and
  // "+" do.
  BoxKeys::Install(y[0], true, [this] { y[1]->setFocus(); });
  BoxKeys::Install(y[1], true, take);
  for (int i = 0; i < 2; ++i) {
    new PlusKey(y[Idx(i)], take);
    connect(y[Idx(i)], &QLineEdit::textChanged, this, [this, i](const QString& text) {
      // Skipped while Refresh fills the box, so logic_ takes only what was typed.
      if (fill_.Filling()) return;
      (i == 0 ? logic_.xText : logic_.yText) = ToAnsi(text);
    });
    connect(optInputMode[Idx(i)], &QRadioButton::clicked, this, [this, i] { optInputMode_Click(i); });
    // Index 0 is "as curve", index 1 "as points".
    connect(optIsPoints[Idx(i)], &QRadioButton::clicked, this, [this, i] { logic_.asCurve = i == 0; });
  }
  connect(OKinput, &QPushButton::clicked, this, take);
  const std::pair<QPushButton*, void (FrmManuInput::*)()> buttons[] = {
      {XSort, &FrmManuInput::XSort_Click},
      {YSort, &FrmManuInput::YSort_Click},
      {cmdChangeXY, &FrmManuInput::cmdChangeXY_Click},
      {cmdAus, &FrmManuInput::cmdAus_Click},
      {cmdErase, &FrmManuInput::cmdErase_Click},
      {cmdClipEinfuegen, &FrmManuInput::cmdClipEinfuegen_Click},
      {cmdLoad, &FrmManuInput::cmdLoad_Click},
      {cmdSave, &FrmManuInput::cmdSave_Click},
      {cmdManip, &FrmManuInput::cmdManip_Click},
      {cmdPrint, &FrmManuInput::cmdPrint_Click},
      {cmdDrawManu, &FrmManuInput::cmdDrawManu_Click},
      {cmdEsc, &FrmManuInput::cmdEsc_Click},
      {cmdExecManip, &FrmManuInput::cmdExecManip_Click},
      {cmdCloseManip, &FrmManuInput::cmdCloseManip_Click}};
  for (const auto& [button, handler] : buttons) connect(button, &QPushButton::clicked, this, handler);
  // activated fires only on a user's choice, not when FillDelimiters fills the list.
  connect(cmbSep, &QComboBox::activated, this, [this] { cmbSep_Click(CodeShown(cmbSep, 0)); });
  for (int i = 0; i < kManipulations; ++i)
    connect(optManip[Idx(i)], &QRadioButton::clicked, this, [this, i] { optManip_Click(i); });
  BoxKeys::Install(txtW, true);
  connect(txtW, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!fill_.Filling()) logic_.txtW = ToAnsi(text);
  });
  // The comment stays one line: a single-line box takes no line break.
  connect(txtComment, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!fill_.Filling()) logic_.comment = ToAnsi(text);
  });
  // Esc closes the manipulation panel while it shows, else the window; a cell being edited
  // takes Esc first (its edit is dropped).
  OnKey(this, Qt::Key_Escape, [this] {
    if (logic_.manipulationShown)
      cmdCloseManip_Click();
    else
      cmdEsc_Click();
  });
  // The delimiter is kept in ProjectState, outside this window, so the list is refilled each time
  // the window becomes active to show its current value.
  OnActivated(this, [this] { FillDelimiters(); });
  ConnectGrid();
}

void FrmManuInput::ConnectGrid() {
  model_->onEdited = [this](int row, int column, const QString& text) { GridEdited(row, column, text); };
  model_->onMarked = [this](int row, bool off) { GridMarked(row, off); };
  connect(Grid->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& current) {
    // Current-cell changes made by Refresh's ShowCurrent are ignored, so showing a cell never
    // calls SelectCell again.
    if (!fill_.Filling() && current.isValid()) GridSelected(current.row(), current.column());
  });
  Grid->onCellClicked = [this](int, int column) { GridClicked(column); };
  Grid->onCopy = [this] { cmdClipboard_Click(); };
  Grid->onPaste = [this] { cmdClipEinfuegen_Click(); };
  Grid->onDelete = [this] { cmdEraseSelected_Click(); };
  Grid->onContextMenu = [this](const QPoint& at) {
    // Copy and Delete are offered only when the list has at least one point.
    if (auto* menu = app_.Get<XyEditorMenu>()) menu->ShowXyEditorMenu(at.x(), at.y(), logic_.list.Enabling().oneOrMore);
  };
}

void FrmManuInput::Form_Load() {
  resize(DesignedSize());
  // A new editor starts with no proposed file name and a count of 0; Refresh then sets the count
  // from the list.
  env_.st.XYDateiName.clear();
  env_.st.XYAnzahl = 0;
  FillDelimiters();
  Refresh();
}

QSize FrmManuInput::DesignedSize() const {
  // Never smaller than the least size of the layout.
  return QSize(Tw(kWidthTwips), Tw(kHeightTwips)).expandedTo(minimumSizeHint());
}

void FrmManuInput::showEvent(QShowEvent* event) {
  FormWindow::showEvent(event);
  // The x box gets the focus only on the first show.
  if (!placed_) y[0]->setFocus();  // a new list is typed in first
  auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
  // Placed once, and only inside an MDI area.
  if (placed_ || !sub || !sub->parentWidget()) return;
  placed_ = true;
  // At the right edge of the main window's area.
  const QSize area = sub->parentWidget()->size();
  const QSize frame = sub->size() - size();
  // frame is the sub-window's border around the form; the placed size is capped at the area.
  const QSize shown = (DesignedSize() + frame).boundedTo(area);
  // With an area 1000 wide, a placed width of 600 and a right gap of 20, x is 380; a window as
  // wide as the area is clamped to 0. The top is the designed top, moved up where the area is too
  // low, and never negative because shown is capped at the area.
  sub->setGeometry(std::max(0, area.width() - shown.width() - Tw(kRightGapTwips)),
                   std::min(Tw(kTopTwips), area.height() - shown.height()), shown.width(), shown.height());
}

void FrmManuInput::resizeEvent(QResizeEvent* event) {
  FormWindow::resizeEvent(event);
  PlaceManipulationPanel();
}

void FrmManuInput::PlaceManipulationPanel() {
  // adjustSize first, so the height used below is current; the panel's bottom meets the grid's
  // bottom, its top never above the grid's top.
  fraManipulation->adjustSize();
  fraManipulation->move(Grid->x(), std::max(Grid->y(), Grid->geometry().bottom() - fraManipulation->height()));
  fraManipulation->raise();
}

void FrmManuInput::FillDelimiters() {
  const auto filling = fill_.Scope();
  const ListChoice delimiters = DelimiterChoice(env_.st, "");
  FillList(cmbSep, delimiters);
  // Writes the item shown back as the program's delimiter, so after filling, the program's
  // delimiter is the item the list shows.
  cmbSep_Click(delimiters.CodeOr(0));
}

void FrmManuInput::Refresh() {
  // The scope marks a fill: the box change signals and grid current-cell changes that the steps
  // below cause are not fed back into logic_.
  const auto filling = fill_.Scope();
  setWindowTitle(FromAnsi(logic_.caption));
  R1->setTitle(FromAnsi(logic_.R1));
  lblZeile->setText(FromAnsi(logic_.lblZeile));
  SetText(y[0], logic_.xText);
  SetText(y[1], logic_.yText);
  SetText(txtComment, logic_.comment);
  SetText(txtW, logic_.txtW);
  for (int i = 0; i < 2; ++i) {
    // Button 0 is add, 1 is edit; the chosen one is checked, bold and coloured.
    const bool chosen = logic_.EditModus == (i == 1);
    optInputMode[Idx(i)]->setChecked(chosen);
    SetBold(optInputMode[Idx(i)], chosen);
    optInputMode[Idx(i)]->setStyleSheet(chosen ? kChosenModeStyle : "");
  }
  // Commands that act on points need one or more; sorting, toggling a line and drawing as a curve
  // need two or more.
  const XyEnabling on = logic_.list.Enabling();
  for (QWidget* w : std::initializer_list<QWidget*>{cmdSave, cmdErase, cmdManip, cmdChangeXY, cmdPrint, optIsPoints[1]})
    w->setEnabled(on.oneOrMore);
  for (QWidget* w : std::initializer_list<QWidget*>{cmdAus, XSort, YSort, optIsPoints[0]}) w->setEnabled(on.twoOrMore);
  optIsPoints[logic_.asCurve ? 0 : 1]->setChecked(true);
  fraManipulation->setVisible(logic_.manipulationShown);
  optManip[Idx(static_cast<int>(logic_.manipulation))]->setChecked(true);
  txtW->setEnabled(UsesW(logic_.manipulation));
  lblW->setEnabled(UsesW(logic_.manipulation));
  // A rebuild shows as the counter having moved since the last Refresh; only then is the grid told
  // to show the current cell as it does after a rebuild.
  const bool rebuilt = logic_.rebuilds != rebuildsShown_;
  rebuildsShown_ = logic_.rebuilds;
  model_->Show();
  Grid->ShowCurrent(logic_.currentRow, logic_.currentColumn, rebuilt);
  // The program's point count follows the list on each Refresh.
  env_.st.XYAnzahl = logic_.list.Count();
}

void FrmManuInput::Tell(const Outcome& outcome) {
  // A refusal with no message beeps; any messages are shown either way.
  if (!outcome.ok && outcome.messages.empty()) QApplication::beep();
  ShowMessages(env_.dlg, outcome);
}

// Every handler that acts on the list calls this first, so a cell still being edited reaches the
// list before the command works on it.
void FrmManuInput::Commit() { Grid->CommitEdit(); }

void FrmManuInput::GridEdited(int row, int column, const QString& text) {
  const Outcome edited = logic_.EditCell(row, column, ToAnsi(text));
  Refresh();
  // The grid is closing its editor: a message box waits until it has.
  QTimer::singleShot(0, this, [this, edited] { Tell(edited); });
}

void FrmManuInput::GridMarked(int row, bool off) {
  logic_.SetOff(row, off);
  Refresh();
}

void FrmManuInput::GridSelected(int row, int column) {
  logic_.SelectCell(row, column);
  Refresh();
}

// A click on an x or y cell puts the caret into its input box, where the value can be typed.
void FrmManuInput::GridClicked(int column) {
  // An empty list has no point to edit, so a click on its cell moves no focus.
  if (logic_.list.Empty()) return;
  if (column == kXColumn) y[0]->setFocus();
  if (column == kYColumn) y[1]->setFocus();
}

void FrmManuInput::OKinput_Click() {
  Commit();
  const Outcome taken = logic_.TakeInput();
  Refresh();
  Tell(taken);
  if (taken.ok) y[0]->setFocus();  // the next point; a refusal gives the keyboard to the box it names
}

void FrmManuInput::optInputMode_Click(int index) {
  Commit();
  logic_.SetInputMode(index == 1);
  Refresh();
  // The focus moves only while the window is visible.
  if (isVisible()) y[0]->setFocus();
}

void FrmManuInput::XSort_Click() {
  Commit();
  const Outcome sorted = logic_.Sort(false);
  Refresh();
  Tell(sorted);
}

void FrmManuInput::YSort_Click() {
  Commit();
  const Outcome sorted = logic_.Sort(true);
  Refresh();
  Tell(sorted);
}

void FrmManuInput::cmdChangeXY_Click() {
  Commit();
  logic_.SwapXY();
  Refresh();
}

void FrmManuInput::cmdAus_Click() {
  Commit();
  const Outcome toggled = logic_.ToggleCurrent();
  Refresh();
  Tell(toggled);
}

void FrmManuInput::cmdEraseSelected_Click() {
  Commit();
  // Marked is the grid's selection, read after the commit.
  logic_.ZeroCells(Grid->Marked());
  Refresh();
}

void FrmManuInput::cmdErase_Click() {
  Commit();
  const Outcome removed = logic_.RemoveLines(env_.dlg, Grid->Marked());
  Refresh();
  Tell(removed);
}

void FrmManuInput::cmdClipboard_Click() {
  Commit();
  // Copying changes nothing in the list, so no Refresh follows.
  QApplication::clipboard()->setText(FromAnsi(logic_.CopyText(Grid->Marked(), env_.st.DecimalComma)));
}

void FrmManuInput::cmdClipEinfuegen_Click() {
  Commit();
  const QString text = QApplication::clipboard()->text();
  // An empty clipboard ends here silently, without a beep.
  if (text.isEmpty()) return;
  const Outcome pasted = logic_.Paste(ToAnsi(text));
  Refresh();
  Tell(pasted);
  // After a paste the x box takes the keyboard for the next point.
  if (pasted.ok) y[0]->setFocus();
}

void FrmManuInput::cmdEsc_Click() { Unload(); }

bool FrmManuInput::QueryUnload() {
  Commit();
  // The save question's messages are shown directly, so Cancel keeps the window open without a
  // beep; the return value says whether the window may close.
  const Outcome keep = AskToKeepList(env_, logic_);
  Refresh();
  ShowMessages(env_.dlg, keep);
  return keep.ok;
}

Outcome FrmManuInput::KeepUnsavedList() {
  Commit();
  // Committed first, so a value still being typed into a cell is kept with the list.
  return KeepUnsavedXyList(env_.st, logic_);
}

Outcome FrmManuInput::TakeBack(const std::string& path) {
  // Refresh shows the list taken back before the outcome goes to the caller.
  const Outcome taken = TakeKeptXyList(path, logic_, XyDelimiter(env_.st));
  Refresh();
  return taken;
}

void FrmManuInput::cmdLoad_Click() {
  Commit();
  const Outcome loaded = LoadXyList(env_, logic_);
  Refresh();
  // ShowMessages rather than Tell: a cancelled question or dialog ends without a beep.
  ShowMessages(env_.dlg, loaded);
}

void FrmManuInput::cmdSave_Click() {
  Commit();
  // An empty list beeps before any dialog opens.
  if (logic_.list.Empty()) return QApplication::beep();
  const Outcome saved = SaveXyList(env_, logic_);
  Refresh();
  ShowMessages(env_.dlg, saved);
}

void FrmManuInput::cmbSep_Click(int index) { ChooseDelimiter(env_.st, index); }

void FrmManuInput::cmdManip_Click() {
  Commit();
  // Modify values toggles the panel; it is placed after Refresh has made it visible.
  logic_.manipulationShown = !logic_.manipulationShown;
  Refresh();
  PlaceManipulationPanel();
}

void FrmManuInput::cmdCloseManip_Click() {
  // Closing the panel changes no value, so nothing is committed.
  logic_.manipulationShown = false;
  Refresh();
}

void FrmManuInput::optManip_Click(int index) {
  // The option's index is taken as the Manipulation value, so the options follow the order of that
  // enum.
  logic_.manipulation = static_cast<Manipulation>(index);
  Refresh();
}

void FrmManuInput::cmdExecManip_Click() {
  Commit();
  const Outcome done = logic_.Manipulate();
  Refresh();
  Tell(done);
}

std::string FrmManuInput::PrintStamp() const {
  const QString file = FromPath(logic_.FileOfList());
  const QFileInfo info(file);
  // The stamp is the time the file holding the list was last changed; a list held by no file, or
  // whose file no longer exists, gets the current time.
  const QDateTime when = !file.isEmpty() && info.exists() ? info.lastModified() : QDateTime::currentDateTime();
  const QLocale locale;
  // The locale's short time to the minute: without the seconds some locales show.
  QString minutes = locale.timeFormat(QLocale::ShortFormat);
  // Drops the seconds and the separator before them: "HH:mm:ss" becomes "HH:mm", and "h:mm:ss AP"
  // becomes "h:mm AP".
  minutes.remove(QRegularExpression("[:.]?s+"));
  return ToAnsi(locale.toString(when.date(), QLocale::ShortFormat) + ", " + locale.toString(when.time(), minutes) +
                " o'clock");
}

void FrmManuInput::cmdPrint_Click() {
  Commit();
  QStringList lines;
  for (const std::string& line : PrintedXyList(logic_.list, logic_.FileOfList(), PrintStamp(), env_.st.DecimalComma))
    lines.append(FromAnsi(line));
  PrintJob job;
  job.title = "Print list";
  job.what = "X-Y list";
  // The folder offered starts at the X-Y folder, or at the program's folder while none has been
  // chosen.
  job.initialDir = env_.st.XYVerzeichnis.empty() ? env_.st.AppPath : env_.st.XYVerzeichnis;
  job.pdfName = "XY-List.PDF";
  // The lines are captured by value, so painting does not read the list again.
  job.paint = [lines](QPrinter& printer) { return PrintTextLines(printer, lines, ListPrintFont()); };
  Print(*app_.printer, env_.dlg, this, job);
}

void FrmManuInput::cmdDrawManu_Click() {
  Commit();
  auto* windows = app_.Get<DiagramWindows>();
  // Without a diagram window service nothing happens, not even a beep.
  if (!windows) return;
  const Outcome drawn = DrawXyPoints(env_, *windows, logic_);
  // Refreshed only while the window is visible.
  if (isVisible()) Refresh();
  ShowMessages(env_.dlg, drawn);
}

}  // namespace qv
