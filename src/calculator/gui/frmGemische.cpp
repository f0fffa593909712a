#include "calculator/gui/frmGemische.h"

#include "calculator/core/AtomTable.h"
#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Record.h"
#include "calculator/gui/FormKit.h"
#include "common/SinglePrecision.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <algorithm>
#include <cmath>
#include <vector>

namespace vantu {
namespace {

constexpr int kFrameTop = 1300;
// The property of a box with a range that holds the last text it took: the text it held when the
// keyboard came to it or left it, when Enter took it, or when the window wrote it.
constexpr const char* kTakenText = "takenText";

void TakeText(QLineEdit* box) { box->setProperty(kTakenText, box->text()); }
constexpr int kWindowWidth = 8300;
const int kRowTops[kMaxKomp + 1] = {0, 960, 1250, 1540, 1830, 2120, 2400};

int Column(int i) { return 480 + 1200 * (i - 1); }

QLabel* Heading(QWidget* parent, const char* name, const char* caption, int left, int top, int width) {
  QLabel* l = MakeLabel(parent, name, caption, left, top, width);
  l->setAlignment(Qt::AlignHCenter);
  SetBold(l, true);
  SetColors(l, parent->palette().color(QPalette::Window), QColor(0, 0, 192));
  l->setAutoFillBackground(false);
  return l;
}

}  // namespace

frmGemische::frmGemische(VantuState& st, qv::Dialogs& dlg, MixtureHooks hooks, QWidget* parent)
    : QWidget(parent), st_(st), dlg_(dlg), hooks_(std::move(hooks)) {
  setObjectName("frmGemische");
  BuildControls();
  Form_Load();
}

void frmGemische::BuildControls() {
  ueberschrift = MakeLabel(this, "ueberschrift", "", 0, 120, 8052);
  ueberschrift->setAlignment(Qt::AlignHCenter);
  SetBold(ueberschrift, true);
  QPalette navy = ueberschrift->palette();
  navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
  ueberschrift->setPalette(navy);
  auto* line = new QFrame(this);
  line->setObjectName("Line1");
  line->setFrameShape(QFrame::HLine);
  Place(line, 0, 480, 8040, 30);

  for (int k = 1; k <= 6; ++k) {
    if (k == 3) continue;  // "3.)" stands inside the frame
    lblLineNo[k] = MakeLabel(this, qPrintable(QString("lblLineNo_%1").arg(k)), QString("%1.)").arg(k), 120, 0);
    SetBold(lblLineNo[k], true);
  }
  lblLineNo[1]->move(Tw(120), Tw(720));
  lblLineNo[2]->move(Tw(120), Tw(1080));
  QLabel* countLabel = MakeLabel(this, "Label1", "number of components of the mixture /2...6)?", 480, 720, 3492);
  txtKompzahl = new QSpinBox(this);
  txtKompzahl->setObjectName("txtKompzahl");
  txtKompzahl->setRange(kMinKomp, kMaxKomp);
  Place(txtKompzahl, 4080, 680, 640, 360);
  KeepRightOf(txtKompzahl, countLabel);
  connect(txtKompzahl, &QSpinBox::valueChanged, this, [this](int v) {
    if (!fill_.Filling()) txtKompzahl_Change(v);
  });

  MakeLabel(this, "Label7", "calc. using ", 480, 1080);
  const char* percentCaptions[2] = {"percent (0...100)", "mass/mole fraction (0...1)"};
  for (int k = 0; k < 2; ++k) {
    optProzent[k] = new QRadioButton(percentCaptions[k], this);
    optProzent[k]->setObjectName(QString("optProzent_%1").arg(k));
    Place(optProzent[k], k == 0 ? 1560 : 3840, 1060, k == 0 ? 2175 : 3492, 300);
    connect(optProzent[k], &QRadioButton::clicked, this, [this, k] { optProzent_Click(k); });
  }

  lblVolumen = MakeLabel(this, "lblVolumen", "wanted volume of the mixture V/cm^3 =", 480, 0, 3012);
  txtVolumen = MakeBox(this, "txtVolumen", 3360, 0, 792);
  Label4 = MakeLabel(this, "Label4", "(V = 100 => Volume-%)", 4200, 0, 3012);
  KeepRightOf(txtVolumen, lblVolumen);
  KeepRightOf(Label4, txtVolumen);
  QPalette grey = Label4->palette();
  grey.setColor(QPalette::WindowText, QColor(64, 64, 64));
  Label4->setPalette(grey);
  connect(txtVolumen, &QLineEdit::textChanged, this, [this](const QString& t) {
    if (fill_.Filling()) return;
    const double volume = GivenOrZero(qv::ToAnsi(t));
    if (!Takes(txtVolumen, volume, kLargestVolume, "the wanted volume of the mixture")) return;
    st_.MischVolumen = volume;
    tabKopfSchreiben_ = true;
  });
  NumberBox(txtVolumen, dlg_, [this] { TakeText(txtVolumen); });

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  Place(Frame1, 240, kFrameTop, 7572, 1500);
  lblLineNo[3] = MakeLabel(Frame1, "lblLineNo_3", "3.)", 120, 240);
  SetBold(lblLineNo[3], true);
  Label2 = MakeLabel(Frame1, "Label2", "", 480, 240, 6492);
  Label2->setToolTip(" empirical fomulas => for the automatic calculation of the molar masses ");
  Heading(Frame1, "Label13", "Empirical Formula", 840, 520, 2652);
  Heading(Frame1, "Label10", "Molar Mass", 3600, 520, 1812);
  Label9 = Heading(Frame1, "Label9", "Density", 5760, 520, 1200);
  Heading(Frame1, "Label12", "of the Component", 960, 720, 2412);
  Heading(Frame1, "Label3", " M/ (kg/kmol)    ", 3600, 720, 1812);
  Label11 = Heading(Frame1, "Label11", " rho /(kg/ m^3)  ", 5500, 720, 1700);
  cmdCalcMM = MakeButton(Frame1, "cmdCalcMM", "calculate molar mass from formula", 1200, 0, 3972, 372, true);
  connect(cmdCalcMM, &QPushButton::clicked, this, [this] { cmdCalcMM_Click(); });

  lblText4 = MakeLabel(this, "lblText4", "", 480, 0, 6372);
  lblText5 = MakeLabel(this, "lblText5", "", 480, 0, 6012);
  lblText6 = MakeLabel(this, "lblText6", "", 480, 0, 3972);

  for (int i = 1; i <= kMaxKomp; ++i) {
    const QString n = QString::number(i);
    const int top = kRowTops[i];
    lblNr[i] = MakeLabel(Frame1, qPrintable("lblNr_" + n), "subst. " + n, 60, top + 30, 720);
    txtFormel[i] = MakeBox(Frame1, qPrintable("txtFormel_" + n), 840, top, 2652);
    txtMolmasse[i] = MakeBox(Frame1, qPrintable("txtMolmasse_" + n), 3720, top, 1692);
    txtDichte[i] = MakeBox(Frame1, qPrintable("txtDichte_" + n), 5640, top, 1332);
    Label8[i] = MakeLabel(this, qPrintable("Label8_" + n), "subst. " + n, Column(i), 0, 852);
    txtVorgabe[i] = MakeBox(this, qPrintable("txtVorgabe_" + n), Column(i), 0, 1188);
    txtResult[i] = MakeResultBox(this, qPrintable("txtResult_" + n), Column(i), 0, 1188);
    txtResult2[i] = MakeResultBox(this, qPrintable("txtResult2_" + n), Column(i), 0, 1188);
    for (QLineEdit* b : {txtVorgabe[i], txtResult[i], txtResult2[i]}) b->setText(" 0");

    connect(txtFormel[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      if (fill_.Filling()) return;
      st_.KompFormel[i] = qv::ToAnsi(t);
      ForgetMolarMass(i);
      SetFlags();
    });
    connect(txtMolmasse[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      if (fill_.Filling()) return;
      const double mass = GivenOrZero(qv::ToAnsi(t));
      if (!Takes(txtMolmasse[i], mass, kLargestMolarMass, "the molar mass of subst. " + std::to_string(i))) return;
      st_.KompMolmasse[i] = qv::SingleOr(mass, 0);
      SetFlags();
    });
    connect(txtDichte[i], &QLineEdit::textChanged, this, [this, i](const QString& t) {
      if (fill_.Filling()) return;
      const double density = GivenOrZero(qv::ToAnsi(t));
      if (!Takes(txtDichte[i], density, kLargestDensity, "the density of subst. " + std::to_string(i),
                 kSmallestDensity))
        return;
      st_.KompDichte[i] = qv::SingleOr(density / 1000, 0);
    });
    connect(txtVorgabe[i], &QLineEdit::textChanged, this, [this, i] {
      if (!fill_.Filling() && Mode() != 3 && i < Count()) SetText(txtVorgabe[Count()], " 0");
    });
    qv::BoxKeys::Install(txtFormel[i], false, [this, i] { FocusNext(txtFormel, i); });
    FormulaBox(txtFormel[i], dlg_);
    NumberBox(txtMolmasse[i], dlg_, [this, i] { FocusNext(txtMolmasse, i); });
    NumberBox(txtDichte[i], dlg_, [this, i] { FocusNext(txtDichte, i); });
    NumberBox(txtVorgabe[i], dlg_, [this, i] {
      if (i < LastInputRow())
        txtVorgabe[i + 1]->setFocus();
      else
        cmdCalc_Click();
    });
  }

  // The boxes with a range take their text whenever the keyboard comes to them or leaves them.
  TakeText(txtVolumen);
  for (int i = 1; i <= kMaxKomp; ++i) {
    TakeText(txtMolmasse[i]);
    TakeText(txtDichte[i]);
  }
  connect(qApp, &QApplication::focusChanged, this, [](QWidget* old, QWidget* now) {
    for (QWidget* w : {old, now})
      if (auto* box = qobject_cast<QLineEdit*>(w); box && box->property(kTakenText).isValid()) TakeText(box);
  });

  cmdClose = MakeButton(this, "cmdClose", "Close <Esc>", 840, 0, 1900, 422);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });
  cmdDruckblatt = MakeButton(this, "cmdDruckblatt", "Show result record", 3000, 0, 1900, 422, true);
  cmdDruckblatt->setToolTip(" ... edit, print, save as text file, copy to clipboard (Excel compatible) ");
  connect(cmdDruckblatt, &QPushButton::clicked, this, [this] { cmdDruckblatt_Click(); });
  cmdCalc = MakeButton(this, "cmdCalc", "Calculate", 5160, 0, 1900, 422, true);
  cmdCalc->setToolTip("... and write protocol ");
  connect(cmdCalc, &QPushButton::clicked, this, [this] { cmdCalc_Click(); });

  // Tab goes through the inputs in the order of their numbers.
  std::vector<QWidget*> order = {txtKompzahl, optProzent[0], optProzent[1]};
  for (int i = 1; i <= kMaxKomp; ++i) order.insert(order.end(), {txtFormel[i], txtMolmasse[i], txtDichte[i]});
  order.insert(order.end(), {cmdCalcMM, txtVolumen});
  for (int i = 1; i <= kMaxKomp; ++i) order.push_back(txtVorgabe[i]);
  order.insert(order.end(), {cmdCalc, cmdDruckblatt, cmdClose});
  for (std::size_t k = 1; k < order.size(); ++k) setTabOrder(order[k - 1], order[k]);
}

