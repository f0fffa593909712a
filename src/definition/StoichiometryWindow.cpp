#include "definition/StoichiometryWindow.h"

#include "common/gui/QtText.h"
#include "definition/ActiveReactions.h"
#include "definition/Stoichiometry.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "definition/WindowMemory.h"
#include "project/ProjectReset.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace qv {

// The windows this one opens.
class FrmConditions;  // calculation: the conditions of reaction
class FrmKModell;
class FrmStoffwahl;
namespace {


std::size_t At(int i) { return static_cast<std::size_t>(i); }

QColor ButtonFace() { return QApplication::palette().color(QPalette::Button); }
QColor WindowText() { return QApplication::palette().color(QPalette::WindowText); }
QColor GreyText() { return QApplication::palette().color(QPalette::Disabled, QPalette::Text); }

}  // namespace

FrmStoechioMatrix::FrmStoechioMatrix(App& app) : FormWindow(app) {
  setObjectName("frmStoechioMatrix");
  setWindowTitle("Stoichiometric Matrix");
  BuildControls();
  Form_load();
}

void FrmStoechioMatrix::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  VSFlexGrid1 = Named(new QTableWidget(this), "VSFlexGrid1");
  VSFlexGrid1->horizontalHeader()->hide();
  VSFlexGrid1->verticalHeader()->hide();
  VSFlexGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  VSFlexGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
  layout->addWidget(VSFlexGrid1, 1);

  Frame1 = Named(new QGroupBox(" Input of the stoichiometric factors ", this), "Frame1");
  auto* input = new QHBoxLayout(Frame1);
  lb2 = new QLabel(QString(QChar(0x03BD)), Frame1);  // nu
  lb2->setObjectName("lb2");
  LabInput = Named(new QLabel(Frame1), "LabInput");
  txtInput = Named(new QLineEdit(Frame1), "txtInput");
  labKommentar = Named(new QLabel("(<Enter>: input line by line)  ", Frame1), "labKommentar");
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
  labStatus = Named(new QLabel(this), "labStatus");
  cmdZeigeGleichungen = NamedButton("Show reaction equation(s)", "cmdZeigeGleichungen", this);
  cmdStoechioHelp = NamedButton("Example for a stoichiometric matrix", "cmdStoechioHelp", this);
  status->addWidget(labStatus, 1);
  status->addWidget(cmdZeigeGleichungen);
  status->addWidget(cmdStoechioHelp);
  layout->addLayout(status);

  fraMatrixBedienung = Named(new QGroupBox(this), "fraMatrixBedienung");
  auto* controls = new QGridLayout(fraMatrixBedienung);
  cmdBackToStoffliste = NamedButton("< bach to substance table", "cmdBackToStoffliste", fraMatrixBedienung);
  chkStoechTestAus = Named(new QCheckBox("switch off blocking in the case of wrong stoichiometry, warning only", fraMatrixBedienung), "chkStoechTestAus");
  cmdWeiter = NamedButton("", "cmdWeiter", fraMatrixBedienung);
  cmdWeiter->setToolTip(" to select the models for the calculation ");
  cmdEsc = NamedButton("Cancel <Esc>", "cmdEsc", fraMatrixBedienung);
  lblTestWarnung = Named(new QLabel("Note: Test of stoichiometry is switched off (=> Options)", fraMatrixBedienung), "lblTestWarnung");
  lblTestWarnung->setStyleSheet("color: rgb(192, 0, 0);");
  Label1 = Named(new QLabel("<F1> Hilfe", fraMatrixBedienung), "Label1");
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
  text = new QLabel(page);
  text->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  text->setFont(QFont("Courier New", 10));
  layout->addWidget(text, 1);
  auto* bottom = new QHBoxLayout;
  const QString suffix = QString("(%1)").arg(index);
  Picture1[At(index)] = new QLabel(page);
  Picture1[At(index)]->setObjectName("Picture1" + suffix);
  Picture1[At(index)]->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(24, 24));
  Picture1[At(index)]->setToolTip("The mass balance of a reaction is not in order");
  Picture2[At(index)] = new QLabel(page);
  Picture2[At(index)]->setObjectName("Picture2" + suffix);
  Picture2[At(index)]->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
  Picture2[At(index)]->setToolTip("The mass balance of every reaction is in order");
  cmdTab[At(index)] = NamedButton("Close", "cmdTab" + suffix, page);
  connect(cmdTab[At(index)], &QPushButton::clicked, this, &FrmStoechioMatrix::cmdTab_Click);
  bottom->addWidget(Picture1[At(index)]);
  bottom->addWidget(Picture2[At(index)]);
  bottom->addStretch(1);
  bottom->addWidget(cmdTab[At(index)]);
  layout->addLayout(bottom);
  return page;
}

