// Text from a file is shown as written in every label and every tooltip of every window: a
// database whose names, formulas and structures are markup, in a program folder whose name is
// markup, never shows a name in bold or loads the picture a name points at.
#include "calculation/ConditionsWindow.h"
#include "common/TextFile.h"
#include "dbcore/DbRecordCodec.h"
#include "support/SampleWindows.h"
#include "support/ShownText.h"

#include <QAction>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace qv {
namespace {

namespace fs = std::filesystem;

struct WrittenAsMarkup {
  const char* cas;
  const char* name;
  const char* formula;
  const char* structure;
};
// The sample project's substances as a private database may name them. The picture is a harmless
// name: a label that read the names as markup would look for it.
constexpr WrittenAsMarkup kMarkup[] = {
    {"7727-37-9", "<b>nitro</b>&gen", "<i>N</i>2", "<u>N#N</u>"},
    {"1333-74-0", "<img src=\"qv.png\">hydrogen", "<sub>H2</sub>", "<h1>H-H</h1>"},
    {"7664-41-7", "<!doctype html><p>ammonia", "H3N<br>", "<table><tr><td>NH3"},
};

// The sample database with the project's substances renamed as markup.
void WriteMarkupNames(const fs::path& database) {
  std::string bytes;
  ASSERT_TRUE(ReadFileBytes(database.string(), bytes));
  ASSERT_EQ(bytes.size() % DbRecZ07::kLength, 0u);
  int renamed = 0;
  for (std::size_t at = DbRecZ07::kLength; at < bytes.size(); at += DbRecZ07::kLength) {
    DbRecZ07 rec;
    ASSERT_TRUE(DecodeDbRecord(std::string_view(bytes).substr(at, DbRecZ07::kLength), rec));
    for (const WrittenAsMarkup& m : kMarkup) {
      if (rec.CASNr.trimmed() != m.cas) continue;
      rec.Name1 = m.name;
      rec.Name2 = std::string(m.name) + " (synonym)";
      rec.Formel = m.formula;
      rec.Struktur = m.structure;
      bytes.replace(at, DbRecZ07::kLength, EncodeDbRecord(rec));
      ++renamed;
    }
  }
  ASSERT_EQ(renamed, static_cast<int>(std::size(kMarkup)));
  ASSERT_TRUE(WriteFileAtomic(database.string(), bytes));
}

struct TextAsWritten : test::SampleWindows {
  void SetUp() override {
    folder = dir.path() / "<b>qvfolder";
    SampleWindows::SetUp();
    WriteMarkupNames(folder / "QUORVEL.Z07");
    Start();
  }
};

// The sample project calculated on those names, then every window registered loaded on it: a
// window added later is looked at as well.
TEST_F(TextAsWritten, EveryLabelAndTooltipOfEveryWindowShowsTheNamesAsWritten) {
  ASSERT_NE(app->Loaded<FrmConditions>(), nullptr);
  Click(app->Loaded<FrmConditions>(), "cmdWeiter_1");
  for (const auto& m : dlg.messages) ADD_FAILURE() << "message: " << m.text;
  const std::vector<WindowKey> windows = app->RegisteredWindows();
  ASSERT_GT(windows.size(), 20u);
  for (WindowKey key : windows) app->Load(key);
  QApplication::processEvents();
  const test::TextsShown texts = test::LookAtEveryText();
  EXPECT_GT(texts.labels, 200);
  EXPECT_GT(texts.tips.size(), 50);
  // The names' tooltips of the conditions and the result window are among those looked at.
  for (const WrittenAsMarkup& m : kMarkup) EXPECT_GE(texts.tips.filter(m.name).size(), 2) << m.name;
  for (const std::string& text : texts.notAsWritten) ADD_FAILURE() << text;
  // The editor's menu names the substances as written.
  for (const WrittenAsMarkup& m : kMarkup) {
    const QList<QAction*> items = w->findChildren<QAction*>();
    EXPECT_TRUE(std::any_of(items.begin(), items.end(), [&](const QAction* item) {
      return test::CaptionShown(item->text()).contains(m.name);
    })) << m.name;
  }
}

}  // namespace
}  // namespace qv
