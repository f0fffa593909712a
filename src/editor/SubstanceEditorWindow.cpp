/*
 * Builds and runs a Qt window for viewing and editing the data of one substance: a top row of text
 * boxes, six tabs of number boxes grouped by property function, and a side column for applying,
 * changing substance and closing. MakeBox registers every box in pp by its index. A user edit goes
 * into model_ through SetText, and Refresh then writes the model's texts and enabled states back
 * into all boxes, with fill_ marking that writing so BoxEdited ignores it. Applying, writing the
 * private database, navigation, diagrams and estimation results all go through model_.
 * FrmExergietafel is a second, read-only window that shows a fixed table of element exergies.
 */
#include "editor/SubstanceEditorWindow.h"

#include "common/NumberText.h"
#include "common/gui/KeyFilters.h"
#include "common/gui/QtText.h"
#include "common/gui/Twips.h"
#include "common/gui/WindowKit.h"
#include "editor/EditorApply.h"
#include "editor/EstimationOpening.h"
#include "editor/PropertyDiagramDrawing.h"
#include "editor/SubstanceEditing.h"
#include "project/Helpers.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qv {
class FrmKModell;

namespace {

// Width in pixels given to each number box; text boxes keep their layout width.
constexpr int kBoxWidth = 112;
constexpr int kLeftEdge = 500;  // twips
const QColor kDarkGreen(0, 100, 0);
// Style sheets for the vapour-pressure frames: the frame of the selected equation gets a bold
// title in navy, and every other frame gets a grey title.
constexpr const char* kMarkedFrame = "QGroupBox { font-weight: bold; } QGroupBox::title { color: rgb(0, 0, 128); }";
constexpr const char* kUnmarkedFrame = "QGroupBox::title { color: rgb(150, 150, 150); }";

// Word-wrapped label, so long captions break inside the grid instead of widening it.
QLabel* Text(const QString& text, QWidget* parent, const QString& name = {}) {
  QLabel* label = PlainLabel(text, name, parent);
  label->setWordWrap(true);
  return label;
}

QLabel* Fixed(const char* text, QWidget* parent) { return Text(FromAnsi(text), parent); }

void ShowText(QLabel* label, const std::string& text) { label->setText(FromAnsi(text)); }

// Exclusivity is switched off while setting the states, because an exclusive group cannot uncheck
// its checked button; this way a selected id that matches no button, such as -1, leaves every
// button unchecked.
void Check(QButtonGroup* group, int selected) {
  group->setExclusive(false);
  for (QAbstractButton* b : group->buttons()) b->setChecked(group->id(b) == selected);
  group->setExclusive(true);
}

}  // namespace

// The model is opened for the substance index stored in app.st.EditKompIndex.
FrmBankEdit::FrmBankEdit(App& app)
    : FormWindow(app), EstimationTarget(), model_(SubstanceEditor::Open(app.st, app.st.EditKompIndex)) {
  setObjectName("frmBankEdit");
  setWindowTitle("  View / Edit data of substances");
  // On a small screen or at a large scaling the main window's area is lower than the editor: the
  // editor stays within it, and its content scrolls.
  auto* outer = new QVBoxLayout(ScrollingBody(this));
  // The builders below must run before any of the later steps, since those steps use the labels,
  // frames and boxes that the builders create.
  outer->addWidget(BuildTop());
  auto* middle = new QHBoxLayout;
  SSTab1 = Named(new QTabWidget(this), "SSTab1");
  SSTab1->addTab(SingleValuesTab(), TabCaption(kTabSingleValues));
  SSTab1->addTab(VapourPressureTab(), TabCaption(kTabVapourPressure));
  SSTab1->addTab(CpVapourTab(), TabCaption(kTabCpVapour));
  SSTab1->addTab(CpCondensedTab(), TabCaption(kTabCpCondensed));
  SSTab1->addTab(DensityTab(), TabCaption(kTabDensity));
  SSTab1->addTab(HvapTab(), TabCaption(kTabHvap));
  middle->addWidget(SSTab1, 1);
  middle->addWidget(BuildSideColumn());
  outer->addLayout(middle, 1);
  WriteDataBaseZ07 = PlainLabel("Apply changes and write changed data in a special database file *.Z07 => Click",
                                "WriteDataBaseZ07", this);
  WriteDataBaseZ07->setToolTip(" this small database *.Z07 contains the components of this project only  ");
  OnLabelClick(WriteDataBaseZ07, [this] { WriteDataBaseZ07_Click(); });
  outer->addWidget(WriteDataBaseZ07);
  StatusBar3 = Named(new QStatusBar(this), "StatusBar3");
  StatusBar3->setSizeGripEnabled(false);
  outer->addWidget(StatusBar3);

  OnKey(this, Qt::Key_Escape, [this] { Close_Click(); });
  const int tab = app.st.EditorTab;
  // A stored tab outside 0..kEditorTabCount-1 falls back to the first tab.
  SSTab1->setCurrentIndex(tab >= 0 && tab < kEditorTabCount ? tab : 0);
  const float limit = model_.DipprC2Limit();
  // The three captions depend on the model's DipprC2Limit and fill the labels built in
  // CpCondensedTab.
  const auto captions = CondensedTypeCaptions(limit);
  ShowText(Label43, captions[0]);
  ShowText(Label40, captions[1]);
  ShowText(Label53, captions[2]);
  // The density input note is shown only without a database, and the August recalculation and cp
  // help buttons are enabled only with one.
  fraRhoInput->setVisible(model_.WithoutDatabase());
  const bool withDb = !model_.WithoutDatabase();
  cmdCorrelateAugust->setEnabled(withDb);
  cmdcpHelp->setEnabled(withDb);
  // With Substance() at 0, the Apply button is hidden and the up/down arrows and their label are
  // disabled.
  OK->setVisible(model_.Substance() > 0);
  WriteDataBaseZ07->setVisible(OffersPrivateDatabase(model_));
  for (QWidget* w : {static_cast<QWidget*>(cmdUp), static_cast<QWidget*>(cmdDown), static_cast<QWidget*>(Label56)})
    w->setEnabled(model_.Substance() > 0);
  // Without a database there is no known phase, so all three states are listed.
  txtPhase->setText(withDb ? FromAnsi(PhaseText(model_.Phase())) : "V|L|S");
  StatusBar3->showMessage(FromPath(model_.Status()));
  // Runs after VapourPressureTab has built the frames and labels it styles, and Refresh after
  // every box exists.
  ShowVapourPressureSelection();
  Refresh();
  GrowWithContent(this);
  // Places the window at a fixed left offset, converted from twips, at the top edge.
  move(Tw(kLeftEdge), 0);
}

