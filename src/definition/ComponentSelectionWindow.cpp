/*
 * Fills one list with every substance the database offers and a second list with the chosen
 * mixture, and moves substances between them until the mixture is confirmed. Form_Load builds the
 * database list and re-selects the project's present substances through cmdRightOne_Click, the
 * same path a user's choice takes. A database entry that is taken carries its position under
 * kPositionRole and shows only that number; RestoreDatabaseLine gives it back its full line and
 * clears the mark. selCount_ counts the mixture rows and decides how many Label3 index labels are
 * visible. cmdGemischOK_Click hands the positions, in mixture-list order, to ConfirmMixture and
 * opens the stoichiometry window on success.
 */
#include "definition/ComponentSelectionWindow.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "database/DatabaseFiles.h"
#include "database/SubstanceSearch.h"
#include "definition/ComponentLists.h"
#include "definition/DatabaseLink.h"
#include "editor/SubstanceEditing.h"
#include "project/Helpers.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

namespace qv {

// Declared only to name the stoichiometry window that app_.Show opens once a mixture is confirmed.
class FrmStoechioMatrix;

namespace {

// AddHistory keeps at most this many search texts in the name box's drop-down, newest first.
constexpr int kMaxHistory = 8;
// The database position a list entry stands for: on every entry of the mixture list, and on the
// entries of the database list that are taken. The texts only show it.
constexpr int kPositionRole = Qt::UserRole;

// An entry without the role holds an invalid QVariant, which reads as 0, so a database entry that
// is not taken gives 0; cmdRightOne_Click relies on this to tell free entries from taken ones.
int PositionOf(const QListWidgetItem* item) { return item->data(kPositionRole).toInt(); }
// The Label3 index labels use the same height as the mixture rows, so label k lines up with row k
// of lstSelected.
constexpr int kRowHeight = 255;  // twips per line of the two lists
// The window's size in twips: as designed for each kind of database, and the least at which the
// lists, the mixture's rows and the bottom frame still fit.
constexpr int kDesignedWidthZ07 = 17000, kDesignedWidthZ06 = 15000, kDesignedHeight = 8000;
// minimumSizeHint returns this size, so Layout never has to fit the lists into less.
constexpr int kLeastWidth = 12000, kLeastHeight = 6600;

}  // namespace

// The controls must exist before Form_Load fills them from the project state.
FrmStoffwahl::FrmStoffwahl(App& app) : FormWindow(app) {
  setObjectName("frmStoffwahl");
  BuildControls();
  Form_Load();
}

void FrmStoffwahl::SetDatabaseText(const std::string& fileTitle) { txtDatenbank->setText(FromPath(fileTitle)); }

// Creates each control under its object name; the controls of the record and the buttons belong to
// fraUnten, so Layout places them relative to that frame. Only the index labels get their final
// geometry here, fixed inside fraNr.
void FrmStoffwahl::BuildControls() {
  const QFont fixed("Courier New", 9);
  fraUnten = Named(new QGroupBox(this), "fraUnten");
  Label6 = PlainLabel("ser. no.    name", "Label6", this);
  Label6->setFont(fixed);
  StoffListe = new QListWidget(this);
  StoffListe->setObjectName("StoffListe");
  StoffListe->setFont(fixed);
  StoffListe->setUniformItemSizes(true);
  StoffListe->setTextElideMode(Qt::ElideNone);
  Bez3 = PlainLabel("Name of substance/CASRN", "Bez3", fraUnten);
  NameCombo = new QComboBox(fraUnten);
  NameCombo->setObjectName("NameCombo");
  MakeEditable(NameCombo);
  NameCombo->setFont(fixed);
  Bez2 = PlainLabel("MDB Syst-No:", "Bez2", fraUnten);
  Text1 = Named(new QLineEdit(fraUnten), "Text1");
  // The textChanged connection is made further down, so this start text does not run Text1_Change.
  Text1->setText("####");
  Text1->setReadOnly(true);
  Text1->setFont(fixed);
  tex4 = Named(new QLineEdit(fraUnten), "tex4");
  tex4->setText("Formula + CASRN");
  tex4->setReadOnly(true);
  Text2 = Named(new QLineEdit(fraUnten), "Text2");
  Text2->setReadOnly(true);

  cmdRightOne = NamedButton(">", "cmdRightOne", this, " adds the marked substance to the list ");
  cmdLeftOne = NamedButton("<", "cmdLeftOne", this, " removes the marked substance from the list ");
  cmdLeftAll = NamedButton("<<<", "cmdLeftAll", this, " removes all substances from the list ");
  cmdUp = NamedButton("", "cmdUp", this, " Change order of substances ");
  cmdUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
  cmdDown = NamedButton("", "cmdDown", this, " Change order of substances ");
  cmdDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));

  Label2 = PlainLabel("Index", "Label2", this);
  fraNr = new QFrame(this);
  fraNr->setObjectName("fraNr");
  // One index label per possible member, hidden until the mixture has that many rows; clicking
  // label k shows the data of the substance in mixture row k.
  for (int k = 0; k < kMaxSubstances; ++k) {
    Label3[Idx(k)] = PlainLabel(QString("(%1)").arg(k + 1), QString("Label3(%1)").arg(k), fraNr);
    Label3[Idx(k)]->setToolTip("Click => pure-substance database");
    Label3[Idx(k)]->setGeometry(0, Tw(kRowHeight * k) + 2, Tw(500), Tw(kRowHeight));
    OnLabelClick(Label3[Idx(k)], [this, k] { Label3_Click(k); });
  }
  auto* line2 = Named(new QFrame(this), "Line2");
  line2->setFrameShape(QFrame::VLine);
  Label1 = PlainLabel("Components of the mixture", "Label1", this);
  lstSelected = new QListWidget(this);
  lstSelected->setObjectName("lstSelected");
  lstSelected->setFont(fixed);
  lstSelected->setTextElideMode(Qt::ElideNone);
  Label5 = PlainLabel(" Click on no. of index = Show data (not Edit!)", "Label5", this);
  Label5->setToolTip(" editing possible via menue Data / Editor database ");

  Label7 = PlainLabel("Database loaded:  ", "Label7", fraUnten);
  txtDatenbank = Named(new QLineEdit(fraUnten), "txtDatenbank");
  txtDatenbank->setReadOnly(true);
  Label4 = PlainLabel("", "Label4", fraUnten);
  Label4->setWordWrap(true);
  cmdGemischOK = NamedButton("", "cmdGemischOK", fraUnten, "Mixture OK");
  cmdBack = NamedButton("", "cmdBack", fraUnten, " for a new project: always *.Z07 ");
  cmdStoffwahlEsc = NamedButton("cancel project <Esc>", "cmdStoffwahlEsc", fraUnten, "");
  Hilfe = NamedButton("&Hilfe", "Hilfe", fraUnten, "Hilfe zur Auswahl der Komponenten");

  // Every change of the current row, including those made from code by the searches and Form_Load,
  // refreshes the record boxes and DbCursor through StoffListe_Click.
  connect(StoffListe, &QListWidget::currentRowChanged, this, &FrmStoffwahl::StoffListe_Click);
  connect(StoffListe, &QListWidget::itemDoubleClicked, this, &FrmStoffwahl::cmdRightOne_Click);
  connect(lstSelected, &QListWidget::itemDoubleClicked, this, &FrmStoffwahl::cmdLeftOne_Click);
  connect(Text1, &QLineEdit::textChanged, this, &FrmStoffwahl::Text1_Change);
  // Enter in the serial-number box adds the current substance; Enter in the name box runs the
  // search first.
  BoxKeys::Install(Text1, false, [this] { cmdRightOne_Click(); });
  BoxKeys::Install(NameCombo, false, [this] { NameCombo_Enter(); });
  // Lets eventFilter turn Return and Enter in the database list into a choice.
  StoffListe->installEventFilter(this);
  connect(cmdRightOne, &QPushButton::clicked, this, &FrmStoffwahl::cmdRightOne_Click);
  connect(cmdLeftOne, &QPushButton::clicked, this, &FrmStoffwahl::cmdLeftOne_Click);
  connect(cmdLeftAll, &QPushButton::clicked, this, &FrmStoffwahl::cmdLeftAll_Click);
  connect(cmdUp, &QPushButton::clicked, this, &FrmStoffwahl::cmdUp_Click);
  connect(cmdDown, &QPushButton::clicked, this, &FrmStoffwahl::cmdDown_Click);
  connect(cmdGemischOK, &QPushButton::clicked, this, &FrmStoffwahl::cmdGemischOK_Click);
  connect(cmdBack, &QPushButton::clicked, this, &FrmStoffwahl::cmdBack_Click);
  connect(cmdStoffwahlEsc, &QPushButton::clicked, this, &FrmStoffwahl::cmdStoffwahlEsc_Click);
  connect(Hilfe, &QPushButton::clicked, this, &FrmStoffwahl::Hilfe_Click);
  OnKey(this, Qt::Key_Escape, [this] { cmdStoffwahlEsc_Click(); });
}

