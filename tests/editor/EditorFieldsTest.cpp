// The binding of the editor's 107 boxes to the fields of a substance.
#include "editor/EditorFields.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace qv {
namespace {

TEST(EditorFields, EveryNumberBoxHasAFieldOfItsOwn) {
  int textBoxes = 0;
  for (int b = 0; b < kEditorBoxes; ++b) {
    EXPECT_EQ(EditorFields()[static_cast<std::size_t>(b)].box, b);
    SubstanceData s;
    SetFieldValue(s, b, 1000 + b);
    if (EditorFields()[static_cast<std::size_t>(b)].kind == FieldKind::Text) {
      ++textBoxes;
      EXPECT_TRUE(s == SubstanceData{}) << "box " << b;
      continue;
    }
    EXPECT_EQ(FieldValue(s, b), 1000 + b) << "box " << b;
    // No other box shows the field just written.
    for (int other = 0; other < kEditorBoxes; ++other)
      if (other != b) {
        EXPECT_EQ(FieldValue(s, other), 0) << "box " << b << " and " << other;
      }
  }
  EXPECT_EQ(textBoxes, 3);
}

TEST(EditorFields, BoxesStandWhereTheirValuesBelong) {
  SubstanceData s;
  s.cpIgPoly.C2 = 2;
  s.cpIgSinh.THi = 1500;
  s.cpLiquid.C0 = 75;
  s.wagner.Tc = 647;
  s.rhoSolid.TLo = 200;
  s.hvap.TLo = 273.5f;
  s.wilsonVolume = 18.07;
  s.komp.RhoC = 322;
  s.komp.Ex0Chem = 9.5f;
  s.august.B = -4745;
  // clang-format off
  const std::map<int, double> expected = {{17, 2}, {28, 1500}, {98, 75}, {74, 647}, {63, 200}, {96, 273.5},
                                          {14, 18.07}, {0, 322}, {106, 9.5}, {35, -4745}};
  // clang-format on
  for (const auto& [b, value] : expected) EXPECT_FLOAT_EQ(static_cast<float>(FieldValue(s, b)), value) << b;
}

TEST(EditorFields, GroupsAndKinds) {
  const std::map<FunctionGroup, std::size_t> sizes = {
      {FunctionGroup::CpIgPoly, 7},       {FunctionGroup::CpIgSinh, 7},   {FunctionGroup::CpSolid, 7},
      {FunctionGroup::CpLiquid, 7},       {FunctionGroup::AntoineLow, 5}, {FunctionGroup::AntoineHigh, 5},
      {FunctionGroup::FrostKalkwarf, 11}, {FunctionGroup::Wagner, 12},    {FunctionGroup::August, 2},
      {FunctionGroup::Hvap, 9},           {FunctionGroup::RhoLiquid, 10}, {FunctionGroup::RhoSolid, 6}};
  std::set<int> grouped;
  for (const auto& [group, size] : sizes) {
    EXPECT_EQ(GroupBoxes(group).size(), size);
    for (int b : GroupBoxes(group)) EXPECT_TRUE(grouped.insert(b).second) << "box " << b << " in two groups";
  }
  // The constants, formation quantities, Wilson volume and texts belong to no group.
  EXPECT_EQ(grouped.size() + 19, static_cast<std::size_t>(kEditorBoxes));

  // Temperature limits are whole numbers, halves to the even neighbour; the enthalpy of
  // vaporisation keeps its limits as they are.
  SubstanceData s;
  for (const auto& [typed, stored] : std::map<double, int>{{2.5, 2}, {3.5, 4}, {-2.5, -2}, {298.4, 298}}) {
    SetFieldValue(s, 20, typed);
    EXPECT_EQ(s.cpIgPoly.TLo, stored) << typed;
  }
  SetFieldValue(s, 96, 2.5);
  EXPECT_EQ(s.hvap.TLo, 2.5f);
  EXPECT_EQ(BoxName(76), "\"T(Lo)/K\" ( WAGNER )");
  EXPECT_EQ(BoxName(9), "\"T(crit) /K\"");
}

}  // namespace
}  // namespace qv
