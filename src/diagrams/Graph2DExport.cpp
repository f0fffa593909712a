#include "diagrams/Graph2DExport.h"

#include "common/Ansi.h"
#include "common/NumberText.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace qv {
namespace {

const std::string kInkscapeHint =
    "for further processing of a diagram (additional text, changing colours, etc.) => use the Open-Source progr. "
    "Inkscape" +
    kCrLf + " (save the diagram as *.SVG => load *.SVG into Inkscape => save the product of the processing as *.SVG)";

struct FileFormat {
  ImageFormat format;
  const char* filter;
  const char* extension;
};
// clang-format off
constexpr FileFormat kFileFormats[] = {
    {ImageFormat::Png, "PNG image (*.PNG)|*.PNG", ".PNG"},
    {ImageFormat::Bmp, "Bitmap-file (*.BMP)|*.BMP", ".BMP"},
    {ImageFormat::Svg, "Scalable Vector Graphics (*.SVG)|*.SVG", ".SVG"},
    {ImageFormat::Pdf, "PDF file (*.PDF)|*.PDF", ".PDF"},
};
// clang-format on

const FileFormat& FileFormatOf(ImageFormat format) {
  for (const FileFormat& f : kFileFormats)
    if (f.format == format) return f;
  return kFileFormats[0];  // the clipboard's formats are written as PNG
}

// Whether an extension is `ours` in any case of its letters (".png" for ".PNG").
bool SameExtension(const std::string& extension, std::string_view ours) {
  return std::equal(extension.begin(), extension.end(), ours.begin(), ours.end(), [](char a, char b) {
    return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
  });
}

// A scaling mode's page: the chart fills the width right of its left border, keeping the same
// border at the right.
double A4Width(double left, double pageWidthCm) { return pageWidthCm - 2 * left; }

}  // namespace

PrintPanelView BuildPrintPanelView(ImageTarget target) {
  PrintPanelView v;
  switch (target) {
    case ImageTarget::Printer:
      v.caption = "Print";
      v.scalingShown = v.positionShown = true;
      break;
    case ImageTarget::File:
      v.caption = "Write image file";
      v.hintShown = true;
      v.hint = kInkscapeHint;
      v.formatsShown = true;
      v.formats = {{"Bitmap (.PNG)", ImageFormat::Png},
                   {"Bitmap (.BMP)", ImageFormat::Bmp},
                   {"Vector image (.SVG)", ImageFormat::Svg},
                   {"Vector image (.PDF)", ImageFormat::Pdf}};
      v.preselected = 2;
      break;
    case ImageTarget::Clipboard:
      v.caption = "to the clipboard";
      v.hintShown = true;
      v.hint = kCrLf + "Test yourself if the vector or the bitmap copy gives the better result.";
      v.formatsShown = true;
      v.formats = {{"Bitmap Image", ImageFormat::Bitmap}, {"Vector Image", ImageFormat::Vector}};
      v.preselected = 1;
      break;
  }
  return v;
}

bool AsksBeforeBlackChart(const chart::ChartModel& chart) { return chart.plotArea.background == chart::kBlack; }

Message BlackChartQuestion() {
  return {"You have chosen a black chart." + kCrLf + "Do you really want to print it in that design?", "WARNING",
          MsgIcon::Exclamation};
}

FileDialogRequest ImageFileRequest(ImageFormat format, const std::string& initialDir) {
  FileDialogRequest r;
  r.title = kSaveImageTitle;
  r.initialDir = initialDir;
  r.confirmOverwrite = false;
  const FileFormat& f = FileFormatOf(format);
  r.filter = f.filter;
  r.defaultExt = f.extension;
  return r;
}

ImageFile ImageFileOf(const std::string& named, ImageFormat chosen) {
  namespace fs = std::filesystem;
  const std::string extension = fs::path(named).extension().string();
  for (const FileFormat& f : kFileFormats)
    if (SameExtension(extension, f.extension)) return {named, f.format};
  // A name ending in its dot takes the extension's letters only.
  const std::string appended = FileFormatOf(chosen).extension;
  return {named + (named.ends_with('.') ? appended.substr(1) : appended), chosen};
}