void FrmStoffwahl::Form_Load() {
  ProjectState& s = st();
  move(Tw(260), Tw(400));
  // The width depends on the database kind and must be set before sizeHint is asked for it.
  designedWidth_ = s.DbKind == kDbZ07 ? kDesignedWidthZ07 : kDesignedWidthZ06;
  resize(sizeHint());
  // The counter and the labels start from nothing because the re-selection below counts each
  // substance again.
  selCount_ = 0;
  StoffListe->clear();
  for (QLabel* l : Label3) l->hide();
  cmdGemischOK->setText("Continue >\nto Stoichiometry");
  cmdBack->setText("< back\nLoad database");
  setWindowTitle(FromAnsi(SelectionCaption(s)));
  if (s.DbKind == kDbZ06) txtDatenbank->setText(FromPath(FileTitle(s.DbFileZ06)));
  if (s.DbKind == kDbZ07) txtDatenbank->setText(FromPath(FileTitle(s.DbFileZ07)));
  // Row p - 1 of the list stands for database position p.
  for (int p = 1; p <= s.DbCount; ++p) {
    auto* item = new QListWidgetItem(FromAnsi(DatabaseLine(s, p)), StoffListe);
    item->setSizeHint(QSize(0, Tw(kRowHeight)));
  }
  StoffListe->setCurrentRow(0);
  // DbCursor is 1-based; with an empty list the current row is -1 and the cursor 0, which is why
  // the guard below skips reading DbNumber.
  s.DbCursor = StoffListe->currentRow() + 1;
  if (s.DbCount > 0) {
    NameCombo->setEditText(FromAnsi(IndexName(s, s.DbCursor)));
    Text1->setText(QString::number(s.DbNumber.at(Idx(s.DbCursor))));
  }
  Label4->setText("Choose a component with a double click or with the Enter key.");
  // Re-selecting in component order rebuilds the mixture list in the project's order; positions
  // outside the list are skipped.
  for (int i = 1; i <= s.KompCount && Idx(i) < s.KompDbIndex.size(); ++i) {
    const int position = s.KompDbIndex[Idx(i)];
    if (position < 1 || position > StoffListe->count()) continue;
    StoffListe->setCurrentRow(position - 1);
    cmdRightOne_Click();
  }
  Layout();
  // A user starts by typing the name (or CAS number) of a substance and Enter: the typing
  // replaces the name shown.
  NameCombo->setFocus();
  NameCombo->lineEdit()->selectAll();
}

