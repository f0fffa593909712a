#include "DefinitionFixture.h"
#include "definition/BinaryParameters.h"
#include "definition/ComponentLists.h"
#include "definition/NewProject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace qv {
namespace {

using test::DefinitionFixture;

TEST(NewProject, TypedCounts) {
  struct Case {
    const char* text;
    std::optional<int> count;
  };
  const Case cases[] = {
      {" 1", 1},           {"2.5", 2}, {"3.5", 4},       {"", std::nullopt},      {"abc", std::nullopt},
      {"12", 12},          {"-3", -3}, {"32767", 32767}, {"40000", std::nullopt}, {"1e999", std::nullopt},
      {"7x", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(TypedCount(c.text), c.count) << c.text;
}

TEST(NewProject, SubstanceCountOfAProjectWithoutDatabase) {
  struct Case {
    const char* name;
    std::optional<int> typed;
    bool valid;
    int count;
    bool message;
  };
  const Case cases[] = {{"three", 3, true, 3, false},
                        {"nine are cut to eight", 9, true, 8, true},
                        {"one", 1, true, 1, false},
                        {"negative changes nothing", -2, false, 5, false},
                        {"oversized changes nothing", std::nullopt, false, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.st.KompCount = 5;
    RedimComponents(f.st, 5);
    f.st.Komp[1].M = 7;
    const Outcome set = SetSubstanceCount(f.st, c.typed);
    EXPECT_EQ(set.ok, c.valid);
    EXPECT_EQ(f.st.KompCount, c.count);
    EXPECT_EQ(f.st.Komp[1].M, c.valid ? 0.0f : 7.0f);  // a new size clears the molar masses
    EXPECT_EQ(set.messages.size(), c.message ? 1u : 0u);
  }
}

TEST(NewProject, ContinueWithDatabase) {
  struct Case {
    std::optional<int> typed;
    bool closes;
    int reactions;
    bool message;
  };
  const Case cases[] = {
      {1, true, 1, false},  {3, true, 3, false},   {11, true, 10, true},           {12, true, 10, true},
      {0, false, 0, false}, {13, false, 0, false}, {std::nullopt, false, 0, false}};
  for (const Case& c : cases) {
    DefinitionFixture f;
    f.st.DbLoaded = true;
    const Outcome continued = ContinueNewProject(f.env, c.typed, false, true);
    EXPECT_EQ(continued.ok, c.closes);
    EXPECT_FALSE(f.st.DbLoaded);
    EXPECT_EQ(f.st.ReactionCount, c.reactions);
    EXPECT_EQ(continued.messages.size(), c.message ? 1u : 0u);
    for (int r = 1; r <= c.reactions; ++r) EXPECT_EQ(f.st.ActiveReaction.at(static_cast<std::size_t>(r)), r);
  }
}

TEST(NewProject, ContinueWithoutDatabase) {
  struct Case {
    const char* name;
    bool massesOpened;
    int substances;
    std::vector<float> masses;
    bool closes;
    const char* message;
  };
  const Case cases[] = {
      {"complete", true, 3, {28, 2, 17}, true, ""},
      {"masses never opened", false, 3, {28, 2, 17}, false, "First Input of Molar Masses!"},
      {"one mass missing", true, 3, {28, 0, 17}, false, "Input of molar masses for ALL substances!"},
      {"one substance", true, 1, {28}, false, "... the number of the substances has to be between 2 and 12 ."},
      {"a molar mass beyond the range",
       true,
       2,
       {std::numeric_limits<float>::infinity(), 2},
       false,
       "The molar masses are out of range."},
      // Two negative masses give a positive product: each mass counts.
      {"two negative masses",
       true,
       3,
       {-28, -2, 17},
       false,
       "The molar mass of S1 is negative (-28); molar masses are positive."},
      {"a tiny positive mass is a mass", true, 3, {0.0005f, 0.0005f, 0.0005f}, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    f.st.NoDbProject = true;
    ASSERT_TRUE(SetSubstanceCount(f.st, c.substances).ok);
    for (std::size_t i = 0; i < c.masses.size(); ++i) {
      f.st.Komp[i + 1].M = c.masses[i];
      f.st.Komp[i + 1].Name = "S" + std::to_string(i + 1);
    }
    const Outcome continued = ContinueNewProject(f.env, 2, c.massesOpened, true);
    EXPECT_EQ(continued.ok, c.closes);
    if (c.closes) {
      EXPECT_TRUE(continued.messages.empty());
      EXPECT_EQ(f.st.DbCount, 12);
      EXPECT_EQ(f.st.KompDbIndex[2], 2);
      EXPECT_EQ(f.st.DbName[3].trimmed(), "S3");
      EXPECT_TRUE(f.st.ManualK);
      EXPECT_TRUE(f.st.CpWarnungAus);
      EXPECT_FALSE(f.ui.menus[Menu::mnuModell]);
      EXPECT_TRUE(f.ui.menus[Menu::mnuStoechio]);
      EXPECT_EQ(f.ui.closed, std::vector<WindowSet>{kComponentSelectionWindow});
      EXPECT_EQ(f.ui.substanceItems[3].second, f.st.Komp[3].Name.str());
    } else {
      ASSERT_FALSE(continued.messages.empty());
      const Message& last = continued.messages.back();
      EXPECT_EQ(last.text.rfind(c.message, 0), 0u) << last.text;
      EXPECT_EQ(last.title, "Execution not possible");
      EXPECT_FALSE(f.st.ManualK);
    }
  }
}

TEST(NewProject, MolarMassWindowKeepsWhatWasTyped) {
  DefinitionFixture f;
  f.st.KompCount = 3;
  RedimComponents(f.st, 3);
  f.st.Komp[2].Name = "hydrogen";
  f.st.Komp[2].Formel = "H2";
  DefaultSubstanceNames(f.st);
  EXPECT_EQ(f.st.Komp[1].Name.trimmed(), "K1");
  EXPECT_EQ(f.st.Komp[1].Formel.trimmed(), "K1");
  EXPECT_EQ(f.st.Komp[2].Name.trimmed(), "hydrogen");
  EXPECT_EQ(f.st.Komp[2].Formel.trimmed(), "H2");
  EXPECT_EQ(f.st.Komp[3].Name.trimmed(), "K3");
}

// The names and formulas of a project without database are checked as the substance data editor
// checks its boxes: a control character (a line end pasted from a spreadsheet) is refused, naming
// the box and the substance.
TEST(NewProject, TheMolarMassWindowRefusesAControlCharacterInANameOrFormula) {
  const std::vector<std::string> names = {"nitrogen", "hydrogen", "ammonia"}, formulas = {"N2", "H2", "NH3"};
  EXPECT_TRUE(CheckSubstanceTexts(names, formulas).ok);
  struct Case {
    bool inName;
    std::size_t row;
    std::string text;
    const char* said;
  };
  const Case cases[] = {
      {true, 1, "hydro\ngen", "The name of substance K2 holds a line end: \"hydro<0x0A>gen\"."},
      {true, 2, "ammonia\r\n", "The name of substance K3 holds a line end: \"ammonia<0x0D><0x0A>\"."},
      {false, 0, "N2\t", "The formula of substance K1 holds a Tab: \"N2<0x09>\"."},
      {false, 2, "NH3\x1A", "The formula of substance K3 holds the control character <0x1A>: \"NH3<0x1A>\"."},
  };
  for (const Case& c : cases) {
    std::vector<std::string> n = names, f = formulas;
    (c.inName ? n : f)[c.row] = c.text;
    const Outcome refused = CheckSubstanceTexts(n, f);
    ASSERT_FALSE(refused.ok) << c.said;
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_EQ(refused.messages[0].text,
              std::string(c.said) + " A project file keeps it on one line.\r\nNothing is taken.");
  }
}

TEST(ComponentLists, LineLayouts) {
  DefinitionFixture f;
  f.st.DbCount = 7;
  f.st.DbFormula.assign(8, {});
  f.st.DbName.assign(8, {});
  f.st.DbFormula[7] = "NH3";
  f.st.DbName[7] = "ammonia;azane";
  const std::string line = DatabaseLine(f.st, 7);
  ASSERT_EQ(line.size(), 130u);
  EXPECT_EQ(line.substr(0, 6), "7     ");
  EXPECT_EQ(line.substr(6, 16), "NH3             ");
  EXPECT_EQ(line.substr(22, 14), " ammonia;azane");
  const std::string mixture = MixtureLine(7, line);
  EXPECT_EQ(mixture.size(), 113u);
  EXPECT_EQ(mixture.substr(0, 19), "7     ammonia;azane");
  EXPECT_EQ(IndexName(f.st, 7), "ammonia");
}

TEST(ComponentLists, MixtureNeedsTwoComponents) {
  DefinitionFixture f;
  f.st.KompCount = 4;
  RedimComponents(f.st, 4);
  const Outcome one = ConfirmMixture(f.env, {3});
  EXPECT_FALSE(one.ok);
  EXPECT_EQ(f.st.KompCount, 4);  // the project keeps its substances
  EXPECT_EQ(f.st.Komp.size(), 5u);
  EXPECT_TRUE(f.st.KompSetChanged);
  ASSERT_EQ(one.messages.size(), 1u);
  EXPECT_EQ(one.messages[0].text, "First selct all reaction components!\r\n(vgl. <Hilfe>)");

  EXPECT_TRUE(ConfirmMixture(f.env, {5, 2}).ok);
  EXPECT_EQ(f.st.KompCount, 2);
  EXPECT_EQ(f.st.KompDbIndex[1], 5);
  EXPECT_EQ(f.st.KompDbIndex[2], 2);
  EXPECT_TRUE(f.ui.menus[Menu::mnuOptions]);
  EXPECT_TRUE(f.ui.menus[Menu::mnuEdit]);
  EXPECT_TRUE(f.ui.menus[Menu::mnuDatensituation]);
  EXPECT_TRUE(f.st.ProjectChanged);
}

// Substance s of the project carries its number in every value the user gives it: its Henry mark
// and equations, its amount and its row of the matrix.
void Mark(ProjectState& st, int n) {
  st.KompCount = n;
  RedimComponents(st, n);
  for (int s = 1; s <= n; ++s) {
    const auto at = static_cast<std::size_t>(s);
    st.KompDbIndex[at] = 100 + s;
    st.UseHenry[at] = s % 2 == 1;
    st.VpEquation[at] = s;
    st.n0[at] = 10.0 * s;
    st.Nu[at][1] = s;
    st.Nu[at][2] = -s;
    st.NuActive[at][1] = s;
  }
}

TEST(ComponentLists, ANewMixtureKeepsTheValuesOfTheSubstancesThatStay) {
  struct Case {
    const char* name;
    std::vector<int> from;  // the earlier substance of each new one, 0 for a new substance
    int edited;             // where the substance the editor was opened on (the second) stands then
  };
  const Case cases[] = {
      {"unchanged", {1, 2, 3}, 2},
      {"reordered", {3, 1, 2}, 3},
      {"the second removed", {1, 3}, 0},
      {"a new substance between", {1, 0, 2, 3}, 3},
      {"all new", {0, 0}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    ProjectState& st = f.st;
    Mark(st, 3);
    st.EditKompIndex = 2;  // the substance the editor was opened on
    std::vector<int> from{0};
    from.insert(from.end(), c.from.begin(), c.from.end());
    RearrangeSubstances(st, from);
    const int n = static_cast<int>(c.from.size());
    EXPECT_EQ(st.EditKompIndex, c.edited) << "the editor's substance is found at its new place";
    ASSERT_EQ(st.UseHenry.size(), static_cast<std::size_t>(n + 1));
    ASSERT_EQ(st.BinaryPar.N(), n);
    for (int i = 1; i <= n; ++i) {
      const auto at = static_cast<std::size_t>(i);
      const int s = from[at];  // 0: nothing of any earlier substance
      EXPECT_EQ(st.UseHenry[at], s > 0 && s % 2 == 1) << i;
      EXPECT_EQ(st.VpEquation[at], s) << i;
      EXPECT_EQ(st.n0[at], 10.0 * s) << i;
      EXPECT_EQ(st.KompDbIndex[at], s > 0 ? 100 + s : 0) << i;
      EXPECT_EQ(st.Nu[at][1], s) << i;
      EXPECT_EQ(st.Nu[at][2], -s) << i;
      EXPECT_EQ(st.NuActive[at][1], s) << i;
    }
    for (int i = n + 1; i <= kMatrixSize; ++i) EXPECT_EQ(st.Nu[static_cast<std::size_t>(i)][1], 0) << i;
  }
}

// What each of the 20 positions of a pair means, written for the pair (x, y) with x numbered
// first: the parameter of x-y (positions 1 to 3: a0, a1, a2), that of y-x (4 to 6), and values of
// the pair as a whole (alpha or PORTER's constant, the k(ij) function, the unused places).
struct PairValueName {
  int from, to, coefficient;  // a directed parameter; from = 0 for a value of the whole pair
  int low, high, position;    // a value of the whole pair {low, high}
  bool operator<(const PairValueName& o) const {
    return std::tie(from, to, coefficient, low, high, position) <
           std::tie(o.from, o.to, o.coefficient, o.low, o.high, o.position);
  }
};
PairValueName NameOf(int position, int x, int y) {
  if (position <= 3) return {x, y, position - 1, 0, 0, 0};
  if (position <= 6) return {y, x, position - 4, 0, 0, 0};
  return {0, 0, 0, std::min(x, y), std::max(x, y), position};
}

// Reordering, dropping and adding substances: every value of every pair is found again under its
// name, the substances renumbered, and nothing reaches a pair with a new substance.
TEST(ComponentLists, PairParametersFollowTheirOrderedPair) {
  struct Case {
    const char* name;
    std::vector<int> from;  // the earlier substance of each new one, 0 for a new substance
  };
  const Case cases[] = {
      {"identity", {1, 2, 3}},     {"first two swapped", {2, 1, 3}},
      {"reversed", {3, 2, 1}},     {"last to the top", {3, 1, 2}},
      {"one dropped", {1, 3}},     {"one dropped, swapped", {3, 1}},
      {"one added", {1, 0, 2, 3}}, {"one added on top, swapped", {0, 2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DefinitionFixture f;
    ProjectState& st = f.st;
    st.KompCount = 3;
    RedimComponents(st, 3);
    std::map<PairValueName, float> value;
    float next = 1;
    for (const SubstancePair& pair : PairList(3))
      for (int p = 1; p <= kPairPositions; ++p) {
        const PairValueName name = NameOf(p, pair.i, pair.j);
        value[name] = next;
        ParameterAt(st, pair, p) = next++;
      }
    std::vector<int> from{0};
    from.insert(from.end(), c.from.begin(), c.from.end());
    RearrangeSubstances(st, from);

    const int n = static_cast<int>(c.from.size());
    ASSERT_EQ(st.BinaryPar.N(), n);
    for (const SubstancePair& pair : PairList(n)) {
      const int x = from[static_cast<std::size_t>(pair.i)], y = from[static_cast<std::size_t>(pair.j)];
      for (int p = 1; p <= kPairPositions; ++p) {
        const float expected = x > 0 && y > 0 ? value.at(NameOf(p, x, y)) : 0.0f;
        EXPECT_EQ(ParameterAt(st, pair, p), expected) << PairCode(pair) << " position " << p;
      }
    }
  }
}

}  // namespace
}  // namespace qv