void frmGemische::Form_Load() {
  setWindowTitle("Concentration Conversions");
  st_.KompZahl = static_cast<std::int16_t>(std::clamp<int>(st_.KompZahl, kMinKomp, kMaxKomp));
  {
    const auto filling = fill_.Scope();
    txtKompzahl->setValue(st_.KompZahl);
  }
  SetFlags();
  const bool portions = Mode() >= 4;
  Label2->setText(portions ? "Input of the empir. formulas and the densities for all components."
                           : "Input of the empir. formulas for all components.");
  ueberschrift->setText(QString::fromStdString(ModeWindowTitle(Mode())));
  lblLineNo[4]->setText("4.)");
  lblLineNo[5]->setText(portions ? "5.)" : "4.)");
  lblLineNo[6]->setText(portions ? "6.)" : "5.)");
  optProzent[st_.InProzent ? 0 : 1]->setChecked(true);
  optProzent_Click(st_.InProzent ? 0 : 1);
  BaueZeilen();
}

void frmGemische::SetFlags() {
  st_.KompListeSchreiben = true;
  tabKopfSchreiben_ = true;
}

void frmGemische::SetText(QLineEdit* box, const std::string& text) {
  const auto filling = fill_.Scope();
  box->setText(qv::FromAnsi(text));
  if (box->property(kTakenText).isValid()) TakeText(box);
}