// ---------------------------------------------------------------------------------------------
// Layout (twips of the window's width W and height H)

QSize FrmStoffwahl::sizeHint() const { return {Tw(designedWidth_), Tw(kDesignedHeight)}; }

QSize FrmStoffwahl::minimumSizeHint() const { return {Tw(kLeastWidth), Tw(kLeastHeight)}; }

void FrmStoffwahl::resizeEvent(QResizeEvent* event) {
  FormWindow::resizeEvent(event);
  Layout();
}

void FrmStoffwahl::Layout() {
  // Width and height are turned into twips at 15 per pixel, so every position below reads in
  // twips.
  const int W = width() * 15, H = height() * 15;
  const auto place = [](QWidget* w, int left, int top, int width, int height) {
    // At least 15 twips each way, so a small window never gives a control no size or a negative
    // one.
    w->setGeometry(Tw(left), Tw(top), Tw(std::max(width, 15)), Tw(std::max(height, 15)));
  };
  // The lists leave 2800 twips for the bottom frame; when the window is too low for that, they get
  // 3000. A height of 8000 gives lists 5200 high.
  int listHeight = H - 2800;
  if (listHeight < 1) listHeight = 3000;
  // Worked through for W = 17000: listWidth 8920, arrows at 9160, index column at 9860, mixture
  // list at 10380 and 5620 wide, up/down buttons at 16200.
  const int listLeft = 120, listTop = 400, listWidth = W / 2 + 420;
  place(Label6, listLeft, 120, listWidth, 255);
  place(StoffListe, listLeft, listTop, listWidth, listHeight);

  const int arrowsLeft = listLeft + listWidth + 120, arrowWidth = 600;
  place(cmdRightOne, arrowsLeft, 1200, arrowWidth, 450);
  place(cmdLeftOne, arrowsLeft, 1800, arrowWidth, 450);
  place(cmdLeftAll, arrowsLeft, 2400, arrowWidth, 450);
  // The index column and the mixture list are sized for twelve rows plus a margin, 3120 twips.
  const int nrLeft = arrowsLeft + arrowWidth + 100, nrWidth = 500, mixHeight = kRowHeight * 12 + 60;
  place(Label2, nrLeft, 120, nrWidth + 200, 255);
  place(fraNr, nrLeft, listTop, nrWidth, mixHeight);
  place(findChild<QFrame*>("Line2"), nrLeft + 170, listTop + mixHeight + 20, 15, 300);
  const int upLeft = W - 800;
  const int mixLeft = nrLeft + nrWidth + 20, mixWidth = upLeft - mixLeft - 200;
  place(Label1, mixLeft, 120, mixWidth, 255);
  place(lstSelected, mixLeft, listTop, mixWidth, mixHeight);
  place(Label5, nrLeft, listTop + mixHeight + 340, W - nrLeft - 200, 255);
  place(cmdUp, upLeft, 1200, 500, 450);
  place(cmdDown, upLeft, 1800, 500, 450);

  // The bottom frame holds the shown record (aligned with the list above it) and the buttons.
  const int frameHeight = 1900;
  // The frame sits 500 twips above the window's bottom; its controls below are placed in the
  // frame's own coordinates.
  place(fraUnten, 0, H - frameHeight - 500, W, frameHeight);
  const int nameWidth = listWidth - 1100;
  place(Bez3, listLeft, 120, nameWidth, 255);
  place(NameCombo, listLeft, 380, nameWidth, 330);
  place(Bez2, listLeft + nameWidth, 120, 1500, 255);
  place(Text1, listLeft + nameWidth + 400, 380, 650, 330);
  place(tex4, listLeft, 760, listWidth, 315);
  place(Text2, listLeft, 1110, listWidth, 315);
  place(Label7, listLeft, 1500, 1800, 300);
  place(txtDatenbank, listLeft + 1800, 1480, 2600, 315);
  const int okLeft = W - 2500;
  place(Label4, okLeft - 2000, 1400, 4300, 450);
  place(cmdGemischOK, okLeft, 150, 2300, 600);
  place(cmdStoffwahlEsc, okLeft, 900, 2300, 400);
  place(cmdBack, okLeft - 2000, 150, 1800, 600);
  place(Hilfe, okLeft - 2000, 900, 1800, 400);
}

