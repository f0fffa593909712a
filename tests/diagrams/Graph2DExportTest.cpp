#include "common/Index.h"
#include "diagrams/Graph2DExport.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

TEST(Export, ThePanelOfEachCommand) {
  const PrintPanelView print = BuildPrintPanelView(ImageTarget::Printer);
  EXPECT_EQ(print.caption, "Print");
  EXPECT_TRUE(print.scalingShown && print.positionShown);
  EXPECT_FALSE(print.formatsShown || print.hintShown);

  const PrintPanelView file = BuildPrintPanelView(ImageTarget::File);
  EXPECT_EQ(file.caption, "Write image file");
  EXPECT_FALSE(file.scalingShown || file.positionShown);
  ASSERT_EQ(file.formats.size(), 4u);
  EXPECT_EQ(file.formats[Idx(file.preselected)].format, ImageFormat::Svg);  // a vector picture first
  EXPECT_NE(file.hint.find("save the diagram as *.SVG => load *.SVG into Inkscape"), std::string::npos);

  const PrintPanelView clip = BuildPrintPanelView(ImageTarget::Clipboard);
  EXPECT_EQ(clip.caption, "to the clipboard");
  ASSERT_EQ(clip.formats.size(), 2u);
  EXPECT_EQ(clip.formats[0].text, "Bitmap Image");
  EXPECT_EQ(clip.formats[Idx(clip.preselected)].text, "Vector Image");
  EXPECT_EQ(clip.hint, "\r\nTest yourself if the vector or the bitmap copy gives the better result.");
}

TEST(Export, TheImageFileDialog) {
  const std::pair<ImageFormat, const char*> cases[] = {
      {ImageFormat::Png, ".PNG"}, {ImageFormat::Bmp, ".BMP"}, {ImageFormat::Svg, ".SVG"}, {ImageFormat::Pdf, ".PDF"}};
  for (const auto& [format, ext] : cases) {
    const FileDialogRequest r = ImageFileRequest(format, "/data/");
    EXPECT_EQ(r.title, "Save Image File");
    EXPECT_EQ(r.defaultExt, ext);
    EXPECT_NE(r.filter.find(std::string("*") + ext), std::string::npos);
    EXPECT_EQ(r.initialDir, "/data/");
    // The file written may be another than the name typed: the question comes after the dialog.
    EXPECT_FALSE(r.confirmOverwrite);
  }
}

// The format a typed extension names is the one written, whatever the panel shows; any other name
// gets the extension of the panel's format.
TEST(Export, TheImageFileAndItsFormatByTheNameTyped) {
  struct Case {
    const char* named;
    ImageFormat chosen;
    const char* path;
    ImageFormat format;
  };
  const Case cases[] = {
      {"/d/diagA.PNG", ImageFormat::Svg, "/d/diagA.PNG", ImageFormat::Png},
      {"/d/diagA.png", ImageFormat::Pdf, "/d/diagA.png", ImageFormat::Png},
      {"/d/diagA.Svg", ImageFormat::Png, "/d/diagA.Svg", ImageFormat::Svg},
      {"/d/diagA.bmp", ImageFormat::Svg, "/d/diagA.bmp", ImageFormat::Bmp},
      {"/d/diagA.pdf", ImageFormat::Bmp, "/d/diagA.pdf", ImageFormat::Pdf},
      {"/d/diagA.SVG", ImageFormat::Svg, "/d/diagA.SVG", ImageFormat::Svg},
      {"/d/diagA.txt", ImageFormat::Svg, "/d/diagA.txt.SVG", ImageFormat::Svg},
      {"/d/diagA.jpg", ImageFormat::Png, "/d/diagA.jpg.PNG", ImageFormat::Png},
      {"/d/diagA.PNG.txt", ImageFormat::Pdf, "/d/diagA.PNG.txt.PDF", ImageFormat::Pdf},
      {"/d/diagA", ImageFormat::Bmp, "/d/diagA.BMP", ImageFormat::Bmp},
      {"/d/diagA.", ImageFormat::Svg, "/d/diagA.SVG", ImageFormat::Svg},
      {"/d/v1.png/diagA", ImageFormat::Svg, "/d/v1.png/diagA.SVG", ImageFormat::Svg},  // a folder's dot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.named);
    const ImageFile file = ImageFileOf(c.named, c.chosen);
    EXPECT_EQ(file.path, c.path);
    EXPECT_EQ(file.format, c.format);
  }
}

// The question names the file written: "diagC.txt" typed with SVG chosen asks about diagC.txt.SVG;
// No (the default) offers the dialog again, Yes replaces it; a new file is not asked about.
TEST(Export, TheQuestionAsksAboutTheFileWritten) {
  test::TempDir dir;
  test::TestDialogs dlg;
  const std::string existing = dir.write("diagC.txt.SVG", "an earlier picture");
  dir.write("diagC.txt", "a text, no picture");

  dlg.fileAnswers = {dir.file("diagC.txt"), dir.file("diagD.png")};
  dlg.answers = {MsgAnswer::No};
  std::optional<ImageFile> chosen = ChooseImageFile(dlg, ImageFormat::Svg, dir.str());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, dir.file("diagD.png"));
  EXPECT_EQ(chosen->format, ImageFormat::Png);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, existing + " already exists.\r\nDo you want to replace it?");
  EXPECT_EQ(dlg.messages[0].title, "Save Image File");
  EXPECT_EQ(dlg.messages[0].buttons, MsgButtons::YesNoDefaultNo);
  ASSERT_EQ(dlg.fileRequests.size(), 2u);
  EXPECT_EQ(dlg.fileRequests[1].fileName, dir.file("diagC.txt"));  // offered again

  dlg.messages.clear();
  dlg.fileAnswers = {dir.file("diagC.txt")};
  dlg.answers = {MsgAnswer::Yes};
  chosen = ChooseImageFile(dlg, ImageFormat::Svg, dir.str());
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(chosen->path, existing);
  EXPECT_EQ(dlg.messages.size(), 1u);

  dlg.messages.clear();
  EXPECT_FALSE(ChooseImageFile(dlg, ImageFormat::Svg, dir.str()).has_value());  // cancelled
  EXPECT_TRUE(dlg.messages.empty());
}

