#include "results/GibbsWindow.h"

#include "common/Index.h"
#include "common/gui/Printing.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "results/ResultLook.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>

#include <cmath>

namespace qv {
namespace {

// The boxes hold a title and a value of ten digits: the window is drawn half as large again as
// its design (10 twips to the pixel instead of 15).
constexpr double kTwipsPerPixel = 10;
int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
QRect PxRect(const SketchRect& r) { return {Px(r.left), Px(r.top), Px(r.width), Px(r.height)}; }
QPoint PxPoint(const SketchPoint& p) { return {Px(p.x), Px(p.y)}; }

constexpr SketchRect kClient{0, 0, 5412, 5724};
constexpr SketchRect kNote{120, 120, 5172, 440};
constexpr SketchRect kHomogeneousV{2040, 720, 1452, 492};
constexpr SketchRect kSketchFrame{120, 1280, 5172, 2652};
constexpr SketchRect kGlobalFrame{1880, 120, 1560, 696};
constexpr SketchRect kGlobalBox{54, 150, 1452, 492};
constexpr SketchRect kPureBox{1920, 2040, 1452, 492};
constexpr SketchRect kEtaText{1200, 1680, 3372, 252};
constexpr SketchRect kHomogeneousL{2040, 4080, 1452, 492};
constexpr SketchRect kPrintButton{840, 4920, 1332, 512};
constexpr SketchRect kCloseButton{3360, 4920, 1332, 512};
constexpr double kTickCaptionTop = 1160, kTickCaptionHeight = 200;
constexpr double kMarkerWidth = 195;
constexpr int kBoxFontPoints = 8;

// The arrows from G(V) and G(L) to the box of G(global), with their heads.
constexpr SketchLine kArrows[] = {{{600, 960}, {1884, 480}},  {{1720, 490}, {1880, 480}}, {{1750, 610}, {1880, 480}},
                                  {{3444, 480}, {4680, 960}}, {{3440, 480}, {3600, 490}}, {{3440, 480}, {3555, 625}}};
// The lines from G(S0, L0) to G(V) and to G(L).
constexpr SketchLine kPureLines[] = {{{1920, 2520}, {600, 1440}}, {{4680, 1440}, {3360, 2520}}};
const char* const kTickCaptions[] = {"1", "0.5", "0"};
const QColor kMarkerColour(192, 0, 0);
const QColor kEtaTextColour(192, 64, 0);
const QString kUpArrow = QString(QChar(0x2191));

QColor BackgroundOf(GibbsColour c, const QColor& window) {
  switch (c) {
    case GibbsColour::VColumn: return look::kVPhase;
    case GibbsColour::GlobalColumn: return look::kBothPhases;
    case GibbsColour::LColumn: return look::kLPhase;
    case GibbsColour::PureColumn: return look::kPurePhases;
    case GibbsColour::WindowBackground: break;
  }
  return window;
}

// The frame of the sketch: it paints the lines, the ticks with their captions and the marker
// under the boxes it holds.
class SketchFrame : public QFrame {
 public:
  SketchFrame(QWidget* parent, const GibbsSketch& sketch, bool pureLines, bool marker)
      : QFrame(parent), sketch_(sketch), pureLines_(pureLines), marker_(marker) {
    setObjectName("Frame1");
    setFrameShape(QFrame::Box);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    QFrame::paintEvent(event);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    const auto line = [&p](const SketchLine& l) { p.drawLine(PxPoint(l.from), PxPoint(l.to)); };
    for (const SketchLine& l : kArrows) line(l);
    if (pureLines_)
      for (const SketchLine& l : kPureLines) line(l);
    for (const SketchLine& l : sketch_.ticks) line(l);
    p.setPen(QPen(Qt::black, 2));
    line(sketch_.tieLine);
    QFont captions("Arial", kBoxFontPoints);
    p.setFont(captions);
    for (int k = 0; k < 3; ++k)
      p.drawText(QRect(Px(sketch_.tickCaptionLeft[Idx(k)]), Px(kTickCaptionTop), Px(kMarkerWidth * 2),
                       Px(kTickCaptionHeight) + p.fontMetrics().descent()),
                 Qt::AlignLeft | Qt::AlignTop, kTickCaptions[k]);
    if (!marker_) return;
    QFont arrow = captions;
    arrow.setPointSize(kBoxFontPoints + 4);
    arrow.setBold(true);
    p.setFont(arrow);
    p.setPen(kMarkerColour);
    const QPoint at = PxPoint(sketch_.marker);
    p.drawText(QRect(at.x(), at.y(), Px(kMarkerWidth), p.fontMetrics().height()), Qt::AlignHCenter | Qt::AlignTop,
               kUpArrow);
  }

