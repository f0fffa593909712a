// What a change of the mixture does to the windows built for it: the windows of the last
// calculation and the minimum amounts close, the substance editor too when substances move, the
// record file ends, and an open conditions window is shown anew; going on to the conditions shows
// them anew as well.
#include "DefinitionFixture.h"
#include "definition/ActiveReactions.h"
#include "definition/CalculationRecord.h"
#include "definition/ComponentLists.h"
#include "definition/MixtureChange.h"
#include "definition/ModelView.h"
#include "definition/StoichiometryView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qv {
namespace {

using test::DefinitionFixture;

// The conditions window as far as the logic sees it: how often it was shown anew.
struct CountedConditions : ConditionsRows {
  int shownAnew = 0;
  void ShowProjectAnew() override { ++shownAnew; }
};

// The record of calculations as far as the logic sees it: how often its file was ended; each end
// tells that its record could not be written.
struct CountedRecord : CalculationRecord {
  int ended = 0;
  Outcome StartNextRecordFile() override {
    ++ended;
    return Outcome::Refused({"not written", "Record of the results", MsgIcon::Critical});
  }
};

TEST(MixtureChange, TheWindowsOfTheMixtureFollowEveryChange) {
  // Three substances at database places 5, 6 and 7 with A + B = C active; nothing of it changed
  // since the window that changes it opened.
  const auto project = [](DefinitionFixture& f) {
    f.Define({1, 1, 2}, {{-1, -1, 1}});
    for (int i = 1; i <= 3; ++i) f.st.KompDbIndex[static_cast<std::size_t>(i)] = i + 4;
    CopyActiveReactions(f.st);
    RedimReactionData(f.st, 1);
  };
  const StoichiometryEntry asStored{{{"-1"}, {"-1"}, {"1"}}, {true}};
  const WindowSet mixture = kWindowsOfTheMixture, editor = kSubstanceEditorWindow;
  struct Case {
    const char* change;
    std::function<Outcome(DefinitionFixture&)> apply;
    std::vector<WindowSet> closed;
    int shownAnew;
  };
  const Case cases[] = {
      {"the same mixture confirmed",
       [](DefinitionFixture& f) {
         return ConfirmMixture(f.env, {5, 6, 7});
       },
       {},
       0},
      {"two substances change places",
       [](DefinitionFixture& f) {
         return ConfirmMixture(f.env, {6, 5, 7});
       },
       {mixture, editor},
       1},
      {"a substance added",
       [](DefinitionFixture& f) {
         return ConfirmMixture(f.env, {5, 6, 7, 8});
       },
       {mixture, editor},
       1},
      {"a substance removed",
       [](DefinitionFixture& f) {
         return ConfirmMixture(f.env, {5, 7});
       },
       {mixture, editor},
       1},
      {"the matrix as it was", [&](DefinitionFixture& f) { return ApplyStoichiometry(f.env, asStored); }, {}, 1},
      {"a coefficient changed",
       [](DefinitionFixture& f) {
         return ApplyStoichiometry(f.env, {{{"-2"}, {"-2"}, {"2"}}, {true}});
       },
       {mixture},
       1},
      {"a reaction made active",
       [](DefinitionFixture& f) {
         f.st.ReactionCount = 2;
         RedimReactions(f.st, 2);
         return ApplyStoichiometry(f.env, {{{"-1", "-2"}, {"-1", "-2"}, {"1", "2"}}, {true, true}});
       },
       {mixture},
       1},
      {"the models confirmed",
       [](DefinitionFixture& f) { return ApplyModels(f.env, EntryOf(BuildModelView(f.st))); },
       {},
       1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    DefinitionFixture f;
    project(f);
    CountedConditions conditions;
    f.ui.Provide<ConditionsRows>(conditions);
    CountedRecord record;
    f.ui.Provide<CalculationRecord>(record);
    const Outcome outcome = c.apply(f);
    EXPECT_TRUE(outcome.ok) << "a record that cannot be written stops no change of the mixture";
    EXPECT_EQ(f.ui.closed, c.closed);
    EXPECT_EQ(conditions.shownAnew, c.shownAnew);
    // A changed mixture ends the record file: the rows so far are of the mixture as it was.
    const bool changed = !c.closed.empty();
    EXPECT_EQ(record.ended, changed ? 1 : 0);
    const Message told{"not written", "Record of the results", MsgIcon::Critical};
    EXPECT_EQ(std::count(outcome.messages.begin(), outcome.messages.end(), told), changed ? 1 : 0);
  }
}

}  // namespace
}  // namespace qv