QWidget* FrmBankEdit::BuildTop() {
  auto* top = new QWidget(this);
  auto* row = new QHBoxLayout(top);
  row->setContentsMargins(0, 0, 0, 0);
  // Each pair is a box index and its stretch, so the name box takes three times the extra width of
  // formula and CAS.
  const std::pair<int, int> widths[] = {{box::Name, 3}, {box::Formula, 1}, {box::Cas, 1}};
  for (const auto& [b, stretch] : widths) {
    row->addWidget(PlainLabel(EditorFields()[static_cast<std::size_t>(b)].label, {}, top));
    QLineEdit* edit = MakeBox(b);
    // Every box gets its own palette copy; only the CAS box's text colour is changed.
    QPalette green = edit->palette();
    if (b == box::Cas) green.setColor(QPalette::Text, kDarkGreen);
    edit->setPalette(green);
    row->addWidget(edit, stretch);
  }
  return top;
}

QWidget* FrmBankEdit::BuildSideColumn() {
  auto* side = new QWidget(this);
  auto* col = new QVBoxLayout(side);
  col->setContentsMargins(0, 0, 0, 0);
  OK = NamedButton("Apply changed data\nfor this substance", "OK", side);
  connect(OK, &QPushButton::clicked, this, [this] { OK_Click(); });
  cmdUp = NamedButton(QString::fromUtf8("\u25B2"), "cmdUp", side, "previous substance");
  connect(cmdUp, &QPushButton::clicked, this, [this] { cmdUp_Click(); });
  Label56 = PlainLabel("Change substance", "Label56", side);
  Label56->setAlignment(Qt::AlignCenter);
  cmdDown = NamedButton(QString::fromUtf8("\u25BC"), "cmdDown", side, "next substance");
  connect(cmdDown, &QPushButton::clicked, this, [this] { cmdDown_Click(); });
  Close = NamedButton("Close <Esc>", "Close", side, "changes not applied are lost");
  connect(Close, &QPushButton::clicked, this, [this] { Close_Click(); });
  col->addWidget(OK);
  col->addSpacing(12);
  col->addWidget(cmdUp);
  col->addWidget(Label56);
  col->addWidget(cmdDown);
  col->addSpacing(12);
  col->addWidget(HelpButton("cmdEditHilfe", HelpTopic::SubstanceEditor, side));
  col->addStretch(1);
  col->addWidget(PlainLabel("<> = empty", "lblLegend", side));
  col->addWidget(Close);
  return side;
}

QLineEdit* FrmBankEdit::MakeBox(int b) {
  auto* edit = Named(new QLineEdit(this), Indexed(kBoxControl, b));
  // Registering by index is what lets Refresh and NextBox reach every box; Refresh reads every
  // index below kEditorBoxes, so each one must have been made by a builder.
  pp.at(static_cast<std::size_t>(b)) = edit;
  const bool text = EditorFields()[static_cast<std::size_t>(b)].kind == FieldKind::Text;
  if (!text) edit->setFixedWidth(kBoxWidth);
  // The name, formula and CAS number take any character, a comma too; number boxes only numbers.
  BoxKeys::Install(edit, !text, [this, b] { NextBox(b); });
  if (!text) MarkEmptyAsEntry(edit);  // an empty box, as "<>", is a value missing
  // BeginEdit is told when editing of box b starts, before any text change reaches BoxEdited.
  OnEditStart(edit, [this, b] { model_.BeginEdit(b); });
  // textEdited fires only on user input and not on setText, so programmatic writes do not come
  // back here.
  connect(edit, &QLineEdit::textEdited, this, [this, b](const QString& t) { BoxEdited(b, t); });
  return edit;
}

