#pragma once
// The diagram kinds as data: every kind code with its titles, the table positions of its axis
// range and the symbol of its curves; the characteristic function and the pair of constant
// variables of each reaction type; and which entry of the diagram choice and of the diagram
// window's quantity menus selects which kind.
#include "exchange/SharedCodes.h"

#include <string>
#include <vector>

namespace qv {

// Result kinds are functions of the extent of reaction read from the solver's diagram data;
// property kinds are property functions of one substance over the temperature.
constexpr int kFirstResultKind = 3, kLastResultKind = 26;
constexpr int kFirstPropertyKind = 101, kLastPropertyKind = 109;
// The property kinds: the heat capacities (ideal gas by polynomial, by sinh/cosh, both; solid;
// liquid), the densities, the enthalpy of vaporisation and the vapour pressure.
enum PropertyKindCode {
  kCpIdealGasPolynomialKind = 101,
  kCpIdealGasSinhKind = 102,
  kCpIdealGasBothKind = 103,
  kCpSolidKind = 104,
  kCpLiquidKind = 105,
  kRhoLiquidKind = 106,
  kRhoSolidKind = 107,
  kHvapKind = 108,
  kVapourPressureKind = 109
};
// The kind the project reset leaves: a code that names no quantity.
constexpr int kNoKind = 1;

inline bool IsResultKind(int kind) { return kind >= kFirstResultKind && kind <= kLastResultKind; }
inline bool IsPropertyKind(int kind) { return kind >= kFirstPropertyKind && kind <= kLastPropertyKind; }
inline bool IsHeatCapacityKind(int kind) { return kind >= kFirstPropertyKind && kind <= kCpLiquidKind; }
// Kinds 3 to 11 have values in the header records of the diagram data (the pure-substance states).
constexpr int kLastStateKind = 11;
inline bool HasHeaderValues(int kind) { return kind >= kFirstResultKind && kind <= kLastStateKind; }

// How the diagram title of a kind is formed.
enum class TitleForm {
  Plain,              // the text as it stands
  WithZ,              // text, the letter Z of the reaction type, then `titleTail`
  ByPhase,            // by the phase choice (kind 13)
  WithPair,           // text followed by the pair of constant variables
  VapourPressureName  // text, the name of the substance's vapour-pressure equation, `titleTail`
};

struct DiagramKind {
  int code;
  TitleForm form;
  const char* title;
  const char* titleTail;
  const char* yTitle;
  int rangeMin, rangeMax;  // positions of the y range in the axis-range table
  const char* symbol;      // text of the curve label of a result kind
};

// nullptr for a code that names no kind.
const DiagramKind* FindKind(int code);
const std::vector<DiagramKind>& DiagramKinds();

// Positions of the x ranges in the axis-range table.
constexpr int kResultXMin = 0, kResultXMax = 1;
constexpr int kPropertyXMin = 56, kPropertyXMax = 57;

// The characteristic function and the pair of constant variables of a reaction type.
struct ReactionTypeInfo {
  const char* z;      // "G", "A", "H", "U", "S"
  const char* pair;   // "(T, p)" ...
  const char* zName;  // "Gibbs-Function G" ...
  int zKind;          // the kind that draws Z
};
// nullptr for a code outside 1..7.
const ReactionTypeInfo* ReactionType(ReactionTypeCode reakTyp);
std::string ZLetter(ReactionTypeCode reakTyp);
std::string ConstantPair(ReactionTypeCode reakTyp);

// Title texts that depend on the phase choice or the vapour-pressure equation.
std::string KindTitle(int kind, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice, int vpEquation);
// The y title of kind 13 leaves the previous one when the phase choice gives none: false then.
bool KindYTitle(int kind, PhaseChoiceCode phaseChoice, std::string& yTitle);
std::string CurveSymbol(int kind, PhaseChoiceCode phaseChoice);
// The name of a vapour-pressure equation code in the diagram title; empty for other codes.
std::string VapourPressureEquationTitle(int vpEquation);

// ---- Entries that select a kind ------------------------------------------------------------------

struct KindEntry {
  std::string text;
  int kind;
};

// The two lists of the diagram choice (Funktionsart): the quantities of the reacting system and the
// functions of reaction (each text followed by the pair).
constexpr int kQuantityList = 0, kReactionFunctionList = 1;
std::vector<KindEntry> ChoiceEntries(int list, ReactionTypeCode reakTyp, PhaseChoiceCode phaseChoice);
// "characterist. function Z: " and the name of Z.
std::string ChoiceZCaption(ReactionTypeCode reakTyp);

// The quantity items of the diagram window's Add menu: mnuSubGraf(1..13) (`sub` false) and
// mnuSubSubGraf(1..8) (`sub` true). The kind the item draws; 0 for an unknown item.
constexpr int kQuantityItems = 13, kReactionFunctionItems = 8;
constexpr int kSecondDerivativeItem = 3;  // mnuSubGraf(3) "(d2Z/dXi^2)"
int QuantityItemKind(int item, bool sub, ReactionTypeCode reakTyp);
// Their captions for the reaction type. `current` is the caption the item shows (an item whose
// caption the reaction type does not decide keeps it).
std::string QuantityItemCaption(int item, bool sub, ReactionTypeCode reakTyp, const std::string& current);
// The design caption of an item before the menu was ever opened.
std::string QuantityItemDesignCaption(int item, bool sub);
// Item 3 ("(d2Z/dXi^2)") is offered for the isothermal-isobaric reaction only.
bool QuantityItemEnabled(int item, bool sub, ReactionTypeCode reakTyp);

}  // namespace qv