// A value beyond what its box takes is refused by the box's name, and the box shows the last text it
// took again, which its change handling takes back into the state: the state keeps no value that
// would not calculate or that the session file could not carry (a volume of 1E400 is no number to
// compute with, and its file would not read back), nor a value other than 0 nearer to 0 than
// `smallest` (a density that would be stored as 0 and then stand for one not given). The keys typed
// on the way to the refused value are no value taken: typing 1E309 goes back to the value before,
// never to 1E30.
bool frmGemische::Takes(QLineEdit* box, double value, double largest, const std::string& what, double smallest) {
  const bool tooLarge = std::fabs(value) > largest;
  const bool tooSmall = value != 0 && std::fabs(value) < smallest;
  if (!tooLarge && !tooSmall) return true;
  const std::string typed = qv::ToAnsi(box->text());
  const QString taken = box->property(kTakenText).toString();
  if (taken != box->text()) box->setText(taken);
  qv::ShowMessages(dlg_, qv::Outcome::Refused(tooLarge ? TooLargeRefused(typed, what, largest)
                                                       : TooSmallRefused(typed, what, smallest)));
  return false;
}

// A molar mass belongs to the formula it was calculated from: a changed formula has none until
// it is calculated again (or typed).
void frmGemische::ForgetMolarMass(int i) {
  st_.KompMolmasse[i] = 0;
  ResetColors(txtMolmasse[i]);
  txtMolmasse[i]->setToolTip({});
  SetText(txtMolmasse[i], PlainSingle(0));
}