QGroupBox* FrmBankEdit::BoxFrame(FunctionGroup group, const QString& name, int columns, const QString& heading) {
  auto* frame = Named(new QGroupBox(FromAnsi(GroupCaption(group)), this), name);
  auto* grid = new QGridLayout(frame);
  int row = 0;
  // An optional heading spans all label/box column pairs and pushes the boxes down by one row.
  if (!heading.isEmpty()) grid->addWidget(PlainLabel(heading, {}, frame), row++, 0, 1, 2 * columns);
  const std::vector<int>& boxes = GroupBoxes(group);
  // perColumn is the number of boxes divided by columns, rounded up; for example 7 boxes in 2
  // columns give 4 per column, so i = 0..3 fill grid columns 0/1 and i = 4..6 fill columns 2/3.
  const int perColumn =
      static_cast<int>((boxes.size() + static_cast<std::size_t>(columns) - 1) / static_cast<std::size_t>(columns));
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const int b = boxes[i];
    const int r = row + static_cast<int>(i) % perColumn, c = 2 * (static_cast<int>(i) / perColumn);
    grid->addWidget(PlainLabel(EditorFields()[static_cast<std::size_t>(b)].label, {}, frame), r, c);
    grid->addWidget(MakeBox(b), r, c + 1);
  }
  // The empty column after the last pair takes the extra width, so the label/box pairs stay packed
  // to the left.
  grid->setColumnStretch(2 * columns, 1);
  return frame;
}

QPushButton* FrmBankEdit::DiagramButton(const QString& caption, const QString& name, int kind, QWidget* parent) {
  QPushButton* button = NamedButton(caption, name, parent);
  // A kind of 0 or less is resolved later in DrawDiagram, depending on the condensed or ideal-gas
  // cp tab.
  connect(button, &QPushButton::clicked, this, [this, kind] { DrawDiagram(kind); });
  return button;
}

QPushButton* FrmBankEdit::EstimationButton(const QString& caption, const QString& name, int task, QWidget* parent) {
  QPushButton* button = NamedButton(caption, name, parent, "...from molecule increments ");
  connect(button, &QPushButton::clicked, this, [this, task] {
    // The button does nothing if no EstimationOpening is registered with the app.
    if (auto* estimation = app_.Get<EstimationOpening>()) estimation->OpenEstimation(task);
  });
  return button;
}

QPushButton* FrmBankEdit::HelpButton(const QString& name, HelpTopic topic, QWidget* parent) {
  QPushButton* button = NamedButton("Hilfe", name, parent);
  connect(button, &QPushButton::clicked, this, [this, topic] { app_.ShowHelp(topic); });
  return button;
}

QWidget* FrmBankEdit::SingleValuesTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  // The two arrays hold box indices for eight rows: left[r] goes into grid columns 0/1 and
  // right[r] into columns 2/3.
  const int left[] = {box::M, box::Tb, box::Tm, box::Tc, box::pc, box::RhoC, box::Omega, box::WilsonVolume};
  const int right[] = {box::DhfIG, box::DgfIG, 65, 46, 47, 48, 105, box::Ex0Chem};
  for (int r = 0; r < 8; ++r) {
    grid->addWidget(Text(EditorFields()[static_cast<std::size_t>(left[r])].label, tab), r, 0);
    grid->addWidget(MakeBox(left[r]), r, 1);
    grid->addWidget(Text(FromAnsi(EditorFields()[static_cast<std::size_t>(right[r])].label), tab), r, 2);
    grid->addWidget(MakeBox(right[r]), r, 3);
  }
  grid->setColumnStretch(2, 1);
  grid->setColumnMinimumWidth(2, 380);
  auto* phaseRow = new QHBoxLayout;
  phaseRow->addWidget(
      Fixed("state of aggregation at 25\xB0"
            "C and norm. pressure",
            tab));
  txtPhase = PlainLabel({}, "txtPhase", tab);
  txtPhase->setFrameShape(QFrame::Panel);
  txtPhase->setMinimumWidth(40);
  phaseRow->addWidget(txtPhase);
  phaseRow->addStretch(1);
  // Row 8 holds the phase display and the exergy table button, row 9 the estimation buttons, and
  // row 10 takes the extra height.
  grid->addLayout(phaseRow, 8, 0, 1, 2);
  auto* exergy = NamedButton("Table with examples of the Element Exergy", "cmdExHelp", tab,
                             "the chemical standard exergy of 17 elements from a published source");
  connect(exergy, &QPushButton::clicked, this, [this] { app_.Show<FrmExergietafel>(); });
  grid->addWidget(exergy, 8, 2, 1, 2);
  grid->addWidget(
      EstimationButton("JOBACK calculation of quantities of formation", "cmdJOBACKbildung", kEstimateFormation, tab), 9,
      0, 1, 2);
  grid->addWidget(
      EstimationButton("JOBACK calculation of the critical data", "cmdJOBACKCritData", kEstimateCriticalData, tab), 9,
      2, 1, 2);
  grid->setRowStretch(10, 1);
  return tab;
}

