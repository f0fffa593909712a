#include "definition/StoichiometryWindow.h"

#include "common/Index.h"
#include "common/gui/Grid.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/Stoichiometry.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace qv {

// The windows this one opens.
class FrmConditions;  // calculation: the conditions of reaction
class FrmKModell;
class FrmStoffwahl;

// The grid: row 0 the reaction numbers, row 1 the boxes that switch the reactions active, rows
// 2..N+1 the substances and row N+2 the column sums; column 0 the substance numbers, column 1 the
// names, columns 2..R+1 the reactions and column R+2 the row sums.
namespace {
constexpr int kFirstRow = 2, kFirstColumn = 2;
}  // namespace

FrmStoechioMatrix::FrmStoechioMatrix(App& app) : FormWindow(app) {
  setObjectName("frmStoechioMatrix");
  setWindowTitle("Stoichiometric Matrix");
  BuildControls();
  Form_load();
}

FrmStoechioMatrix::~FrmStoechioMatrix() = default;

void FrmStoechioMatrix::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  VSFlexGrid1 = Named(new QTableWidget(this), "VSFlexGrid1");
  grid_ = std::make_unique<Grid>(VSFlexGrid1);
  layout->addWidget(VSFlexGrid1, 1);

  Frame1 = Named(new QGroupBox(" Input of the stoichiometric factors ", this), "Frame1");
  auto* input = new QHBoxLayout(Frame1);
  lb2 = PlainLabel(QString(QChar(0x03BD)), Frame1);  // nu
  lb2->setObjectName("lb2");
  LabInput = PlainLabel("", "LabInput", Frame1);
  txtInput = Named(new QLineEdit(Frame1), "txtInput");
  labKommentar = PlainLabel("(<Enter>: input line by line)  ", "labKommentar", Frame1);
  for (QWidget* w : {static_cast<QWidget*>(lb2), static_cast<QWidget*>(LabInput), static_cast<QWidget*>(txtInput),
                     static_cast<QWidget*>(labKommentar)})
    input->addWidget(w);
  auto* middle = new QHBoxLayout;
  middle->addWidget(Frame1, 1);
  fraRang = Named(new QGroupBox(" Test of independence  ", this), "fraRang");
  auto* rank = new QHBoxLayout(fraRang);
  cmdRang = NamedButton("Execute", "cmdRang", fraRang);
  cmdMatrixHelp = NamedButton("Hilfe", "cmdMatrixHelp", fraRang);
  rank->addWidget(cmdRang);
  rank->addWidget(cmdMatrixHelp);
  middle->addWidget(fraRang);
  layout->addLayout(middle);

  auto* status = new QHBoxLayout;
  labStatus = PlainLabel("", "labStatus", this);
  cmdZeigeGleichungen = NamedButton("Show reaction equation(s)", "cmdZeigeGleichungen", this);
  cmdStoechioHelp = NamedButton("Example for a stoichiometric matrix", "cmdStoechioHelp", this);
  status->addWidget(labStatus, 1);
  status->addWidget(cmdZeigeGleichungen);
  status->addWidget(cmdStoechioHelp);
  layout->addLayout(status);

  fraMatrixBedienung = Named(new QGroupBox(this), "fraMatrixBedienung");
  auto* controls = new QGridLayout(fraMatrixBedienung);
  cmdBackToStoffliste = NamedButton("< bach to substance table", "cmdBackToStoffliste", fraMatrixBedienung);
  chkStoechTestAus =
      Named(new QCheckBox("switch off blocking in the case of wrong stoichiometry, warning only", fraMatrixBedienung),
            "chkStoechTestAus");
  cmdWeiter = NamedButton("", "cmdWeiter", fraMatrixBedienung);
  cmdWeiter->setToolTip(" to select the models for the calculation ");
  cmdEsc = NamedButton("Cancel <Esc>", "cmdEsc", fraMatrixBedienung);
  lblTestWarnung =
      PlainLabel("Note: Test of stoichiometry is switched off (=> Options)", "lblTestWarnung", fraMatrixBedienung);
  lblTestWarnung->setStyleSheet("color: rgb(192, 0, 0);");
  Label1 = PlainLabel("<F1> Hilfe", "Label1", fraMatrixBedienung);
  controls->addWidget(cmdBackToStoffliste, 0, 0);
  controls->addWidget(chkStoechTestAus, 0, 1);
  controls->addWidget(cmdWeiter, 0, 2, 2, 1);
  controls->addWidget(cmdEsc, 0, 3);
  controls->addWidget(lblTestWarnung, 1, 1);
  controls->addWidget(Label1, 1, 3);
  layout->addWidget(fraMatrixBedienung);
  StatusBar1 = Named(new QStatusBar(this), "StatusBar1");
  StatusBar1->setSizeGripEnabled(false);
  layout->addWidget(StatusBar1);

  // The equations panel lies over the grid and is hidden until used.
  TabFormel = Named(new QTabWidget(this), "TabFormel");
  TabFormel->addTab(EquationsPage(0, labFormel_L), "with Formula(s)");
  TabFormel->addTab(EquationsPage(1, labFormel_K), "Short Symbols");
  labFormel_L->setObjectName("labFormel_L");
  labFormel_K->setObjectName("labFormel_K");
  TabFormel->hide();

  connect(VSFlexGrid1, &QTableWidget::cellClicked, this, &FrmStoechioMatrix::ClickCell);
  connect(txtInput, &QLineEdit::textChanged, this, &FrmStoechioMatrix::txtInput_change);
  BoxKeys::Install(txtInput, false, [this] { txtInput_Enter(); });
  MarkNumberBox(txtInput);     // it takes every key, as designed, and is read as a number
  MarkEmptyAsEntry(txtInput);  // an empty cell: the substance takes no part in the reaction
  connect(cmdZeigeGleichungen, &QPushButton::clicked, this, &FrmStoechioMatrix::cmdZeigeGleichungen_Click);
  connect(chkStoechTestAus, &QCheckBox::toggled, this, &FrmStoechioMatrix::chkStoechTestAus_Click);
  connect(cmdRang, &QPushButton::clicked, this, &FrmStoechioMatrix::cmdRang_Click);
  connect(cmdWeiter, &QPushButton::clicked, this, &FrmStoechioMatrix::cmdWeiter_Click);
  connect(cmdBackToStoffliste, &QPushButton::clicked, this, &FrmStoechioMatrix::cmdBackToStoffliste_Click);
  connect(cmdEsc, &QPushButton::clicked, this, &FrmStoechioMatrix::cmdEsc_Click);
  connect(cmdMatrixHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::StoichiometricMatrix); });
  connect(cmdStoechioHelp, &QPushButton::clicked, this, [this] { app_.ShowHelp(HelpTopic::StoichiometryExample); });
  OnKey(this, Qt::Key_Escape, [this] { cmdEsc_Click(); });
  OnKey(this, Qt::Key_F1, [this] { app_.ShowHelp(HelpTopic::StoichiometricMatrix); });
}

