/*
 * Builds and drives the unit conversion window over the shared VantuState. The category list sets
 * EinheitStatus, and ZeigeKategorie shows that category's rows. optQuant_Click records the chosen
 * unit in EinheitWahl and moves the value box beside its row, and cmdUmrechnen_Click reads the
 * typed value and fills the other rows. Rows and the three widget arrays run from 1 to kMaxUnits,
 * so slot 0 of each array stays null. An event filter on every child routes Up and Down to unit or
 * category stepping.
 */
#include "calculator/gui/Frmunits.h"

#include "calculator/core/CalcHelpers.h"
#include "calculator/core/UnitConverter.h"
#include "calculator/core/UnitTable.h"
#include "calculator/gui/FormKit.h"
#include "common/NumberText.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace vantu {
namespace {
// Row 1 sits at 940 twips, level with the value box; later rows step by 240 from 1200, so row 3 is
// at 1440 and the gap between rows 1 and 2 is 260.
int RowTop(int row) { return row == 1 ? 940 : 1200 + 240 * (row - 2); }

// The style hint lets Qt fall back to a monospaced font when the named family is not installed.
QFont FixedFont(const char* family) {
  QFont f(family);
  f.setStyleHint(QFont::TypeWriter);
  return f;
}
}  // namespace

Frmunits::Frmunits(VantuState& st, qv::Dialogs& dlg, QWidget* parent) : QWidget(parent), st_(st), dlg_(dlg) {
  setObjectName("Frmunits");
  setWindowTitle("Unit Conversion");
  setFixedSize(Tw(8052), Tw(7548));

  cmbEinheiten = new QComboBox(this);
  cmbEinheiten->setObjectName("cmbEinheiten");
  cmbEinheiten->setFont(FixedFont("Courier New"));
  SetColors(cmbEinheiten, kLightYellow, Qt::blue);
  Place(cmbEinheiten, 720, 120, 6588, 360);
  // activated fires only on a user's choice, not on setCurrentIndex, so Form_Resize and
  // StepCategory call cmbEinheiten_Click themselves after changing the index.
  connect(cmbEinheiten, &QComboBox::activated, this, [this] { cmbEinheiten_Click(); });

  Label2 = MakeLabel(this, "Label2", "Click on the unit to be converted or use <Alt>+<arrow key>", 240, 560, 7500);
  txtQuantInput = MakeBox(this, "txtQuantInput", 240, 940, 1272);
  txtQuantInput->setText(" 0");
  Label1 = MakeLabel(this, "Label1", "your value", 240, 1240);

  auto* group = new QButtonGroup(this);
  for (int r = 1; r <= kMaxUnits; ++r) {
    optQuant[r] = new QRadioButton(this);
    optQuant[r]->setObjectName(QString("optQuant_%1").arg(r));
    // The option sits 15 twips above its value box; optQuant_Click adds Tw(15) back when it moves
    // the input box to a row.
    Place(optQuant[r], 1560, RowTop(r) - 15, 2340, 270);
    // The button id equals the row number, so idClicked hands the row straight to optQuant_Click.
    group->addButton(optQuant[r], r);
    txtWert[r] = MakeResultBox(this, qPrintable(QString("txtWert_%1").arg(r)), 3960, RowTop(r), 1452, 200);
    txtWert[r]->setFocusPolicy(Qt::NoFocus);
    lblQuant[r] = MakeLabel(this, qPrintable(QString("lblQuant_%1").arg(r)), "", 5520, RowTop(r), 2500);
  }
  connect(group, &QButtonGroup::idClicked, this, [this](int row) { optQuant_Click(row); });
  // Needs every row built first, since it measures with row 1 and moves all rows.
  FitUnitColumns();

  cmdUmrechnen = MakeButton(this, "cmdUmrechnen", "Convert <Enter>", 4440, 6840, 1812, 492, true);
  connect(cmdUmrechnen, &QPushButton::clicked, this, [this] { cmdUmrechnen_Click(); });
  cmdClose = MakeButton(this, "cmdClose", "Close <Esc>", 1440, 6840, 1812, 492);
  connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
  qv::OnKey(this, Qt::Key_Escape, [this] { cmdClose_Click(); });

  Frame1 = new QGroupBox(this);
  Frame1->setObjectName("Frame1");
  lblR = qv::PlainLabel("", Frame1);
  lblR->setObjectName("lblR");
  lblR->setFont(FixedFont("Courier"));
  lblR->move(Tw(120), Tw(240));
  fraTdiff = new QGroupBox("Temperature differences", this);
  fraTdiff->setObjectName("fraTdiff");
  TextTdiff = new QPlainTextEdit(fraTdiff);
  TextTdiff->setObjectName("TextTdiff");
  TextTdiff->setReadOnly(true);
  TextTdiff->setFocusPolicy(Qt::NoFocus);
  TextTdiff->setGeometry(Tw(120), Tw(300), Tw(5400), Tw(1900));

  NumberBox(txtQuantInput, dlg, [this] { cmdUmrechnen_Click(); });
  // A value changed after a temperature below absolute zero is no longer marked.
  connect(txtQuantInput, &QLineEdit::textEdited, this, [this] { ResetColors(txtQuantInput); });
  Form_Load();
  // Only children that exist now are filtered, so every arrow key inside the window reaches
  // eventFilter.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void Frmunits::Form_Load() {
  Frame1->setVisible(false);
  Place(Frame1, 240, 960, 7500, 3252);
  fraTdiff->setVisible(false);
  Place(fraTdiff, 2040, 2800, 5700, 2400);
  txtQuantInput->setVisible(false);
  Label1->setVisible(false);
  TextTdiff->setPlainText(qv::FromAnsi(TemperatureDifferenceNote()).replace("\r\n", "\n"));
}