QWidget* FrmBankEdit::VapourPressureTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  // Each frame is stored at the index that ShowVapourPressureSelection compares with the
  // vapour-pressure equation code; indexes 0 and 3 get no frame here, and that method tests each
  // entry before styling it.
  fraEVP[1] = BoxFrame(FunctionGroup::AntoineLow, Indexed("fraEVP", 1), 1);
  fraEVP[2] = BoxFrame(FunctionGroup::AntoineHigh, Indexed("fraEVP", 2), 1);
  fraEVP[4] = BoxFrame(FunctionGroup::FrostKalkwarf, Indexed("fraEVP", 4), 2);
  fraEVP[5] = BoxFrame(FunctionGroup::Wagner, Indexed("fraEVP", 5), 2);
  fraEVP[6] = BoxFrame(FunctionGroup::August, Indexed("fraEVP", 6), 1);
  auto* august = static_cast<QGridLayout*>(fraEVP[6]->layout());
  // The August temperature limits are read-only labels filled by Refresh, placed under the frame's
  // boxes in rows 2 and 3.
  lblTLo = PlainLabel({}, "lblTLo", fraEVP[6]);
  lblTHi = PlainLabel({}, "lblTHi", fraEVP[6]);
  august->addWidget(PlainLabel("T(Lo) /K", {}, fraEVP[6]), 2, 0);
  august->addWidget(lblTLo, 2, 1);
  august->addWidget(PlainLabel("T(Hi) /K", {}, fraEVP[6]), 3, 0);
  august->addWidget(lblTHi, 3, 1);
  cmdCorrelateAugust = NamedButton("recalculate", "cmdCorrelateAugust", fraEVP[6],
                                   "... if critical data or normal boiling point were altered ");
  connect(cmdCorrelateAugust, &QPushButton::clicked, this, [this] { cmdCorrelateAugust_Click(); });
  august->addWidget(cmdCorrelateAugust, 4, 0, 1, 2);
  grid->addWidget(fraEVP[1], 0, 0);
  grid->addWidget(fraEVP[2], 0, 1);
  grid->addWidget(fraEVP[6], 0, 2);
  grid->addWidget(fraEVP[5], 1, 0, 1, 2);
  grid->addWidget(fraEVP[4], 1, 2, 2, 1);

  auto* selected =
      Named(new QGroupBox(" Vapour pressure equation selected (setting under \"Models\")", tab), "fraEVPSelected");
  auto* sel = new QVBoxLayout(selected);
  lblEVP = PlainLabel({}, "lblEVP", selected);
  lblGleichung = PlainLabel({}, "lblGleichung", selected);
  sel->addWidget(lblEVP);
  sel->addWidget(lblGleichung);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(DiagramButton("Diagram pLV(T)", "cmdEVPGraph", kDiagramVapourPressure, selected));
  buttons->addWidget(HelpButton("cmdp0GlHelp", HelpTopic::VapourPressureEquations, selected));
  buttons->addStretch(1);
  sel->addLayout(buttons);
  grid->addWidget(selected, 2, 0, 1, 2);
  grid->setRowStretch(3, 1);
  return tab;
}

QWidget* FrmBankEdit::CpVapourTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  QGroupBox* poly = BoxFrame(FunctionGroup::CpIgPoly, "fraCpV1", 1, " polynomial function ");
  QGroupBox* sinh = BoxFrame(FunctionGroup::CpIgSinh, "fracpV2", 1, "sinh/cosh-function ");
  Label8 = PlainLabel({}, "Label8", poly);
  // Label8 shows the polynomial type from the model, filled in Refresh.
  static_cast<QGridLayout*>(poly->layout())->addWidget(Label8, 9, 0, 1, 2);
  static_cast<QGridLayout*>(poly->layout())
      ->addWidget(EstimationButton("JOBACK calculation", "cmdJOBACKcp", kEstimateIdealGasCp, poly), 10, 0, 1, 2);
  for (int i = 0; i < 2; ++i) {
    QGroupBox* frame = i == 0 ? poly : sinh;
    // A large bullet in column 2 of each frame marks which cp function is used; ShowOptions shows
    // exactly one of the two.
    txtFlag[static_cast<std::size_t>(i)] = PlainLabel(QString::fromUtf8("\u2022"), Indexed("txtFlag", i), frame);
    QFont big = txtFlag[static_cast<std::size_t>(i)]->font();
    big.setPointSize(20);
    txtFlag[static_cast<std::size_t>(i)]->setFont(big);
    static_cast<QGridLayout*>(frame->layout())->addWidget(txtFlag[static_cast<std::size_t>(i)], 0, 2);
  }
  grid->addWidget(poly, 0, 0);
  grid->addWidget(sinh, 0, 1);

  auto* types = new QGroupBox(" Types of the polynomials", tab);
  auto* typesCol = new QVBoxLayout(types);
  for (const char* t : {"type 1  (Abs(C4)<1): cp = C0 +C1*T +C2*T^2 +C3*T^3 +C4*T^4",
                        "type 2  (Abs(C4)>1): cp = C0 +C1*T +C2*T^2 +C3*T^3 +C4*T^(-2) ",
                        "type 2B (C0 = <>):   cp = C1 + C2*T + C3*T^2 + C4*T^(-2) "})
    typesCol->addWidget(Fixed(t, types));
  grid->addWidget(types, 1, 0);
  grid->addWidget(Fixed("cp = C0+ C1*((C2/T)/sinh(C2/T))^2 + C3*((C4/T)/cosh(C4/T))^2", tab), 1, 1);

  auto* check = Named(new QGroupBox("Graphic check of the cp(ideal-gas) function(s)", tab), "fracpKontrolle");
  auto* row = new QHBoxLayout(check);
  cpvGroup_ = new QButtonGroup(this);
  const char* captions[] = {"polynomial Fu.", "sinh Fu.", "both Fu."};
  for (int i = 0; i < 3; ++i) {
    optCpv[static_cast<std::size_t>(i)] = Named(new QRadioButton(captions[i], check), Indexed("optCpv", i));
    // Button ids 0..2 are the option indices passed to ChooseIdealGasOption, and the same ids are
    // used by Check in ShowOptions.
    cpvGroup_->addButton(optCpv[static_cast<std::size_t>(i)], i);
    row->addWidget(optCpv[static_cast<std::size_t>(i)]);
  }
  connect(cpvGroup_, &QButtonGroup::idClicked, this, [this](int i) {
    model_.ChooseIdealGasOption(i);
    Refresh();
  });
  // Kind 0 makes DrawDiagram ask CpDiagramKind(true) for the actual ideal-gas diagram kind.
  row->addWidget(DiagramButton("Draw Diagram cp(T)", "cmdcpVGraph", 0, check));
  grid->addWidget(check, 2, 0);
  cmdcpHelp = HelpButton("cmdcpHelp", HelpTopic::HeatCapacityFunctions, tab);
  grid->addWidget(cmdcpHelp, 2, 1, Qt::AlignLeft);
  grid->setRowStretch(3, 1);
  return tab;
}

