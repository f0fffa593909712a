#pragma once
// Small diagram windows for the tests of the diagram logic: a scale, a window set up for it, lines
// of points, the diagram data of a Gibbs-function path and a substance with heat capacities.
#include "common/Index.h"
#include "diagrams/DiagramData.h"
#include "diagrams/Graph2DLogic.h"
#include "diagrams/PropertySubstance.h"

#include <string>
#include <vector>

namespace qv::test {

inline SkalierungRec Scale(float xMin, float xMax, float yMin, float yMax) {
  SkalierungRec s;
  s.XMin = xMin, s.XMax = xMax, s.YMin = yMin, s.YMax = yMax;
  s.XTitel = "Xi / kmol";
  s.YTitel = "G / kJ";
  s.Titel = "Gibbs Function G vs. extent of reaction Xi";
  return s;
}

inline Graph2DLogic Loaded(const SkalierungRec& scale, int kind = 8,
                           StateDefinitionCode stateDefinition = kMixtureToMixture) {
  Graph2DSetup setup;
  setup.scale = scale;
  setup.kind = kind;
  setup.stateDefinition = stateDefinition;
  setup.diagramDataRead = true;
  Graph2DLogic g;
  g.SetUp(setup);
  return g;
}

// n points from x0 on in steps of dx, with y = 0, 1, 2, ...
inline std::vector<chart::Point> Line(int n, double x0, double dx) {
  std::vector<chart::Point> p;
  for (int i = 0; i < n; ++i) p.push_back({x0 + dx * i, 1.0 * i});
  return p;
}

// Ten rows of Xi 0.1..1.0 with G = 10 * Xi, header records with G = 5 (start pure), 3, 4, 6.
inline DiagramData GibbsData() {
  DiagramData d;
  for (int r = 1; r <= 10; ++r) {
    DiagramData::Row row;
    row.xi = 0.1 * r;
    for (int c = 3; c <= 26; ++c) row.values[Idx(c)] = 10.0 * row.xi + c;
    d.rows.push_back(row);
  }
  d.headerRead = true;
  const double g[4] = {5, 3, 4, 6};
  for (int k = 0; k < 4; ++k) {
    d.headerXi[Idx(k)] = k < 2 ? 0 : 0.6;
    d.header[Idx(k)][8] = g[k];
  }
  return d;
}

// Ideal-gas heat capacities: a polynomial valid from 250 to 350 K, a sinh/cosh set from 260 to 340 K.
inline PropertySubstance CpSubstance() {
  PropertySubstance s;
  s.editCpIgPoly = {29, 0.01f, 0, 0, 0, 250, 350};
  s.editCpIgSinh = {29, 10, 1000, 5, 500, 260, 340};
  s.cpIgPoly = s.editCpIgPoly;
  return s;
}

// The points of the curve slots first..last together.
inline int PointsOf(const Graph2DLogic& g, int first, int last) {
  int n = 0;
  for (int k = first; k <= last; ++k) n += static_cast<int>(g.chart.curve(k).points.size());
  return n;
}

}  // namespace qv::test