void frmGemische::FocusNext(const Row& boxes, int i) { boxes[i < Count() ? i + 1 : 1]->setFocus(); }

void frmGemische::BaueZeilen() {
  const int n = Count();
  const int mode = Mode();
  const bool portions = mode >= 4;
  const int frameHeight = 1500 + 312 * n;
  Frame1->resize(Frame1->width(), Tw(frameHeight));
  for (int i = 1; i <= kMaxKomp; ++i) {
    const bool used = i <= n;
    for (QWidget* w :
         {static_cast<QWidget*>(txtFormel[i]), static_cast<QWidget*>(lblNr[i]), static_cast<QWidget*>(txtMolmasse[i]),
          static_cast<QWidget*>(Label8[i]), static_cast<QWidget*>(txtVorgabe[i]), static_cast<QWidget*>(txtResult[i]),
          static_cast<QWidget*>(txtDichte[i])})
      w->setVisible(used);
    txtResult2[i]->setVisible(used && mode >= 3);
    if (!used) continue;
    SetText(txtFormel[i], st_.KompFormel[i]);
    // A molar mass typed without a formula is kept: the box is written from the stored value.
    SetText(txtMolmasse[i], PlainSingle(st_.KompMolmasse[i]));
    SetBold(Label8[i], true);
    ResetColors(txtVorgabe[i]);
    txtVorgabe[i]->setReadOnly(false);
    if (st_.KompDichte[i] > 0) SetText(txtDichte[i], PlainSingle(static_cast<float>(st_.KompDichte[i] * 1000.0f)));
    txtDichte[i]->setEnabled(portions);
    if (portions)
      ResetColors(txtDichte[i]);
    else
      SetColors(txtDichte[i], QApplication::palette().color(QPalette::Button),
                QApplication::palette().color(QPalette::Text));
  }
  Label9->setEnabled(portions);
  Label11->setEnabled(portions);
  lblText6->setVisible(mode >= 3);
  cmdCalcMM->move(cmdCalcMM->x(), Tw(frameHeight - 520));

  const int text4Top = kFrameTop + frameHeight + 380;
  lblLineNo[5]->move(Tw(120), Tw(text4Top));
  lblText4->move(lblText4->x(), Tw(text4Top));
  for (int i = 1; i <= n; ++i) {
    const int labelTop = text4Top + 260;
    Label8[i]->move(Label8[i]->x(), Tw(labelTop));
    txtVorgabe[i]->move(txtVorgabe[i]->x(), Tw(labelTop + 200));
    txtResult[i]->move(txtResult[i]->x(), Tw(labelTop + 850));
    txtResult2[i]->move(txtResult2[i]->x(), Tw(labelTop + 1460));
  }
  const int text5Top = kFrameTop + frameHeight + 1210;
  lblLineNo[6]->move(Tw(120), Tw(text5Top));
  lblText5->move(lblText5->x(), Tw(text5Top));
  lblText6->move(lblText6->x(), Tw(text5Top + 630));

  int height = 5900 + 320 * n;
  if (mode >= 3) height += 600;
  if (portions) height += 200;
  // The height counts the window's title bar and borders, about 450 twips.
  FitClientSize(this, kWindowWidth, height - 450);
  for (QPushButton* b : {cmdClose, cmdDruckblatt, cmdCalc}) b->move(b->x(), Tw(height - 1100));

  if (mode != 3) {
    SetColors(txtVorgabe[n], kLightYellow, Qt::black);
    txtVorgabe[n]->setReadOnly(true);
    SetBold(Label8[n], false);
  }
  for (QWidget* w : {static_cast<QWidget*>(lblLineNo[4]), static_cast<QWidget*>(lblVolumen),
                     static_cast<QWidget*>(txtVolumen), static_cast<QWidget*>(Label4)})
    w->setVisible(portions);
  if (portions) {
    // Shown in single precision as the window's other values, but the volume is a double: one
    // beyond the single range is shown whole, not as " overflow", which would read back as 0.
    const double volume = st_.MischVolumen;
    SetText(txtVolumen, qv::FitsSingle(volume) ? PlainSingle(static_cast<float>(volume)) : PlainDouble(volume));
    const int volumeTop = kFrameTop + frameHeight + 60;
    for (QWidget* w : {static_cast<QWidget*>(lblVolumen), static_cast<QWidget*>(txtVolumen),
                       static_cast<QWidget*>(Label4), static_cast<QWidget*>(lblLineNo[4])})
      w->move(w->x(), Tw(volumeTop));
  }
  update();  // the whole window anew: the rows moved and the window grew or shrank
}