QWidget* FrmBankEdit::CpCondensedTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  QGroupBox* liquid = BoxFrame(FunctionGroup::CpLiquid, "fracpL", 1, "polynomial");
  QGroupBox* solid = BoxFrame(FunctionGroup::CpSolid, "fracpS", 1, "polynomial");
  // Label51 and Label18 show the liquid and solid polynomial types, filled in Refresh.
  Label51 = PlainLabel({}, "Label51", liquid);
  Label18 = PlainLabel({}, "Label18", solid);
  static_cast<QGridLayout*>(liquid->layout())->addWidget(Label51, 9, 0, 1, 2);
  static_cast<QGridLayout*>(solid->layout())->addWidget(Label18, 9, 0, 1, 2);
  grid->addWidget(liquid, 0, 0);
  grid->addWidget(solid, 0, 1);
  // These three captions are set once in the constructor from CondensedTypeCaptions.
  Label43 = Text({}, tab, "Label43");
  Label40 = Text({}, tab, "Label40");
  Label53 = Text({}, tab, "Label53");
  grid->addWidget(Label43, 1, 0, 1, 2);
  grid->addWidget(Label40, 2, 0, 1, 2);
  grid->addWidget(Label53, 3, 0, 1, 2);
  auto* check = new QGroupBox(" Graphic check of the cp-functions", tab);
  auto* row = new QHBoxLayout(check);
  cpLSGroup_ = new QButtonGroup(this);
  const char* captions[] = {"cp(S)", "cp(L)"};
  for (int i = 0; i < 2; ++i) {
    optCpLS[static_cast<std::size_t>(i)] = Named(new QRadioButton(captions[i], check), Indexed("optCpLS", i));
    cpLSGroup_->addButton(optCpLS[static_cast<std::size_t>(i)], i);
    row->addWidget(optCpLS[static_cast<std::size_t>(i)]);
  }
  connect(cpLSGroup_, &QButtonGroup::idClicked, this, [this](int i) {
    model_.ChooseCondensedOption(i);
    Refresh();
  });
  // Kind -1 makes DrawDiagram ask CpDiagramKind(false) for the condensed-phase diagram kind.
  row->addWidget(DiagramButton("Draw Diagram cp(T)", "cmdcpSLGraph", -1, check));
  grid->addWidget(check, 4, 0);
  grid->setRowStretch(5, 1);
  return tab;
}