// ---------------------------------------------------------------------------------------------
// Record display and searches

void FrmStoffwahl::StoffListe_Click() {
  ProjectState& s = st();
  const int row = StoffListe->currentRow();
  // No current row once the list is cleared or empty; nothing is shown then.
  if (row < 0) return;
  s.DbCursor = row + 1;
  const RecordDisplay shown = ShowRecord(env(), s.DbCursor);
  NameCombo->setEditText(FromAnsi(IndexName(s, s.DbCursor)));
  Text1->setText(QString::number(s.DbNumber.at(Idx(s.DbCursor))));
  tex4->setText(FromAnsi(shown.casLine));
  Text2->setText(FromAnsi(shown.structureLine));
}

void FrmStoffwahl::Text1_Change() {
  ProjectState& s = st();
  const QString text = Text1->text();
  constexpr int kLongestSerial = 4;  // digits of the serial numbers the box shows
  constexpr long long kLargestSerial = 9999;
  // Texts longer than a serial number, and the empty box, are left alone without a beep.
  if (text.size() < 1 || text.size() > kLongestSerial) return;
  // The box shows the serial numbers the window writes into it, read whole: a text that is no
  // serial number ("####") finds none.
  long long n = 0;
  // Clearing the box runs this method again with an empty text, which returns at once above.
  if (!ParseInteger(ToAnsi(text), n, 1, kLargestSerial)) {
    QApplication::beep();
    Text1->clear();
    return;
  }
  const int k = FindDbIndexByNumber(s, static_cast<int>(n));
  // A found number moves the cursor and the list row; otherwise the cursor stays with the row
  // already current.
  if (k > 0) {
    s.DbCursor = k;
    NameCombo->setEditText(FromAnsi(IndexName(s, k)));
    StoffListe->setCurrentRow(k - 1);
  } else {
    s.DbCursor = StoffListe->currentRow() + 1;
  }
}

