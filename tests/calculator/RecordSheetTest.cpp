// The record sheet: showing and editing the record, deleting it, saving it as text, the copy for
// spreadsheets and printing.
#include "CalculatorFixture.h"
#include "calculator/gui/frmDruckblatt.h"
#include "calculator/gui/frmGemische.h"
#include "common/gui/QtDialogs.h"
#include "support/HangLimit.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>

namespace vantu::test {
namespace {

class RecordSheetTest : public CalculatorTest {
 protected:
  void SetUp() override {
    Start();
    Trigger("mnuKonz_1");
    frmGemische* mixture = main->gemische();
    mixture->findChild<QLineEdit*>("txtMolmasse_1")->setText("18");
    mixture->findChild<QLineEdit*>("txtMolmasse_2")->setText("32");
    mixture->findChild<QLineEdit*>("txtVorgabe_1")->setText("-50");
    mixture->findChild<QPushButton*>("cmdDruckblatt")->click();
    sheet = main->druckblatt();
    ASSERT_NE(sheet, nullptr);
    text = Find<QPlainTextEdit>(sheet, "Text1");
  }
  frmDruckblatt* sheet = nullptr;
  QPlainTextEdit* text = nullptr;
};

TEST_F(RecordSheetTest, ShowsAndEditsTheRecord) {
  EXPECT_EQ(sheet->windowTitle(), "Table of Results (editable)");
  EXPECT_TRUE(text->toPlainText().contains("Vantu - Record of Results from"));
  main->gemische()->findChild<QLineEdit*>("txtVorgabe_1")->setText("50");
  main->gemische()->cmdCalc_Click();
  EXPECT_TRUE(text->toPlainText().contains("mass fraction (%) | 36")) << "a calculation refreshes the sheet";
  text->setPlainText("edited\nrecord");
  EXPECT_EQ(st.ProtokollText, "edited\r\nrecord");
  sheet->resize(sheet->width() + 50, sheet->height());
  dlg.answers.push_back(qv::MsgAnswer::Yes);  // the edit is unsaved work: delete it all the same
  sheet->cmdDeleteList_Click();
  EXPECT_EQ(st.ProtokollText, "");
  sheet->cmdClose_Click();
  EXPECT_EQ(main->druckblatt(), nullptr);
}

// A mode title appended while the sheet is open (the Mixtures menu, a session or project load that
// reopens the mixture window) is shown at once, and an edit in the sheet keeps it in the record.
TEST_F(RecordSheetTest, AModeTitleAppendedWhileTheSheetIsOpenIsShownAndKept) {
  // As the user does: the sheet brought to the front, a click into its text, keys to the focus.
  const auto typeIntoTheSheet = [&](const char* keys) {
    sheet->raise();
    sheet->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == sheet; }, qv::test::kHangAfterMs));
    QTest::mouseClick(text->viewport(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), keys);
  };
  Trigger("mnuKonz_2");
  EXPECT_TRUE(text->toPlainText().endsWith("mass fractions => mole fractions\n"));
  typeIntoTheSheet("note");
  EXPECT_NE(st.ProtokollText.find("mass fractions => mole fractions\r\nnote"), std::string::npos) << st.ProtokollText;

  WriteSession(0, 25, 2, 4);
  Trigger("Toolbar1_3");  // load last session: the mixture window in mode 4
  EXPECT_TRUE(text->toPlainText().endsWith("mass fractions and volume => portions to be weighed\n"));
  typeIntoTheSheet("more");
  EXPECT_NE(st.ProtokollText.find("portions to be weighed\r\nmore"), std::string::npos) << st.ProtokollText;
}

