// Property diagrams of the sample substances, as the data editor's graph buttons open them: the
// range from the functions at their limits, the curve in its coloured pieces inside that range.
#include "../solver/SampleSubstances.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"
#include "diagrams/PropertyCurve.h"

#include <gtest/gtest.h>

namespace qv {
namespace {

// The data editor starts from the project's records: its working copies equal them.
PropertySubstance FromSample(const SubstanceData& d) {
  PropertySubstance s;
  s.editCpIgPoly = s.cpIgPoly = d.cpIgPoly;
  s.editCpIgSinh = d.cpIgSinh;
  s.editCpSolid = s.cpSolid = d.cpSolid;
  s.editCpLiquid = s.cpLiquid = d.cpLiquid;
  s.editRhoLiquid = s.rhoLiquid = d.rhoLiquid;
  s.editRhoSolid = d.rhoSolid;
  s.editHvap = s.hvap = d.hvap;
  s.editAntoineLow = s.antoineLow = d.antoineLow;
  s.editAntoineHigh = s.antoineHigh = d.antoineHigh;
  s.editAugust = s.august = d.august;
  s.editFrostKalkwarf = s.frostKalkwarf = d.frostKalkwarf;
  s.editWagner = s.wagner = d.wagner;
  s.vpEquation = d.vpEquation;
  s.M = d.komp.M;
  s.Tc = d.komp.Tc;
  return s;
}

// The kinds the editor offers for the substance's data.
std::vector<int> KindsWithData(const SubstanceData& d) {
  std::vector<int> kinds;
  if (d.cpIgPolyAvailable) kinds.push_back(101);
  if (d.cpIgSinhAvailable) kinds.push_back(102);
  if (d.cpIgPolyAvailable && d.cpIgSinhAvailable) kinds.push_back(103);
  if (d.cpLiquidAvailable) kinds.push_back(105);
  if (d.rhoLiquid.THi > 0) kinds.push_back(106);
  if (d.hvap.THi > 0) kinds.push_back(108);
  if (d.vpEquation != 0) kinds.push_back(109);
  return kinds;
}

TEST(SamplePropertyDiagrams, DrawnInColouredPiecesWithinTheirRange) {
  for (const char* name : {"water", "ammonia", "methanol", "ethyl acetate"}) {
    const SubstanceData sample = test::Sample(name);
    const PropertySubstance s = FromSample(sample);
    const std::vector<int> kinds = KindsWithData(sample);
    EXPECT_GE(kinds.size(), 5u) << name;
    for (int kind : kinds) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(kind));
      SkalierungsTabelleRec table;
      SkalierungRec scale;
      ComputePropertyRanges(table, kind, s);
      HoleSkalierung(table, kind, scale);
      SetzeDiagrammTitel(scale, kind, kIsothermalIsobaric, kPhaseVapour, s.vpEquation);
      ASSERT_LT(scale.XMin, scale.XMax);
      ASSERT_LT(scale.YMin, scale.YMax);
      Graph2DSetup setup;
      setup.scale = scale;
      setup.kind = kind;
      setup.graphFromEditor = true;
      Graph2DLogic window;
      window.SetUp(setup);
      const DrawResult out = DrawPropertyCurve(window, {kind, &s, scale, kUlichExact});
      EXPECT_TRUE(out.outcome.messages.empty());
      const int pieces = kind == 103 ? 6 : 3;
      EXPECT_EQ(window.curves.KurvenAnzahl, pieces);
      // The valid piece of the first function: its colour, points within the range of validity
      // and within the y range (the range was made from its ends).
      const chart::Series& valid = window.chart.curve(2);
      EXPECT_NE(valid.style.lineColour, chart::kRed);
      ASSERT_GT(valid.points.size(), 20u);
      for (const chart::Point& p : valid.points) {
        EXPECT_GE(p.y, scale.YMin);
        EXPECT_LE(p.y, scale.YMax);
      }
      EXPECT_NE(window.chart.header.text.find("(red = outside range of validity)"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace qv