void frmGemische::SetCaptions() {
  const bool p = st_.InProzent;
  auto pick = [p](const char* percent, const char* fraction) { return QString(p ? percent : fraction); };
  switch (Mode()) {
    case 1:
      lblText4->setText(pick("specification of mole fractions (percent)", "specification of mole fractions"));
      lblText5->setText(pick("calculated mass fractions (percent)", "calculated mass fractions"));
      break;
    case 2:
      lblText4->setText(pick("specification of mass fractions (percent)", "specification of mass fractions"));
      lblText5->setText(pick("calc. mole fractions (percent)", "calc. mole fractions"));
      break;
    case 3:
      lblText4->setText("specification of weighed portions m(i) /g");
      lblText5->setText(pick("calc. mass fractions (percent)", "calc. mass fractions"));
      lblText6->setText(pick("mole fractions, calc. (percent)", "calc. mole fractions"));
      break;
    case 4:
      lblText4->setText(pick("specification of mass fractions (percent)", "specification of mass fractions"));
      lblText5->setText("calculated masses m(i) /g");
      lblText6->setText("calculated volumes V(i) /cm^3");
      break;
    case 5:
      lblText4->setText(pick("specification of mole fractions (percent)", "specification of mole fractions"));
      lblText5->setText("calc. masses m(i) / g");
      lblText6->setText("calc. volumes V(i) / cm^3");
      break;
    default: break;
  }
}