void Frmunits::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window has a fixed size: it is laid out once, when it is first shown.
  if (!shown_) {
    shown_ = true;
    Form_Resize();
  }
}

void Frmunits::Form_Resize() {
  cmbEinheiten->clear();
  for (int c = 1; c <= kCategoryCount; ++c) cmbEinheiten->addItem(qv::FromAnsi(st_.EinheitName[c][0]));
  // EinheitStatus counts from 1 and the list from 0: status 3 selects index 2.
  cmbEinheiten->setCurrentIndex(st_.EinheitStatus - 1);
  cmbEinheiten_Click();
  ZeigeKategorie(st_.EinheitStatus);
}

void Frmunits::cmbEinheiten_Click() {
  // The chosen category is written back to the shared state, where UnitRows and conversion read
  // it.
  st_.EinheitStatus = static_cast<std::int16_t>(cmbEinheiten->currentIndex() + 1);
  for (int r = 1; r <= kMaxUnits; ++r) optQuant[r]->setToolTip(qv::FromAnsi(UnitToolTip(st_, st_.EinheitStatus, r)));
  ZeigeKategorie(st_.EinheitStatus);
  txtQuantInput->setText("0");
}

// The unit names of every category fit their rows in this system's font: the value and name
// columns move right of the longest option caption, and the window widens for the longest name.
void Frmunits::FitUnitColumns() {
  // Pixels rather than twips, since the measured widths below are in pixels.
  constexpr int kGap = 7;  // 108 twips, as between the value box and its name
  int optionWidth = optQuant[1]->width(), labelWidth = 0;
  const QFontMetrics labelFont(lblQuant[1]->font());
  for (int c = 1; c <= kCategoryCount; ++c) {
    for (int r = 1; r <= UnitCount(st_, c); ++r) {
      const QString name = qv::FromAnsi(st_.EinheitName[c][r]);
      // Row 1's option serves as a probe so its caption is measured in the option's own style; the
      // caption is cleared again after the loop.
      optQuant[1]->setText(name);
      optionWidth = std::max(optionWidth, CaptionWidth(optQuant[1]));
      labelWidth = std::max(labelWidth, labelFont.horizontalAdvance(name) + kGap);
    }
  }
  optQuant[1]->setText(QString());
  // The value column only moves right of its designed place, never left.
  const int valueLeft = std::max(txtWert[1]->x(), optQuant[1]->x() + optionWidth + kGap);
  const int labelLeft = valueLeft + txtWert[1]->width() + kGap;
  for (int r = 1; r <= kMaxUnits; ++r) {
    optQuant[r]->resize(optionWidth, optQuant[r]->height());
    txtWert[r]->move(valueLeft, txtWert[r]->y());
    lblQuant[r]->move(labelLeft, lblQuant[r]->y());
  }
  // The window only ever widens here, never shrinks.
  setFixedSize(std::max(width(), labelLeft + labelWidth), height());
}