std::optional<ImageFile> ChooseImageFile(Dialogs& dlg, ImageFormat chosen, const std::string& initialDir) {
  FileDialogRequest request = ImageFileRequest(chosen, initialDir);
  for (;;) {
    const auto named = dlg.SaveFile(request);
    if (!named) return std::nullopt;
    const ImageFile file = ImageFileOf(*named, chosen);
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file.path, ec)) ||
        dlg.Message(PathText(file.path) + " already exists." + kCrLf + "Do you want to replace it?", kSaveImageTitle,
                    MsgIcon::Exclamation, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes)
      return file;
    request.fileName = *named;  // offered again, for another name
  }
}

ScalingInputs ScalingInputsOf(PrintScaling mode) { return {mode == PrintScaling::Height, mode == PrintScaling::Width}; }

PrintEntry PrintEntryAtLoad() { return {" 3", " 3.5", " 10", " 15", PrintScaling::Width}; }

namespace {

// The first box the mode reads whose text is not a number, refused as it stands: a border or a
// size that holds no number, or an empty box, is never read as 0.
std::optional<PagePlacing> UnreadBox(const PrintEntry& e) {
  struct Box {
    PrintBox box;
    const char* name;
    const std::string& text;
  };
  std::vector<Box> boxes = {{PrintBox::Top, "The top border", e.top}, {PrintBox::Left, "The left border", e.left}};
  if (e.scaling == PrintScaling::Width) boxes.push_back({PrintBox::Width, "The width", e.width});
  if (e.scaling == PrintScaling::Height) boxes.push_back({PrintBox::Height, "The height", e.height});
  for (const Box& b : boxes) {
    const TypedRead read = ReadTypedNumber(b.text).read;
    if (read == TypedRead::Number) continue;
    return PagePlacing{Outcome::Refused({TypedRefusalText(b.name, b.text, read, "The diagram is not printed."),
                                         kPrintTitle, MsgIcon::Exclamation}),
                       b.box,
                       {}};
  }
  return std::nullopt;
}

double BoxCentimetres(const std::string& text) { return ReadTypedNumber(text).value; }

}  // namespace

PagePlacing PlaceOnPage(const PrintEntry& e, double chartWidth, double chartHeight, double pageWidthCm,
                        double pageHeightCm) {
  const auto refuse = [](PrintBox box, const std::string& why) {
    return PagePlacing{
        Outcome::Refused({"The diagram is not printed: " + why, kPrintTitle, MsgIcon::Exclamation}), box, {}};
  };
  if (!(chartWidth > 0 && chartHeight > 0)) return refuse(PrintBox::None, "the chart has no size on the screen.");
  if (std::optional<PagePlacing> unread = UnreadBox(e)) return *unread;
  const double aspect = chartWidth / chartHeight;
  PagePlace p;
  p.left = BoxCentimetres(e.left);
  p.top = BoxCentimetres(e.top);
  // The box whose size the page cannot take: the size the mode uses, with A4 the border that takes the room.
  PrintBox sizeBox = PrintBox::Width;
  switch (e.scaling) {
    case PrintScaling::Width:
      p.width = BoxCentimetres(e.width);
      if (!(p.width > 0)) return refuse(PrintBox::Width, "its width must be more than 0 cm.");
      p.height = p.width / aspect;
      break;
    case PrintScaling::Height:
      sizeBox = PrintBox::Height;
      p.height = BoxCentimetres(e.height);
      if (!(p.height > 0)) return refuse(PrintBox::Height, "its height must be more than 0 cm.");
      p.width = p.height * aspect;
      break;
    case PrintScaling::A4Portrait:
      sizeBox = PrintBox::Left;
      p.width = A4Width(p.left, pageWidthCm);
      p.height = p.width / aspect;
      if (p.top + p.height > pageHeightCm) {
        sizeBox = PrintBox::Top;
        p.height = pageHeightCm - 2 * p.top;
        p.width = p.height * aspect;
      }
      if (!(p.width > 0 && p.height > 0)) return refuse(sizeBox, "its borders leave no room on the page.");
      break;
  }
  if (p.left < 0 || p.top < 0)
    return refuse(p.left < 0 ? PrintBox::Left : PrintBox::Top, "a border cannot be less than 0 cm.");
  if (p.left + p.width > pageWidthCm || p.top + p.height > pageHeightCm)
    return refuse(sizeBox, "it would reach beyond the page (" + PlainGeneral(p.left + p.width, 4) + " cm wide, " +
                               PlainGeneral(p.top + p.height, 4) + " cm high with its borders; the page is " +
                               PlainGeneral(pageWidthCm, 4) + " cm by " + PlainGeneral(pageHeightCm, 4) + " cm).");
  return {{}, PrintBox::None, p};
}

}  // namespace qv
