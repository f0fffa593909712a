// Every help topic has its page, with a title, in the program folder.
#include "common/TextFile.h"
#include "frame/HelpTopics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HelpPages, EveryTopicHasAPageInTheProgramFolder) {
  for (HelpTopic t : kHelpPages) {
    const int topic = TopicNumber(t);
    std::string html;
    ASSERT_TRUE(ReadFileBytes(test::ProgramFolder() + "/help/" + std::to_string(topic) + ".html", html)) << topic;
    const auto open = html.find("<title>"), close = html.find("</title>");
    ASSERT_NE(open, std::string::npos) << topic;
    ASSERT_NE(close, std::string::npos) << topic;
    EXPECT_GT(close, open + 7) << topic;
  }
}

}  // namespace
}  // namespace qv
