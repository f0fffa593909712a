#pragma once
// The chart as a picture, drawn as the screen shows it: a bitmap, an SVG or a PDF picture, the
// clipboard's data, or painted onto a printer's page. The vector forms draw the chart's lines and
// texts as such, at the chart's size on the screen (the PDF page one point per pixel, the SVG
// picture one of its pixels per pixel), so that the picture scales without steps; the texts keep
// their size against the lines, and the curves are cut at the plot area, as on the screen. A
// picture that cannot be made gives no bytes and the reason.
#include <QByteArray>
#include <QImage>
#include <QRectF>

#include <memory>
#include <string>

class QCustomPlot;
class QMimeData;
class QPaintDevice;

namespace qv::chart {

// The chart as a bitmap at its screen size; a null image when the chart has no size.
QImage ChartBitmap(QCustomPlot& plot);
// The bitmap as the bytes of an image file ("PNG", "BMP").
QByteArray ChartBitmapFile(QCustomPlot& plot, const char* format, std::string& error);
// The chart as an SVG picture (image/svg+xml).
QByteArray ChartSvg(QCustomPlot& plot, std::string& error);
// The chart as a one-page PDF document of the chart's size.
QByteArray ChartPdf(QCustomPlot& plot, std::string& error);
// The clipboard's data: the bitmap, and with `vector` the SVG picture beside it; nullptr with the
// reason when the chart cannot be drawn.
std::unique_ptr<QMimeData> ChartMimeData(QCustomPlot& plot, bool vector, std::string& error);
// Paints the chart onto `device` (a printer's page) into `target`, in the device's pixels, the
// chart keeping its screen layout and its proportions within `target`. False when the device
// cannot be painted on.
bool PaintChart(QCustomPlot& plot, QPaintDevice& device, const QRectF& target);

inline constexpr const char* kSvgMimeType = "image/svg+xml";

}  // namespace qv::chart
