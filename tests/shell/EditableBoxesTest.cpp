// Every editable list of every window of the main program takes what is typed: none completes the
// text from its list, which Enter would then take in place of what was typed.
#include "support/CompletingBoxes.h"
#include "support/SampleWindows.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qv {
namespace {

using EditableBoxes = test::SampleWindows;

// Each window registered, loaded on the sample project: a window added later is walked as well.
TEST_F(EditableBoxes, NoBoxOfAnyWindowCompletesWhatIsTyped) {
  const std::vector<WindowKey> windows = app->RegisteredWindows();
  ASSERT_GT(windows.size(), 20u);
  for (WindowKey key : windows) app->Load(key);
  const test::EditableBoxes boxes = test::FindEditableBoxes();
  EXPECT_TRUE(std::any_of(boxes.seen.begin(), boxes.seen.end(), [](const std::string& box) {
    return box.find("/NameCombo") != std::string::npos;
  })) << "the component selection's name box is among the boxes walked";
  for (const std::string& box : boxes.completing) ADD_FAILURE() << box << " completes what is typed";
}

}  // namespace
}  // namespace qv