void frmGemische::txtKompzahl_Change(int value) {
  st_.KompZahl = static_cast<std::int16_t>(std::clamp(value, kMinKomp, kMaxKomp));
  SetFlags();
  BaueZeilen();
}

void frmGemische::optProzent_Click(int k) {
  st_.InProzent = k == 0;
  SetBold(optProzent[0], k == 0);
  SetBold(optProzent[1], k == 1);
  for (int i = 1; i <= Count(); ++i) {
    if (Mode() != 3) SetText(txtVorgabe[i], " 0");
    SetText(txtResult[i], " 0");
    SetText(txtResult2[i], " 0");
  }
  SetCaptions();
}

void frmGemische::cmdCalcMM_Click() {
  std::string firstProblem;
  for (int i = 1; i <= Count(); ++i) {
    if (txtFormel[i]->text().isEmpty()) continue;
    bool error = false;
    std::string problem;
    const float m = MolarMassOfTyped(st_, txtFormel[i]->text().toStdString(), st_.KompFormel[i], error, problem);
    txtMolmasse[i]->setToolTip(qv::PlainTip(qv::FromAnsi(problem)));
    if (firstProblem.empty() && !problem.empty()) firstProblem = "subst. " + std::to_string(i) + ": " + problem;
    if (error) {
      SetColors(txtMolmasse[i], kRed, Qt::white);
      SetText(txtMolmasse[i], " input not valid");
      st_.KompMolmasse[i] = 0;
    } else {
      SetColors(txtMolmasse[i], Qt::white, Qt::black);
      SetText(txtMolmasse[i], PlainSingle(m));
      st_.KompMolmasse[i] = m;
    }
    SetFlags();
  }
  if (hooks_.showProblem) hooks_.showProblem(firstProblem);
}

void frmGemische::cmdCalc_Click() {
  std::array<std::string, kMaxKomp + 1> given{};
  for (int i = 1; i <= Count(); ++i) given[i] = qv::ToAnsi(txtVorgabe[i]->text());
  const MixtureOutcome out = BerechneGemisch(st_, kept_, tabKopfSchreiben_, given, dlg_);
  for (int i : out.defaultedDensities) SetText(txtDichte[i], "1000");
  if (out.lastShare) SetText(txtVorgabe[Count()], *out.lastShare);
  if (!out.done) return;
  for (int i = 1; i <= Count(); ++i) {
    SetText(txtResult[i], out.result[i]);
    if (!out.result2[i].empty()) SetText(txtResult2[i], out.result2[i]);
  }
  if (hooks_.recordChanged) hooks_.recordChanged();
}

void frmGemische::cmdDruckblatt_Click() {
  if (hooks_.showRecordSheet) hooks_.showRecordSheet();
}

void frmGemische::cmdClose_Click() { CloseForm(this); }

}  // namespace vantu
