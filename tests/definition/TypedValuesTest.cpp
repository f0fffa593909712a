// Every number box of the main program whose text the logic reads, tried with the same texts: a
// text that holds no number, or more than a number, is refused with a message that names it, and
// what the box sets stays as it was (never 0, never the leading number); a number is taken as
// typed wherever the box's own rules let it pass.
#include "DefinitionFixture.h"
#include "calculation/Conditions.h"
#include "definition/BinaryParameters.h"
#include "definition/NewProject.h"
#include "definition/StoichiometryView.h"
#include "diagrams/Graph2DAxes.h"
#include "diagrams/Graph2DExport.h"
#include "diagrams/Graph2DLogic.h"
#include "editor/GroupEstimation.h"
#include "results/ReactionRows.h"
#include "shell/Options.h"
#include "support/TypedTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace qv {
namespace {

using test::DefinitionFixture;

// What a box did with a typed text: whether it was refused, the first message, and the value it
// sets, before and after.
struct Typing {
  bool refused = false;
  std::string message;
  double before = 0, after = 0;
};
Typing Typed(const Outcome& outcome, double before, double after) {
  return {!outcome.ok, outcome.messages.empty() ? std::string() : outcome.messages.front().text, before, after};
}

struct Box {
  const char* name;
  std::function<Typing(const std::string&)> type;
  // The numbers the box's own rules let pass (a border is not negative, a temperature is positive).
  std::function<bool(double)> passes = [](double) { return true; };
  // The value the box sets from a number that passes (a count is rounded, a limit single).
  std::function<double(double)> taken = [](double v) { return v; };
};

// An ammonia project: three substances, one reaction, amounts 2, 0, 0.
void Ammonia(DefinitionFixture& f) {
  f.Define({28.014f, 2.016f, 17.031f}, {{-1, -3, 2}});
  f.st.n0 = {0, 2, 0, 0};
  f.st.XiInput.assign(2, 0.25);
}

std::vector<Box> Boxes() {
  return {
      {"a coefficient of the stoichiometric matrix",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const Outcome o = TakeMatrix(f.env, StoichiometryEntry{{{text}, {"-3"}, {"2"}}, {true}});
         return Typed(o, -1, f.st.Nu[1][1]);
       }},
      {"a binary parameter",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const SubstancePair pair{1, 2};
         ParameterAt(f.st, pair, 1) = 0.5f;
         const Outcome o = EnterParameter(f.env, pair, 1, text, 0.5f);
         return Typed(o, 0.5, ParameterAt(f.st, pair, 1));
       },
       [](double) { return true; }, [](double v) { return static_cast<float>(v); }},
      {"a molar mass of a project without database",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const Outcome o = TakeMolarMasses(f.st, {text, "2.016", "17.031"});
         return Typed(o, 28.014f, f.st.Komp[1].M);
       },
       [](double) { return true; }, [](double v) { return static_cast<float>(v); }},
      {"the number of reactions",
       [](const std::string& text) {
         constexpr double kNone = -99;
         const std::optional<int> count = TypedCount(text);
         return Typed(CheckTypedCount("The number of reactions", text), kNone, count ? *count : kNone);
       },
       [](double) { return true; }, [](double v) { return std::nearbyint(v); }},
      {"the left border of the printed diagram",
       [](const std::string& text) {
         PrintEntry entry = PrintEntryAtLoad();
         entry.left = text;
         const PagePlacing placed = PlaceOnPage(entry, 400, 300, kA4WidthCm, kA4HeightCm);
         // A refused placing has no place: the panel keeps its boxes, nothing is printed.
         return Typed(placed.outcome, 0, placed.outcome.ok ? placed.place.left : 0);
       },
       [](double v) { return v >= 0 && v <= 5; }},
      {"the lower limit of the x axis",
       [](const std::string& text) {
         SkalierungRec scale;
         scale.XMin = 0, scale.XMax = 10, scale.YMin = 0, scale.YMax = 1;
         Graph2DSetup setup;
         setup.scale = scale;
         setup.kind = 8;
         setup.diagramDataRead = true;
         Graph2DLogic g;
         g.SetUp(setup);
         SkalierungsTabelleRec table;
         const Outcome o =
             AcceptRange(g.chart, g.furniture.axes, scale, table, 8, {text, "10", "0", "1"}, RangeInput::Panel);
         return Typed(o, 0, scale.XMin);
       },
       [](double v) { return v <= 10; }, [](double v) { return static_cast<float>(v); }},
      {"the temperature of the surroundings",
       [](const std::string& text) {
         DefinitionFixture f;
         f.st.Tu = 298.15;
         f.st.pu = 101.325;
         f.st.XiBegin = 0, f.st.XiEnd = 1;
         const OptionsView shown = BuildOptionsView(f.st);
         OptionsEntry entry;
         entry.gMinButton = shown.gMinButton, entry.refButton = shown.refButton;
         entry.exergyButton = shown.exergyButton, entry.hlvButton = shown.hlvButton;
         entry.tu = text, entry.pu = shown.pu, entry.xiBegin = shown.xiBegin, entry.xiEnd = shown.xiEnd;
         entry.np = shown.np;
         const OptionsApplyResult r = ApplyOptions(f.env, shown, entry);
         return Typed(r.outcome, 298.15, f.st.Tu);
       },
       [](double v) { return v > 0; }},
      {"the temperature of the conditions",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         f.st.T_Input = 700;
         const Outcome o = CheckTypedConditions(f.st, text, " 100", {" 2", "0", "0"});
         ReadTp(f.st, text, " 100");  // as each key is typed
         return Typed(o, 700, f.st.T_Input);
       }},
      {"an amount of the conditions",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const Outcome o = CheckTypedConditions(f.st, " 700", " 100", {text, "0", "0"});
         AmountTyped(f.st, 1, text);  // as each key is typed
         return Typed(o, 2, f.st.n0[1]);
       }},
      {"the total of the mixture",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const Outcome o = RescaleToTotal(f.st, text);
         return Typed(o, 2, f.st.n0[1]);
       },
       [](double v) { return v > 0; }},
      {"an extent of reaction",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         const Outcome o = CheckXiTexts({text});
         XiTyped(f.st, 1, text);  // as each key is typed
         return Typed(o, 0.25, f.st.XiInput[1]);
       }},
      {"a manual delta(R)G0",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         f.st.ManualK = true;
         f.st.T_Input = 298.15;
         f.st.DeltaRG0.assign(2, -1000);
         ApplyDeltaG0Text(f.st, 1, text);  // as each key is typed
         const Outcome o = CheckManualConstants(f.st, {text});
         return Typed(o, -1000, f.st.DeltaRG0[1]);
       }},
      {"a manual equilibrium constant",
       [](const std::string& text) {
         DefinitionFixture f;
         Ammonia(f);
         f.st.ManualK = true;
         f.st.InputModeK = true;
         f.st.T_Input = 298.15;
         f.st.DeltaRG0.assign(2, -1000);
         ApplyKText(f.st, 1, text);  // as each key is typed
         const Outcome o = CheckManualConstants(f.st, {text});
         return Typed(o, -1000, f.st.DeltaRG0[1]);
       },
       [](double K) { return K > 0; }, [](double K) { return -kGasConstant * 298.15 * std::log(K); }},
      {"a group count of the estimation",
       [](const std::string& text) {
         CountTexts counts;
         counts.fill("0");
         counts[0] = text;
         const CountsRead read = ReadCounts(counts);
         return Typed(read.outcome, 0, read.counts.n[0]);
       },
       [](double) { return true; }, [](double v) { return std::nearbyint(v); }},
  };
}

std::string Trimmed(const std::string& text) {
  const auto begin = text.find_first_not_of(' ');
  return begin == std::string::npos ? std::string() : text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

TEST(TypedValues, EveryBoxRefusesATextWithoutANumber) {
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    for (const char* text : test::kNoNumberTexts) {
      SCOPED_TRACE(text);
      const Typing t = box.type(text);
      EXPECT_TRUE(t.refused);
      EXPECT_NE(t.message.find("\"" + Trimmed(text) + "\", is not a number."), std::string::npos) << t.message;
      EXPECT_EQ(t.after, t.before);
    }
  }
}

TEST(TypedValues, EveryBoxTakesANumberAsTyped) {
  for (const Box& box : Boxes()) {
    SCOPED_TRACE(box.name);
    for (const test::NumberText& n : test::kNumberTexts) {
      SCOPED_TRACE(n.text);
      const Typing t = box.type(n.text);
      EXPECT_EQ(t.message.find("is not a number"), std::string::npos) << t.message;
      if (!box.passes(n.value)) continue;
      EXPECT_FALSE(t.refused) << t.message;
      EXPECT_DOUBLE_EQ(t.after, box.taken(n.value));
    }
  }
}

}  // namespace
}  // namespace qv
