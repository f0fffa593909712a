// Every help topic has its page, with a title, in the program folder, and the help window takes it:
// no page of ours comes near the size or the nesting a page may have.
#include "common/HelpFiles.h"
#include "frame/HelpTopics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(HelpPages, EveryTopicHasAPageInTheProgramFolder) {
  for (HelpTopic t : kHelpPages) {
    const int topic = TopicNumber(t);
    std::string html;
    const ReadResult read = ReadHelpPage(test::ProgramFolder() + "/help/" + std::to_string(topic) + ".html", html);
    ASSERT_TRUE(read) << topic << ": " << read.reason;
    const HtmlShape shape = MeasureHtml(html);
    EXPECT_LE(shape.depth, kMaxHelpPageNesting / 2) << topic;
    EXPECT_LE(shape.elements, kMaxHelpPageElements / 10) << topic;
    EXPECT_LE(html.size(), kMaxHelpPageBytes / 10) << topic;
    const auto open = html.find("<title>"), close = html.find("</title>");
    ASSERT_NE(open, std::string::npos) << topic;
    ASSERT_NE(close, std::string::npos) << topic;
    EXPECT_GT(close, open + 7) << topic;
  }
}

}  // namespace
}  // namespace qv