// Return on the question of "Delete List" keeps unsaved results: in the program's own message box
// No is the button Return presses.
TEST_F(RecordSheetTest, ReturnOnTheDeleteQuestionKeepsTheRecord) {
  main->gemische()->findChild<QLineEdit*>("txtVorgabe_1")->setText("50");
  main->gemische()->cmdCalc_Click();
  ASSERT_TRUE(st.ProtokollUngesichert);
  const std::string record = st.ProtokollText;
  qv::QtDialogs real;
  auto* own = new frmDruckblatt(st, real, printer, main.get());
  own->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(own, qv::test::kHangAfterMs));
  QString asked;
  QTimer answer;  // the user, once the question shows
  answer.setInterval(10);
  QObject::connect(&answer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    answer.stop();
    asked = box->text();
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused && focused->window() == box ? focused : box, Qt::Key_Return);
  });
  answer.start();
  QTest::mouseClick(Find<QPushButton>(own, "cmdDeleteList"), Qt::LeftButton);
  EXPECT_TRUE(asked.contains("has not been saved")) << asked.toStdString();
  EXPECT_EQ(st.ProtokollText, record) << "Return answered No";
  EXPECT_TRUE(st.ProtokollUngesichert);
}

TEST_F(RecordSheetTest, SavesAsText) {
  sheet->cmdFile_Click();  // cancelled
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].fileName, "Prot1.TXT");
  EXPECT_EQ(dlg.fileRequests[0].title, "Save record as ...");
  EXPECT_TRUE(dlg.fileRequests[0].confirmOverwrite);
  EXPECT_TRUE(dlg.messages.empty());

  dlg.fileAnswers.push_back(dir.file("Lab.TXT"));
  sheet->cmdFile_Click();
  EXPECT_EQ(dir.read("Lab.TXT"), st.ProtokollText + "\r\n");
  EXPECT_EQ(st.ProtDateiName, "Lab.TXT");

  dlg.fileAnswers.push_back(dir.file("missing/Lab.TXT"));
  sheet->cmdFile_Click();
  ASSERT_EQ(dlg.messages.size(), 1u) << "a failed save is reported";
  EXPECT_EQ(dlg.messages[0].icon, qv::MsgIcon::Critical);
}

// "Delete List" on results not saved asks first; No keeps them, and so does the exit's question.
TEST_F(RecordSheetTest, DeleteListAsksAboutUnsavedResults) {
  main->gemische()->findChild<QLineEdit*>("txtVorgabe_1")->setText("50");
  main->gemische()->cmdCalc_Click();
  const std::string record = st.ProtokollText;
  auto* deleteList = Find<QPushButton>(sheet, "cmdDeleteList");
  ASSERT_TRUE(deleteList->isVisible());
  dlg.answers.push_back(qv::MsgAnswer::No);
  QTest::mouseClick(deleteList, Qt::LeftButton);
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Delete List");
  EXPECT_EQ(dlg.messages[0].buttons, qv::MsgButtons::YesNoDefaultNo);
  EXPECT_NE(dlg.messages[0].text.find("has not been saved"), std::string::npos);
  EXPECT_EQ(st.ProtokollText, record) << "No keeps the record";
  EXPECT_TRUE(st.ProtokollUngesichert) << "and the exit still asks about it";

  dlg.answers.push_back(qv::MsgAnswer::Yes);
  QTest::mouseClick(deleteList, Qt::LeftButton);
  EXPECT_EQ(st.ProtokollText, "");
  EXPECT_FALSE(st.ProtokollUngesichert);

  // A saved record is deleted without a question.
  text->setPlainText("kept in a file");
  dlg.fileAnswers.push_back(dir.file("Kept.TXT"));
  QTest::mouseClick(Find<QPushButton>(sheet, "cmdFile"), Qt::LeftButton);
  dlg.messages.clear();
  QTest::mouseClick(deleteList, Qt::LeftButton);
  EXPECT_TRUE(dlg.messages.empty());
  EXPECT_EQ(st.ProtokollText, "");
}

