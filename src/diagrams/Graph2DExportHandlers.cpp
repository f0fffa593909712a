// frmGraph2D's handlers of the Image menu: the print panel for the clipboard, an image file or the
// printer, the design files saved and loaded, and a curve's points handed on as text.
#include "common/Ansi.h"
#include "common/TextFile.h"
#include "common/gui/QtText.h"
#include "common/gui/WindowKit.h"
#include "diagrams/ChartExport.h"
#include "diagrams/ChartView.h"
#include "diagrams/DesignFile.h"
#include "diagrams/DiagramStateLink.h"
#include "diagrams/Graph2DWindow.h"
#include "project/Helpers.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>

namespace qv {
namespace {

constexpr double kCmPerInch = 2.54;

// The hourglass while a picture of the chart is drawn and handed on: a large chart, a vector
// picture of many points or a slow disk takes seconds. It goes before any message is shown.
class Hourglass {
 public:
  explicit Hourglass(Env& env) : env_(env) { BeginWait(env_.st, env_.ui); }
  ~Hourglass() { EndWait(env_.st, env_.ui); }
  Hourglass(const Hourglass&) = delete;
  Hourglass& operator=(const Hourglass&) = delete;

 private:
  Env& env_;
};

Message PictureFailed(const std::string& what, const std::string& why, const char* title) {
  return {"The diagram cannot be " + what + ":" + kCrLf + why + ".", title, MsgIcon::Exclamation};
}

}  // namespace

void FrmGraph2D::ConnectExport() {
  connect(mnuBildsenden, &QMenu::aboutToShow, this, &FrmGraph2D::PanelsVerbergen);
  for (ImageTarget target : {ImageTarget::Clipboard, ImageTarget::File, ImageTarget::Printer})
    connect(mnuBild[static_cast<std::size_t>(target)], &QAction::triggered, this,
            [this, target] { mnuBild_Click(target); });
  for (PrintScaling mode : {PrintScaling::A4Portrait, PrintScaling::Height, PrintScaling::Width}) {
    const int option = mode == PrintScaling::A4Portrait ? 2 : mode == PrintScaling::Height ? 3 : 4;
    connect(optSM[static_cast<std::size_t>(option)], &QRadioButton::clicked, this, [this, mode] { optSM_Click(mode); });
  }
  connect(cmdPrint, &QPushButton::clicked, this, &FrmGraph2D::cmdPrint_Click);
  connect(cmdPrint_Esc, &QPushButton::clicked, this, &FrmGraph2D::cmdPrint_Esc_Click);
  // "Execute" is the panel's default button.
  OnKey(fraPrintIt, Qt::Key_Return, [this] { cmdPrint_Click(); });
  OnKey(fraPrintIt, Qt::Key_Enter, [this] { cmdPrint_Click(); });
  connect(mnuSaveCFG, &QAction::triggered, this, &FrmGraph2D::mnuSaveCFG_Click);
  connect(mnuLoadCFG, &QAction::triggered, this, &FrmGraph2D::mnuLoadCFG_Click);
}

void FrmGraph2D::mnuBild_Click(ImageTarget target) {
  if (AsksBeforeBlackChart(logic_.chart)) {
    const Message q = BlackChartQuestion();
    if (env_.dlg.Message(q.text, q.title, q.icon, MsgButtons::OkCancel) != MsgAnswer::Ok) return;
  }
  BildZiel = target;
  ShowPrintPanel(fraPrintIt, BuildPrintPanelView(target));
  fraPrintIt->show();
  fraPrintIt->raise();
  cmdPrint->setFocus();
}

void FrmGraph2D::optSM_Click(PrintScaling mode) { ShowScaling(mode); }

void FrmGraph2D::cmdPrint_Esc_Click() { fraPrintIt->hide(); }

void FrmGraph2D::cmdPrint_Click() {
  switch (BildZiel) {
    case ImageTarget::Printer: PrintChart(); return;  // the panel closes once the print is placed
    case ImageTarget::File:
      fraPrintIt->hide();
      SaveImageFile();
      return;
    case ImageTarget::Clipboard:
      fraPrintIt->hide();
      CopyToClipboard();
      return;
  }
}

void FrmGraph2D::CopyToClipboard() {
  std::string why;
  bool copied = false;
  {
    const Hourglass busy(env_);
    std::unique_ptr<QMimeData> data =
        chart::ChartMimeData(Chart2D1->plot(), ChosenFormat() == ImageFormat::Vector, why);
    if (data) {
      QGuiApplication::clipboard()->setMimeData(data.release());
      copied = true;
    }
  }
  if (!copied) ShowMessages(env_.dlg, Outcome::Refused(PictureFailed("put on the clipboard", why, "to the clipboard")));
}

void FrmGraph2D::SaveImageFile() {
  const std::optional<ImageFile> file = ChooseImageFile(env_.dlg, ChosenFormat(), env_.st.DiagrammVerzeichnis);
  if (!file) return;
  const std::string& path = file->path;
  std::string why;
  bool written = false;
  {
    const Hourglass busy(env_);
    QCustomPlot& plot = Chart2D1->plot();
    QByteArray bytes;
    switch (file->format) {
      case ImageFormat::Bmp: bytes = chart::ChartBitmapFile(plot, "BMP", why); break;
      case ImageFormat::Svg: bytes = chart::ChartSvg(plot, why); break;
      case ImageFormat::Pdf: bytes = chart::ChartPdf(plot, why); break;
      case ImageFormat::Png:
      case ImageFormat::Bitmap:
      case ImageFormat::Vector: bytes = chart::ChartBitmapFile(plot, "PNG", why); break;
    }
    // Written through a temporary file: a failed write leaves no half-written picture.
    written = !bytes.isEmpty() && WriteFileAtomic(path, std::string_view(bytes.constData(), bytes.size()), &why);
  }
  if (!written)
    ShowMessages(env_.dlg, Outcome::Refused(PictureFailed("saved as " + PathText(path), why, kSaveImageTitle)));
}

void FrmGraph2D::PrintChart() {
  const QSize size = Chart2D1->size();
  const PagePlacing placed = PlaceOnPage(Entry(), size.width(), size.height(), kA4WidthCm, kA4HeightCm);
  if (!placed.outcome.ok) {
    ShowMessages(env_.dlg, placed.outcome);
    // The panel stays open on the box to mend, its text selected for the next one typed.
    if (QLineEdit* box = BoxOf(placed.box)) {
      box->setFocus();
      box->selectAll();
    } else {
      cmdPrint->setFocus();
    }
    return;
  }
  fraPrintIt->hide();
  const PagePlace place = placed.place;
  PrintJob job;
  job.title = kPrintTitle;
  job.what = "diagram";
  job.initialDir = env_.st.DiagrammVerzeichnis;
  job.pdfName = "diagram.pdf";
  job.paint = [this, place](QPrinter& printer) {
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    const double dpi = printer.resolution();
    const auto px = [dpi](double cm) { return cm / kCmPerInch * dpi; };
    const Hourglass busy(env_);  // after the printer's dialog: while the page is drawn
    return chart::PaintChart(Chart2D1->plot(), printer,
                             QRectF(px(place.left), px(place.top), px(place.width), px(place.height)));
  };
  Print(*app_.printer, env_.dlg, this, job);
}

void FrmGraph2D::mnuSaveCFG_Click() {
  FileDialogRequest r = DesignFileRequest(kSaveDesignTitle, env_.st.DiagrammVerzeichnis);
  r.confirmOverwrite = true;
  const auto path = env_.dlg.SaveFile(r);
  if (!path) return;
  env_.st.DiagrammVerzeichnis = FolderOf(*path);
  ShowMessages(env_.dlg, SaveDesignFile(*path, logic_.chart));
}

void FrmGraph2D::mnuLoadCFG_Click() {
  FileDialogRequest r = DesignFileRequest(kLoadDesignTitle, env_.st.DiagrammVerzeichnis);
  r.mustExist = true;
  const auto path = env_.dlg.OpenFile(r);
  if (!path) return;
  chart::ChartModel loaded;
  const Outcome read = LoadDesignFile(*path, loaded);
  if (!read.ok) {
    ShowMessages(env_.dlg, read);
    return;
  }
  env_.st.DiagrammVerzeichnis = FolderOf(*path);
  const Outcome applied = ApplyLoadedDesign(env_.st, logic_, loaded);
  Refresh();
  ShowMessages(env_.dlg, applied);
}

}  // namespace qv
