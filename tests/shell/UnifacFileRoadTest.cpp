// A damaged UNIFAC parameter file as the user meets it in the sample project: the status of the
// project and the models window say which file is damaged and where, never that interaction
// parameters are missing.
#include "support/SampleWindows.h"

#include <QAction>

#include <string>

namespace qv {
namespace {

class UnifacFileRoad : public test::SampleWindows {};

TEST_F(UnifacFileRoad, ADamagedParameterFileIsNamedWithItsLine) {
  std::string bytes = dir.read("MODUNIF4B.PAR");
  const std::size_t at = bytes.find("\r\n1, 3, 114.2, ");
  ASSERT_NE(at, std::string::npos);
  bytes.replace(at, 14, "\r\n1, 3, 114.2x, ");
  dir.write("MODUNIF4B.PAR", bytes);
  Start();
  const std::string damaged = "The UNIFAC parameter file " + dir.file("MODUNIF4B.PAR") +
                              " is damaged: line 3: interaction record 2: a(m,n) \"114.2x\" is not a number.";

  w->Item("mnuStatus")->trigger();
  QApplication::processEvents();
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[0].text, damaged + "\r\n");
  EXPECT_EQ(dlg.messages[0].title, "Warning");
  const std::string& report = dlg.messages[1].text;
  const std::size_t modified = report.find("Modified UNIFAC file:");
  ASSERT_NE(modified, std::string::npos) << report;
  EXPECT_NE(report.find(damaged, modified), std::string::npos) << report;
  EXPECT_EQ(report.find("interaction parameters", modified), std::string::npos) << report;

  // The models window runs the same check as it opens.
  dlg.messages.clear();
  w->Item("mnuModell")->trigger();
  QApplication::processEvents();
  ASSERT_FALSE(dlg.messages.empty());
  EXPECT_EQ(dlg.messages[0].text, damaged + "\r\n");
}

}  // namespace
}  // namespace qv