QWidget* FrmStoechioMatrix::EquationsPage(int index, QLabel*& text) {
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  text = PlainLabel("", page);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setFont(QFont("Courier New", 10));
  layout->addWidget(text, 1);
  auto* bottom = new QHBoxLayout;
  const QString suffix = QString("(%1)").arg(index);
  Picture1[Idx(index)] = PlainLabel("", page);
  Picture1[Idx(index)]->setObjectName("Picture1" + suffix);
  Picture1[Idx(index)]->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(24, 24));
  Picture1[Idx(index)]->setToolTip("The mass balance of a reaction is not in order");
  Picture2[Idx(index)] = PlainLabel("", page);
  Picture2[Idx(index)]->setObjectName("Picture2" + suffix);
  Picture2[Idx(index)]->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
  Picture2[Idx(index)]->setToolTip("The mass balance of every reaction is in order");
  cmdTab[Idx(index)] = NamedButton("Close", "cmdTab" + suffix, page);
  connect(cmdTab[Idx(index)], &QPushButton::clicked, this, &FrmStoechioMatrix::cmdTab_Click);
  bottom->addWidget(Picture1[Idx(index)]);
  bottom->addWidget(Picture2[Idx(index)]);
  bottom->addStretch(1);
  bottom->addWidget(cmdTab[Idx(index)]);
  layout->addLayout(bottom);
  return page;
}

// ---------------------------------------------------------------------------------------------
// Loading: the view of the project, laid into the grid

void FrmStoechioMatrix::Form_load() {
  const StoichiometryView view = BuildStoichiometryView(st());
  N_ = view.substances;
  R_ = view.reactions;
  entry_ = view.entry;
  move(Tw(1000), Tw(250));
  resize(std::max(Tw(11420 - 300 * (kMatrixSize - R_)), Tw(8000)), Tw(340 * N_ + 5000));
  cmdWeiter->setText(FromAnsi(view.continueCaption));
  chkStoechTestAus->setChecked(view.testSwitchedOff);
  cmdBackToStoffliste->setEnabled(view.backToSelection);
  LayOutGrid(view);
  lblTestWarnung->setVisible(view.testSwitchedOff);
  // A user starts typing the first coefficient; the window opens with the focus on it.
  txtInput->setFocus();
}

