#pragma once
// The calculator's main window on a fresh program folder, with recorded dialogs and a printer
// that prints into a PDF file.
#include "calculator/core/VantuState.h"
#include "calculator/gui/MDIVantu.h"
#include "calculator/gui/RecordPrinter.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"

#include <QLineEdit>
#include <QSize>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// Readable texts in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QSize& size, std::ostream* os) { *os << size.width() << " x " << size.height(); }

namespace vantu::test {

class PdfPrinter : public PrintSeam {
 public:
  bool hasPrinter = true;
  bool accept = false;  // false: the dialog is cancelled
  int copies = 1;
  std::string pdf;
  int shown = 0;
  bool HasPrinter() override { return hasPrinter; }
  bool ChoosePrinter(QPrinter& printer, QWidget* parent) override;
};

class CalculatorTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Starts the program in the temporary folder (with the session file written before, if any).
  void Start();
  // The session file in the program folder.
  std::string SessionPath() const { return (std::filesystem::path(programFolder) / "VANTULASTSESSION.VN2").string(); }
  // A session file of `count` components (H2O, then ethanol), volume 250 cm^3, fractions,
  // converter at category 13 unit 10, last formula NaCl.
  void WriteSession(int startOption, int windowCode, int count = 2, int mode = 0);
  std::vector<std::string> SessionLines() const;

  template <class T>
  T* Find(QWidget* in, const char* name) {
    T* w = in->findChild<T*>(name);
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  // Types into a box key by key, as a user would: the keys go to the focused widget, and a box
  // that has not the focus is clicked first. Any character can be typed, also one beyond ASCII.
  void Type(QWidget* box, const QString& keys);
  void PressEnter(QWidget* box);
  QWidget* FocusOn(QWidget* box);
  void Trigger(const char* action);
  // Results the record holds and no file: water and oxygen, half and half, converted in mode 1.
  void RecordUnsavedResults();

  qv::test::TempDir dir;
  std::string programFolder = dir.str();
  std::string configFolder = dir.file("config");  // the user's configuration folder, not there yet
  qv::test::TestDialogs dlg;
  qv::Dialogs* seam = &dlg;  // the dialogs the program asks through
  PdfPrinter printer;
  VantuState st;
  int ended = 0;
  std::unique_ptr<MDIVantu> main;
};

// Background colour of a box.
QColor Background(const QWidget* w);

}  // namespace vantu::test