QWidget* FrmBankEdit::DensityTab() {
  auto* tab = new QWidget(this);
  auto* grid = new QGridLayout(tab);
  // Shown by the constructor only when the model runs without a database.
  fraRhoInput = Named(new QGroupBox(tab), "fraRhoInput");
  auto* input = new QVBoxLayout(fraRhoInput);
  input->addWidget(
      Text("If you want to carry out volume calculation for a system with condensed phases the"
           " densities rho/(kg m^3) at the system temperature have to be available for ALL substances.",
           fraRhoInput, "lblRhoInput"));
  grid->addWidget(fraRhoInput, 0, 0, 1, 2);
  QGroupBox* liquid = BoxFrame(FunctionGroup::RhoLiquid, "fraRhoL", 1);
  QGroupBox* solid = BoxFrame(FunctionGroup::RhoSolid, "fraRhoS", 1);
  static_cast<QGridLayout*>(liquid->layout())
      ->addWidget(DiagramButton("Diagram rho_L(T)", "cmdrhoLGraph", kDiagramRhoLiquid, liquid), 10, 0, 1, 2);
  static_cast<QGridLayout*>(solid->layout())
      ->addWidget(DiagramButton("Diagram rho_S(T)", "cmdrhoSGraph", kDiagramRhoSolid, solid), 10, 0, 1, 2);
  grid->addWidget(liquid, 1, 0);
  grid->addWidget(solid, 1, 1);
  auto* variants = new QVBoxLayout;
  for (const char* t :
       {"Variants of the function rhoL", "case A <> 0:    rhoL = A + B*T + C*T^2 + D*T^3 + E/(F + T) + G(1-T/Tcr)^1/3",
        "case A = 0:     rhoL = B/[C^(1 + X^D)]  mit X = 1 - T/Tcr    (DIPPR)",
        "case TLo=THi=0: rhoL = (A - B*C) + B*T   (ref. value A at Tref=C, B=slope) ", "Variants of the function rhoS",
        "case TLo>0,THi>0:rhoS =  A + B*T + C*T^2 + D*T^3  ",
        "case TLo=THi=0:  rhoS = (A - B*C) + B*T   (ref. value A at Tref=C, B=slope) "})
    variants->addWidget(Fixed(t, tab));
  grid->addLayout(variants, 2, 0, 1, 2);
  grid->addWidget(HelpButton("cmdHelpRho", HelpTopic::DensityFunctions, tab), 3, 0, Qt::AlignLeft);
  grid->setRowStretch(4, 1);
  return tab;
}

QWidget* FrmBankEdit::HvapTab() {
  auto* tab = new QWidget(this);
  auto* col = new QVBoxLayout(tab);
  QGroupBox* frame = BoxFrame(FunctionGroup::Hvap, "fraHvap", 2);
  static_cast<QGridLayout*>(frame->layout())
      ->addWidget(DiagramButton("Diagram delta(LV)h", "cmdHLVGraph", kDiagramHvap, frame), 6, 0, 1, 2);
  col->addWidget(frame);
  col->addWidget(Fixed("delta(LV)h = A(1 - Tr)^(beta + C Tr + D Tr^2 + E Tr^3)  exp(-alpha Tr)", tab));
  col->addWidget(Fixed("(Tr = T / T(crit))", tab));
  col->addStretch(1);
  return tab;
}

void FrmBankEdit::BoxEdited(int b, const QString& text) {
  // Refresh's own writes are skipped while fill_ is active, so the model is not fed back its own
  // text.
  if (fill_.Filling()) return;
  model_.SetText(b, ToAnsi(text));
  Refresh();
}

// Used for values that come from outside the keyboard, such as estimates; Refresh then shows the
// text and any boxes it affects.
void FrmBankEdit::WriteBox(int b, const std::string& text) {
  model_.SetText(b, text);
  Refresh();
}

// Enter moves on to the next box (after the last to box 1), on whichever tab it stands: its tab
// comes forward first, since a box on a hidden tab takes no focus. A disabled box cannot take the
// focus, so it stays where it is.
void FrmBankEdit::NextBox(int b) {
  // For example, Enter in the last box, index kEditorBoxes - 1, moves to box 1.
  const int next = b + 1 < kEditorBoxes ? b + 1 : 1;
  QLineEdit* box = pp.at(static_cast<std::size_t>(next));
  if (!box->isEnabled()) return;
  // A negative tab index leaves the current tab as it is.
  const int tab = EditorFields()[static_cast<std::size_t>(next)].tab;
  if (tab >= 0) SSTab1->setCurrentIndex(tab);
  box->setFocus(Qt::TabFocusReason);
  box->selectAll();
}

void FrmBankEdit::Refresh() {
  // The scope object keeps fill_ active until Refresh returns, covering every setText below.
  const auto filling = fill_.Scope();
  for (int b = 0; b < kEditorBoxes; ++b) {
    QLineEdit* box = pp.at(static_cast<std::size_t>(b));
    const QString text = FromAnsi(model_.Text(b));
    // Setting only changed texts keeps the cursor and selection in the box being typed into, since
    // setText on a QLineEdit resets them.
    if (box->text() != text) box->setText(text);
    box->setEnabled(model_.BoxEnabled(b));
  }
  ShowText(Label8, model_.PolynomialType());
  ShowText(Label18, model_.SolidType());
  ShowText(Label51, model_.LiquidType());
  lblTLo->setText(FromAnsi(StrSingle(model_.AugustTLo())));
  lblTHi->setText(FromAnsi(StrSingle(model_.AugustTHi())));
  ShowOptions();
}