int Frmunits::UnitRows() const { return UnitCount(st_, st_.EinheitStatus); }

void Frmunits::ZeigeKategorie(int category) {
  for (int r = 1; r <= kMaxUnits; ++r) {
    optQuant[r]->setVisible(false);
    txtWert[r]->setVisible(false);
    lblQuant[r]->setVisible(false);
  }
  // Gas constants have no rows: the table replaces them, conversion is off, and the early return
  // leaves that category's EinheitWahl untouched.
  const bool gasConstants = category == kGasConstants;
  Frame1->setVisible(gasConstants);
  fraTdiff->setVisible(category == kTemperature);
  cmdUmrechnen->setEnabled(!gasConstants);
  txtQuantInput->setVisible(!gasConstants);
  Label1->setVisible(!gasConstants);
  Label2->setVisible(!gasConstants);
  if (gasConstants) {
    lblR->setText(qv::FromAnsi(GasConstantTable()).replace("\r\n", "\n"));
    lblR->adjustSize();
    cmdClose->setFocus();
    return;
  }
  std::int16_t& chosen = st_.EinheitWahl[static_cast<std::size_t>(category)];
  // Zero means no unit chosen yet for this category.
  if (chosen == 0) chosen = 1;
  // A choice beyond the category's units (from an edited file) falls back to the first unit.
  if (chosen > UnitRows()) chosen = 1;
  optQuant_Click(chosen);
}

void Frmunits::optQuant_Click(int index) {
  // Ignores rows outside the current category, such as a stale index or an option left from a
  // longer category.
  if (index < 1 || index > UnitRows()) return;
  st_.EinheitWahl[static_cast<std::size_t>(st_.EinheitStatus)] = static_cast<std::int16_t>(index);
  // The input box takes the chosen row's place, and that row's result box is hidden below, so the
  // typed value stands for the chosen unit.
  txtQuantInput->move(txtQuantInput->x(), optQuant[index]->y() + Tw(15));
  Label1->move(Label1->x(), txtQuantInput->y() + Tw(300));
  optQuant[index]->setChecked(true);
  for (int r = 1; r <= UnitRows(); ++r) {
    const QString name = qv::FromAnsi(st_.EinheitName[st_.EinheitStatus][r]);
    optQuant[r]->setVisible(true);
    optQuant[r]->setText(name);
    lblQuant[r]->setText(name);
    lblQuant[r]->adjustSize();
    lblQuant[r]->setVisible(r != index);
    // Results are reset because those shown belonged to the previous source unit.
    txtWert[r]->setText(" 0");
    txtWert[r]->setVisible(r != index);
  }
  // Skipped while the input box is hidden, as for the gas constants.
  if (!txtQuantInput->isHidden()) FocusValueBox();
}

void Frmunits::FocusValueBox() {
  txtQuantInput->setFocus();
  txtQuantInput->selectAll();
}

