#include "diagrams/ChartExport.h"

#include "diagrams/ClippingDevice.h"

#include <QBuffer>
#include <QMimeData>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <qcustomplot.h>

namespace qv::chart {
namespace {

constexpr const char* kNoSize = "the chart has no size on the screen";
constexpr const char* kPictureTitle = "Chemical equilibrium diagram";

QSize ScreenSize(const QCustomPlot& plot) { return plot.size(); }

// Draws the chart at its screen size into the painter's window `size`: vector pens stay lines.
void DrawVector(QCustomPlot& plot, QCPPainter& painter, QSize size) {
  painter.setMode(QCPPainter::pmVectorized);
  painter.setMode(QCPPainter::pmNoCaching);
  painter.setWindow(QRect(QPoint(0, 0), size));
  plot.toPainter(&painter, size.width(), size.height());
}

// The bytes a picture is written into.
struct PictureBytes {
  QByteArray bytes;
  QBuffer buffer{&bytes};
  PictureBytes() { buffer.open(QIODevice::WriteOnly); }
};

// Draws the chart at its screen size as a vector picture on `device`; false, with the reason,
// when the device cannot be painted on.
bool DrewVector(QCustomPlot& plot, const char* kind, std::string& error, QPaintDevice& device) {
  QCPPainter painter;
  if (!painter.begin(&device)) {
    error = std::string("the ") + kind + " picture cannot be made";
    return false;
  }
  DrawVector(plot, painter, ScreenSize(plot));
  return painter.end();
}

}  // namespace

QImage ChartBitmap(QCustomPlot& plot) {
  const QSize size = ScreenSize(plot);
  if (size.isEmpty()) return {};
  return plot.toPixmap(size.width(), size.height()).toImage();
}

QByteArray ChartBitmapFile(QCustomPlot& plot, const char* format, std::string& error) {
  const QImage image = ChartBitmap(plot);
  if (image.isNull()) {
    error = kNoSize;
    return {};
  }
  PictureBytes out;
  if (!image.save(&out.buffer, format)) {
    error = std::string("the ") + format + " picture cannot be made";
    return {};
  }
  return out.bytes;
}

QByteArray ChartSvg(QCustomPlot& plot, std::string& error) {
  const QSize size = ScreenSize(plot);
  if (size.isEmpty()) {
    error = kNoSize;
    return {};
  }
  PictureBytes out;
  QSvgGenerator svg;
  svg.setOutputDevice(&out.buffer);
  svg.setSize(size);
  svg.setViewBox(QRect(QPoint(0, 0), size));
  svg.setTitle(kPictureTitle);
  svg.setResolution(plot.logicalDpiY());  // the texts' size against the lines, as on the screen
  // The generator writes no clip: the device cuts the curves at the plot area as the screen does.
  ClippingDevice clipped(svg);
  if (!DrewVector(plot, "SVG", error, clipped)) return {};
  return out.bytes;
}

QByteArray ChartPdf(QCustomPlot& plot, std::string& error) {
  const QSize size = ScreenSize(plot);
  if (size.isEmpty()) {
    error = kNoSize;
    return {};
  }
  PictureBytes out;
  {
    QPdfWriter pdf(&out.buffer);  // the file is complete when the writer goes
    pdf.setTitle(kPictureTitle);
    pdf.setPageSize(QPageSize(QSizeF(size), QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    // A font takes its size in pixels from the resolution of the device it draws on: at the
    // screen's, every text keeps its size against the lines, as in the bitmap. (The writer's
    // own 1200 dpi drew each text over a dozen times too large.)
    pdf.setResolution(plot.logicalDpiY());
    if (!DrewVector(plot, "PDF", error, pdf)) return {};
  }
  return out.bytes;
}

std::unique_ptr<QMimeData> ChartMimeData(QCustomPlot& plot, bool vector, std::string& error) {
  const QImage image = ChartBitmap(plot);
  if (image.isNull()) {
    error = kNoSize;
    return nullptr;
  }
  auto data = std::make_unique<QMimeData>();
  data->setImageData(image);
  if (vector) {
    const QByteArray svg = ChartSvg(plot, error);
    if (svg.isEmpty()) return nullptr;
    data->setData(kSvgMimeType, svg);
  }
  return data;
}

bool PaintChart(QCustomPlot& plot, QPaintDevice& device, const QRectF& target) {
  const QSize size = ScreenSize(plot);
  if (size.isEmpty()) return false;
  QCPPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setViewport(target.toRect());
  DrawVector(plot, painter, size);
  return painter.end();
}

}  // namespace qv::chart