// ---------------------------------------------------------------------------------------------
// Loading

void FrmStoechioMatrix::Form_load() {
  ProjectState& s = st();
  // The counts as far as the arrays are sized for them, so that no handler reads beyond them.
  N_ = std::clamp(std::min<int>(s.KompCount, static_cast<int>(s.Komp.size()) - 1), 0, 12);
  R_ = std::clamp(std::min<int>(s.ReactionCount, static_cast<int>(std::min(s.ReactionActive.size(), s.ActiveReaction.size())) - 1), 0, 12);
  move(Tw(1000), Tw(250));
  resize(std::max(Tw(11420 - 300 * (12 - R_)), Tw(8000)), Tw(340 * N_ + 5000));
  cmdWeiter->setText(QString("Continue >\n") + (s.NoDbProject ? "Calculation" : "Models"));
  chkStoechTestAus->setChecked(s.StoechTestAus);
  // A project without database has no substance table to go back to.
  cmdBackToStoffliste->setEnabled(!s.NoDbProject);
  Memory(app_).ActiveCountAtLoad = s.ActiveReactionCount;
  try {
    LayOutGrid();
  } catch (const std::exception& e) {
    app_.dlg.Message("The stoichiometric matrix of this project cannot be shown." + kCrLf + e.what(),
                     "Execution not possible", MsgIcon::Critical);
  }
  lblTestWarnung->setVisible(s.StoechTestAus);
}

