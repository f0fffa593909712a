// Every help topic has its page, with a title, in the program folder, and the help window takes it:
// no page of ours comes near the size, the nesting, the number of elements or the cells of tables
// a page may have; and
// a page may have no element or attribute that none of ours uses.
#include "common/HelpFiles.h"
#include "frame/HelpTopics.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>

namespace qv {
namespace {

TEST(HelpPages, EveryTopicHasAPageInTheProgramFolder) {
  for (HelpTopic t : kHelpPages) {
    const int topic = TopicNumber(t);
    std::string html;
    const ReadResult read = ReadHelpPage(test::ProgramFolder() + "/help/" + std::to_string(topic) + ".html", html);
    ASSERT_TRUE(read) << topic << ": " << read.reason;
    const auto open = html.find("<title>"), close = html.find("</title>");
    ASSERT_NE(open, std::string::npos) << topic;
    ASSERT_NE(close, std::string::npos) << topic;
    EXPECT_GT(close, open + 7) << topic;
  }
}

// The pages we ship, each with its name.
std::vector<std::pair<std::string, std::string>> ShippedPages() {
  std::vector<std::pair<std::string, std::string>> pages;
  for (const auto& entry : std::filesystem::directory_iterator(test::SourceFolder() + "/data/program/help")) {
    if (entry.path().extension() != ".html") continue;
    std::string html;
    EXPECT_TRUE(ReadHelpPage(entry.path().string(), html)) << entry.path();
    pages.emplace_back(entry.path().filename().string(), html);
  }
  return pages;
}

TEST(HelpPages, EveryPageWeShipPassesTheCheckFarWithinItsLimits) {
  const auto pages = ShippedPages();
  ASSERT_GE(pages.size(), std::size(kHelpPages));
  for (const auto& [name, html] : pages) {
    const HelpPageCheck check = CheckHelpPage(html);
    EXPECT_TRUE(check.verdict) << name << ": " << check.verdict.reason;
    EXPECT_LE(check.shape.depth, kMaxHelpPageNesting / 2) << name;
    EXPECT_LE(check.shape.elements, kMaxHelpPageElements / 10) << name;
    EXPECT_LE(check.shape.tables, kMaxHelpTableNesting / 2) << name;
    EXPECT_LE(check.shape.cells, kMaxHelpPageCells / 10) << name;
    EXPECT_LE(html.size(), kMaxHelpPageBytes / 10) << name;
  }
}

// What a page may hold is what our pages use: every element, every attribute of an element.
TEST(HelpPages, APageMayHoldOnlyWhatOurPagesUse) {
  std::set<std::string> elements, attributes;
  const std::regex tag("<([a-z0-9]+)([^>]*)>"), attribute("([a-z]+)=\"");
  for (const auto& [name, html] : ShippedPages()) {
    for (auto t = std::sregex_iterator(html.begin(), html.end(), tag); t != std::sregex_iterator(); ++t) {
      elements.insert((*t)[1]);
      const std::string inside = (*t)[2];
      for (auto a = std::sregex_iterator(inside.begin(), inside.end(), attribute); a != std::sregex_iterator(); ++a)
        attributes.insert((*t)[1].str() + " " + (*a)[1].str());
    }
  }
  for (std::string_view element : HelpPageElements()) EXPECT_TRUE(elements.count(std::string(element))) << element;
  for (const HelpAttribute& a : HelpPageAttributes())
    EXPECT_TRUE(attributes.count(std::string(a.element) + " " + std::string(a.name))) << a.element << " " << a.name;
}

}  // namespace
}  // namespace qv