void Frmunits::cmdUmrechnen_Click() {
  if (st_.EinheitStatus == kGasConstants) return;
  const std::string typed = qv::ToAnsi(txtQuantInput->text());
  const qv::TypedNumber value = qv::ReadTypedValue(typed);
  // Only NoNumber is refused; every other read state goes on with value.value.
  if (value.read == qv::TypedRead::NoNumber) {
    // Converted as it stands, a text without a number would give the units of 0.
    dlg_.Message(qv::TypedRefusalText("The value", typed, value.read, "Nothing is converted."),
                 "Execution not possible", qv::MsgIcon::Critical);
    FocusValueBox();
    return;
  }
  const double x = value.value;
  // The mark and colours are cleared first, so a red box reflects only this conversion.
  belowZero_ = false;
  ResetColors(txtQuantInput);
  const int chosen = st_.EinheitWahl[static_cast<std::size_t>(st_.EinheitStatus)];
  if (st_.EinheitStatus == kTemperature) {
    // t.value is indexed by row from 1; the chosen row is skipped because its result box is
    // hidden.
    const TemperatureResult t = ConvertTemperature(chosen, x);
    belowZero_ = t.belowAbsoluteZero;
    for (int r = 1; r <= UnitRows(); ++r)
      if (r != chosen) txtWert[r]->setText(QString::fromStdString(ResultText(t.value[static_cast<std::size_t>(r)])));
  } else {
    // values[i] belongs to row i + 1.
    const std::vector<double> values = ConvertByFactors(st_, st_.EinheitStatus, chosen, x);
    for (std::size_t i = 0; i < values.size(); ++i)
      txtWert[i + 1]->setText(QString::fromStdString(ResultText(values[i])));
  }
  if (!txtQuantInput->hasFocus()) FocusValueBox();
  // Runs after the focus step, so the warning colour is the last thing applied.
  if (belowZero_) SetColors(txtQuantInput, kLightRed, palette().color(QPalette::Text));
}

void Frmunits::cmdClose_Click() { CloseForm(this); }

void Frmunits::Form_KeyDown(int key) {
  if (st_.EinheitStatus == kGasConstants || (key != Qt::Key_Up && key != Qt::Key_Down)) return;
  std::int16_t& chosen = st_.EinheitWahl[static_cast<std::size_t>(st_.EinheitStatus)];
  // Clamped, not wrapped: with 4 units and unit 4 chosen, Down gives min(4, 5) = 4 and Up from
  // unit 1 stays at 1.
  chosen = static_cast<std::int16_t>(key == Qt::Key_Up ? std::max(1, chosen - 1) : std::min(UnitRows(), chosen + 1));
  optQuant_Click(chosen);
  FocusValueBox();
}

void Frmunits::StepCategory(int delta) {
  // Stops at the first and last category instead of wrapping; an unchanged index triggers no
  // reload.
  const int index = std::clamp(cmbEinheiten->currentIndex() + delta, 0, cmbEinheiten->count() - 1);
  if (index != cmbEinheiten->currentIndex()) {
    cmbEinheiten->setCurrentIndex(index);
    cmbEinheiten_Click();
  }
  cmbEinheiten->setFocus();  // the next arrow key goes on through the categories
}

bool Frmunits::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses are handled; everything else goes to the base class.
  if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* w = qobject_cast<QWidget*>(watched);
  if (!w || w->window() != window()) return false;  // the open category list is a window of its own
  const auto* key = static_cast<QKeyEvent*>(event);
  const bool arrow = key->key() == Qt::Key_Up || key->key() == Qt::Key_Down;
  if (watched == cmbEinheiten) {
    // The category list keeps the keys of a list: the arrows choose the category, F4 and
    // Alt+arrow open the list.
    if (key->key() == Qt::Key_F4 || (arrow && (key->modifiers() & Qt::AltModifier))) {
      cmbEinheiten->showPopup();
      return true;
    }
    if (arrow) {
      StepCategory(key->key() == Qt::Key_Up ? -1 : 1);
      return true;
    }
    return false;
  }
  if (arrow) {
    Form_KeyDown(key->key());
    return true;  // the arrow acts once: an option button does not move on its own as well
  }
  return false;
}

}  // namespace vantu
