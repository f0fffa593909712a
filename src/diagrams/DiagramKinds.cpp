#include "diagrams/DiagramKinds.h"

#include "common/Index.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/SharedCodes.h"

#include <algorithm>
#include <array>

namespace qv {
namespace {

constexpr const char* kPropertyTail = "(red = outside range of validity)";
constexpr const char* kCp = "cp/ (kJ /(kmol K))";
constexpr const char* kRho = "rho/ (kg/m^3)";

const std::vector<DiagramKind> kKinds = {
    {3, TitleForm::Plain, "reaction temperature T vs. extent of reaction Xi", "", "T / K", 8, 9, "T"},
    {4, TitleForm::Plain, "pressure p vs. extent of reaction Xi", "", "p / kPa", 16, 17, "p"},
    {5, TitleForm::Plain, "volume V vs. extent of reaction Xi", "", "V / m^3", 18, 19, "V"},
    {6, TitleForm::Plain, "entropy S vs. extent of reaction Xi", "", "S / (kJ K)", 14, 15, "S"},
    {7, TitleForm::Plain, "(T * S) vs. extent of reaction Xi", "", "(T * S) / kJ", 20, 21, "T*S"},
    {8, TitleForm::Plain, "Gibbs Function G vs. extent of reaction Xi", "", "G / kJ", 2, 3, "G"},
    {9, TitleForm::Plain, "Helmholtz Function A vs. extent of reaction Xi", "", "A / kJ", 4, 5, "A"},
    {10, TitleForm::Plain, "enthalpy H vs. extent of reaction Xi", "", "H / kJ", 10, 11, "H"},
    {11, TitleForm::Plain, "internal energy U vs. extent of reaction Xi", "", "U / kJ", 12, 13, "U"},
    {12, TitleForm::WithZ, "Function of Reaction delta(R)z = (d", "/dXi) vs. extent of reaction Xi",
     "delta(R)z / (kJ/kmol)", 24, 25, "d(R)z"},
    {13, TitleForm::ByPhase, "", "", "", 54, 55, ""},
    {14, TitleForm::WithPair, "Gibbs-Function of Reaction at const. ", "", "delta(R)g/ (kJ/kmol)", 26, 27, "d(R)g"},
    {15, TitleForm::WithPair, "Helmholtz-Function of Reaction at const. ", "", "delta(R)a/ (kJ/kmol)", 28, 29, "d(R)a"},
    {16, TitleForm::WithPair, "Enthalpy of Reaction at const. ", "", "delta(R)h/ (kJ/kmol)", 30, 31, "d(R)h"},
    {17, TitleForm::WithPair, "Internal Energy of Reaction at const. ", "", "delta(R)u/ (kJ/kmol)", 32, 33, "d(R)u"},
    {18, TitleForm::WithPair, "Entropy of Reaction at const. ", "", "delta(R)s/ (kJ/kmol/K)", 34, 35, "d(R)s"},
    {19, TitleForm::WithPair, "Volume of Reaction (dV/dXi) at const. ", "", "delta(R)V/ (m^3/kmol)", 36, 37,
     "(dV/dXi)"},
    {20, TitleForm::WithPair, "(dp/dXi) at const. ", "", "delta(R)p/ (kPa/kmol)", 38, 39, "(dp/dXi)"},
    {21, TitleForm::WithPair, "(dT/dXi) at const. ", "", "delta(R)T/ (K/kmol)", 40, 41, "(dT/dXi)"},
    {22, TitleForm::WithPair, "(d2G/dXi^2) at const. ", "", "(d2G/dXi^2)/ (kJ/kmol^2)", 42, 43, "(d2G/dXi^2)"},
    {23, TitleForm::WithPair, "Heat capacity Cp at const. ", "", "Cp/ (kJ/K)", 44, 45, "cp"},
    {24, TitleForm::WithPair, "Heat capacity Cv at const. ", "", "Cv/ (kJ/K)", 46, 47, "cv"},
    {25, TitleForm::Plain, "Heat capacity of reaction delta(R)Cp = (dCp/dXi)", "", "delta(R)Cp/ (kJ/(kmol K))", 48, 49,
     "d(R)cp"},
    {26, TitleForm::Plain, "Heat capacity of reaction delta(R)Cv = (dCv/dXi)", "", "delta(R)Cv/ (kJ/(kmol K))", 50, 51,
     "d(R)cV"},
    {101, TitleForm::Plain, "database function cpV(T), polynomial (red = outside range of validity)", "", kCp, 44, 45,
     ""},
    {102, TitleForm::Plain, "database function cpV(T), sinh/cosh-Fu. (red = outside range of validity)", "", kCp, 44,
     45, ""},
    {103, TitleForm::Plain, "database funct. cpV(T), polynom. and sinh/cosh-Fu. (red = outside range of validity)", "",
     kCp, 44, 45, ""},
    {104, TitleForm::Plain, "database function cpS(T), polynomial (red = outside range of validity)", "", kCp, 44, 45,
     ""},
    {105, TitleForm::Plain, "database function cpL(T), polynomial (red = outside range of validity)", "", kCp, 44, 45,
     ""},
    {106, TitleForm::Plain, "database function rhoL(T), liquid density (red = outside range of validity)", "", kRho, 53,
     52, ""},
    {107, TitleForm::Plain, "database function rhoS(T), solid density (red = outside range of validity)", "", kRho, 53,
     52, ""},
    {108, TitleForm::Plain, "database function delta(LV)h(T) (red = outside range of validity)", "",
     "delta(LV)h/ (kJ /kmol)", 53, 52, ""},
    {109, TitleForm::VapourPressureName, "actual database equation for the vapour pressure", kPropertyTail, "pLV/ kPa",
     53, 52, ""},
};

const std::array<ReactionTypeInfo, 7> kReactionTypes = {{
    {"G", "(T, p)", "Gibbs-Function G", 8},
    {"A", "(T, V)", "Helmholtz-Function A", 9},
    {"H", "(p, S)", "Enthalpy H", 10},
    {"U", "(V, S)", "Internal Energy U", 11},
    {"S", "(p, H)", "Entropy S", 6},
    {"S", "(V, U)", "Entropy S", 6},
    {"G", "(T, p)", "Gibbs-Function G", 8},
}};

bool Isobaric(ReactionTypeCode reakTyp) {
  return reakTyp == kIsothermalIsobaric || reakTyp == kIsentropicIsobaric || reakTyp == kIsenthalpicIsobaric;
}

constexpr int kCpKind = 23, kCvKind = 24;

// mnuSubGraf(1..13): design captions and the kinds of the items that do not depend on the
// reaction type (0 where it does).
struct QuantityItem {
  const char* caption;
  int kind;
};
const std::array<QuantityItem, kQuantityItems> kQuantityMenu = {{
    {"Characteristic Function Z", 0},
    {" (dZ/dXi) = delta(R)z ", 12},
    {"(d2Z/dXi^2)", 22},
    {"Temperature T", 3},
    {"Pressure p", 4},
    {"Volume V", 5},
    {"Entropy S", 6},
    {"T * S", 7},
    {"Gibbs-Function G", 8},
    {"Helmholtz-Function A", 9},
    {"Enthalpy H", 10},
    {"Internal Energy U", 11},
    {"Heat capacity Cv", 0},
}};
const std::array<const char*, kReactionFunctionItems> kReactionFunctionMenu = {
    "delta(R)g", "delta(R)a", "delta(R)h", "delta(R)u", "delta(R)s", "dV/dXi", "(dp/dXi)", "(dT/dXi)"};
const std::array<const char*, kReactionFunctionItems> kReactionFunctionCaptions = {
    "delta(R)g at ", "delta(R)a at ", "delta(R)h at ", "delta(R)u at ",
    "delta(R)s at ", "(dV/dXi) at ",  "(dp/dXi) at ",  "(dT/dXi) at "};
constexpr int kFirstReactionFunctionKind = 14;
constexpr int kZItem = 1, kHeatCapacityItem = 13;

}  // namespace

const std::vector<DiagramKind>& DiagramKinds() { return kKinds; }

const DiagramKind* FindKind(int code) {
  const auto it = std::find_if(kKinds.begin(), kKinds.end(), [code](const DiagramKind& k) { return k.code == code; });
  return it == kKinds.end() ? nullptr : &*it;
}

const ReactionTypeInfo* ReactionType(ReactionTypeCode reakTyp) {
  // The table lists the types from the first, kIsothermalIsobaric, on.
  const int row = CodeNumber(reakTyp) - CodeNumber(kIsothermalIsobaric);
  if (row < 0 || row >= static_cast<int>(kReactionTypes.size())) return nullptr;
  return &kReactionTypes[Idx(row)];
}

std::string ZLetter(ReactionTypeCode reakTyp) {
  const ReactionTypeInfo* t = ReactionType(reakTyp);
  return t ? t->z : "";
}

std::string ConstantPair(ReactionTypeCode reakTyp) {
  const ReactionTypeInfo* t = ReactionType(reakTyp);
  return t ? t->pair : "";
}

std::string VapourPressureEquationTitle(int vpEquation) {
  switch (vpEquation) {
    case kVpAntoineLow: return "ANTOINE(LoP)";
    case kVpAntoineHigh: return "ANTOINE (HiP)";
    case kVpFrostKalkwarf: return "FROST/KALKW./MILLER";
    case kVpWagner: return "WAGNER";
    case kVpAugust: return "AUGUST (korrel.)";
    default: return "";
  }
}

std::string KindTitle(int kind, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice, int vpEquation) {
  const DiagramKind* k = FindKind(kind);
  if (!k) return "";
  switch (k->form) {
    case TitleForm::Plain: return k->title;
    case TitleForm::WithZ: return k->title + ZLetter(reakTyp) + k->titleTail;
    case TitleForm::WithPair: return k->title + ConstantPair(reakTyp);
    case TitleForm::VapourPressureName: return k->title + VapourPressureEquationTitle(vpEquation) + k->titleTail;
    case TitleForm::ByPhase:
      if (phaseChoice == kPhaseVapour)
        return "log. function ln of the stoichiometric product of the fugacities Prod[p*(k)/p(0))^ny(k)]";
      if (phaseChoice == kPhaseLiquid)
        return "log. function ln of the stoichiometric product of the activities Prod[a(k)^ny(k)]";
      return "";
  }
  return "";
}

bool KindYTitle(int kind, PhaseChoiceCode phaseChoice, std::string& yTitle) {
  const DiagramKind* k = FindKind(kind);
  if (!k) return false;
  if (k->form != TitleForm::ByPhase) {
    yTitle = k->yTitle;
    return true;
  }
  if (phaseChoice == kPhaseVapour)
    yTitle = "ln(Prod[p*(k)/p(0))^ny(k)])";
  else if (phaseChoice == kPhaseLiquid)
    yTitle = "ln(Prod[a(k)^ny(k)])";
  else
    return false;
  return true;
}

std::string CurveSymbol(int kind, PhaseChoiceCode phaseChoice) {
  const DiagramKind* k = FindKind(kind);
  if (!k) return "";
  if (k->form != TitleForm::ByPhase) return k->symbol;
  if (phaseChoice == kPhaseVapour || phaseChoice == kPhaseVapourLiquid)
    return "log. function ln of the stoich. product of the fugacities";
  if (phaseChoice == kPhaseLiquid) return "log. function ln of the stoich. product of the activities";
  return "";
}

std::vector<KindEntry> ChoiceEntries(int list, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice) {
  std::vector<KindEntry> entries;
  if (list == kQuantityList) {
    const ReactionTypeInfo* t = ReactionType(reakTyp);
    entries = {{"charakterist. Funktion Z", t ? t->zKind : 0},
               {"(dZ/dXi) = delta(R)z", 12},
               {"Reaction Temperature T", 3},
               {"Pressure p", 4},
               {"Volume V", 5},
               {"Entropy S", 6},
               {"T*S", 7},
               {"Gibbs-Function G", 8},
               {"Helmholtz-Function A", 9},
               {"Enthalpy H", 10},
               {"Internal Energy U", 11}};
    if (reakTyp == kIsothermalIsobaric) entries.push_back({"Heat capacity Cp", kCpKind});
    if (phaseChoice == kPhaseVapour) entries.push_back({"ln(Prod[(p*(k)/p(0))^ny(k)])", 13});
    if (phaseChoice == kPhaseLiquid) entries.push_back({"ln(Prod[(a(k)^ny(k)])", 13});
    return entries;
  }
  const std::string pair = ConstantPair(reakTyp);
  entries = {{"(dG/dXi) = delta(R)g at " + pair, 14},
             {"(dA/dXi) = delta(R)a at " + pair, 15},
             {"(dH/dXi) = delta(R)h at " + pair, 16},
             {"(dU/dXi) = delta(R)u at " + pair, 17},
             {"(dS/dXi) = delta(R)s at " + pair, 18},
             {"(dV/dXi) at " + pair, 19},
             {"(dp/dXi) at " + pair, 20},
             {"(dT/dXi) at " + pair, 21}};
  if (reakTyp == kIsothermalIsobaric) {
    entries.push_back({"(dCp/dXi) at  " + pair, 25});
    entries.push_back({"(d2(g/RT))/dXi^2) at " + pair, 22});
  }
  return entries;
}

std::string ChoiceZCaption(ReactionTypeCode reakTyp) {
  const ReactionTypeInfo* t = ReactionType(reakTyp);
  return std::string("characterist. function Z: ") + (t ? t->zName : "");
}

int QuantityItemKind(int item, bool sub, ReactionTypeCode reakTyp) {
  if (sub) return item >= 1 && item <= kReactionFunctionItems ? item + kFirstReactionFunctionKind - 1 : 0;
  if (item < 1 || item > kQuantityItems) return 0;
  if (item == kZItem) {
    const ReactionTypeInfo* t = ReactionType(reakTyp);
    return t ? t->zKind : 0;
  }
  if (item == kHeatCapacityItem) {
    if (Isobaric(reakTyp)) return kCpKind;
    // The item reads "Heat capacity Cv" for every other reaction type, and draws what it says.
    return ReactionType(reakTyp) ? kCvKind : 0;
  }
  return kQuantityMenu[Idx(item - 1)].kind;
}

std::string QuantityItemDesignCaption(int item, bool sub) {
  if (sub) return item >= 1 && item <= kReactionFunctionItems ? kReactionFunctionMenu[Idx(item - 1)] : "";
  return item >= 1 && item <= kQuantityItems ? kQuantityMenu[Idx(item - 1)].caption : "";
}

std::string QuantityItemCaption(int item, bool sub, ReactionTypeCode reakTyp, const std::string& current) {
  const ReactionTypeInfo* t = ReactionType(reakTyp);
  if (!t) return current;
  if (sub) {
    if (item < 1 || item > kReactionFunctionItems) return current;
    return kReactionFunctionCaptions[Idx(item - 1)] + std::string(t->pair);
  }
  if (item == kZItem) return std::string("Characteristic Function Z = ") + t->z;
  // Type 7 keeps the design caption "Heat capacity Cv", and the item draws Cv for it.
  if (item == kHeatCapacityItem) return Isobaric(reakTyp) ? "Heat capacity Cp " : "Heat capacity Cv";
  return current;
}

bool QuantityItemEnabled(int item, bool sub, ReactionTypeCode reakTyp) {
  return sub || item != kSecondDerivativeItem || reakTyp == kIsothermalIsobaric;
}

}  // namespace qv
