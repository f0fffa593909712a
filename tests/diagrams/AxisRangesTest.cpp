#include "common/Index.h"
#include "dbcore/PropertyFunctions.h"
#include "diagrams/AxisRanges.h"
#include "diagrams/DiagramKinds.h"

#include <gtest/gtest.h>

#include <functional>

namespace qv {
namespace {

// n rows with Xi from `xi(r)` and every column c = 3..26 from `value(r, c)`.
DiagramData Data(int n, const std::function<double(int)>& xi, const std::function<double(int, int)>& value) {
  DiagramData d;
  for (int r = 1; r <= n; ++r) {
    DiagramData::Row row;
    row.xi = xi(r);
    for (int c = 3; c <= 26; ++c) row.values[Idx(c)] = value(r, c);
    d.rows.push_back(row);
  }
  return d;
}

struct Range {
  float lo, hi;
};
Range YRange(const SkalierungsTabelleRec& t, int kind) {
  const DiagramKind* k = FindKind(kind);
  return {t.v[Idx(k->rangeMin)], t.v[Idx(k->rangeMax)]};
}
Range XRange(const SkalierungsTabelleRec& t, int lo, int hi) { return {t.v[Idx(lo)], t.v[Idx(hi)]}; }

TEST(ResultRanges, TheValuesOfTheInnerRowsWithMargins) {
  // Row 50 holds the largest (200) and row 60 the smallest (-100) of the inner rows; the first two
  // and the last three rows hold extremes that must not count.
  const DiagramData d = Data(
      100, [](int r) { return 0.01 * r; },
      [](int r, int c) {
        if (r <= 2 || r >= 98) return c == 8 ? 1e6 : -1e6;
        return r == 50 ? 200.0 : r == 60 ? -100.0 : 50.0;
      });
  SkalierungsTabelleRec t;
  ComputeResultRanges(t, 8, d);
  const Range g = YRange(t, 8);
  EXPECT_FLOAT_EQ(g.hi, 200 + 0.15f * 300);
  EXPECT_FLOAT_EQ(g.lo, -100 - 0.05f * (245 + 100));
  // Every kind 3..26 gets its range, at its own table positions.
  for (int kind = 3; kind <= 26; ++kind) {
    const Range r = YRange(t, kind);
    EXPECT_LT(r.lo, r.hi) << kind;
  }
  // x: 8 % of the spread below the smallest extent, 1.05 times the largest.
  const Range x = XRange(t, kResultXMin, kResultXMax);
  EXPECT_FLOAT_EQ(x.lo, static_cast<float>(0.01 - 0.08 * 0.99));
  EXPECT_FLOAT_EQ(x.hi, static_cast<float>(1.05 * 1.0));
}

TEST(ResultRanges, ConstantColumns) {
  struct Case {
    double value;
    float lo, hi;
  };
  const Case cases[] = {
      {5, 4.72f, 5.6f},     // maximum 5 + 0.12 * 5, minimum 5 - 0.05 * 5.6
      {0, -10, 10},         // all zero: -10 to 10
      {-5, -5.22f, -4.4f},  // negative: still a range around the value
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SkalierungsTabelleRec t;
    ComputeResultRanges(t, 3,
                        Data(
                            10, [](int r) { return r; }, [&](int, int) { return c.value; }));
    const Range r = YRange(t, 10);
    EXPECT_FLOAT_EQ(r.lo, c.lo);
    EXPECT_FLOAT_EQ(r.hi, c.hi);
  }
}

TEST(ResultRanges, UsableRangesFromAnyData) {
  // Data at the edges of the rules: with a largest extent <= 0 the end of the curve must still lie
  // inside the x range; with fewer than 6 rows every value counts and no y range is reversed; with
  // no row at all both hold.
  struct Case {
    const char* what;
    DiagramData data;
  };
  const std::vector<Case> cases = {
      {"extents below 0", Data(
                              30, [](int r) { return -1.0 + 0.02 * r; }, [](int r, int) { return r; })},
      {"extents ending at 0", Data(
                                  30, [](int r) { return -0.3 + 0.01 * r; }, [](int r, int) { return r; })},
      {"five rows", Data(
                        5, [](int r) { return 0.1 * r; }, [](int r, int c) { return c * r; })},
      {"one row", Data(
                      1, [](int) { return 0.4; }, [](int, int c) { return c; })},
      {"one row at a negative extent", Data(
                                           1, [](int) { return -0.4; }, [](int, int) { return -3; })},
      {"one row at 0", Data(
                           1, [](int) { return 0.0; }, [](int, int) { return 0.0; })},
      {"no row", DiagramData{}},
      {"values beyond single precision",
       Data(
           8, [](int r) { return r; }, [](int r, int) { return r % 2 ? 1e300 : -1e300; })},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SkalierungsTabelleRec t;
    ComputeResultRanges(t, 8, c.data);
    const Range x = XRange(t, kResultXMin, kResultXMax);
    EXPECT_LT(x.lo, x.hi);
    for (int r = 1; r <= c.data.Rows(); ++r) {
      EXPECT_LE(x.lo, static_cast<float>(c.data.Xi(r)));
      EXPECT_GE(x.hi, static_cast<float>(c.data.Xi(r)));
    }
    if (c.data.Rows() > 0) {
      EXPECT_GT(x.hi, static_cast<float>(c.data.Xi(c.data.Rows())));
    }
    for (int kind = 3; kind <= 26; ++kind) {
      const Range y = YRange(t, kind);
      EXPECT_LT(y.lo, y.hi) << kind;
      if (c.data.Rows() < 6)
        for (int r = 1; r <= c.data.Rows(); ++r) {
          EXPECT_LE(y.lo, c.data.Value(r, kind));
          EXPECT_GE(y.hi, c.data.Value(r, kind));
        }
    }
  }
}

TEST(ResultRanges, PureSubstanceStatesWidenTheStateFunctionsOnly) {
  DiagramData d = Data(
      10, [](int r) { return 0.1 * r; }, [](int, int) { return 10.0; });
  d.headerRead = true;
  for (int k = 0; k < 4; ++k)
    for (int j = 2; j <= 11; ++j) d.header[Idx(k)][Idx(j)] = k == 0 ? 100 : k == 3 ? -50 : 1e9;
  SkalierungsTabelleRec t;
  ComputeResultRanges(t, 8, d);
  // Records 0 and 3 count for the kind drawn (8), records 1 and 2 never.
  EXPECT_FLOAT_EQ(YRange(t, 8).hi, 100 + 0.15f * 150);
  EXPECT_LT(YRange(t, 8).lo, -50);
  EXPECT_FLOAT_EQ(YRange(t, 9).hi, 11.2f);  // another state function keeps its own range
  // Kinds 12 and above have no header values.
  SkalierungsTabelleRec t12;
  ComputeResultRanges(t12, 12, d);
  EXPECT_FLOAT_EQ(YRange(t12, 12).hi, 11.2f);
}

PropertySubstance Substance() {
  PropertySubstance s;
  s.editCpIgPoly = {29, 0.01f, 0, 0, 0, 200, 1000};  // rises with T
  s.editCpIgSinh = s.editCpIgPoly;
  s.editCpSolid = {40, -0.01f, 0, 0, 0, 100, 400};  // falls with T
  s.editCpLiquid = {70, 0.02f, 0, 0, 0, 250, 500};
  s.editHvap = {50000, 0, 0.38f, 0, 0, 0, 600, 250, 550};
  s.hvap = s.editHvap;
  s.editAntoineLow = {6.0f, 1200, 230, 270, 400};
  s.antoineLow = s.editAntoineLow;
  s.vpEquation = 1;
  return s;
}

TEST(PropertyRanges, FromTheFunctionAtItsLimits) {
  const PropertySubstance s = Substance();
  struct Case {
    int kind;
    double tLo, tHi;
    double lower, upper;  // before the margins
  };
  const Case cases[] = {
      {101, 200, 1000, 29 + 0.01 * 200, 29 + 0.01 * 1000},
      {104, 100, 400, 40 - 0.01 * 400, 40 - 0.01 * 100},  // falls with T: exchanged
      {105, 250, 500, 0.9 * (70 + 0.02 * 250), 1.1 * (70 + 0.02 * 500)},
      {108, 250, 550, 1.1 * s.HvapEdit(550), 0.9 * s.HvapEdit(250)},  // falls with T: exchanged
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SkalierungsTabelleRec t;
    ComputePropertyRanges(t, c.kind, s);
    const Range x = XRange(t, kPropertyXMin, kPropertyXMax);
    EXPECT_FLOAT_EQ(x.lo, static_cast<float>(c.tLo - (c.tHi - c.tLo) / 6));
    EXPECT_FLOAT_EQ(x.hi, static_cast<float>(c.tHi + (c.tHi - c.tLo) / 1.8));
    const double spread = c.upper - c.lower;
    // Stored in single precision.
    EXPECT_FLOAT_EQ(t.v[44], static_cast<float>(c.lower - spread / 8));
    EXPECT_FLOAT_EQ(t.v[45], static_cast<float>(c.upper + spread / 3));
    EXPECT_EQ(t.v[53], t.v[44]);
    EXPECT_EQ(t.v[52], t.v[45]);
  }
}

TEST(PropertyRanges, VapourPressureOneKelvinBelowItsUpperLimit) {
  const PropertySubstance s = Substance();
  bool failed = false;
  const double upper = 1.1 * s.VapourPressureEdit(399, failed);
  const double lower = 0.9 * s.VapourPressureEdit(270, failed);
  SkalierungsTabelleRec t;
  ComputePropertyRanges(t, 109, s);
  EXPECT_NEAR(t.v[52], upper + (upper - lower) / 3, 1e-3 * upper);
}

TEST(PropertyRanges, AlwaysAUsableTemperatureRange) {
  PropertySubstance s = Substance();
  // A negative lower x limit is raised to 0.
  s.editCpIgPoly.TLo = 10;
  s.editCpIgPoly.THi = 700;
  SkalierungsTabelleRec t;
  ComputePropertyRanges(t, 101, s);
  EXPECT_EQ(t.v[kPropertyXMin], 0);
  // Limits of 0 (no equation selected, no record): equal x limits would leave the drawing with a
  // step of 0; the range is widened instead.
  s.vpEquation = 0;
  ComputePropertyRanges(t, 109, s);
  EXPECT_LT(t.v[kPropertyXMin], t.v[kPropertyXMax]);
  EXPECT_LT(t.v[53], t.v[52]);
  // A function without a value at its limits (-9999) does not pull the range down to -9999.
  s = Substance();
  s.editHvap.Tc = 500;  // the upper limit 550 lies above Tc
  ComputePropertyRanges(t, 108, s);
  EXPECT_GT(t.v[53], -0.2 * s.HvapEdit(250));
}

TEST(RangeTable, FetchAndStoreByKind) {
  SkalierungsTabelleRec t;
  for (int i = 0; i < SkalierungsTabelleRec::kPositions; ++i) t.v[Idx(i)] = static_cast<float>(i);
  struct Case {
    int kind;
    float xMin, xMax, yMin, yMax;
  };
  const Case cases[] = {
      {8, 0, 1, 2, 3},       {3, 0, 1, 8, 9},       {13, 0, 1, 54, 55},    {22, 0, 1, 42, 43},
      {26, 0, 1, 50, 51},    {101, 56, 57, 44, 45}, {105, 56, 57, 44, 45}, {106, 56, 57, 53, 52},
      {109, 56, 57, 53, 52}, {1, 0, 1, -1, -1},  // no kind: only the x range
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SkalierungRec scale;
    scale.YMin = scale.YMax = -1;
    HoleSkalierung(t, c.kind, scale);
    EXPECT_EQ(scale.XMin, c.xMin);
    EXPECT_EQ(scale.XMax, c.xMax);
    EXPECT_EQ(scale.YMin, c.yMin);
    EXPECT_EQ(scale.YMax, c.yMax);
  }
  // Stored limits go back to the same places; the x range always to positions 0 and 1.
  SkalierungRec typed{-1, -2, 5, 7, "", "", ""};
  SpeichereSkalierung(107, t, typed);
  EXPECT_EQ(t.v[0], -1);
  EXPECT_EQ(t.v[1], 5);
  EXPECT_EQ(t.v[53], -2);
  EXPECT_EQ(t.v[52], 7);
  SpeichereSkalierung(23, t, typed);
  EXPECT_EQ(t.v[44], -2);
  EXPECT_EQ(t.v[45], 7);
}

TEST(DiagramTitles, ByKindReactionTypeAndPhase) {
  struct Case {
    int kind;
    ReactionTypeCode reakTyp;
    PhaseChoiceCode phase;
    int vp;
    const char *title, *yTitle, *xTitle;
  };
  const Case cases[] = {
      {8, kIsothermalIsobaric, kPhaseVapour, 0, "Gibbs Function G vs. extent of reaction Xi", "G / kJ", "Xi / kmol"},
      {12, kIsentropicIsochoric, kPhaseVapour, 0, "Function of Reaction delta(R)z = (dU/dXi) vs. extent of reaction Xi",
       "delta(R)z / (kJ/kmol)", "Xi / kmol"},
      {14, kIsenthalpicIsobaric, kPhaseVapour, 0, "Gibbs-Function of Reaction at const. (p, H)", "delta(R)g/ (kJ/kmol)",
       "Xi / kmol"},
      {24, kIsothermalIsochoric, kPhaseLiquid, 0, "Heat capacity Cv at const. (T, V)", "Cv/ (kJ/K)", "Xi / kmol"},
      {13, kIsothermalIsobaric, kPhaseLiquid, 0,
       "log. function ln of the stoichiometric product of the activities Prod[a(k)^ny(k)]", "ln(Prod[a(k)^ny(k)])",
       "Xi / kmol"},
      {13, kIsothermalIsobaric, kPhaseVapourLiquid, 0, "", "previous",
       "Xi / kmol"},  // no title for vapour and liquid, y title kept
      {109, kIsothermalIsobaric, kPhaseVapour, 5,
       "actual database equation for the vapour pressureWAGNER(red = outside range of validity)", "pLV/ kPa", "T /K"},
      {109, kIsothermalIsobaric, kPhaseVapour, 3,
       "actual database equation for the vapour pressure(red = outside range of validity)", "pLV/ kPa", "T /K"},
      {101, kIsothermalIsobaric, kPhaseVapour, 0,
       "database function cpV(T), polynomial (red = outside range of validity)", "cp/ (kJ /(kmol K))", "T /K"},
      {77, kIsothermalIsobaric, kPhaseVapour, 0, "", "previous", "Xi / kmol"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    SkalierungRec scale;
    scale.YTitel = "previous";
    SetzeDiagrammTitel(scale, c.kind, c.reakTyp, c.phase, c.vp);
    EXPECT_EQ(scale.Titel, c.title);
    EXPECT_EQ(scale.YTitel, c.yTitle);
    EXPECT_EQ(scale.XTitel, c.xTitle);
  }
}

}  // namespace
}  // namespace qv
