#pragma once
// The model window without the window: what it shows of the project (BuildModelView) and what the
// user's choices change. Every list carries codes with their names; the window puts the code of
// each entry into the entry's item data and hands the codes back as a ModelEntry.
//
// Opening the window changes nothing of the project: it shows the stored models, or where the
// data no longer offer them, the models it falls back to. A choice in a list takes effect at once
// (ApplyModelChoices stores everything the lists show); the Henry boxes, the k(ij) variant of the
// mixing rule and the completion of the project wait for "Models OK" (ApplyModels).
#include "common/ListItem.h"
#include "common/Outcome.h"
#include "project/Env.h"

#include <string>
#include <vector>

namespace qv {

struct SubstanceModels {
  std::string name;  // the name up to its first ";"
  ListChoice vapourPressure;
  ListChoice heatCapacity;
  int vpCode = 0, cpCode = 0;  // the codes chosen
  bool cpFixed = false;        // the solid or liquid function, shown alone: not a choice
  bool henry = false;
  bool rhoLiquid = false, rhoSolid = false, cpSolid = false, cpLiquid = false;  // data indicators
};

struct ModelView {
  std::vector<SubstanceModels> substances;  // 1..N at 0..N-1
  ListChoice activityModels;
  GeModelCode geModel = kGeIdealMixture;
  GeParUnitCode geParUnit = kParJoulePerMol;
  bool geParameters = false;  // the pair parameters and their unit are entered (Wilson, NRTL)
  ListChoice vapourModels;
  VapourModelCode vapourModel = kGasIdeal;
  ListChoice mixingRules;  // the rules of the vapour model; none for the ideal gas
  MixingRuleCode mixingRule = kMixingRuleUnset;
  std::string mixingRuleCaption;
  bool kijEnabled = false;
  std::string kijCaption;
  ListChoice ulich;
  UlichOptionCode ulichOption = kUlichExact;
};

// The UNIFAC variants offered follow the usability flags of the state, which the caller refreshes
// (RefreshModelData) before the window opens.
ModelView BuildModelView(const ProjectState& st);

// What the user has chosen.
struct ModelEntry {
  std::vector<int> vpCodes, cpCodes;  // substance 1..N at 0..N-1
  std::vector<bool> henry;
  GeModelCode geModel = kGeIdealMixture;
  GeParUnitCode geParUnit = kParJoulePerMol;
  VapourModelCode vapourModel = kGasIdeal;
  MixingRuleCode mixingRule = kMixingRuleUnset;
  UlichOptionCode ulichOption = kUlichExact;
};
// The entry as the view shows it.
ModelEntry EntryOf(const ModelView& view);

// The heat-capacity code of a list entry: the solid and liquid functions are shown, not chosen.
int ChosenCpCode(int listedCode, int shownCode);
// The mixing rule shown for a vapour model: the rule without its k(ij) variant; the virial
// equation has no Chueh rule and falls back to Lewis'; no rule chosen yet is van der Waals'.
MixingRuleCode ShownMixingRule(MixingRuleCode rule, VapourModelCode vapourModel);

// The data the window shows are fresh: data availability and the usability of the UNIFAC
// variants (which needs the parameter files; a project without database has no groups).
void RefreshModelData(Env& env);

// A list choice: the project takes every choice the lists show; the k(ij) variant of the stored
// mixing rule stays while the list shows its rule. The project counts as changed when a stored
// code changes.
void ApplyModelChoices(Env& env, const ModelEntry& entry);

// "Models OK": the choices, the Henry boxes and the k(ij) variant of the mixing rule are stored;
// Wilson with dimensionless parameters needs both LAMBDA of every pair (refused otherwise); the
// project is complete and the calculation menus open. Ok when the window goes on to the
// conditions of reaction.
Outcome ApplyModels(Env& env, const ModelEntry& entry);

}  // namespace qv