void FrmStoffwahl::NameCombo_Enter() {
  const QString text = NameCombo->currentText();
  if (text.trimmed().isEmpty()) return;
  // The search writes the number and name boxes and the list selection as a user would.
  class View : public SubstanceSelectionView {
   public:
    // Lets FindSubstance write the boxes and move the list selection without knowing this window.
    explicit View(FrmStoffwahl& w) : w_(w) {}
    void ShowSerialNumber(const std::string& t) override { w_.Text1->setText(FromAnsi(t)); }
    void ShowName(const std::string& t) override { w_.NameCombo->setEditText(FromAnsi(t)); }
    void SelectListRow(int row) override { w_.StoffListe->setCurrentRow(row); }
    int SelectedListRow() const override { return w_.StoffListe->currentRow(); }

   private:
    FrmStoffwahl& w_;
  } view(*this);
  ProjectState& s = st();
  const int before = s.DbCursor;
  // The search starts from the present cursor; when nothing is found the cursor keeps that value.
  const std::optional<int> found = FindSubstance(env(), view, ToAnsi(text), before);
  s.DbCursor = found.value_or(before);
  if (!found) return;
  StoffListe->setCurrentRow(*found - 1);
  // Only a search that moved to another substance enters the history.
  if (*found != before) AddHistory(text);
  // Enter chooses, as the window's hint says: the substance found joins the mixture, and the
  // next name typed replaces the one in the box.
  cmdRightOne_Click();
  NameCombo->lineEdit()->selectAll();
}

void FrmStoffwahl::AddHistory(const QString& text) {
  // A text already in the history is removed first, so it appears once, at the top.
  const int existing = NameCombo->findText(text);
  if (existing >= 0) NameCombo->removeItem(existing);
  NameCombo->insertItem(0, text);
  while (NameCombo->count() > kMaxHistory) NameCombo->removeItem(NameCombo->count() - 1);
  // Inserting into the combo can change its edit text, so the searched text is put back.
  NameCombo->setEditText(text);
}

// ---------------------------------------------------------------------------------------------
// The mixture list