void FrmStoechioMatrix::LayOutGrid(const StoichiometryView& view) {
  const auto filling = fill_.Scope();
  Grid& g = *grid_;
  g.Shape(N_ + 3, R_ + 3, 9, Qt::white, Qt::black);
  for (int row = 0; row <= N_ + 2; ++row) VSFlexGrid1->setRowHeight(row, Tw(300));
  g.FixedHeaders();
  g.SetText(0, 1, QString(96, ' '));
  for (int r = 1; r <= R_; ++r) g.SetText(0, r + 1, QString("R%1  ").arg(r));
  VSFlexGrid1->setColumnWidth(0, Tw(500));
  VSFlexGrid1->setColumnWidth(1, Tw(3000));
  for (int col = 2; col <= R_ + 2; ++col) VSFlexGrid1->setColumnWidth(col, Tw(900));

  VSFlexGrid1->setRowHidden(1, view.oneReaction);
  VSFlexGrid1->setColumnHidden(R_ + 2, view.oneReaction);
  // The window opens with every substance, reaction and sum in sight (12 x 10 take some 900 x 320
  // pixels).
  VSFlexGrid1->setMinimumSize(g.ContentSize());
  for (QWidget* w :
       {static_cast<QWidget*>(cmdRang), static_cast<QWidget*>(fraRang), static_cast<QWidget*>(cmdMatrixHelp)})
    w->setEnabled(!view.oneReaction);
  if (!view.oneReaction) {
    g.SetText(N_ + 2, R_ + 2, " ");
    g.SetColours(N_ + 2, R_ + 2, Qt::white, QColor(128, 128, 128));
    g.SetColours(1, R_ + 2, Qt::white, ButtonFace());
  }
  for (int i = 1; i <= N_; ++i) {
    for (int r = 1; r <= R_; ++r) g.SetText(i + 1, r + 1, FromAnsi(entry_.cells[Idx(i - 1)][Idx(r - 1)]));
    g.SetText(i + 1, 0, QString("K%1").arg(i));
    g.SetText(i + 1, 1, FromAnsi(view.names[Idx(i - 1)]));
  }
  g.SetText(N_ + 2, 0, "   ");
  g.SetText(N_ + 2, 1, "Sum");
  g.AlignRight(N_ + 2, 1);
  g.SetText(0, R_ + 2, "Sum");
  for (int r = 1; r <= R_; ++r) g.SetColours(1, r + 1, Qt::white, ButtonFace());
  g.SetText(1, 1, "reaction active => ");
  g.AlignRight(1, 1);
  g.SetColours(1, 1, WindowText(), ButtonFace());
  ShowActiveReactions();
  SetCurrent(kFirstRow, kFirstColumn);
  GridCellClick();
}

// ---------------------------------------------------------------------------------------------
// Cells

QString FrmStoechioMatrix::CellText(int row, int col) const { return grid_->Text(row, col); }

bool FrmStoechioMatrix::CellChecked(int row, int col) const { return grid_->Checked(row, col); }

int FrmStoechioMatrix::CurrentRow() const { return grid_->CurrentRow(); }

int FrmStoechioMatrix::CurrentCol() const { return grid_->CurrentColumn(); }

void FrmStoechioMatrix::SetCurrent(int row, int col) { grid_->SetCurrent(row, col); }

bool FrmStoechioMatrix::IsCoefficientCell(int row, int col) const {
  return row >= kFirstRow && row <= N_ + 1 && col >= kFirstColumn && col <= R_ + 1;
}

void FrmStoechioMatrix::ShowSums() {
  const MatrixSums sums = SumMatrix(entry_, st().DecimalComma);
  for (int r = 1; r <= R_; ++r) grid_->SetText(N_ + 2, r + 1, FromAnsi(sums.columns[Idx(r - 1)]));
  for (int i = 1; i <= N_; ++i) grid_->SetText(i + 1, R_ + 2, FromAnsi(sums.rows[Idx(i - 1)]));
  grid_->SetText(N_ + 2, R_ + 2, FromAnsi(sums.total));
}

// The boxes, the colours of the reactions, the status line and the sums follow the active
// reactions of the entry.
void FrmStoechioMatrix::ShowActiveReactions() {
  for (int r = 1; r <= R_; ++r) {
    const bool active = entry_.active[Idx(r - 1)];
    grid_->SetChecked(1, r + 1, active);
    for (int i = 1; i <= N_; ++i)
      grid_->SetColours(i + 1, r + 1, active ? WindowText() : GreyText(), active ? QColor(Qt::white) : ButtonFace());
  }
  labStatus->setText(FromAnsi(ActiveSystemText(entry_.active, N_)));
  ShowSums();
}

// ---------------------------------------------------------------------------------------------
// Cell selection and entry

void FrmStoechioMatrix::ClickCell(int row, int col) {
  SetCurrent(row, col);
  GridCellClick();
}