void FrmBankEdit::ShowOptions() {
  // Each radio button's enabled state and the checked one come from the model; a selection
  // matching no button leaves all of them unchecked.
  const OptionGroup3& ig = model_.IdealGasOptions();
  for (std::size_t i = 0; i < optCpv.size(); ++i) optCpv[i]->setEnabled(ig.enabled[i]);
  Check(cpvGroup_, ig.selected);
  const OptionGroup2& cond = model_.CondensedOptions();
  for (std::size_t i = 0; i < optCpLS.size(); ++i) optCpLS[i]->setEnabled(cond.enabled[i]);
  Check(cpLSGroup_, cond.selected);
  // Any cp equation other than the polynomial shows the bullet on the sinh frame.
  const bool polynomialMarked = model_.CpEquation() == kCpIdealGasPolynomial;
  txtFlag[0]->setVisible(polynomialMarked);
  txtFlag[1]->setVisible(!polynomialMarked);
}

void FrmBankEdit::ShowVapourPressureSelection() {
  const int code = model_.VpEquation();
  // Styles frames 1..kVpAugust, so the frame at the equation code is marked and the others are
  // greyed out.
  for (int k = 1; k <= kVpAugust; ++k)
    if (fraEVP[static_cast<std::size_t>(k)])
      fraEVP[static_cast<std::size_t>(k)]->setStyleSheet(k == code ? kMarkedFrame : kUnmarkedFrame);
  // For a code outside 0..kVpAugust the name label is cleared, while the formula label is still
  // set from VpEquationFormula.
  const bool known = code >= 0 && code <= kVpAugust;
  lblEVP->setText(known ? FromAnsi(app_.st.VpEquationNames[static_cast<std::size_t>(code)].trimmed()) : QString());
  lblGleichung->setText(FromAnsi(VpEquationFormula(code)));
}

void FrmBankEdit::OK_Click() {
  const Outcome applied = ApplyEdits(env(), model_);
  // The boxes are refreshed and the messages shown whether or not applying succeeded.
  Refresh();
  ShowMessages(app_.dlg, applied);
  if (!applied.ok) return;
  app_.Close<FrmKModell>();  // rebuilt from the new data when it is shown next
}

void FrmBankEdit::WriteDataBaseZ07_Click() {
  // Same order as OK_Click; FrmKModell is closed only when the write succeeded.
  const Outcome applied = ApplyAndWritePrivateDatabase(env(), model_);
  Refresh();
  ShowMessages(app_.dlg, applied);
  if (applied.ok) app_.Close<FrmKModell>();
}

void FrmBankEdit::Close_Click() {
  // The standard exergy check reports its messages before the unload question, whatever the answer
  // will be.
  ShowMessages(app_.dlg, StandardExergyCheck(app_.st));
  Unload();  // asks about unapplied changes
}

void FrmBankEdit::Reopen(int direction) {
  // When Navigate finds no step in that direction, for example past the first or last of
  // app_.st.KompCount substances, the only result is a beep.
  const NavigationStep step = Navigate(model_.Substance(), app_.st.KompCount, direction);
  if (!step.moves) {
    QApplication::beep();
    return;
  }
  // The other substance is opened through SubstanceEditing; nothing happens if that service is not
  // registered.
  if (auto* editing = app_.Get<SubstanceEditing>()) editing->EditSubstance(step.substance);
}

void FrmBankEdit::cmdUp_Click() { Reopen(-1); }
void FrmBankEdit::cmdDown_Click() { Reopen(+1); }

void FrmBankEdit::cmdCorrelateAugust_Click() {
  const Outcome fitted = model_.RecalculateAugust();
  Refresh();
  ShowMessages(app_.dlg, fitted);
}

void FrmBankEdit::DrawDiagram(int kind) {
  // Kind 0 or less comes from the cp buttons: 0 picks the ideal-gas kind, -1 the condensed one.
  if (kind <= 0) kind = model_.CpDiagramKind(kind == 0);
  const Outcome checked = model_.CheckDiagram(kind);
  ShowMessages(app_.dlg, checked);
  if (!checked.ok) return;
  auto* diagrams = app_.Get<PropertyDiagramDrawing>();
  if (!diagrams) return;
  // The working copies go into app_.st only after the check has passed and a diagram drawer
  // exists, just before drawing.
  model_.PublishWorkingCopies(app_.st);
  diagrams->DrawPropertyDiagram(kind);
}

// Estimates go in as formatted text through WriteBox, exactly as if typed, and Refresh shows them.
void FrmBankEdit::TakeFormationEnthalpy(double dhfIG) { WriteBox(box::DhfIG, StrNumber(dhfIG)); }
void FrmBankEdit::TakeFormationGibbs(double dgfIG) { WriteBox(box::DgfIG, StrNumber(dgfIG)); }

void FrmBankEdit::TakeCpPolynomial(const CpPolynomialEstimate& cp) {
  constexpr int kFirst = 15;
  // Boxes 15..18 get the four coefficients, box 19 the zero text and box 20 the lower limit; only
  // the last write, box 21 via WriteBox, refreshes, so one Refresh shows all seven values.
  for (int i = 0; i < 4; ++i) model_.SetText(kFirst + i, StrNumber(cp.C[static_cast<std::size_t>(i)]));
  model_.SetText(kFirst + 4, kZeroShown);
  model_.SetText(kFirst + 5, StrNumber(CpPolynomialEstimate::kTLo));
  WriteBox(kFirst + 6, StrNumber(CpPolynomialEstimate::kTHi));
}