// The save dialog starts in the folder the record was last saved to, at the exit as well.
TEST_F(RecordSheetTest, WriteFileStartsWhereTheRecordWasSaved) {
  auto* writeFile = Find<QPushButton>(sheet, "cmdFile");
  QTest::mouseClick(writeFile, Qt::LeftButton);  // cancelled
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].initialDir, dir.str()) << "first in the program folder, which may be written";

  std::filesystem::create_directories(dir.path() / "lab");
  dlg.fileAnswers.push_back(dir.file("lab/Week 1.TXT"));
  QTest::mouseClick(writeFile, Qt::LeftButton);
  ASSERT_TRUE(std::filesystem::exists(dir.file("lab/Week 1.TXT")));
  QTest::mouseClick(writeFile, Qt::LeftButton);
  ASSERT_EQ(dlg.fileRequests.size(), 3u);
  EXPECT_EQ(dlg.fileRequests[2].initialDir, dir.file("lab"));
  EXPECT_EQ(dlg.fileRequests[2].fileName, "Week 1.TXT");

  text->setPlainText("new results");
  dlg.answers.push_back(qv::MsgAnswer::Yes);  // save them; the dialog is then cancelled
  main->close();
  ASSERT_EQ(dlg.fileRequests.size(), 4u);
  EXPECT_EQ(dlg.fileRequests[3].initialDir, dir.file("lab"));
}

TEST_F(RecordSheetTest, CopyForSpreadsheets) {
  st.DezimalKomma = true;
  text->setPlainText("  -------\n|0.5|-1.5E-05;x-y\n");
  sheet->cmdCtrlC_Click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "         \n\t0,5\t-1,5E-05\tx-y\n");
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].text, "The whole text is saved now on the clipboard\r\nand can be copied to Excel");
  EXPECT_EQ(dlg.messages[0].title, "copy to clipboard");

  QTextCursor cursor = text->textCursor();
  cursor.setPosition(11);
  cursor.setPosition(14, QTextCursor::KeepAnchor);
  text->setTextCursor(cursor);
  sheet->cmdCtrlC_Click();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "0,5");
  EXPECT_EQ(dlg.messages[1].text.substr(0, 45), "The marked text is saved now on the clipboard");
}

int PdfPages(const std::string& bytes) {
  return static_cast<int>(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()))
                              .count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Whether the first page of a PDF file is wider than high.
bool Landscape(const std::string& bytes) {
  const QRegularExpressionMatch box =
      QRegularExpression("/MediaBox\\s*\\[\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)")
          .match(QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size())));
  EXPECT_TRUE(box.hasMatch());
  return box.captured(3).toDouble() - box.captured(1).toDouble() >
         box.captured(4).toDouble() - box.captured(2).toDouble();
}

TEST_F(RecordSheetTest, Printing) {
  sheet->cmdPrint_Click();  // cancelled
  EXPECT_EQ(printer.shown, 1);
  EXPECT_TRUE(dlg.messages.empty()) << "two components need no landscape advice";

  printer.accept = true;
  printer.copies = 3;
  printer.pdf = dir.file("record.pdf");
  sheet->cmdPrint_Click();
  EXPECT_EQ(PdfPages(dir.read("record.pdf")), 3) << "each copy on its own page";

  EXPECT_FALSE(Landscape(dir.read("record.pdf")));

  st.KompZahl = 6;
  sheet->cmdPrint_Click();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].title, "Advice");
  EXPECT_TRUE(Landscape(dir.read("record.pdf"))) << "printed as advised: landscape";
  st.KonzModus = 4;
  sheet->cmdPrint_Click();
  EXPECT_EQ(dlg.messages.size(), 1u);
  EXPECT_FALSE(Landscape(dir.read("record.pdf")));

  // Without a printer, the PDF file in its place is landscape as advised.
  st.KonzModus = 1;
  printer.hasPrinter = false;
  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(dir.file("wide.pdf"));
  sheet->cmdPrint_Click();
  EXPECT_EQ(dlg.messages[1].title, "Advice");
  EXPECT_TRUE(Landscape(dir.read("wide.pdf")));
}