void FrmStoechioMatrix::GridCellClick() {
  const int row = CurrentRow(), col = CurrentCol();
  if (col == R_ + 2 || row == N_ + 2) return;
  if (row == 1) {
    if (col >= kFirstColumn && col <= R_ + 1) {
      entry_ = ToggleReaction(entry_, col - kFirstColumn);
      ShowActiveReactions();
    }
    SetCurrent(kFirstRow, kFirstColumn);
    return;
  }
  // Only the coefficient cells take input; the header and the names are not the matrix.
  if (!IsCoefficientCell(row, col)) return;
  LabInput->setText(QString("(R%1, K%2) =").arg(col - 1).arg(row - 1));
  {
    const auto filling = fill_.Scope();
    txtInput->setText(CellText(row, col));
  }
  if (isVisible()) txtInput->setFocus();
}

void FrmStoechioMatrix::txtInput_change() {
  const int row = CurrentRow(), col = CurrentCol();
  if (fill_.Filling() || !IsCoefficientCell(row, col)) return;
  EnterCoefficient(entry_, row - kFirstRow, col - kFirstColumn, ToAnsi(txtInput->text()));
  grid_->SetText(row, col, txtInput->text());
  ShowSums();
  SetCurrent(row, col);
}

void FrmStoechioMatrix::txtInput_Enter() {
  int row = CurrentRow(), col = CurrentCol();
  if (row - 1 < N_) {
    ++row;
  } else {
    row = kFirstRow;
    ++col;
    if (col > R_ + 1) col = kFirstColumn;
  }
  SetCurrent(row, col);
  GridCellClick();
  txtInput->selectAll();
}

// ---------------------------------------------------------------------------------------------
// Matrix, tests and continuation

bool FrmStoechioMatrix::Shown(const Outcome& outcome) {
  ShowMessages(app_.dlg, outcome);
  if (!outcome.ok) {
    // The cell to mend becomes the one the input line edits, its text selected so that what is
    // typed next replaces it (and never lands in the cell the line showed before).
    if (const auto bad = UnreadableCell(entry_)) {
      ClickCell(bad->first + kFirstRow, bad->second + kFirstColumn);
      txtInput->selectAll();
    }
    return false;
  }
  SetCurrent(kFirstRow, kFirstColumn);
  return true;
}

bool FrmStoechioMatrix::MatrixBau() { return Shown(TakeMatrix(env(), entry_)); }

int FrmStoechioMatrix::Stoechio_Test() { return StoechioTest(st()); }

void FrmStoechioMatrix::ApplyStoechTestSwitch(bool on) {
  chkStoechTestAus->setChecked(on);
  lblTestWarnung->setVisible(on);
}

void FrmStoechioMatrix::chkStoechTestAus_Click() { SwitchStoichiometryTest(st(), chkStoechTestAus->isChecked()); }

void FrmStoechioMatrix::cmdZeigeGleichungen_Click() {
  const EquationsShown shown = EquationsOfEntry(st(), entry_);
  if (!Shown(shown.outcome)) return;
  const auto active = std::count(entry_.active.begin(), entry_.active.end(), true);
  const int height = Tw(3700 - 220 * (kMatrixSize - static_cast<int>(active)));
  TabFormel->setGeometry(VSFlexGrid1->x(), VSFlexGrid1->y(), VSFlexGrid1->width(), std::max(height, Tw(1500)));
  TabFormel->show();
  TabFormel->raise();
  for (std::size_t k = 0; k < 2; ++k) {
    Picture2[k]->setVisible(shown.balanced);
    Picture1[k]->setVisible(!shown.balanced);
  }
  labFormel_K->setText(FromAnsi(shown.withSymbols));
  labFormel_L->setText(FromAnsi(shown.withFormulas));
  // At least the designed height, and room for every line in this font.
  TabFormel->resize(TabFormel->width(), std::max(TabFormel->height(), TabFormel->sizeHint().height()));
}

void FrmStoechioMatrix::cmdTab_Click() { TabFormel->hide(); }

void FrmStoechioMatrix::cmdRang_Click() { Shown(RankTestOfEntry(st(), entry_)); }

void FrmStoechioMatrix::cmdWeiter_Click() {
  if (!Shown(ApplyStoichiometry(env(), entry_))) return;
  App& app = app_;  // this window is gone after the next step
  const bool noDatabase = st().NoDbProject;
  Unload();
  if (noDatabase)
    app.Show<FrmConditions>();
  else
    app.Show<FrmKModell>();
}

void FrmStoechioMatrix::cmdBackToStoffliste_Click() {
  App& app = app_;
  Unload();
  app.Show<FrmStoffwahl>();
}

void FrmStoechioMatrix::cmdEsc_Click() {
  Env& e = env();
  Unload();
  StoichiometryClosed(e);
}

bool FrmStoechioMatrix::QueryUnload() {
  StoichiometryClosed(env());
  return true;
}

}  // namespace qv