void FrmStoechioMatrix::LayOutGrid() {
  ProjectState& s = st();
  filling_ = true;
  VSFlexGrid1->setRowCount(N_ + 3);
  VSFlexGrid1->setColumnCount(R_ + 3);
  const QFont arial("Arial", 9);
  for (int row = 0; row <= N_ + 2; ++row) {
    VSFlexGrid1->setRowHeight(row, Tw(300));
    for (int col = 0; col <= R_ + 2; ++col) {
      QTableWidgetItem* item = Cell(row, col);
      item->setFont(arial);
      item->setForeground(Qt::white);
      item->setBackground(Qt::black);
    }
  }
  // The fixed header row and column.
  for (int col = 0; col <= R_ + 2; ++col) {
    Cell(0, col)->setBackground(ButtonFace());
    Cell(0, col)->setForeground(WindowText());
  }
  for (int row = 0; row <= N_ + 2; ++row) {
    Cell(row, 0)->setBackground(ButtonFace());
    Cell(row, 0)->setForeground(WindowText());
  }
  Cell(0, 1)->setText(QString(96, ' '));
  for (int r = 1; r <= R_; ++r) SetCellText(0, r + 1, QString("R%1  ").arg(r));
  VSFlexGrid1->setColumnWidth(0, Tw(500));
  VSFlexGrid1->setColumnWidth(1, Tw(3000));
  for (int col = 2; col <= R_ + 2; ++col) VSFlexGrid1->setColumnWidth(col, Tw(900));

  const bool oneReaction = R_ == 1;
  VSFlexGrid1->setRowHidden(1, oneReaction);
  VSFlexGrid1->setColumnHidden(R_ + 2, oneReaction);
  for (QWidget* w : {static_cast<QWidget*>(cmdRang), static_cast<QWidget*>(fraRang), static_cast<QWidget*>(cmdMatrixHelp)})
    w->setEnabled(!oneReaction);
  if (!oneReaction) {
    Cell(N_ + 2, R_ + 2)->setText(" ");
    Cell(N_ + 2, R_ + 2)->setBackground(QColor(128, 128, 128));
    Cell(1, R_ + 2)->setBackground(ButtonFace());
  }

  for (int i = N_; i >= 1; --i) {
    for (int r = R_; r >= 1; --r) {
      SetCellText(i + 1, r + 1, FromAnsi(LocaleGeneralNumber(s.Nu[At(i)][At(r)], s.DecimalComma)));
      s.NuActive[At(i)][At(r)] = s.Nu[At(i)][At(r)];
    }
    SetCellText(i + 1, 0, QString("K%1").arg(i));
    SetCellText(i + 1, 1, FromAnsi(s.Komp.at(At(i)).Name.trimmed()));
  }
  SetCellText(N_ + 2, 0, "   ");
  SetCellText(N_ + 2, 1, "Sum");
  Cell(N_ + 2, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  SetCellText(0, R_ + 2, "Sum");
  filling_ = false;
  ShowSums();

  for (int r = 1; r <= R_; ++r) {
    Cell(1, r + 1)->setData(Qt::CheckStateRole, Qt::Unchecked);
    Cell(1, r + 1)->setBackground(ButtonFace());
  }
  if (s.ActiveReactionCount == 0) {
    s.ActiveReactionCount = R_;
    for (int r = 1; r <= R_; ++r) {
      s.ActiveReaction.at(At(r)) = r;
      Cell(1, r + 1)->setData(Qt::CheckStateRole, Qt::Checked);
    }
  } else {
    for (int k = 1; k <= s.ActiveReactionCount; ++k) {
      const int r = s.ActiveReaction.at(At(k));
      if (r >= 1 && r <= R_) Cell(1, r + 1)->setData(Qt::CheckStateRole, Qt::Checked);
    }
  }
  SetCellText(1, 1, "reaction active => ");
  Cell(1, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Cell(1, 1)->setBackground(ButtonFace());
  Cell(1, 1)->setForeground(WindowText());

  SetCurrent(1, 0);
  GridCellClick();
  SetCurrent(2, 2);
  GridCellClick();
}

// ---------------------------------------------------------------------------------------------
// Cells

QTableWidgetItem* FrmStoechioMatrix::Cell(int row, int col) {
  QTableWidgetItem* item = VSFlexGrid1->item(row, col);
  if (!item) {
    item = new QTableWidgetItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    VSFlexGrid1->setItem(row, col, item);
  }
  return item;
}

void FrmStoechioMatrix::SetCellText(int row, int col, const QString& text) { Cell(row, col)->setText(text); }

QString FrmStoechioMatrix::CellText(int row, int col) const {
  const QTableWidgetItem* item = VSFlexGrid1->item(row, col);
  return item ? item->text() : QString();
}

bool FrmStoechioMatrix::CellChecked(int row, int col) const {
  const QTableWidgetItem* item = VSFlexGrid1->item(row, col);
  return item && item->data(Qt::CheckStateRole).toInt() == Qt::Checked;
}

double FrmStoechioMatrix::CellValue(int row, int col) const {
  return CellNumber(ToAnsi(CellText(row, col))).value_or(0.0);
}

void FrmStoechioMatrix::SetCurrent(int row, int col) {
  row_ = row;
  col_ = col;
  if (row < VSFlexGrid1->rowCount() && col < VSFlexGrid1->columnCount()) VSFlexGrid1->setCurrentCell(row, col);
}

// ---------------------------------------------------------------------------------------------
// Sums

void FrmStoechioMatrix::WriteSum(int row, int col, double sum) {
  SetCellText(row, col, std::isfinite(sum) ? FromAnsi(LocaleGeneralNumber(sum, st().DecimalComma)) : " Overflow");
}

void FrmStoechioMatrix::ColumnSums() {
  for (int r = 1; r <= R_; ++r) {
    double sum = 0;
    for (int i = 1; i <= N_; ++i) sum += CellValue(i + 1, r + 1);
    WriteSum(N_ + 2, r + 1, sum);
  }
}

void FrmStoechioMatrix::RowSums() {
  for (int i = 1; i <= N_; ++i) {
    double sum = 0;
    for (int r = 1; r <= R_; ++r)
      if (st().ReactionActive.at(At(r))) sum += CellValue(i + 1, r + 1);
    WriteSum(i + 1, R_ + 2, sum);
  }
}

void FrmStoechioMatrix::TotalSum() {
  double sum = 0;
  for (int i = 1; i <= N_; ++i)
    for (int r = 1; r <= R_; ++r)
      if (st().ReactionActive.at(At(r))) sum += CellValue(i + 1, r + 1);
  WriteSum(N_ + 2, R_ + 2, sum);
}

void FrmStoechioMatrix::ShowSums() {
  ColumnSums();
  RowSums();
  TotalSum();
}

// ---------------------------------------------------------------------------------------------
// Cell selection and entry

void FrmStoechioMatrix::ClickCell(int row, int col) {
  SetCurrent(row, col);
  GridCellClick();
}

void FrmStoechioMatrix::GridCellClick() {
  if (col_ == R_ + 2 || row_ == N_ + 2) return;
  if (row_ == 1) {
    ActiveRowClick();
    return;
  }
  // Only the coefficient cells take input; the header and the names are not the matrix.
  if (row_ < 2 || col_ < 2) return;
  LabInput->setText(QString("(R%1, K%2) =").arg(col_ - 1).arg(row_ - 1));
  txtInput->setText(CellText(row_, col_));
  if (isVisible()) txtInput->setFocus();
}

void FrmStoechioMatrix::ActiveRowClick() {
  ProjectState& s = st();
  if (col_ >= 2 && col_ <= R_ + 1) {
    s.ActiveReactionPrev = s.ActiveReaction;
    Cell(1, col_)->setData(Qt::CheckStateRole, CellChecked(1, col_) ? Qt::Unchecked : Qt::Checked);
    s.ProjectChanged = true;
  }
  s.ActiveReactionCount = 0;
  for (int r = 1; r <= R_; ++r) {
    const bool active = CellChecked(1, r + 1);
    ColourReaction(r, active);
    if (active) s.ActiveReaction.at(At(++s.ActiveReactionCount)) = r;
  }
  for (int r = 1; r <= R_; ++r) {
    bool listed = false;
    for (int k = 1; k <= s.ActiveReactionCount; ++k) listed = listed || s.ActiveReaction.at(At(k)) == r;
    s.ReactionActive.at(At(r)) = listed;
  }
  const int a = s.ActiveReactionCount;
  labStatus->setText(QString(" actual system:\n  %1%2 with altogether %3 substances")
                         .arg(a)
                         .arg(a == 1 ? " reaction" : " reactions")
                         .arg(N_));
  RowSums();
  TotalSum();
  SetCurrent(2, 2);
}

void FrmStoechioMatrix::ColourReaction(int r, bool active) {
  for (int i = 1; i <= N_; ++i) {
    QTableWidgetItem* item = Cell(i + 1, r + 1);
    item->setForeground(active ? WindowText() : GreyText());
    item->setBackground(active ? QColor(Qt::white) : ButtonFace());
  }
}

void FrmStoechioMatrix::txtInput_change() {
  if (filling_ || row_ < 2 || row_ > N_ + 1 || col_ < 2 || col_ > R_ + 1) return;
  const int row = row_, col = col_;
  if (CellText(row, col) != txtInput->text()) st().ProjectChanged = true;
  SetCellText(row, col, txtInput->text());
  ShowSums();
  SetCurrent(row, col);
}

void FrmStoechioMatrix::txtInput_Enter() {
  int row = row_, col = col_;
  if (row - 1 < N_) {
    ++row;
  } else {
    row = 2;
    ++col;
    if (col > R_ + 1) col = 2;
  }
  SetCurrent(row, col);
  txtInput->setText(CellText(row, col));
  GridCellClick();
  txtInput->selectAll();
}

// ---------------------------------------------------------------------------------------------
// Matrix, tests and continuation

bool FrmStoechioMatrix::MatrixBau() {
  ProjectState& s = st();
  Matrix12 nu = s.Nu;
  for (int r = 1; r <= R_; ++r)
    for (int i = 1; i <= N_; ++i) {
      const auto v = CellNumber(ToAnsi(CellText(i + 1, r + 1)));
      if (!v) {
        app_.dlg.Message("The coefficient of substance K" + std::to_string(i) + " in reaction R" + std::to_string(r) +
                             " lies beyond the range of numbers.",
                         "ERROR", MsgIcon::Critical);
        SetCurrent(i + 1, r + 1);
        return false;
      }
      nu[At(i)][At(r)] = *v;
    }
  s.Nu = nu;
  SetCurrent(2, 2);
  MarkNotInvolved(s);
  return true;
}

int FrmStoechioMatrix::Stoechio_Test() { return StoechioTest(st()); }

void FrmStoechioMatrix::ApplyStoechTestSwitch(bool on) {
  chkStoechTestAus->setChecked(on);
  lblTestWarnung->setVisible(on);
}

void FrmStoechioMatrix::chkStoechTestAus_Click() { st().StoechTestAus = chkStoechTestAus->isChecked(); }

void FrmStoechioMatrix::cmdZeigeGleichungen_Click() {
  if (!MatrixBau()) return;
  const int test = Stoechio_Test();
  if (test == kMatrixEmpty) {
    app_.dlg.Message("Fill in the stoichiometric matrix!", "ERROR", MsgIcon::Critical);
    return;
  }
  ProjectState& s = st();
  const int height = Tw(3700 - 220 * (12 - s.ActiveReactionCount));
  TabFormel->setGeometry(VSFlexGrid1->x(), VSFlexGrid1->y(), VSFlexGrid1->width(), std::max(height, Tw(1500)));
  std::vector<bool> shown(At(R_ + 1), false);
  for (int r = 1; r <= R_; ++r) shown[At(r)] = CellChecked(1, r + 1) || R_ == 1;
  TabFormel->show();
  TabFormel->raise();
  const bool balanced = Stoechio_Test() == 0;
  for (std::size_t k = 0; k < 2; ++k) {
    Picture2[k]->setVisible(balanced);
    Picture1[k]->setVisible(!balanced);
  }
  labFormel_K->setText(FromAnsi(ReactionEquations(s, shown, false)));
  labFormel_L->setText(FromAnsi(ReactionEquations(s, shown, true)));
  // At least the designed height, and room for every line in this font.
  TabFormel->resize(TabFormel->width(), std::max(TabFormel->height(), TabFormel->sizeHint().height()));
  SetCurrent(2, 2);
}

void FrmStoechioMatrix::cmdTab_Click() { TabFormel->hide(); }

void FrmStoechioMatrix::cmdRang_Click() {
  if (!MatrixBau()) return;
  RunRankTest(env(), Memory(app_).rank);
  SetCurrent(2, 2);
}

void FrmStoechioMatrix::cmdWeiter_Click() {
  if (!MatrixBau()) return;
  const bool proceed = ContinueChecks(env(), [this] {
    cmdRang_Click();
    return st().RankTestResult;
  });
  if (!proceed) return;
  ProjectState& s = st();
  CopyActiveReactions(s);
  Unload();
  if (Memory(app_).ActiveCountAtLoad != s.ActiveReactionCount) RedimReactionData(s, s.ActiveReactionCount);
  if (!s.NoDbProject) {
    app_.SetMenuEnabled(Menu::mnuModell, true);
    app_.SetMenuEnabled(Menu::mnuStoechio, true);
    app_.Show<FrmKModell>();
  } else {
    app_.SetMenuEnabled(Menu::mnuSaveProject, true);
    app_.SetMenuEnabled(Menu::SaveButton, true);
    app_.Show<FrmConditions>();
  }
}

void FrmStoechioMatrix::cmdBackToStoffliste_Click() {
  Unload();
  app_.Show<FrmStoffwahl>();
}

void FrmStoechioMatrix::cmdEsc_Click() {
  Unload();
  app_.SetMenuEnabled(Menu::mnuCalc, st().ProjectComplete);
}

bool FrmStoechioMatrix::QueryUnload() {
  app_.SetMenuEnabled(Menu::mnuCalc, st().ProjectComplete);
  return true;
}


}  // namespace qv