// No printer on the computer: a message says so and offers a PDF file instead.
TEST_F(RecordSheetTest, PrintingWithoutAPrinter) {
  printer.hasPrinter = false;
  dlg.answers.push_back(qv::MsgAnswer::No);
  Find<QPushButton>(sheet, "cmdPrint")->click();
  ASSERT_EQ(dlg.messages.size(), 1u);
  EXPECT_EQ(dlg.messages[0].buttons, qv::MsgButtons::YesNo);
  EXPECT_NE(dlg.messages[0].text.find("No printer"), std::string::npos);
  EXPECT_TRUE(dlg.fileRequests.empty()) << "declined: nothing more";
  EXPECT_EQ(printer.shown, 0) << "no print dialog without a printer";

  const std::string pdf = dir.file("Protokoll é.PDF");
  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(pdf);
  Find<QPushButton>(sheet, "cmdPrint")->click();
  ASSERT_EQ(dlg.fileRequests.size(), 1u);
  EXPECT_EQ(dlg.fileRequests[0].fileName, "Prot1.PDF");
  EXPECT_EQ(PdfPages(dir.read("Protokoll é.PDF")), 1) << "the record printed into the PDF file";
  EXPECT_EQ(dlg.messages.size(), 2u) << "no failure to report";
}

// A PDF file that cannot be written (a full disk, a folder that is not there) is reported with the
// reason, and a PDF file it was to replace stays whole; no temporary file stays beside it. The
// limit on the file size stands in for a full disk, which fails the same way.
TEST_F(RecordSheetTest, APdfThatCannotBeWrittenSaysWhyAndKeepsTheOldFile) {
  namespace fs = std::filesystem;
  printer.hasPrinter = false;
  const std::string old = "%PDF-1.4 the record printed yesterday";
  fs::create_directories(dir.path() / "pdf");
  const std::string pdf = dir.write("pdf/Prot1.PDF", old);
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = old.size();
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(pdf);
  QTest::mouseClick(Find<QPushButton>(sheet, "cmdPrint"), Qt::LeftButton);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldSignal);
  ASSERT_EQ(dlg.messages.size(), 2u);
  EXPECT_EQ(dlg.messages[1].text.rfind("The PDF file could not be written:\r\ncannot write " + pdf + ": ", 0), 0u)
      << dlg.messages[1].text;
  EXPECT_EQ(dlg.messages[1].icon, qv::MsgIcon::Exclamation);
  EXPECT_EQ(dir.read("pdf/Prot1.PDF"), old) << "the old file stays whole";
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir.path() / "pdf")) ++files;
  EXPECT_EQ(files, 1) << "no temporary file stays";

  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(dir.file("missing/Prot1.PDF"));
  QTest::mouseClick(Find<QPushButton>(sheet, "cmdPrint"), Qt::LeftButton);
  ASSERT_EQ(dlg.messages.size(), 4u);
  EXPECT_NE(dlg.messages[3].text.find("cannot create " + dir.file("missing/Prot1.PDF")), std::string::npos)
      << dlg.messages[3].text;

  // Written whole, the new file replaces the old one.
  dlg.answers.push_back(qv::MsgAnswer::Yes);
  dlg.fileAnswers.push_back(pdf);
  QTest::mouseClick(Find<QPushButton>(sheet, "cmdPrint"), Qt::LeftButton);
  EXPECT_EQ(dlg.messages.size(), 5u) << "no failure to report";
  EXPECT_EQ(PdfPages(dir.read("pdf/Prot1.PDF")), 1);
}

TEST_F(RecordSheetTest, LongRecordRunsOverPages) {
  std::string many;
  for (int i = 0; i < 200; ++i) many += "line " + std::to_string(i) + "\r\n";
  st.ProtokollText = many;
  printer.accept = true;
  printer.pdf = dir.file("long.pdf");
  sheet->cmdPrint_Click();
  EXPECT_GE(PdfPages(dir.read("long.pdf")), 3);
}

}  // namespace
}  // namespace vantu::test