TEST(Export, ABlackChartIsHandedOnOnlyWhenConfirmed) {
  chart::ChartModel m;
  EXPECT_FALSE(AsksBeforeBlackChart(m));
  m.plotArea.background = chart::kBlack;
  EXPECT_TRUE(AsksBeforeBlackChart(m));
  EXPECT_EQ(BlackChartQuestion().text,
            "You have chosen a black chart.\r\nDo you really want to print it in that design?");
  EXPECT_EQ(BlackChartQuestion().title, "WARNING");
}

// The scaling modes use their one size; the other side keeps the chart's proportions (here 2:1).
TEST(Export, WhereThePrintedDiagramStands) {
  struct Case {
    const char* what;
    PrintEntry entry;
    bool ok;
    PagePlace place;
    const char* says;
    PrintBox box;
  };
  // clang-format off
  const Case cases[] = {
      {"the load's inputs", PrintEntryAtLoad(), true, {3.5, 3, 15, 7.5}, "", PrintBox::None},
      {"a height", {" 1", " 2", " 5", "xx", PrintScaling::Height}, true, {2, 1, 10, 5}, "", PrintBox::None},
      {"the A4 width", {" 1", " 0.5", "", "", PrintScaling::A4Portrait}, true, {0.5, 1, 20, 10}, "", PrintBox::None},
      {"at the corner", {"0.5", "0.5", "", "4", PrintScaling::Width}, true, {0.5, 0.5, 4, 2}, "", PrintBox::None},
      {"a width that is no number", {"3", "3", "10", "abc", PrintScaling::Width}, false, {}, "The width, \"abc\", is not a number. The diagram is not printed.", PrintBox::Width},
      {"an empty width", {"3", "3", "10", "", PrintScaling::Width}, false, {}, "The width is empty. The diagram is not printed.", PrintBox::Width},
      {"an empty border", {" ", "3", "10", "10", PrintScaling::Width}, false, {}, "The top border is empty.", PrintBox::Top},
      {"a border beyond the range of numbers", {"3", "1e999", "10", "10", PrintScaling::Width}, false, {}, "The left border, \"1e999\", lies beyond the range of numbers.", PrintBox::Left},
      {"a border that is no number", {"3", "-", "10", "10", PrintScaling::Width}, false, {}, "The left border, \"-\", is not a number.", PrintBox::Left},
      {"a height of 0", {"3", "3", "0", "10", PrintScaling::Height}, false, {}, "its height must be more than 0 cm", PrintBox::Height},
      {"too wide", {"3", "3", "10", "20", PrintScaling::Width}, false, {}, "beyond the page (23 cm wide, 13 cm high", PrintBox::Width},
      {"too high", {"3", "3", "30", "10", PrintScaling::Height}, false, {}, "beyond the page", PrintBox::Height},
      {"a negative border", {"-1", "3", "10", "10", PrintScaling::Width}, false, {}, "less than 0 cm", PrintBox::Top},
      {"a negative left border", {"1", "-3", "10", "10", PrintScaling::Width}, false, {}, "less than 0 cm", PrintBox::Left},
      {"A4 borders that leave no room", {"1", "11", "", "", PrintScaling::A4Portrait}, false, {}, "no room", PrintBox::Left},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PagePlacing placed = PlaceOnPage(c.entry, 800, 400, kA4WidthCm, kA4HeightCm);
    EXPECT_EQ(placed.outcome.ok, c.ok);
    EXPECT_EQ(placed.box, c.box);
    const PagePlace& p = placed.place;
    if (c.ok) {
      EXPECT_NEAR(p.left, c.place.left, 1e-12);
      EXPECT_NEAR(p.top, c.place.top, 1e-12);
      EXPECT_NEAR(p.width, c.place.width, 1e-12);
      EXPECT_NEAR(p.height, c.place.height, 1e-12);
    } else {
      ASSERT_EQ(placed.outcome.messages.size(), 1u);
      EXPECT_NE(placed.outcome.messages[0].text.find(c.says), std::string::npos) << placed.outcome.messages[0].text;
      EXPECT_EQ(p.width, 0);  // nothing placed
    }
  }
  EXPECT_EQ(PlaceOnPage(PrintEntryAtLoad(), 0, 400, kA4WidthCm, kA4HeightCm).box, PrintBox::None);
  const ScalingInputs a4 = ScalingInputsOf(PrintScaling::A4Portrait), h = ScalingInputsOf(PrintScaling::Height),
                      w = ScalingInputsOf(PrintScaling::Width);
  EXPECT_FALSE(a4.height || a4.width);
  EXPECT_TRUE(h.height && !h.width);
  EXPECT_TRUE(w.width && !w.height);
}

}  // namespace
}  // namespace qv
