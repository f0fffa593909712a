#pragma once
// A project run through both solver stages the way the main program runs them: its own writers
// produce TO_DAL1.DAT and TO_DAL2.DAT, the solver programs (as functions of their folder) read
// them and write their results, and the main program's readers take the results back.
#include "SampleSubstances.h"
#include "exchange/SolverCodes.h"
#include "project/ProjectState.h"
#include "support/TempDir.h"
#include "support/TestDialogs.h"
#include "support/TestUi.h"

#include <string>
#include <vector>

namespace qv::test {

// Whether a second-stage code leaves the complete values these tests check: 0, or the warning
// that the result's temperature (its end, or a row of its path diagram) lies beyond a substance's
// heat-capacity set (the polynomials of the samples end at 1500 K, a flame lies far above).
bool ValuesComplete(ReturnCode code);

struct SolverRun {
  // Substances by name (found by `lookup`, the samples by default) with their heat-capacity codes (3 pure solid, 4
  // pure liquid), the reactions as columns (nu[i][r]), initial amounts, T in K and p in kPa.
  SolverRun(const std::vector<std::string>& names, const std::vector<int>& cpCodes,
            const std::vector<std::vector<double>>& nu, const std::vector<double>& n0, double T, double p,
            PhaseChoiceCode phaseChoice = kPhaseVapour, ReactionTypeCode reactionType = kIsothermalIsobaric,
            SubstanceData (*lookup)(const std::string&) = &Sample);
  // The same with the substances' data given (those of the sample database, say).
  SolverRun(const std::vector<SubstanceData>& data, const std::vector<int>& cpCodes,
            const std::vector<std::vector<double>>& nu, const std::vector<double>& n0, double T, double p,
            PhaseChoiceCode phaseChoice = kPhaseVapour, ReactionTypeCode reactionType = kIsothermalIsobaric);

  // The first stage: working database, TO_DAL1.DAT, the program, FROM_DL1.DAT. Returns the code.
  ReturnCode Stage1();
  // The second stage: TO_DAL2.DAT, the program, FROM_DL2.DAT. Returns the code as read.
  ReturnCode Stage2();
  // Both, the second only when the first succeeded.
  ReturnCode Both();

  std::string File(const std::string& name) const { return dir.read(name); }

  TempDir dir;
  ProjectState st;
  TestDialogs dlg;
  TestUi ui;
  std::vector<SubstanceData> substances;
  std::vector<int> stage1Codes;
  std::string reason;  // what the second stage named beside its code, as the main program reads it
  std::vector<double> tail1, tail2, tail3;
};

}  // namespace qv::test