void FrmStoffwahl::ShowRowLabel(int member, bool shown) {
  // Indexes outside the labels are ignored, so removing from an empty mixture hides nothing.
  if (member >= 0 && member < static_cast<int>(Label3.size())) Label3[Idx(member)]->setVisible(shown);
}

void FrmStoffwahl::cmdRightOne_Click() {
  if (StoffListe->count() == 0) return;
  const int pos = StoffListe->currentRow();
  if (pos < 0) return;
  // Read before the entry's text is cut to its number below.
  const std::string line = ToAnsi(StoffListe->item(pos)->text());
  if (PositionOf(StoffListe->item(pos)) != 0) {
    app_.dlg.Message("This substance was already selected", "Hint", MsgIcon::Exclamation);
    return;
  }
  // The count is raised first and lowered again when it would pass the maximum, so a refused
  // choice leaves it unchanged.
  if (++selCount_ > kMaxSubstances) {
    --selCount_;
    app_.dlg.Message(" maximum " + std::to_string(kMaxSubstances) + " components possible", "Execution not possible",
                     MsgIcon::Critical);
    return;
  }
  // The label index is zero-based: the third member shows label (3), index 2.
  ShowRowLabel(selCount_ - 1, true);
  // Position 7 is list row 6; its mixture line is the position in 6 columns plus the name part of
  // the database line read above.
  auto* item = new QListWidgetItem(FromAnsi(MixtureLine(pos + 1, line)), lstSelected);
  item->setSizeHint(QSize(0, Tw(kRowHeight)));
  item->setData(kPositionRole, pos + 1);
  StoffListe->item(pos)->setText(QString::number(pos + 1));
  // From now on PositionOf gives 7 for this entry, so a second choice of it is refused with a
  // hint.
  StoffListe->item(pos)->setData(kPositionRole, pos + 1);  // taken
  StoffListe->setCurrentRow(std::min(pos, StoffListe->count() - 1));
  lstSelected->setCurrentRow(lstSelected->count() - 1);
}

void FrmStoffwahl::RestoreDatabaseLine(int position) {
  if (position < 1 || position > StoffListe->count()) return;
  // Rebuilds the full line from the project state and clears the mark, so the entry can be chosen
  // again.
  StoffListe->item(position - 1)->setText(FromAnsi(DatabaseLine(st(), position)));
  StoffListe->item(position - 1)->setData(kPositionRole, QVariant());
}

void FrmStoffwahl::cmdLeftOne_Click() {
  if (lstSelected->count() == 0) return;
  const int idx = lstSelected->currentRow();
  if (idx < 0) return;
  // The position comes from the item data, not from the line text.
  const int k = PositionOf(lstSelected->item(idx));
  RestoreDatabaseLine(k);
  delete lstSelected->takeItem(idx);
  if (k >= 1 && k <= StoffListe->count()) StoffListe->setCurrentRow(k - 1);
  if (lstSelected->count() > 0) lstSelected->setCurrentRow(std::min(idx, lstSelected->count() - 1));
  --selCount_;
  // Labels are numbered by row, so removing any row hides the last label shown, at the new count.
  ShowRowLabel(selCount_, false);
}

void FrmStoffwahl::cmdLeftAll_Click() {
  int last = 0;
  for (int row = 0; row < lstSelected->count(); ++row) {
    last = PositionOf(lstSelected->item(row));
    RestoreDatabaseLine(last);
  }
  lstSelected->clear();
  // The database cursor goes to the last substance given back.
  if (last >= 1 && last <= StoffListe->count()) StoffListe->setCurrentRow(last - 1);
  selCount_ = 0;
  for (QLabel* l : Label3) l->hide();
}

void FrmStoffwahl::cmdUp_Click() {
  const int idx = lstSelected->currentRow();
  // Nothing to do on the first row or with no row chosen.
  if (idx <= 0) return;
  // Only the mixture list moves; the labels stay numbered by row, and this order is what
  // ConfirmMixture receives.
  lstSelected->insertItem(idx - 1, lstSelected->takeItem(idx));
  lstSelected->setCurrentRow(idx - 1);
}

