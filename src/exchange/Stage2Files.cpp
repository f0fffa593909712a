#include "exchange/Stage2Files.h"

#include "common/Index.h"
#include "common/TextFile.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/CodeNames.h"
#include "exchange/FileForms.h"
#include "exchange/SolverCodes.h"

#include <limits>

namespace qv::solverfiles {

namespace {

constexpr int kShortMin = -32768, kShortMax = 32767;
constexpr int kMaxDiagramPoints = 10000;
constexpr double kLargest = std::numeric_limits<double>::max();

bool ParseModels(FieldReader& in, ToDal2& t) {
  int negatedType = 0, unused = 0;
  const auto negated = [](ReactionTypeCode type) { return -CodeNumber(type); };
  if (!(in.Int(unused, kShortMin, kShortMax, "first line") &&
        in.Int(t.substances, 1, kMaxSubstances, "number of substances") &&
        in.Code(t.phaseChoice, kPhaseChoices, "phase choice") &&
        in.Int(negatedType, negated(kIsoenergeticIsochoric), negated(kIsothermalIsobaric), "reaction type") &&
        in.Code(t.gasModel, kTaskGasModels, "gas model") && in.Code(t.mixingRule, kMixingRules, "mixing rule") &&
        in.Code(t.parameterUnit, kGeParUnits, "unit of the activity-coefficient parameters") &&
        in.Int(unused, kShortMin, kShortMax, "reserved line") &&
        in.Int(unused, kShortMin, kShortMax, "reserved line") &&
        in.Code(t.geModel, kGeModels, "activity-coefficient model") &&
        in.Code(t.refSystem, kReferenceSystems, "reference system")))
    return false;
  if (t.phaseChoice == kPhaseUnset) t.phaseChoice = kPhaseVapour;
  t.reactionType = *CodeFromNumber(-negatedType, kTaskReactionTypes);
  return true;
}

// The first stage's column of the condensed molar volumes.
constexpr int kMolarVolumeColumn = 4;

// The first lines of the two blocks of molar volumes: the task's own and the first stage's.
struct VolumeLines {
  std::size_t task = 0, firstStage = 0;
};

bool ParseSubstances(FieldReader& in, ToDal2& t, VolumeLines& lines) {
  const int N = t.substances;
  if (!(in.Ints(t.cpSource, N, 0, 4, "heat-capacity source") &&
        in.Code(t.ulichOption, kUlichOptions, "heat-capacity option") &&
        in.Real(t.constantCpTemperature, "temperature of constant heat capacity") &&
        in.Code(t.stateDefinition, kStateDefinitions, "definition of the states") &&
        in.Reals(t.vapourPressure, N, "vapour pressure") &&
        in.Ints(t.vpEquation, N, -6, 6, "vapour-pressure equation") &&
        in.Code(t.hlvMethod, kVaporisationMethods, "enthalpy of vaporisation method")))
    return false;
  lines.task = in.LineNumber();
  if (!in.Reals(t.molarVolume, N, "molar volume")) return false;
  if (t.geModel == kGeUniquac) {
    t.uniquacR.assign(Idx(N), 0.0);
    t.uniquacQ.assign(Idx(N), 0.0);
    double z = 0;
    for (int i = 0; i < N; ++i)
      if (!(in.Real(t.uniquacR[Idx(i)], "UNIQUAC r") && in.Real(t.uniquacQ[Idx(i)], "UNIQUAC q") &&
            in.Real(z, "UNIQUAC z")))
        return false;
  }
  if (t.geModel == kGeWilson && !in.Reals(t.wilsonVolume, N, "Wilson volume")) return false;
  for (int k = 0; k < 3; ++k)
    if (!in.Reals(t.pure[Idx(k)], N, "first-stage result")) return false;
  return true;
}

bool ParseReactions(FieldReader& in, ToDal2& t, std::string& why) {
  const int N = t.substances;
  double T2 = 0, p2 = 0;
  int unused = 0;
  t.n0.assign(Idx(N), 0.0);
  if (!(in.Code(t.exergyTable, kExergyTableCodes, "element exergy table") &&
        in.Int(t.reactions, 1, kMaxReactions, "number of reactions") &&
        in.Matrix(t.nu, t.reactions, N, "stoichiometric coefficient") &&
        in.Code(t.kSource, kKSources, "source of the equilibrium constants") &&
        in.Reals(t.deltaRG0, t.reactions, "delta(R)G0") && in.Real(t.T, "temperature") && in.Real(T2, "temperature") &&
        in.Real(t.p, "pressure") && in.Real(p2, "pressure") && in.Int(unused, kShortMin, kShortMax, "reserved line") &&
        in.Int(unused, kShortMin, kShortMax, "reserved line")))
    return false;
  for (double& n : t.n0)
    if (!in.Real(n, 0, kLargest, "initial amount (negative, too large or not a number)")) return false;
  if (!in.Reals(t.xi, t.reactions, "extent of reaction")) return false;
  // Only the marker itself means "not given"; the extents are given for all reactions or none.
  int given = 0;
  for (double x : t.xi)
    if (x != kExtentNotGiven) ++given;
  if (given != 0 && given != t.reactions) {
    why = "extents of reaction given for some reactions only";
    return false;
  }
  t.xiGiven = given > 0;
  return true;
}

bool ParseOptions(FieldReader& in, ToDal2& t, VolumeLines& lines) {
  const int N = t.substances;
  if (!in.Code(t.gMinProcedure, kGMinProcedures, "minimisation procedure")) return false;
  for (int k = 3; k < 7; ++k) {
    if (k == kMolarVolumeColumn) lines.firstStage = in.LineNumber();
    if (!in.Reals(t.pure[Idx(k)], N, "first-stage result")) return false;
  }
  if (!(in.Real(t.Tu, "temperature of the surroundings") && in.Real(t.pu, "pressure of the surroundings") &&
        in.Real(t.xiBegin, "diagram range") && in.Real(t.xiEnd, "diagram range") &&
        in.Int(t.diagramPoints, 0, kMaxDiagramPoints, "points per curve") && in.EmptyLine("empty line")))
    return false;
  t.diagramOffered = t.diagramPoints > 0;
  if (BinaryPairsWritten(t.geModel, t.gasModel))
    for (int i = 0; i + 1 < N; ++i)
      for (int j = i + 1; j < N; ++j) {
        std::array<double, 20> pair{};
        if (!(in.EmptyLine("empty line before a pair") && in.Reals(pair, "binary parameter"))) return false;
        t.binaryPairs.push_back(pair);
      }
  return true;
}

// A pure liquid takes the first stage's molar volume, or where that is not above 0 (and always
// without a database) the task's own: one that is 0 or below leaves the liquid without a volume
// (at constant volume no state of the vessel then starts), and is refused naming its line.
std::string LiquidWithoutVolume(const ToDal2& t, const VolumeLines& lines) {
  for (int i = 0; i < t.substances; ++i) {
    if (t.cpSource[Idx(i)] != kCpLiquid) continue;
    const double firstStage = t.kSource == kKWithoutDatabase ? 0.0 : t.pure[kMolarVolumeColumn][Idx(i)];
    if (firstStage > 0 || t.molarVolume[Idx(i)] > 0) continue;
    const std::size_t line = t.kSource == kKWithoutDatabase ? lines.task : lines.firstStage;
    return LineMessage(line + Idx(i),
                       "molar volume of the pure liquid (substance " + std::to_string(i + 1) + ") 0 or below");
  }
  return {};
}

}  // namespace

std::vector<std::string> FormatToDal2(const ToDal2& t) {
  TaskLines L;
  L.Int(0);
  L.Int(t.substances);
  L.Int(CodeNumber(t.phaseChoice));
  L.Int(-CodeNumber(t.reactionType));
  L.Int(CodeNumber(t.gasModel));
  L.Int(CodeNumber(t.mixingRule));
  L.Int(CodeNumber(t.parameterUnit));
  L.Int(0);
  L.Int(0);
  L.Int(CodeNumber(t.geModel));
  L.Int(CodeNumber(t.refSystem));
  L.Ints(t.cpSource);
  L.Int(CodeNumber(t.ulichOption));
  L.Real(t.constantCpTemperature);
  L.Int(CodeNumber(t.stateDefinition));
  L.Reals(t.vapourPressure);
  L.Ints(t.vpEquation);
  L.Int(CodeNumber(t.hlvMethod));
  L.Reals(t.molarVolume);
  constexpr double kUniquacZ = 10;  // the lattice coordination number, written as a constant
  if (t.geModel == kGeUniquac)
    for (int i = 0; i < t.substances; ++i) {
      L.Real(t.uniquacR.at(Idx(i)));
      L.Real(t.uniquacQ.at(Idx(i)));
      L.Real(kUniquacZ);
    }
  if (t.geModel == kGeWilson)
    for (int i = 0; i < t.substances; ++i) L.Real(t.wilsonVolume.at(Idx(i)));
  for (int k = 0; k < 3; ++k)
    for (double v : t.pure[Idx(k)]) L.LongD(v);
  L.Int(CodeNumber(t.exergyTable));
  L.Int(t.reactions);
  L.Matrix(t.nu, t.reactions, t.substances);
  L.Int(CodeNumber(t.kSource));
  for (double g : t.deltaRG0) L.LongD(g);
  for (double v : {t.T, t.T, t.p, t.p}) L.Real(v);
  L.Int(0);
  L.Int(0);
  L.Reals(t.n0);
  for (int r = 0; r < t.reactions; ++r)
    if (t.xiGiven)
      L.Real(t.xi.at(Idx(r)));
    else
      L.Text(kExtentNotGivenText);
  L.Int(CodeNumber(t.gMinProcedure));
  for (int k = 3; k < 7; ++k) L.Reals(t.pure[Idx(k)]);
  L.LongE(t.Tu);
  L.LongE(t.pu);
  L.Real(t.xiBegin);
  L.Real(t.xiEnd);
  if (t.diagramOffered)
    L.Int(t.diagramPoints);
  else
    L.Text("0");
  L.Text("");
  if (BinaryPairsWritten(t.geModel, t.gasModel))
    for (const auto& pair : t.binaryPairs) {
      L.Text("");
      for (double v : pair) L.Real(v);
    }
  return L.lines;
}

ReadResult ParseToDal2(std::string_view bytes, ToDal2& task) {
  FieldReader in(SplitLines(bytes));
  ToDal2 t;
  std::string reason;
  VolumeLines volumes;
  const bool ok = ParseModels(in, t) && ParseSubstances(in, t, volumes) && ParseReactions(in, t, reason) &&
                  ParseOptions(in, t, volumes);
  if (!ok) return ReadResult::Failed(reason.empty() ? in.Why() : reason);
  if (std::string why = LiquidWithoutVolume(t, volumes); !why.empty()) return ReadResult::Failed(why);
  task = std::move(t);
  return {};
}

std::string FormatFromDl2(const FromDl2& r) {
  ResultLines L;
  L.Int(CodeNumber(r.code));
  if (!stage2::HasValues(r.code)) {
    if (!r.message.empty()) L.Text(r.message);
    return L.bytes;
  }
  const FromDl2Head& h = r.head;
  L.Int(0);
  L.Int(CodeNumber(h.phaseState.value_or(kPhaseUnset)));
  L.Real(h.T);
  L.Real(h.p);
  L.Reals(h.xi);
  for (double v : {h.zeta, h.etaV, h.pBubble, h.pDew}) L.Real(v);
  for (const auto* column : {&h.nGlobal, &h.nV, &h.nL, &h.mu, &h.lnCoefficient}) L.Reals(*column);
  for (double v : h.scalars) L.Real(v);
  L.Reals(h.deltaRZ);
  L.Real(h.fuLV);
  for (const auto& row : h.products) L.Reals(row);
  L.Reals(h.fugacityV);
  L.Reals(h.activityL);
  for (double v : {h.tMean, h.dG, h.dH, h.dS, h.dV, h.dA, h.dU}) L.Real(v);
  L.Reals(h.effValues);
  for (const std::string& line : r.info) L.Text(line);
  L.Text("");
  if (!r.analysisGerman.empty()) {
    L.Text(kSecondLanguageMark);
    for (const std::string& line : r.analysisGerman) L.Text(line);
    L.Text("");
  }
  L.Text(kAnalysisMark);
  for (const std::string& line : r.analysis) L.Text(line);
  L.Text("");
  if (!r.message.empty()) L.Text(r.message);
  return L.bytes;
}

std::string FromDl2ClosingLine(std::string_view bytes) { return FromDl2ClosingLine(SplitLines(bytes)); }

std::string FromDl2ClosingLine(const std::vector<std::string>& lines) {
  std::size_t k = 0;
  while (k < lines.size() && lines[k] != kAnalysisMark) ++k;
  while (k < lines.size() && !lines[k].empty()) ++k;  // the analysis ends with an empty line
  return k + 1 < lines.size() ? lines[k + 1] : std::string();
}

namespace {

// Reads the lines of a section up to and including the empty line that ends it.
bool ReadSection(FieldReader& in, const char* what) {
  std::string line;
  do {
    if (!in.Line(line, what)) return false;
  } while (!line.empty());
  return true;
}

// The sections after the numeric head, each ended by an empty line: the additional information,
// the analysis in its second language after its mark line (when there is one), and the analysis
// after its mark line. A file that ends before them was cut short.
bool SectionsComplete(FieldReader& in) {
  std::string mark;
  if (!ReadSection(in, "additional information") || !in.Line(mark, "mark of the analysis")) return false;
  if (mark == kSecondLanguageMark && !(ReadSection(in, "analysis") && in.Line(mark, "mark of the analysis")))
    return false;
  if (mark != kAnalysisMark) return in.Fail("mark of the analysis");
  return ReadSection(in, "analysis");
}

}  // namespace

ReturnCode ParseFromDl2Head(std::string_view bytes, int substances, int reactions, FromDl2Head& h,
                            std::optional<ReturnCode>* fileCode) {
  return ParseFromDl2Head(SplitLines(bytes), substances, reactions, h, fileCode);
}

ReturnCode ParseFromDl2Head(std::vector<std::string> lines, int substances, int reactions, FromDl2Head& h,
                            std::optional<ReturnCode>* fileCode) {
  const std::size_t N = Idx(substances), R = Idx(reactions);
  h = FromDl2Head{};
  h.phaseState.reset();
  for (double* v :
       {&h.T, &h.p, &h.zeta, &h.etaV, &h.pBubble, &h.pDew, &h.fuLV, &h.tMean, &h.dG, &h.dH, &h.dS, &h.dV, &h.dA, &h.dU})
    *v = kNotRead;
  for (auto* column : {&h.nGlobal, &h.nV, &h.nL, &h.mu, &h.lnCoefficient, &h.fugacityV, &h.activityL})
    column->assign(N, kNotRead);
  h.xi.assign(R, kNotRead);
  h.deltaRZ.assign(R, kNotRead);
  h.scalars.fill(kNotRead);
  h.effValues.fill(kNotRead);
  std::array<double, 8> unread;
  unread.fill(kNotRead);
  h.products.assign(R, unread);

  FieldReader in(std::move(lines));
  int number = kIntNotRead, dropped = 0;
  if (fileCode) fileCode->reset();
  if (!in.Int(number, kShortMin, kShortMax, "return code")) {
    h.unread = in.Why();
    return runcode::kUnreadable;
  }
  const ReturnCode code = ReturnCodeOf(number);
  if (fileCode) *fileCode = code;
  if (!stage2::HasValues(code)) return code;
  in.Int(dropped, kShortMin, kShortMax, "second line");
  int phaseState = kIntNotRead;
  // Only a phase code is taken; any other number of the solver's is read past, as one not given.
  if (in.Int(phaseState, kShortMin, kShortMax, "phase state")) h.phaseState = CodeFromNumber(phaseState, kPhaseChoices);
  in.Real(h.T, "temperature");
  in.Single(h.p, "pressure");
  for (double& x : h.xi) in.Real(x, "extent of reaction");
  for (double* v : {&h.zeta, &h.etaV, &h.pBubble, &h.pDew}) in.Real(*v, "phase value");
  for (auto* column : {&h.nGlobal, &h.nV, &h.nL, &h.mu, &h.lnCoefficient})
    for (double& x : *column) in.Real(x, "per-substance value");
  for (double& x : h.scalars) in.Real(x, "state value");
  for (double& x : h.deltaRZ) in.Real(x, "delta(R)z");
  in.Real(h.fuLV, "Fu(LV)");
  for (auto& row : h.products) in.Reals(row, "per-reaction value");
  for (auto* column : {&h.fugacityV, &h.activityL})
    for (double& x : *column) in.Real(x, "per-substance value");
  for (double* v : {&h.tMean, &h.dG, &h.dH, &h.dS, &h.dV, &h.dA, &h.dU}) in.Real(*v, "difference");
  in.Reals(h.effValues, "efficiency value");
  if (in.ok() && SectionsComplete(in)) return code;
  h.unread = in.Why();
  return runcode::kUnreadable;
}

}  // namespace qv::solverfiles
