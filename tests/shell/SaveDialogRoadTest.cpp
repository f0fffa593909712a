// "Save actual session as ..." as a user meets it with the program's real dialogs: a name typed
// without its extension where the project file of that name exists. The dialog asks whether to
// replace that file; Esc or No keeps it as it was and the dialog stays for another name.
#include "support/RealDialogWindows.h"

#include <QInputDialog>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <string>

namespace qv {
namespace {

using test::DialogScript;

// The comment box of the save: Enter keeps the comment it offers.
void KeepTheComment(QDialog* dialog) {
  if (!qobject_cast<QInputDialog*>(dialog)) return test::Unexpected(dialog, "the comment box");
  QWidget* focused = QApplication::focusWidget();
  QTest::keyClick(focused && focused->window() == dialog ? focused : dialog, Qt::Key_Return);
}

using SaveRoad = test::RealDialogWindows;

TEST_F(SaveRoad, ANameTypedWithoutItsExtensionIsAskedAboutBeforeTheProjectIsReplaced) {
  const std::string earlier = "an earlier project\r\n";
  struct Case {
    const char* what;
    const char* typed;
    DialogScript::Answer atQuestion;  // none: the name is new, nothing is asked
    const char* saved;                // the file the project is saved in
  };
  const Case cases[] = {
      {"Esc, then another name", "p1", test::PressEsc, "p2.PJ6"},
      {"No, then another name", "p1", test::PressNo, "p2.PJ6"},
      {"Yes", "p1", test::PressYes, "p1.PJ6"},
      {"a new name", "p3", nullptr, "p3.PJ6"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.write("p1.PJ6", earlier);
    std::deque<DialogScript::Answer> answers{test::SaveAs(dir.file(c.typed))};
    if (c.atQuestion)
      answers.push_back(c.saved == std::string("p1.PJ6") ? c.atQuestion
                                                         : test::AnswerThenSaveAs(c.atQuestion, dir.file("p2")));
    answers.push_back(KeepTheComment);
    DialogScript script(std::move(answers), test::Unscripted::Close);
    w->Item("mnuSaveProject")->trigger();
    EXPECT_TRUE(script.Done());
    ASSERT_EQ(script.shown.size(), c.atQuestion ? 3u : 2u);
    if (c.atQuestion) {
      EXPECT_EQ(script.shown[1], "p1.PJ6 already exists.\nDo you want to replace it?");
    }
    EXPECT_EQ(app->st.ProjectFile, dir.file(c.saved));
    EXPECT_NE(dir.read(c.saved).find("\r\n" + app->st.ProjectComment + "\r\n"), std::string::npos) << "the project";
    EXPECT_EQ(dir.read("p1.PJ6") == earlier, c.saved != std::string("p1.PJ6")) << "replaced only after Yes";
    std::filesystem::remove(dir.file(c.saved));
  }
}

}  // namespace
}  // namespace qv
