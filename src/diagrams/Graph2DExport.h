#pragma once
// How the diagram window hands its diagram on, without widgets: the "Print/Save Image" panel for
// each of its three commands (clipboard, image file, printer) with its formats and hints, the
// question before a black chart is handed on, the image file's dialog, and where the printed
// diagram stands on the page for the three scaling modes.
#include "common/Dialogs.h"
#include "common/Outcome.h"
#include "diagrams/ChartModel.h"

#include <optional>
#include <string>
#include <vector>

namespace qv {

// The commands of the Image menu (BildZiel).
enum class ImageTarget { Clipboard = 1, File = 2, Printer = 3 };

// What a picture is made as: on the clipboard a bitmap, or a vector image (SVG) beside a bitmap;
// in a file a bitmap (PNG, BMP) or a vector picture (SVG, PDF).
enum class ImageFormat { Bitmap, Vector, Png, Bmp, Svg, Pdf };

struct FormatEntry {
  std::string text;
  ImageFormat format;
};

// The panel as a command opens it.
struct PrintPanelView {
  std::string caption;
  bool hintShown = false;
  std::string hint;
  bool formatsShown = false;
  std::vector<FormatEntry> formats;
  int preselected = -1;
  bool scalingShown = false, positionShown = false;
};
PrintPanelView BuildPrintPanelView(ImageTarget target);

// Before any command: a black plot area is handed on only when the user confirms (OK).
bool AsksBeforeBlackChart(const chart::ChartModel& chart);
Message BlackChartQuestion();

// The save dialog of an image file in `format`. The dialog asks no question itself: the file
// written may be another than the name typed (ChooseImageFile asks about that one).
FileDialogRequest ImageFileRequest(ImageFormat format, const std::string& initialDir);

// The file an image is written to, and its format.
struct ImageFile {
  std::string path;
  ImageFormat format = ImageFormat::Png;
};
// The file a name from the save dialog stands for: the format its extension names when it is one
// written here (.PNG, .BMP, .SVG, .PDF, in any case), whatever format the panel shows; any other
// name gets the extension of the panel's format appended ("diagA.txt" -> "diagA.txt.SVG").
ImageFile ImageFileOf(const std::string& named, ImageFormat chosen);
// "Save Image File": the save dialog, then, when the file to be written exists, whether to
// replace THAT file (No, the default: the dialog again for another name). nullopt when the user
// cancels the dialog.
std::optional<ImageFile> ChooseImageFile(Dialogs& dlg, ImageFormat chosen, const std::string& initialDir);

// The scaling modes (DruckSkalierung): the page's width, a given height or a given width, the
// other side following the chart's proportions; all on an A4 page in portrait format.
enum class PrintScaling { A4Portrait = 5, Height = 3, Width = 2 };
// Which size input a mode uses.
struct ScalingInputs {
  bool height = false, width = false;
};
ScalingInputs ScalingInputsOf(PrintScaling mode);

// The panel's inputs as typed (centimetres with a decimal point; an empty box counts as 0, a text
// that is no number is refused): the border at the top and at the left of the page, the height
// and the width.
struct PrintEntry {
  std::string top, left, height, width;
  PrintScaling scaling = PrintScaling::Width;
};
// The print panel's inputs at the window's load.
PrintEntry PrintEntryAtLoad();

// Where the diagram stands on the page, in centimetres from the paper's top-left corner.
struct PagePlace {
  double left = 0, top = 0, width = 0, height = 0;
};
constexpr double kA4WidthCm = 21.0, kA4HeightCm = 29.7;
// The panel's input boxes, for the one a refusal points to.
enum class PrintBox { None, Top, Left, Height, Width };
struct PagePlacing {
  Outcome outcome;
  PrintBox box = PrintBox::None;  // refused: the box to mend (none when no box can)
  PagePlace place;                // taken: where the diagram stands
};
// The place of a chart `chartWidth` by `chartHeight` pixels on a page of the given size; refused
// with the reason and the box to mend when a box the mode reads holds no number, a size is not
// positive or the diagram would leave the page (the size box of the scaling mode, or a border's box).
PagePlacing PlaceOnPage(const PrintEntry& entry, double chartWidth, double chartHeight, double pageWidthCm,
                        double pageHeightCm);

// The title of the print job and of its messages.
inline constexpr const char* kPrintTitle = "Print";
// The title of the image file's dialog and of its messages.
inline constexpr const char* kSaveImageTitle = "Save Image File";

}  // namespace qv