 private:
  const GibbsSketch& sketch_;
  bool pureLines_, marker_;
};

}  // namespace

FrmGFenster::FrmGFenster(App& app) : FormDialog(app) {
  setObjectName("frmGFenster");
  view_ = BuildGibbsView(st());
  setWindowTitle(FromAnsi(view_.caption));
  setFixedSize(Px(kClient.width), Px(kClient.height));
  sketch_ = LayoutGibbsSketch(kGibbsVBox, kGibbsLBox, kMarkerWidth, st().EtaV);

  lbl6 = PlainLabel(FromAnsi(view_.note), "lbl6", this);
  lbl6->setWordWrap(true);
  lbl6->setGeometry(PxRect(kNote));
  lbl1 = Box(this, "lbl1", view_.homogeneousV, kHomogeneousV);
  auto* frame = new SketchFrame(this, sketch_, view_.pureLinesVisible, view_.etaVisible);
  frame->setGeometry(PxRect(kSketchFrame));
  auto* frame2 = Named(new QFrame(frame), "Frame2");
  frame2->setFrameShape(QFrame::Box);
  frame2->setGeometry(PxRect(kGlobalFrame));
  lbl2 = Box(frame2, "lbl2", view_.global, kGlobalBox);
  lbl4 = Box(frame, "lbl4", view_.phaseV, kGibbsVBox);
  lbl5 = Box(frame, "lbl5", view_.phaseL, kGibbsLBox);
  lbl7 = Box(frame, "lbl7", view_.pure, kPureBox);
  lbl2a = PlainLabel(FromAnsi(view_.etaText), "lbl2a", frame);
  lbl2a->setStyleSheet(QString("color: %1;").arg(kEtaTextColour.name()));
  lbl2a->setGeometry(PxRect(kEtaText));
  lbl2a->setVisible(view_.etaVisible);
  lbl3 = Box(this, "lbl3", view_.homogeneousL, kHomogeneousL);

  cmdprintWin = NamedButton("Print Window", "cmdprintWin", this);
  cmdprintWin->setGeometry(PxRect(kPrintButton));
  cmdClose = NamedButton("Close <Esc>", "cmdClose", this);
  cmdClose->setGeometry(PxRect(kCloseButton));
  look::GreenButton(cmdClose);
  connect(cmdprintWin, &QPushButton::clicked, this, &FrmGFenster::cmdprintWin_Click);
  connect(cmdClose, &QPushButton::clicked, this, &FrmGFenster::cmdClose_Click);
}

QLabel* FrmGFenster::Box(QWidget* parent, const char* name, const GibbsBox& box, const SketchRect& at) {
  QLabel* label = PlainLabel(FromAnsi(box.text).replace("\r\n", "\n"), name, parent);
  QFont f = label->font();
  f.setPointSize(kBoxFontPoints);
  label->setFont(f);
  label->setFrameShape(QFrame::Box);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setAutoFillBackground(true);
  look::PaintBox(label, BackgroundOf(box.background, palette().color(QPalette::Window)));
  label->setGeometry(PxRect(at));
  label->setEnabled(box.enabled);
  label->setToolTip(FromAnsi(box.tooltip));
  label->setVisible(box.visible);
  return label;
}

void FrmGFenster::cmdprintWin_Click() {
  PrintJob job;
  job.title = "Gibbs Function G";
  job.what = "Gibbs-function window";
  job.initialDir = st().AppPath;
  job.pdfName = "GibbsFunction.PDF";
  job.paint = [this](QPrinter& printer) { return PrintWidget(printer, *this); };
  Print(*app_.printer, app_.dlg, this, job);
}

// "Close <Esc>" is the dialog's cancel button: Esc rejects the dialog, which closes it.
void FrmGFenster::cmdClose_Click() { reject(); }

}  // namespace qv
