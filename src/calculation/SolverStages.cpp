/*
 * Turns the two solver stages' return codes into user messages and runs each stage through a
 * SolverRunner. RunStage1 keeps the wait indicator on for the first stage, turns an exception into
 * the not-started code and pads the per-substance vectors to 1..N. The two Stage1Outcome overloads
 * turn its code into a refusal, a warning or nothing. ClassOfSolver2Code sorts a second-stage code
 * into a class, Solver2Message picks the title and icon for that class, and Solver2Text builds the
 * body. RunSolver2 runs the second stage, puts a run's own failure text in place of that body, and
 * after an error closes the result window and sets Solver2Failed. All texts are lines joined by CR
 * LF.
 */
#include "calculation/SolverStages.h"

#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "exchange/CodeNames.h"
#include "exchange/SolverCodes.h"
#include "project/Helpers.h"
#include "solver/GasModelChecks.h"

#include <initializer_list>
#include <map>

namespace qv {
namespace {

// Lines joined by CR LF; an empty entry makes an empty line.
std::string Lines(std::initializer_list<std::string> lines) {
  std::string text;
  bool first = true;
  // A separator goes before every entry but the first, so {"a", "", "b"} gives "a", CR LF, CR LF,
  // "b" with no line end after the last entry.
  for (const std::string& line : lines) {
    if (!first) text += kCrLf;
    text += line;
    first = false;
  }
  return text;
}

// Lines each ending with CR LF.
std::string Block(std::initializer_list<std::string> lines) { return Lines(lines) + kCrLf; }

// Placed after a text that has no final line end, this ends that text's last line and adds exactly
// one empty line.
const std::string kBlankLine = kCrLf + kCrLf;

// Strips one trailing CR LF, if there is one. A Block such as "x" plus CR LF becomes "x", so
// adding kBlankLine after it makes one empty line and not two.
std::string WithoutFinalLineEnd(std::string text) {
  if (text.size() >= kCrLf.size() && text.compare(text.size() - kCrLf.size(), kCrLf.size(), kCrLf) == 0)
    text.resize(text.size() - kCrLf.size());
  return text;
}

// A code this version does not know: named, never an empty box.
std::string UnknownCodeText(const char* program, ReturnCode code) {
  // The code is shown by its number, so an unknown code still leads to a message with text in it.
  return std::string(program) + " ended with the return code " + std::to_string(CodeNumber(code)) + "," + kCrLf +
         "which this version of the program does not know.";
}

// The code's text and, after an empty line, the solver's own words, when it wrote any (a line of
// another program's file, quoted whole up to the longest the solver writes).
std::string WithReason(const std::string& text, const std::string& reason) {
  // An empty reason returns the text unchanged, final line end included. Otherwise the solver's
  // line is cut to kLongestSolverLine by VisibleExcerpt and placed after one empty line.
  return reason.empty() ? text : WithoutFinalLineEnd(text) + kBlankLine + VisibleExcerpt(reason, kLongestSolverLine);
}

namespace stage1 = solverfiles::stage1;
namespace codes2 = solverfiles::stage2;

// "concerning component(s) 1 3 :" and a line break, naming the substances whose code meets `meets`.
template <class Condition>
std::string Concerning(const std::vector<int>& codes, int substances, Condition meets) {
  // Index 0 of `codes` is not used. The loop stops at whichever is smaller, `substances` or the
  // last index of `codes`, so a short vector just names fewer substances. For example, codes
  // {0,1,0,3}, 3 substances and Positive give "concerning component(s) 1 3 :" followed by CR LF.
  std::string text = "concerning component(s) ";
  for (int i = 1; i <= substances && i < static_cast<int>(codes.size()); ++i)
    if (meets(codes[Idx(i)])) text += std::to_string(i) + " ";
  return text + ":" + kCrLf;
}

bool Positive(int c) { return c > 0; }

// Text A and B of the first-stage errors.
const std::string kVirialUnsuited =
    Block({"virial equation not suited (v0V(i) < b(PengRo)",
           "Proposals for a solution:", "- increasing of the temperature | decreasing of the pressure",
           "- using EOS or (formal) ideal-gas equation"});
const std::string kNegativeCp =
    Block({"Calculation of the heat capacity by using a polynomial gives a wrong result (cp < 0)",
           "Proposals for a solution:", "- using sinh/cosh model for cp(iG)(i) (if available)",
           "- cp(cond. phase)(i) = const (via data editor)", "- use a better polynomial if available (via Data Editor)",
           "- use Ulich's 1st approximation (window \"Models\")"});

// Text P, Q and C of the first-stage warnings.
// The first stage warns above the limit up to which the truncated series holds.
const std::string kVirialPressure =
    Block({"p > " + GeneralNumber(thermo::kVirialPressureLimit) + " kPa, virial gas equation not recommended ",
           "Recommendation: Apply a cubic equation of state or the ideal-gas equation"});
std::string BelowCriticalVolume(VapourModelCode vapourModel) {
  const std::string model = IsVirialGasModel(vapourModel) ? "Virial Equation" : " cubic EOS ";
  return Block({model + "(T < Tcr): " + "not possible [v0V(i) < vcr(i)]", "Proposals for a solution:",
                "- increasing of the temperature | decreasing of the pressure", "- (formal) ideal-gas equation"});
}
const std::string kLowHeatCapacity =
    Block({"gas-phase heat capacities are lower than molecular limiting values",
           "Recommendations: ", "- using sinh/cosh-function instead of polynomial",
           "- input your own (better) cp(T) polynomial via Data Editor", "- using cp(condensed phase) = const.",
           "- use Ulich's 1st approximation (window \"Models\")", "",
           "Explanation: ", "cp(iG) should be not less then the follwing values: ",
           "-  1-atomc molecules:   cp(iG) = (3/2)R + R = 20,8 kJ/kmol/K",
           "-  2-atomic molecules:   cp(iG) = (5/2)R + R = 29,1 kJ/kmol/K",
           "- >2-atomic molecules:   cp(iG) = (6/2)R + R = 33,3 kJ/kmol/K"});

std::string Stage1ErrorText(ReturnCode code, const std::vector<int>& codes, int n) {
  // both(a) matches the per-substance code a or 3. In the combined error, a substance with code 3
  // is therefore listed under both texts: codes {_,1,2,3} list substances 1 and 3 under the virial
  // text, and 2 and 3 under the heat-capacity text.
  const auto both = [&](int a) { return [a](int c) { return c == a || c == 3; }; };
  switch (code) {
    case stage1::kNoResult: return "no result obtained" + kCrLf;
    case stage1::kTaskUnreadable: return "error when reading the file TO_DAL1.DAT";
    case stage1::kDatabaseUnreadable: return "error when reading the file TRAVDA00.Z06";
    case stage1::kSinhNegative:
      return Lines({"No result: In sinh-function parameter C < 0", "Try to use a polynomial for cp"});
    case stage1::kUlichOption: return Lines({"No result", "Error in subroutine ULICH"});
    case stage1::kNoTemperaturePressure: return "wrong data frome file to_da1.dat (T, p =0)";
    // The not-started code is also the one RunStage1 sets when the runner throws, so an exception
    // during the run ends in this text.
    case runcode::kStage1NotStarted: return "file GLS1_CALC.EXE not found in the working directory of QUORVEL ";
    case stage1::kVirialUnsuited: return Concerning(codes, n, Positive) + kVirialUnsuited;
    case stage1::kNegativeCp: return Concerning(codes, n, Positive) + kNegativeCp;
    case stage1::kVirialAndNegativeCp:
      // The two halves are joined by kBlankLine. That leaves one empty line after
      // kVirialUnsuited's final CR LF, before the second "concerning" heading.
      return Concerning(codes, n, both(1)) + kVirialUnsuited + kBlankLine + Concerning(codes, n, both(2)) + kNegativeCp;
    case stage1::kDataMissing: return "caloric data unsufficient, cf. Database editor ";
    case stage1::kNoTemperatureFound:
    case stage1::kNoPressureFound:
      return Lines({"Special case \"Pure Substance Phase\", 1 degree of freedom:",
                    "The aim of the calculation Kx could not be reached;", "No solution existing."});
    case runcode::kUnreadable: return "Errror reading FROM_DL1.DAT";
    case runcode::kNoResult: return "no (readable) return file FROM_DL1.DAT";
    default: return UnknownCodeText(kStage1Program, code);
  }
}

std::string Stage1WarningText(ReturnCode code, const std::vector<int>& codes, int n, VapourModelCode vapourModel) {
  // Built for every code, including those that don't use it. The wording depends on whether the
  // vapour model is a virial one.
  const std::string q = BelowCriticalVolume(vapourModel);
  // Here the shared per-substance code is 5: either(1) and either(4) both list a substance with
  // code 5.
  const auto either = [](int a) { return [a](int c) { return c == a || c == 5; }; };
  switch (code) {
    case stage1::kVirialHighPressure: return kVirialPressure;
    case stage1::kBelowCriticalVolume: {
      // Lists the substances with a positive code, as Concerning with Positive does, but under
      // this heading.
      std::string text = "Concerns substance(s) no. ";
      for (int i = 1; i <= n && i < static_cast<int>(codes.size()); ++i)
        if (codes[Idx(i)] > 0) text += std::to_string(i) + " ";
      return text + ":" + kCrLf + q;
    }
    case stage1::kCpBelowLimit: return Concerning(codes, n, Positive) + kLowHeatCapacity;
    case stage1::kReferenceChanged:
      return Lines({"change in the reference system (quantities of formation - conventional quantities)",
                    "(cf. the setting (=> Options)"});
    case stage1::kVirialAndBelowCritical: return kVirialPressure + kBlankLine + Concerning(codes, n, Positive) + q;
    case stage1::kVirialAndCpBelowLimit:
      return kVirialPressure + kBlankLine + Concerning(codes, n, Positive) + kLowHeatCapacity;
    case stage1::kBelowCriticalAndCp:
      // Each of the two texts lists only its own substances plus those with the shared code.
      return Concerning(codes, n, either(1)) + q + kBlankLine + Concerning(codes, n, either(4)) + kLowHeatCapacity;
    case stage1::kAllThreeWarnings:
      return kVirialPressure + kBlankLine + Concerning(codes, n, either(1)) + q + kBlankLine +
             Concerning(codes, n, either(4)) + kLowHeatCapacity;
    default: return UnknownCodeText(kStage1Program, code);
  }
}

namespace stage2 = solverfiles::stage2;

const std::string kConvergenceMixture =
    Lines({"criterion for convergence not reached (mixture)", "", "Test the results in the \"result list\".",
           "berechneten Daten evtl. verwendbar sind.", "For this look at the equilibrium criterion delta(R(g",
           "to see how far from the equilibrim the calculation ", "still is.", "Value these data very critically!"});

std::string NoCompositionText(const ProjectState& st) {
  std::string text =
      Lines({"NO CALCULATION OF THE EQUILIBRIUM COMPOSITION POSSIBLE", "(no solution in subroutine NEWTON or NAPHTALI)",
             "The equilibrium constants are available", "", "Possible causes:",
             "- Extreme values of the calculated equilibrium constant(s)", "  Reduce the extreme power step by step",
             "  until a calculation of the equilibrium", "  composition is possible", "  Set the Option \"K-Stop\"", "",
             "- No acceptable initial values for the amounts of substances", "",
             "  The calculated results in the \"result list\"", "  are to consider as problematic.", "  auszuwerten."});
  // The hint about dependent reactions is added only when the project has more than one reaction.
  if (st.ReactionCount > 1)
    text += kBlankLine + Lines({"- possibly there are dependent reactions in your stoich. matrix",
                                "  (test it under \"Stoichiometry\")"});
  return text;
}

std::string PhaseBoundaryText(ReturnCode code, const ProjectState& st) {
  // Both boundary texts show p(LV) and p(VL) from the project state. kHomogeneousVapour picks the
  // vapour text; every other code passed here gets the liquid text.
  const std::string pLV = "Calculated vapour pressure: p(LV)/kPa = " + StrNumber(st.P_LV);
  if (code == stage2::kHomogeneousVapour)
    return Lines({"VLE calculation in subroutine NEWTON", "but p < p(VL) => homogeneous V-Phase.", "", pLV,
                  "Calculated pressure of condensation p(VL)/kPa = " + StrNumber(st.P_VL),
                  "(choose a pressure between p(LV) and p(VL),", " to obtain a 2-phase mixture.)"});
  return Lines({"VLE calculation with solution in subroutine NEWTON,", "but p > p(LV) => homogeneous L-Phase.", "", pLV,
                "calculated pressure of condensation p(VL)/kPa = " + StrNumber(st.P_VL),
                "(Choose a pressure between p(LV) and p(VL),", " to obtain a 2-phase mixture.)"});
}

// The fixed texts of the second stage by code.
const std::map<ReturnCode, std::string>& Solver2Texts() {
  // Built once, on the first call, as a function-local static. Several codes share
  // kConvergenceMixture, and two entries reuse the first stage's kNegativeCp and kLowHeatCapacity
  // texts.
  static const std::map<ReturnCode, std::string> texts = {
      {stage2::kTemperaturePressure, "error when opening/reading the file TO_DAL2.DAT (T,p = 0)"},
      {codes2::kDatabaseNotRead, "error when reading the file TRAVDA00.Z06"},
      {stage2::kActivityDataWrong, Lines({"Data for the calculation of activity coefficients are not correct.",
                                          "(WILSON/PORTER or UNIQUAC resp.)"})},
      {codes2::kResultsNotWritten, "error in subroutine ERGOUT"},
      {codes2::kPressureOutsideTwoPhases, "relation p(VL) < p < p(LV) not fulfilled (UP VLEDAT)"},
      {stage2::kNoEquilibrium, Lines({"calculation of the chemical equilibrium is not possible",
                                      "in the subroutine NEWTON or NAPHTALI resp."})},
      {codes2::kTpIterationsMixture, "number of T,p-iterations exceeds maximum (mixture)"},
      {codes2::kTpIterationsPure, "number of T,p-iterations exceeds maximum (pure substances)"},
      {stage2::kUnifacFileMissing, "UNIFAC-parameter file not found"},
      {codes2::kUnifacInputNotWritten, "error when writing the file UNIFAC.INP"},
      {stage2::kModelDataMissing, "caloric data not complete"},
      {codes2::kModifiedTaskNotWritten, "error when writing the modified file TO_DAL2.MOD "},
      {codes2::kBinarySystemsMissing, "not all binary sub-systems found in the file WW_PARAM.BIN"},
      {codes2::kBinaryFileUnreadable, "error when reading the parameter-file WW_PARAM.BIN"},
      {stage2::kTaskUnreadable, "error when opening/reading the file TO_DAL2.DAT"},
      {stage2::kDatabaseUnreadable, "error when opening/reading the file TRAVDA00.Z06"},
      {stage2::kUnifacFileUnreadable, "error when opening/reading the UNIFAC file"},
      {codes2::kInteractionFileUnreadable, "error when opening/reading the interaction-parameter file"},
      {runcode::kUnreadable, "error when reading FROM_DL2.DAT"},
      {runcode::kNoResult, Lines({"error occured (No return-file FROM_DL2.DAT)", "",
                                  "Note: If your computer is much slower now than before",
                                  "deutlich verlangsamt, ist gls2_calc.exe m\xF6glicher-",
                                  "weise abgest\xFCrzt. Entfernen Sie dann mittels des",
                                  "Windows-Taskmanagers diese Anwendung aus dem Speicher.", "",
                                  "vgl. dazu auch \"Tipps und Tricks\" in der HTML-Hilfe"})},
      {codes2::kNegativeCp, kNegativeCp},
      {codes2::kModelDataInvalid,
       Lines({"critical data not valid (T(cr) < 0 or p(cr) <= 0)", "(you can correct the data => Data / Editor ...)"})},
      {codes2::kPracticallyComplete,
       Lines({"An active reaction is practically complete: its equilibrium lies so far to one side",
              "that an amount it needs is below every number the result can hold."})},
      {stage2::kInteractionsZero,
       Lines({"Despite of selected options \"L-phase real\" and/or", "\"gas phase/k(ij) input\" was calculated using ",
              "interaction param(ij) = 0"})},
      {codes2::kNoExtentsOfReaction,
       Lines({"Using NAPHTALI's method the calculation of the", "equilibrium composition is possible but not the ",
              "calculation of the extents of reaction Xi(equ)"})},
      {codes2::kGibbsFilesNotWritten, "problems when writing the files proj_nam.ngi, proj_nam.xgi"},
      {codes2::kCpBeyondRange, Lines({"Exceeding the valid range of the cp-function (esp. in the case",
                                      "of the polynomial equation) can cause a considerable error of the calculated",
                                      " results (end temperature, equilibrium constants).",
                                      "(for the T-limits of validity => Database editor)"})},
      {codes2::kCpBelowLimit, kLowHeatCapacity},
      {codes2::kGasRoomUnresolved,
       Lines({"At constant volume the gas has less room than the rounding of the condensed phases",
              "resolves: the pressure and the composition are uncertain.",
              "Proposals for a solution:", "- more gas in the initial mixture | less of the condensed phases",
              "- the isothermal-isobaric reaction type"})},
      {codes2::kLiquidCompressed,
       Lines({"A liquid at the end is compressed far beyond the incompressible model it is",
              "taken with: its chemical potential and the equilibrium are uncertain.", "Proposals for a solution:",
              "- a lower pressure | at constant volume more gas and less liquid in the initial mixture"})},
      {stage2::kIterationLimit, kConvergenceMixture},
      {stage2::kNoDescent, kConvergenceMixture},
      {stage2::kPhaseCycling, kConvergenceMixture},
      {stage2::kNotConvergedOther, kConvergenceMixture},
      {stage2::kStartNotComputed, "Problems with calculation of initial values"},
      {stage2::kStartFlashFailed, "Problems with VLE-calculation using initial values" + kCrLf},
      {stage2::kStartIsVapour,
       Lines({"Reference that the initial mixture under these", "conditions exists as homogenious V phase"})},
      {stage2::kStartIsLiquid,
       Lines({"Reference that the initial mixture under these", "conditions exists as homogenious L phase"})},
      {codes2::kVapourLiquidLike,
       Lines({"Reference that the equilibrium mixture under these conditions is no vapour:",
              "the equation of state gives it a liquid-like volume (T < Tcr, v < vcr)",
              "Proposals for a solution:", "- increasing of the temperature | decreasing of the pressure",
              "- vapour and liquid as the phases of the reaction"})},
  };
  return texts;
}

std::string Solver2Text(ReturnCode code, const ProjectState& st, const std::string& reason) {
  // These codes are handled before the reason logic below. Their texts come from the project state
  // and ignore `reason`; only kNotAvailable quotes it.
  if (code == stage2::kNoComposition) return NoCompositionText(st);
  if (code == stage2::kHomogeneousVapour || code == stage2::kHomogeneousLiquid) return PhaseBoundaryText(code, st);
  if (code == stage2::kNotAvailable)
    return reason.empty()
               ? "Not computed in this version of the solver."
               : Lines({"Not computed in this version of the solver:", VisibleExcerpt(reason, kLongestSolverLine)});
  // After an error the solver's line says why; a warning's closing line only where it names what
  // the solver found.
  const bool error = !codes2::HasValues(code) || IsNegative(code);
  const std::string shownReason = error || codes2::NamesItsFindings(code) ? reason : std::string();
  // The pure-substance not-converged codes are matched by a predicate instead of a map entry, and
  // they share one text.
  if (codes2::IsPureNotConverged(code))
    return WithReason("criterion for convergence not reached (pure substances)", shownReason);
  const auto& texts = Solver2Texts();
  if (auto it = texts.find(code); it != texts.end()) return WithReason(it->second, shownReason);
  // An unknown code is named and still gets the reason, when one is shown.
  return WithReason(UnknownCodeText(kStage2Program, code), shownReason);
}

}  // namespace

Stage1Run RunStage1(Env& env, SolverRunner& runner) {
  // The wait state is ended on both paths, because any std::exception from the run is caught
  // before EndWait.
  BeginWait(env.st, env.ui);
  Stage1Run run;
  try {
    run = runner.RunFirstStage();
  } catch (const std::exception&) {
    // A partial result is thrown away: the run starts again from defaults and carries only the
    // not-started code.
    run = Stage1Run{};
    run.code = runcode::kStage1NotStarted;
  }
  EndWait(env.st, env.ui);
  // Sized KompCount + 1 so that indices 1..N are valid, with index 0 unused. Vectors are only
  // grown, so a longer vector from the solver keeps its extra entries.
  const auto size = static_cast<std::size_t>(env.st.KompCount + 1);
  for (auto* v : {&run.tail1, &run.tail2, &run.tail3})
    if (v->size() < size) v->resize(size);
  if (run.codes.size() < size) run.codes.resize(size);
  return run;
}

Outcome Stage1Outcome(ReturnCode code, const std::vector<int>& codes, int substances, VapourModelCode vapourModel,
                      const std::string& reason) {
  const std::string number = std::to_string(CodeNumber(code));
  // Code 0 gives an empty Outcome, so nothing is shown. A code without values refuses the run; any
  // other code is a warning that lets the run go on.
  if (code == solverfiles::stage1::kOk) return {};
  if (!solverfiles::stage1::HasValues(code))
    return Outcome::Refused({WithReason(Stage1ErrorText(code, codes, substances), reason),
                             "Execution not possible (Error GLS1-" + number + ")", MsgIcon::Critical});
  return Outcome{}.Tell({WithReason(Stage1WarningText(code, codes, substances, vapourModel), reason),
                         "WARNING (GLS1-" + number + ")", MsgIcon::Exclamation});
}

namespace {

// "Substance 1 (carbon (graphite)) has a heat capacity for the solid phase only: ...", a line for
// each substance with missing data that a pure-phase mark would serve; empty when none would.
std::string PurePhaseHints(const ProjectState& st, const std::vector<int>& codes, bool& everyOneServed) {
  std::string hints;
  // Starts as true and turns false for any substance with a nonzero code that gets no hint.
  everyOneServed = true;
  for (int i = 1; i <= st.KompCount && i < static_cast<int>(codes.size()); ++i) {
    if (codes[Idx(i)] == 0) continue;
    const bool idealGas = st.CpIgPolyAvailable.at(Idx(i)) || st.CpIgSinhAvailable.at(Idx(i));
    const bool solid = st.CpSolidAvailable.at(Idx(i)), liquid = st.CpLiquidAvailable.at(Idx(i));
    const bool marked = st.PureS.at(Idx(i)) || st.PureL.at(Idx(i));
    // No hint when the substance has an ideal-gas heat capacity, is already marked as a pure
    // phase, or has both or neither condensed heat capacity. For example, solid only, no ideal gas
    // and not marked gives "tick Pure S-phase".
    if (idealGas || marked || solid == liquid) {
      everyOneServed = false;
      continue;
    }
    hints += "Substance " + std::to_string(i) + " (" + st.Komp.at(Idx(i)).Name.trimmed() +
             ") has a heat capacity for the " + (solid ? "solid" : "liquid") + " phase only:" + kCrLf + "tick \"" +
             (solid ? "Pure S-phase" : "Pure L-phase") +
             "\" for it in the window \"Initial State and Conditions of Reaction\"." + kCrLf;
  }
  return hints;
}

}  // namespace

Outcome Stage1Outcome(const ProjectState& st, ReturnCode code, const std::vector<int>& codes,
                      const std::string& reason) {
  Outcome outcome = Stage1Outcome(code, codes, st.KompCount, st.VapourModel, reason);
  // Hints are added only to the missing-data error, and only when there is a message to extend.
  if (code != solverfiles::stage1::kDataMissing || outcome.messages.empty()) return outcome;
  bool everyOneServed = true;
  const std::string hints = PurePhaseHints(st, codes, everyOneServed);
  if (hints.empty()) return outcome;
  // When every substance with missing data got a hint, the text that sends the user to the
  // database is replaced by a short heading. Otherwise the original text is kept and the hints are
  // added after it.
  outcome.messages.front().text =
      (everyOneServed ? std::string("caloric data unsufficient") : outcome.messages.front().text) + kBlankLine + hints;
  return outcome;
}

Solver2Class ClassOfSolver2Code(ReturnCode code) {
  if (code == stage2::kOk) return Solver2Class::Success;
  // The order of checks matters: negative codes and codes without values are errors before the
  // range check. Values up to kLastWarning are warnings, and anything above them is a hint.
  if (IsNegative(code) || !stage2::HasValues(code)) return Solver2Class::Error;
  if (code <= stage2::kLastWarning) return Solver2Class::Warning;  // 1, and 101 up to the last warning
  return Solver2Class::Hint;
}

Message Solver2Message(ReturnCode code, const ProjectState& st, const std::string& reason) {
  const std::string number = std::to_string(CodeNumber(code));
  switch (ClassOfSolver2Code(code)) {
    // An empty Message for success; RunSolver2 still returns it, with the code.
    case Solver2Class::Success: return {};
    case Solver2Class::Error:
      return {Solver2Text(code, st, reason), "Error occured (GLS2-" + number + ")", MsgIcon::Critical};
    case Solver2Class::Warning:
      return {Solver2Text(code, st, reason), "Warning (GLS2-" + number + ")", MsgIcon::Exclamation};
    case Solver2Class::Hint: return {Solver2Text(code, st, reason), "Hint (GLS2-" + number + ")", MsgIcon::Information};
  }
  return {};
}

Solver2Outcome RunSolver2(Env& env, SolverRunner& runner, const std::function<void(bool)>& running) {
  ProjectState& st = env.st;
  // Reset before the run, so a failure from an earlier run does not stay set after a successful
  // one.
  st.Solver2Failed = false;
  // `running` is optional, and it is told false even when the run threw, because the exception is
  // caught first.
  if (running) running(true);
  Stage2Run run;
  try {
    run = runner.RunSecondStage();
  } catch (const std::exception&) {
    run = Stage2Run{};
    // An exception becomes the no-result code. That code is classed as an error, so below it
    // closes the result window and sets Solver2Failed.
    run.code = runcode::kNoResult;
  }
  if (running) running(false);
  Solver2Outcome outcome;
  outcome.code = run.code;
  outcome.message = Solver2Message(run.code, st, run.reason);
  // A run's own failure, such as a negative amount or amounts out of range, replaces only the
  // text. The title and icon still come from the code's class.
  if (run.failure) outcome.message.text = *run.failure;
  // On an error the result window is closed, so that results from an earlier run are not left
  // showing as this run's results.
  if (ClassOfSolver2Code(run.code) == Solver2Class::Error) {
    env.ui.CloseWindows(kCalculationResultWindow);
    st.Solver2Failed = true;
  }
  return outcome;
}

}  // namespace qv