void FrmStoffwahl::cmdDown_Click() {
  const int idx = lstSelected->currentRow();
  // Nothing to do on the last row or with no row chosen.
  if (idx < 0 || idx >= lstSelected->count() - 1) return;
  lstSelected->insertItem(idx + 1, lstSelected->takeItem(idx));
  lstSelected->setCurrentRow(idx + 1);
}

void FrmStoffwahl::Label3_Click(int index) {
  // A label past the mixture's rows has no substance behind it.
  if (index >= lstSelected->count()) return;
  const int j = PositionOf(lstSelected->item(index));
  // Loads the substance's data into the display slot; an open substance editor then shows that
  // slot.
  LoadDisplaySlot(env(), j);
  if (auto* editor = app_.Get<SubstanceEditing>()) editor->ShowDisplaySlot();
}

// ---------------------------------------------------------------------------------------------
// Leaving the window

void FrmStoffwahl::cmdGemischOK_Click() {
  std::vector<int> positions;
  // The positions go in the order of the mixture list, which becomes the component order.
  for (int row = 0; row < lstSelected->count(); ++row) positions.push_back(PositionOf(lstSelected->item(row)));
  const Outcome confirmed = ConfirmMixture(env(), positions);
  // A refusal or any other message of the confirmation is shown before deciding whether to leave.
  ShowMessages(app_.dlg, confirmed);
  // On refusal, or No to the editor's unapplied edits, the window stays open with its lists as
  // they are.
  if (!confirmed.ok) return;
  Unload();
  app_.Show<FrmStoechioMatrix>();
}

void FrmStoffwahl::cmdBack_Click() {
  // Nothing changes when the user keeps the substance editor's edits.
  if (!EditsMayGo(app_)) return;  // before anything changes, as every opening of a database asks
  ProjectState& s = st();
  // Marks the database as not loaded before this window goes and the new one is read.
  s.DbLoaded = false;
  App& app = app_;  // this window is gone after the next step
  Unload();
  ReplaceDatabase(app, kDbZ07);
  s.KompCount = 0;
  if (s.DbCount > 0) app.Show<FrmStoffwahl>();
}

void FrmStoffwahl::OpenDatabase(App& app, int kind) {
  // Another database replaces the project's substances: the substance editor's edits not applied
  // are asked about before anything closes, and No keeps the project and the editor as they are.
  if (!EditsMayGo(app)) return;
  ReplaceDatabase(app, kind);
}

void FrmStoffwahl::ReplaceDatabase(App& app, int kind) {
  // The windows of the earlier project close before the database is opened.
  app.CloseWindows(kWindowsReplacedByNewProject);
  // When the database cannot be opened, the menus and the project's substance count stay as they
  // were.
  if (!qv::OpenDatabase(app.env, kind)) return;
  // Model, calculation and stoichiometry need a confirmed mixture, so they stay off until
  // ConfirmMixture.
  for (Menu m : {Menu::mnuModell, Menu::mnuCalc, Menu::mnuStoechio}) app.SetMenuEnabled(m, false);
  app.st.KompCount = 0;
  // The substances chosen from it make a new project, which has no file yet: the earlier project's
  // file is neither named for it nor offered when it is saved.
  app.st.ProjectFile.clear();
  app.Show<FrmStoffwahl>();
}

void FrmStoffwahl::cmdStoffwahlEsc_Click() { Unload(); }

void FrmStoffwahl::Hilfe_Click() { app_.ShowHelp(HelpTopic::ComponentSelection); }

bool FrmStoffwahl::eventFilter(QObject* watched, QEvent* event) {
  if (watched == StoffListe && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Return or Enter chooses the current substance and is consumed, so the list itself does not
    // handle the key; all other events go to the base filter.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      cmdRightOne_Click();
      return true;
    }
  }
  return FormWindow::eventFilter(watched, event);
}

}  // namespace qv