// Every way of leaving the substance (Close, Esc, the close box, the arrows, another opener)
// asks before unapplied changes are dropped. The program's own closings (a project replaced, the
// program ending) have asked before they began (MayGo), so the editor asks nothing then.
bool FrmBankEdit::QueryUnload() {
  // A window-set closing or the end of the session counts as already asked.
  const bool askedBefore = app_.ClosingWindowSet() || st().SessionEnding;
  if (!askedBefore && !CloseConfirmed(app_.dlg, model_)) return false;
  // The tab is stored only when the close goes ahead.
  app_.st.EditorTab = SSTab1->currentIndex();  // the next opening shows the same tab
  return true;
}

bool FrmBankEdit::MayGo() {
  // True when the user agrees to drop or keep the changes as CloseConfirmed decides; otherwise the
  // editor comes back to the front and the caller must not go on.
  if (CloseConfirmed(app_.dlg, model_)) return true;
  // Editing goes on where it was: the editor in front, the keyboard in the box last typed into.
  app_.Show<FrmBankEdit>();
  return false;
}

// The sheet of element exergies: the reference environment's 17 elements with their molar
// standard exergy and conventional molar Gibbs function.
FrmExergietafel::FrmExergietafel(App& app) : FormWindow(app) {
  struct Element {
    const char *name, *state;
    int exergy, gibbs;  // kJ/kmol
  };
  // clang-format off
  static constexpr Element kElements[] = {
      {"Ar", "(V)", 11642, -46167},  {"O2", "(V)", 4967, -61134},    {"N2", "(V)", 743, -57096},
      {"H2", "(V)", 234683, -38829}, {"Cl2", "(V)", 50235, -60512},  {"C", "(S)", 405552, -1711},
      {"S", "(S)", 531524, -9559},   {"P", "(S)", 864970, -12250},   {"Si", "(S)", 853190, -5610},
      {"Al", "(S)", 844530, -8440},  {"Fe", "(S)", 367490, -8145},   {"Mn", "(S)", 482910, -9540},
      {"Ti", "(S)", 884450, -9160},  {"Mg", "(S)", 688180, -9740},   {"Ca", "(S)", 790940, -12400},
      {"Na", "(S)", 376470, -15290}, {"K", "(S)", 407240, -19280},
  };
  // clang-format on
  setObjectName("frmExergietafel");
  setWindowTitle("  QUORVEL");
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
  auto* col = new QVBoxLayout(this);
  auto* title = PlainLabel("Molare Standardexergien von Elementen", "lblTitle", this);
  SetBold(title, true);
  col->addWidget(title);
  col->addWidget(PlainLabel("(zur Berechnung der Standardexergien von Verbindungen)", {}, this));
  col->addWidget(
      Fixed("Basis: Referenzumgebung aus 17 Elementen (ver\xF6"
            "ffentlichter Bericht, 1991)",
            this));
  // The 17 rows match the 17 entries of kElements, filled in order.
  auto* table = Named(new QTableWidget(17, 3, this), "grdElements");
  table->setHorizontalHeaderLabels({"Element j", "Standardexergie / (kJ/kmol)", "konv. Gibbs-Funktion / (kJ/kmol)"});
  table->verticalHeader()->hide();
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  int r = 0;
  for (const Element& e : kElements) {
    table->setItem(r, 0, new QTableWidgetItem(QString("%1 %2").arg(e.name, e.state)));
    // Numbers are formatted with the C locale, so they read the same under any system locale.
    table->setItem(r, 1, new QTableWidgetItem(QLocale::c().toString(e.exergy)));
    table->setItem(r, 2, new QTableWidgetItem(QLocale::c().toString(e.gibbs)));
    table->item(r, 1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    table->item(r, 2)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ++r;
  }
  table->resizeColumnsToContents();
  // The sheet opens showing the whole table where the main window's area is high enough; in a
  // lower one the table scrolls, and the texts below it and the Close button stay in view.
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // The minimum width is the total header length plus a small margin, so all three columns fit.
  table->setMinimumWidth(table->horizontalHeader()->length() + 4);
  col->addWidget(table, 1);
  col->addWidget(PlainLabel("Berechnungsgleichungen", {}, this));
  col->addWidget(Text(QString::fromUtf8("Variante I:  ex0_chem,i = \u0394fg0_i + \u03A3j (-\u03BDji) \u00B7 ex0_chem,j"
                                        "   (\u0394fg0_i aus der Datenbank)"),
                      this));
  col->addWidget(Text(QString::fromUtf8("Variante II: ex0_chem,i = g0_conv,i + \u03A3j (-\u03BDji) \u00B7 "
                                        "(ex0_chem,j - g0_conv,j)   (g0_conv,i aus der Datenbank; \u03BDji < 0)"),
                      this));
  auto* close = NamedButton("Close <Esc>", "cmdClose", this);
  connect(close, &QPushButton::clicked, this, [this] { Unload(); });
  OnKey(this, Qt::Key_Escape, [this] { Unload(); });
  col->addWidget(close, 0, Qt::AlignRight);
  GrowWithContent(this);
  // Keeps the horizontal position and moves the sheet to the top edge.
  move(x(), 0);
}

}  // namespace qv
