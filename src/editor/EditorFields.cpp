#include "editor/EditorFields.h"

#include "common/SinglePrecision.h"

#include <cmath>
#include <stdexcept>

namespace qv {
namespace {

using G = FunctionGroup;
using K = FieldKind;

// The fields by box number, with the tab and group and the label beside the box.
// clang-format off
constexpr EditorField kFields[] = {
    {0, K::Single, kTabSingleValues, G::None, "rho(crit) /(kg/m^3)"},
    {1, K::Single, kTabVapourPressure, G::AntoineLow, "A"},
    {2, K::Single, kTabVapourPressure, G::AntoineLow, "B"},
    {3, K::Single, kTabVapourPressure, G::AntoineLow, "C"},
    {4, K::Limit, kTabVapourPressure, G::AntoineLow, "T(Lo)/K"},
    {5, K::Limit, kTabVapourPressure, G::AntoineLow, "T(Hi)/K"},
    {6, K::Single, kTabSingleValues, G::None, "mol. mass M/ (kg/kmol)"},
    {7, K::Single, kTabSingleValues, G::None, "normal boiling T/ K"},
    {8, K::Single, kTabSingleValues, G::None, "melting point T/K"},
    {9, K::Single, kTabSingleValues, G::None, "T(crit) /K "},
    {10, K::Single, kTabSingleValues, G::None, "p(crit) /kPa"},
    {11, K::Single, kTabSingleValues, G::None, "omega"},
    {12, K::Single, kTabSingleValues, G::None, "standard enthalpy of formation for ideal-gas state delta(F)h /(kJ/kmol)"},
    {13, K::Single, kTabSingleValues, G::None, "standard Gibbs function of formation for ideal-gas state delta(F)g/(kJ/kmol)"},
    {14, K::Double, kTabSingleValues, G::None, "WILSON volume parameter  v/ (cm^3/mol)"},
    {15, K::Single, kTabCpVapour, G::CpIgPoly, "C0"},
    {16, K::Single, kTabCpVapour, G::CpIgPoly, "C1"},
    {17, K::Single, kTabCpVapour, G::CpIgPoly, "C2"},
    {18, K::Single, kTabCpVapour, G::CpIgPoly, "C3"},
    {19, K::Single, kTabCpVapour, G::CpIgPoly, "C4"},
    {20, K::Limit, kTabCpVapour, G::CpIgPoly, "T(Lo)/K"},
    {21, K::Limit, kTabCpVapour, G::CpIgPoly, "T(Hi)/K"},
    {22, K::Single, kTabCpVapour, G::CpIgSinh, "C0"},
    {23, K::Single, kTabCpVapour, G::CpIgSinh, "C1"},
    {24, K::Single, kTabCpVapour, G::CpIgSinh, "Abs(C2)"},
    {25, K::Single, kTabCpVapour, G::CpIgSinh, "C3"},
    {26, K::Single, kTabCpVapour, G::CpIgSinh, "C4"},
    {27, K::Limit, kTabCpVapour, G::CpIgSinh, "T(Lo)/K"},
    {28, K::Limit, kTabCpVapour, G::CpIgSinh, "T(Hi)/K"},
    {29, K::Single, kTabVapourPressure, G::AntoineHigh, "A"},
    {30, K::Single, kTabVapourPressure, G::AntoineHigh, "B"},
    {31, K::Single, kTabVapourPressure, G::AntoineHigh, "C"},
    {32, K::Limit, kTabVapourPressure, G::AntoineHigh, "T(Lo)/K"},
    {33, K::Limit, kTabVapourPressure, G::AntoineHigh, "T(Hi)/K"},
    {34, K::Single, kTabVapourPressure, G::August, "A"},
    {35, K::Single, kTabVapourPressure, G::August, "B"},
    {36, K::Text, kTabAboveTabs, G::None, "Name"},
    {37, K::Text, kTabAboveTabs, G::None, "Formula"},
    {38, K::Text, kTabAboveTabs, G::None, "CAS-RN"},
    {39, K::Single, kTabCpCondensed, G::CpSolid, "C0"},
    {40, K::Single, kTabCpCondensed, G::CpSolid, "C1"},
    {41, K::Single, kTabCpCondensed, G::CpSolid, "C2"},
    {42, K::Single, kTabCpCondensed, G::CpSolid, "C3"},
    {43, K::Single, kTabCpCondensed, G::CpSolid, "C4"},
    {44, K::Limit, kTabCpCondensed, G::CpSolid, "T(Lo)/K"},
    {45, K::Limit, kTabCpCondensed, G::CpSolid, "T(Hi)/K"},
    {46, K::Single, kTabSingleValues, G::None, "standard enthalpy of formation for 298.15 K; 101.3 kPa delta(F)h/(kJ/kmol)"},
    {47, K::Single, kTabSingleValues, G::None, "standard Gibbs function of formation for 298.15 K; 101,3 kPa delta(F)g/(kJ/kmol)"},
    {48, K::Single, kTabSingleValues, G::None, "conventional entropy at 298,15 K;   101,3 kPa s/(kJ/kmol/K)"},
    {49, K::Single, kTabDensity, G::RhoLiquid, "A"},
    {50, K::Single, kTabDensity, G::RhoLiquid, "B"},
    {51, K::Single, kTabDensity, G::RhoLiquid, "C"},
    {52, K::Single, kTabDensity, G::RhoLiquid, "D"},
    {53, K::Single, kTabDensity, G::RhoLiquid, "E"},
    {54, K::Single, kTabDensity, G::RhoLiquid, "F"},
    {55, K::Single, kTabDensity, G::RhoLiquid, "G"},
    {56, K::Single, kTabDensity, G::RhoLiquid, "T(crit)_rhoL"},
    {57, K::Limit, kTabDensity, G::RhoLiquid, "T(Lo)/K"},
    {58, K::Limit, kTabDensity, G::RhoLiquid, "T(Hi)/K"},
    {59, K::Single, kTabDensity, G::RhoSolid, "A"},
    {60, K::Single, kTabDensity, G::RhoSolid, "B"},
    {61, K::Single, kTabDensity, G::RhoSolid, "C"},
    {62, K::Single, kTabDensity, G::RhoSolid, "D"},
    {63, K::Limit, kTabDensity, G::RhoSolid, "T(Lo)/K"},
    {64, K::Limit, kTabDensity, G::RhoSolid, "T(Hi)/K"},
    {65, K::Single, kTabSingleValues, G::None, "conventional entropy for ideal-gas state s/(kJ/kmol/K)"},
    {66, K::Single, kTabVapourPressure, G::Wagner, "A1(1)"},
    {67, K::Single, kTabVapourPressure, G::Wagner, "A2(3/2)"},
    {68, K::Single, kTabVapourPressure, G::Wagner, "A3(n3)"},
    {69, K::Single, kTabVapourPressure, G::Wagner, "Exp n3"},
    {70, K::Single, kTabVapourPressure, G::Wagner, "A4(n4)"},
    {71, K::Single, kTabVapourPressure, G::Wagner, "Exp n4"},
    {72, K::Single, kTabVapourPressure, G::Wagner, "A5(n5)"},
    {73, K::Single, kTabVapourPressure, G::Wagner, "Exp n5"},
    {74, K::Single, kTabVapourPressure, G::Wagner, "Tcrit/K"},
    {75, K::Single, kTabVapourPressure, G::Wagner, "pcrit/kPa"},
    {76, K::Limit, kTabVapourPressure, G::Wagner, "T(Lo)/K"},
    {77, K::Limit, kTabVapourPressure, G::Wagner, "T(Hi)/K"},
    {78, K::Single, kTabVapourPressure, G::FrostKalkwarf, "A"},
    {79, K::Single, kTabVapourPressure, G::FrostKalkwarf, "B"},
    {80, K::Single, kTabVapourPressure, G::FrostKalkwarf, "C"},
    {81, K::Single, kTabVapourPressure, G::FrostKalkwarf, "D"},
    {82, K::Single, kTabVapourPressure, G::FrostKalkwarf, "E"},
    {83, K::Single, kTabVapourPressure, G::FrostKalkwarf, "F"},
    {84, K::Single, kTabVapourPressure, G::FrostKalkwarf, "G"},
    {85, K::Single, kTabVapourPressure, G::FrostKalkwarf, "H"},
    {86, K::Single, kTabVapourPressure, G::FrostKalkwarf, "I"},
    {87, K::Limit, kTabVapourPressure, G::FrostKalkwarf, "T(Lo) /K"},
    {88, K::Limit, kTabVapourPressure, G::FrostKalkwarf, "T(Hi) /K"},
    {89, K::Single, kTabHvap, G::Hvap, "A"},
    {90, K::Single, kTabHvap, G::Hvap, "alpha"},
    {91, K::Single, kTabHvap, G::Hvap, "beta"},
    {92, K::Single, kTabHvap, G::Hvap, "C"},
    {93, K::Single, kTabHvap, G::Hvap, "D"},
    {94, K::Single, kTabHvap, G::Hvap, "E"},
    {95, K::Single, kTabHvap, G::Hvap, "T(crit)"},
    {96, K::Single, kTabHvap, G::Hvap, "T(Lo)/K"},
    {97, K::Single, kTabHvap, G::Hvap, "T(Hi)/K"},
    {98, K::Single, kTabCpCondensed, G::CpLiquid, "C0"},
    {99, K::Single, kTabCpCondensed, G::CpLiquid, "C1"},
    {100, K::Single, kTabCpCondensed, G::CpLiquid, "C2"},
    {101, K::Single, kTabCpCondensed, G::CpLiquid, "C3"},
    {102, K::Single, kTabCpCondensed, G::CpLiquid, "C4"},
    {103, K::Limit, kTabCpCondensed, G::CpLiquid, "T(Lo)/K"},
    {104, K::Limit, kTabCpCondensed, G::CpLiquid, "T(Hi)/K"},
    {105, K::Single, kTabSingleValues, G::None, "stoichiometric sum of element standard entropies    Sum(s)/(kJ/kmol/K)"},
    {106, K::Single, kTabSingleValues, G::None, "mol. Chemical Standard Exergy Ex0_chem/ (kJ/mol)"},
};
// clang-format on
static_assert(std::size(kFields) == kEditorBoxes);

std::array<EditorField, kEditorBoxes> BuildTable() {
  std::array<EditorField, kEditorBoxes> table{};
  for (const EditorField& f : kFields) table.at(static_cast<std::size_t>(f.box)) = f;
  return table;
}

std::vector<int> BoxesOf(FunctionGroup group) {
  std::vector<int> boxes;
  for (const EditorField& f : kFields)
    if (f.group == group) boxes.push_back(f.box);
  return boxes;
}

void CheckBox(int b) {
  if (b < 0 || b >= kEditorBoxes) throw std::out_of_range("editor box");
}

}  // namespace

const std::array<EditorField, kEditorBoxes>& EditorFields() {
  static const std::array<EditorField, kEditorBoxes> table = BuildTable();
  return table;
}

const std::vector<int>& GroupBoxes(FunctionGroup group) {
  static const std::array<std::vector<int>, 13> groups = [] {
    std::array<std::vector<int>, 13> g;
    for (std::size_t i = 0; i < g.size(); ++i) g[i] = BoxesOf(static_cast<FunctionGroup>(i));
    return g;
  }();
  return groups.at(static_cast<std::size_t>(group));
}

const char* GroupCaption(FunctionGroup group) {
  switch (group) {
    case G::CpIgPoly:
    case G::CpIgSinh: return "mol. Heat capacity cp (id. gas)";
    case G::CpSolid: return "mol. Heat capacity cp (Solid)";
    case G::CpLiquid: return "mol. Heat capacity cp (liquid)";
    case G::AntoineLow: return "ANTOINE (Lo-Pressure)";
    case G::AntoineHigh: return "ANTOINE (Hi-Pressure)";
    case G::FrostKalkwarf: return " FROST/KALKWARF ";
    case G::Wagner: return " WAGNER ";
    case G::August: return "AUGUST (correlated) ";
    case G::Hvap: return "Database equation for the molar enthalpy of vaporization";
    case G::RhoLiquid: return "rhoL(T) for liquids";
    case G::RhoSolid: return "rhoS(T) for solids";
    case G::None: break;
  }
  return "";
}

const char* TabCaption(int tab) {
  static constexpr const char* kCaptions[kEditorTabCount] = {"Single values",       "Vapour press. p(LV)",
                                                             "Heat capacity cp(V)", "Heat capacity cp(L,S)",
                                                             "Density rho(L,  S)",  "delta(LV)h"};
  return tab >= 0 && tab < kEditorTabCount ? kCaptions[tab] : "";
}

std::string BoxName(int b) {
  CheckBox(b);
  const EditorField& f = EditorFields()[static_cast<std::size_t>(b)];
  std::string name = "\"" + std::string(f.label) + "\"";
  while (name.size() > 2 && name[name.size() - 2] == ' ') name.erase(name.size() - 2, 1);
  if (f.group != G::None) name += " (" + std::string(GroupCaption(f.group)) + ")";
  if (f.group == G::CpIgPoly) name += ", polynomial";
  if (f.group == G::CpIgSinh) name += ", sinh/cosh function";
  return name;
}

FieldRef FieldOf(SubstanceData& s, int b) {
  CheckBox(b);
  KompRec& c = s.komp;
  CpRec* cp = nullptr;
  int cpFirst = 0;
  switch (EditorFields()[static_cast<std::size_t>(b)].group) {
    case G::CpIgPoly: cp = &s.cpIgPoly, cpFirst = 15; break;
    case G::CpIgSinh: cp = &s.cpIgSinh, cpFirst = 22; break;
    case G::CpSolid: cp = &s.cpSolid, cpFirst = 39; break;
    case G::CpLiquid: cp = &s.cpLiquid, cpFirst = 98; break;
    default: break;
  }
  if (cp) {
    float* coefficients[] = {&cp->C0, &cp->C1, &cp->C2, &cp->C3, &cp->C4};
    const int k = b - cpFirst;
    if (k < 5) return coefficients[k];
    return k == 5 ? &cp->TLo : &cp->THi;
  }
  AntoineRec& lo = s.antoineLow;
  AntoineRec& hi = s.antoineHigh;
  FrostKalkwarfRec& fk = s.frostKalkwarf;
  WagnerRec& w = s.wagner;
  RhoRec& rl = s.rhoLiquid;
  RhoRec& rs = s.rhoSolid;
  HvapRec& h = s.hvap;
  switch (b) {
    case 0: return &c.RhoC;
    case 1: return &lo.A;
    case 2: return &lo.B;
    case 3: return &lo.C;
    case 4: return &lo.TLo;
    case 5: return &lo.THi;
    case 6: return &c.M;
    case 7: return &c.Tb;
    case 8: return &c.Tm;
    case 9: return &c.Tc;
    case 10: return &c.pc;
    case 11: return &c.Omega;
    case 12: return &c.DhfIG;
    case 13: return &c.DgfIG;
    case 14: return &s.wilsonVolume;
    case 29: return &hi.A;
    case 30: return &hi.B;
    case 31: return &hi.C;
    case 32: return &hi.TLo;
    case 33: return &hi.THi;
    case 34: return &s.august.A;
    case 35: return &s.august.B;
    case 46: return &c.Dhf298;
    case 47: return &c.Dgf298;
    case 48: return &c.S298;
    case 49: return &rl.A;
    case 50: return &rl.B;
    case 51: return &rl.C;
    case 52: return &rl.D;
    case 53: return &rl.E;
    case 54: return &rl.F;
    case 55: return &rl.G;
    case 56: return &rl.Tc;
    case 57: return &rl.TLo;
    case 58: return &rl.THi;
    case 59: return &rs.A;
    case 60: return &rs.B;
    case 61: return &rs.C;
    case 62: return &rs.D;
    case 63: return &rs.TLo;
    case 64: return &rs.THi;
    case 65: return &c.SIG;
    case 66: return &w.A1;
    case 67: return &w.A2;
    case 68: return &w.A3;
    case 69: return &w.n3;
    case 70: return &w.A4;
    case 71: return &w.n4;
    case 72: return &w.A5;
    case 73: return &w.n5;
    case 74: return &w.Tc;
    case 75: return &w.pc;
    case 76: return &w.TLo;
    case 77: return &w.THi;
    case 78: return &fk.A;
    case 79: return &fk.B;
    case 80: return &fk.C;
    case 81: return &fk.D;
    case 82: return &fk.E;
    case 83: return &fk.F;
    case 84: return &fk.G;
    case 85: return &fk.H;
    case 86: return &fk.I;
    case 87: return &fk.TLo;
    case 88: return &fk.THi;
    case 89: return &h.A;
    case 90: return &h.Alpha;
    case 91: return &h.Beta;
    case 92: return &h.C;
    case 93: return &h.D;
    case 94: return &h.E;
    case 95: return &h.Tc;
    case 96: return &h.TLo;
    case 97: return &h.THi;
    case 105: return &c.SumSElem;
    case 106: return &c.Ex0Chem;
    default: return std::monostate{};  // name, formula, CAS number
  }
}

double FieldValue(const SubstanceData& s, int b) {
  // The binding is one table for reading and writing; reading does not change the data.
  const FieldRef f = FieldOf(const_cast<SubstanceData&>(s), b);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
  if (auto* x = std::get_if<float*>(&f)) return **x;
  if (auto* x = std::get_if<int*>(&f)) return **x;
  if (auto* x = std::get_if<double*>(&f)) return **x;
  return 0;
}

void SetFieldValue(SubstanceData& s, int b, double value) {
  const FieldRef f = FieldOf(s, b);
  if (auto* x = std::get_if<float*>(&f)) **x = SingleOrInfinity(value);
  if (auto* x = std::get_if<int*>(&f)) {
    int whole = 0;
    if (ToInteger16(value, whole)) **x = whole;
  }
  if (auto* x = std::get_if<double*>(&f)) **x = value;
}

}  // namespace qv
