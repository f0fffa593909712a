#include "calculation/SolverFiles.h"

#include "common/FixedText.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "dbcore/SubstanceRecord.h"
#include "project/Helpers.h"

#include <cmath>

namespace qv {

namespace {

namespace files = solverfiles;

// The gas-model code of the solver files: the virial equation is told apart by its mixing rule.
VapourModelCode GasModelCode(const ProjectState& st) {
  if (st.VapourModel == kGasVirial && st.MixingRule == kMixVanDerWaals) return kGasVirialVanDerWaals;
  if (st.VapourModel == kGasVirial && st.MixingRule == kMixVanDerWaalsKij) return kGasVirialVanDerWaalsKij;
  return st.VapourModel;
}

// A per-substance column of the state (indexed 1..N) as the files carry it (0..N-1).
template <class T, class F>
std::vector<T> PerSubstance(const ProjectState& st, F value) {
  std::vector<T> v;
  for (int i = 1; i <= st.KompCount; ++i) v.push_back(value(i));
  return v;
}

std::vector<double> Column(const ProjectState& st, const std::vector<double>& column) {
  return PerSubstance<double>(st, [&](int i) { return column.at(Idx(i)); });
}

std::vector<int> SignedVpEquations(const ProjectState& st) {
  return PerSubstance<int>(st, [&](int i) {
    const int code = st.VpEquation.at(Idx(i));
    return st.UseHenry.at(Idx(i)) ? -code : code;
  });
}

std::vector<std::vector<double>> ActiveNu(const ProjectState& st) {
  std::vector<std::vector<double>> nu(Idx(st.KompCount), std::vector<double>(Idx(st.ActiveReactionCount)));
  for (int i = 1; i <= st.KompCount; ++i)
    for (int r = 1; r <= st.ActiveReactionCount; ++r) nu[Idx(i - 1)][Idx(r - 1)] = st.NuActive.at(Idx(i)).at(Idx(r));
  return nu;
}

std::vector<double> PerReaction(const ProjectState& st, const std::vector<double>& values) {
  std::vector<double> v;
  for (int r = 1; r <= st.ActiveReactionCount; ++r) v.push_back(values.at(Idx(r)));
  return v;
}

// Writes an input file from its lines; a failure (also a value missing from the state) shows
// the system's error text under `title`. The file is replaced whole, without a flush to the disk:
// the solver reads it at once and it is written anew at every run.
void WriteInputFile(const ProjectState& st, const char* name, std::vector<std::string> (*lines)(const ProjectState&),
                    const char* title, Dialogs& dlg) {
  std::string error;
  try {
    std::string bytes;
    for (const std::string& line : lines(st)) bytes += line + "\r\n";
    if (st.WorkDir.empty())
      error = "this session has no working folder for the solver files";
    else if (WriteFixedFile(InWorkDir(st, name), bytes, &error, WriteSafety::Atomic))
      return;
  } catch (const std::exception& e) {
    error = e.what();
  }
  dlg.Message(error, title, MsgIcon::None);
}

template <class T>
void EnsureSize(std::vector<T>& v, int last) {
  if (last >= 0 && v.size() < Idx(last + 1)) v.resize(Idx(last + 1));
}

// Takes a value the result file delivered; one it did not deliver leaves the state's value.
void Take(double read, double& into) {
  if (!std::isnan(read)) into = read;
}
void Take(int read, int& into) {
  if (read != files::kIntNotRead) into = read;
}
// The scalars of the second stage's head that the state also keeps under their own names.
struct NamedScalar {
  files::HeadScalar scalar;
  double ProjectState::*value;
};
constexpr NamedScalar kNamedScalars[] = {
    {files::HeadScalar::GReactionV, &ProjectState::G_HomV}, {files::HeadScalar::GReactionL, &ProjectState::G_HomL},
    {files::HeadScalar::GPhaseV, &ProjectState::G_V},       {files::HeadScalar::GPhaseL, &ProjectState::G_L},
    {files::HeadScalar::GEqu, &ProjectState::G_Global},     {files::HeadScalar::HEqu, &ProjectState::H_Equ},
    {files::HeadScalar::HStart, &ProjectState::H_Start},    {files::HeadScalar::SEqu, &ProjectState::S_Equ},
    {files::HeadScalar::SStart, &ProjectState::S_Start},    {files::HeadScalar::VEqu, &ProjectState::V_Equ},
    {files::HeadScalar::VStart, &ProjectState::V_Start},    {files::HeadScalar::UStart, &ProjectState::U_Start},
    {files::HeadScalar::HStartPure, &ProjectState::H0Pure}, {files::HeadScalar::SStartPure, &ProjectState::S0Pure},
    {files::HeadScalar::VStartPure, &ProjectState::V0Pure}, {files::HeadScalar::UStartPure, &ProjectState::U0Pure},
};

// A column of the file (0..count-1) into a state column (1..count).
template <class T>
void TakeColumn(const std::vector<T>& read, std::vector<T>& into) {
  EnsureSize(into, static_cast<int>(read.size()));
  for (std::size_t k = 0; k < read.size(); ++k) Take(read[k], into[k + 1]);
}

}  // namespace

files::ToDal1 ToDal1Of(const ProjectState& st) {
  files::ToDal1 t;
  t.substances = st.KompCount;
  t.refSystem = st.NoDbProject ? kRefNone : st.RefSystem;
  t.cpEquation = PerSubstance<int>(st, [&](int i) { return st.CpEquation.at(Idx(i)); });
  t.ulichOption = st.UlichOption;
  t.constantCpTemperature = st.DeltaCpTemperature;
  t.phaseChoice = st.PhaseChoice;
  t.gasModel = GasModelCode(st);
  t.vapourPressure = Column(st, st.VapourPressureT);
  t.vpEquation = SignedVpEquations(st);
  t.hlvMethod = st.HLV_Method;
  t.molarVolume = Column(st, st.MolVolCond);
  t.reactions = st.ActiveReactionCount;
  t.nu = ActiveNu(st);
  t.T = st.T_Input;
  t.p = st.p_Input;
  return t;
}

std::vector<std::string> ToDal1Lines(const ProjectState& st) { return files::FormatToDal1(ToDal1Of(st)); }

void WriteToDal1(const ProjectState& st, Dialogs& dlg) {
  WriteInputFile(st, kToDal1, ToDal1Lines, "error to_DAL1", dlg);
}

namespace {

// A given quantity (positive: the one to be found carries -Kx) that the result repeats.
bool SameCondition(double task, double result) {
  return !(task > 0) || std::fabs(result - task) <= kSameCondition * task;
}

bool OfThisTask(const ProjectState& st, const files::FromDl1& r) {
  return SameCondition(st.T_Input, r.T) && SameCondition(st.p_Input, r.p);
}

std::string ConditionText(double x, const char* unit) { return Trim(StrNumber(x)) + " " + unit; }

}  // namespace

ReadResult ReadResultFile(const ProjectState& st, const char* name, std::string& bytes) {
  return ReadWorkFile(st, name, bytes, files::kMaxResultFileBytes);
}

Stage1Run ReadFromDl1(ProjectState& st) {
  std::string bytes;
  if (!ReadResultFile(st, kFromDl1, bytes)) {
    Stage1Run none;
    none.code = runcode::kNoResult;
    return none;
  }
  return ReadFromDl1Text(st, bytes);
}

Stage1Run ReadFromDl1Text(ProjectState& st, std::string_view bytes) {
  const int N = std::max(st.KompCount, 0), R = std::max(st.ActiveReactionCount, 0);
  files::FromDl1 r;
  Stage1Run run;
  run.code = files::ParseFromDl1(bytes, N, R, r);
  // A file that cannot be read to its end: the value that stopped the reader is the reason.
  run.reason = r.unread.empty() ? r.message : r.unread;
  if (run.code == runcode::kNoResult) return run;
  TakeColumn(r.substanceCodes, run.codes);
  if (!files::stage1::HasValues(r.code)) return run;
  // A file cut short keeps what it gave (99); a complete one must be this task's.
  if (run.code != runcode::kUnreadable && !OfThisTask(st, r)) {
    Stage1Run other;
    other.code = runcode::kNoResult;
    other.failure = std::string(kFromDl1) + " holds a result for T = " + ConditionText(r.T, "K") +
                    " and p = " + ConditionText(r.p, "kPa") + "," + kCrLf +
                    "not for this calculation's T = " + ConditionText(st.T_Input, "K") +
                    " and p = " + ConditionText(st.p_Input, "kPa") + ":" + kCrLf +
                    "it is the result of another task and is not used.";
    return other;
  }
  std::vector<double>* columns[7] = {&st.Stage1Pure1, &st.Stage1Pure2, &st.Stage1Pure3, &st.Stage1Pure4,
                                     &st.Stage1Pure5, &st.Stage1Pure6, &st.Stage1Pure7};
  for (std::size_t k = 0; k < 7; ++k) TakeColumn(r.pure[k], *columns[k]);
  TakeColumn(r.deltaRG0, st.DeltaRG0Calc);
  TakeColumn(r.deltaRG0, st.DeltaRG0);
  Take(r.T, st.T_Input);
  Take(r.p, st.p_Input);
  std::vector<double>* tails[3] = {&run.tail1, &run.tail2, &run.tail3};
  for (std::size_t k = 0; k < 3; ++k) {
    std::vector<double> column;
    for (const auto& t : r.tails) column.push_back(t[k]);
    TakeColumn(column, *tails[k]);
  }
  return run;
}

files::ToDal2 ToDal2Of(const ProjectState& st) {
  files::ToDal2 t;
  const int N = st.KompCount;
  t.substances = N;
  t.phaseChoice = st.PhaseChoice;
  // The isosteric type goes as the isothermal-isobaric one.
  t.reactionType = st.ReakTyp == kIsosteric ? kIsothermalIsobaric : st.ReakTyp;
  t.gasModel = GasModelCode(st);
  t.mixingRule = st.MixingRule;
  // The solver needs the unit to read the Wilson and NRTL parameters; no other model has one.
  if (st.GEModel == kGeWilson || st.GEModel == kGeNrtl) t.parameterUnit = st.GEParUnit;
  t.geModel = st.GEModel;
  t.refSystem = st.RefSystem;
  t.cpSource = PerSubstance<int>(st, [&](int i) -> int {
    if (!st.NoDbProject) return st.CpEquation.at(Idx(i));
    return st.PureS.at(Idx(i)) ? kCpSolid : st.PureL.at(Idx(i)) ? kCpLiquid : kCpNone;
  });
  t.ulichOption = st.UlichOption;
  t.constantCpTemperature = st.DeltaCpTemperature;
  t.stateDefinition = st.StateDefinition;
  t.vapourPressure = Column(st, st.VapourPressureT);
  t.vpEquation = SignedVpEquations(st);
  t.hlvMethod = st.HLV_Method;
  t.molarVolume = Column(st, st.MolVolCond);
  if (st.GEModel == kGeUniquac) {
    t.uniquacR = PerSubstance<double>(st, [&](int i) { return static_cast<double>(st.Komp.at(Idx(i)).UniquacR); });
    t.uniquacQ = PerSubstance<double>(st, [&](int i) { return static_cast<double>(st.Komp.at(Idx(i)).UniquacQ); });
  }
  if (st.GEModel == kGeWilson)
    t.wilsonVolume =
        PerSubstance<double>(st, [&](int i) { return st.WilsonVolumeFixed ? st.WilsonVolume.at(Idx(i)) : 0.0; });
  const std::vector<double>* pure[7] = {&st.Stage1Pure1, &st.Stage1Pure2, &st.Stage1Pure3, &st.Stage1Pure4,
                                        &st.Stage1Pure5, &st.Stage1Pure6, &st.Stage1Pure7};
  for (std::size_t k = 0; k < 7; ++k) t.pure[k] = Column(st, *pure[k]);
  t.exergyTable = st.ExergieTabelle;
  t.reactions = st.ActiveReactionCount;
  t.nu = ActiveNu(st);
  t.kSource = st.NoDbProject ? files::kKWithoutDatabase : st.ManualK ? files::kKGiven : files::kKFromData;
  t.deltaRG0 = PerReaction(st, st.DeltaRG0);
  t.T = st.T_Input;
  t.p = st.p_Input;
  t.n0 = Column(st, st.n0);
  t.xiGiven = st.XiGiven;
  if (st.XiGiven) t.xi = PerReaction(st, st.XiInput);
  t.gMinProcedure = st.GMinProcedure;
  t.Tu = st.Tu;
  t.pu = st.pu;
  t.xiBegin = st.XiStandard ? 0 : st.XiBegin;
  t.xiEnd = st.XiStandard ? 0 : st.XiEnd;
  t.diagramOffered = st.ReactionCount == 1 && st.PhaseChoice != kPhaseVapourLiquid;
  t.diagramPoints = st.NP;
  if (files::BinaryPairsWritten(t.geModel, t.gasModel))
    for (int i = 1; i < N; ++i)
      for (int j = i + 1; j <= N; ++j) {
        std::array<double, 20> pair{};
        std::size_t at = 0;
        for (int k = 1; k <= 9; k += 2)
          for (float v :
               {st.BinaryPar(k, i, j), st.BinaryPar(k + 1, i, j), st.BinaryPar(k, j, i), st.BinaryPar(k + 1, j, i)})
            pair[at++] = v;
        t.binaryPairs.push_back(pair);
      }
  return t;
}

std::vector<std::string> ToDal2Lines(const ProjectState& st) { return files::FormatToDal2(ToDal2Of(st)); }

void WriteToDal2(const ProjectState& st, Dialogs& dlg) {
  WriteInputFile(st, kToDal2, ToDal2Lines, "error to_DAL2", dlg);
}

ReturnCode ReadFromDl2(ProjectState& st) {
  std::string bytes;
  if (!ReadResultFile(st, kFromDl2, bytes)) return runcode::kNoResult;
  return ReadFromDl2Text(st, bytes);
}

ReturnCode ReadFromDl2Text(ProjectState& st, std::string_view bytes) { return ReadFromDl2Lines(st, SplitLines(bytes)); }

ReturnCode ReadFromDl2Lines(ProjectState& st, std::vector<std::string> lines) {
  return ReadFromDl2Head(st, std::move(lines)).code;
}

Stage2HeadRead ReadFromDl2Head(ProjectState& st, std::vector<std::string> lines) {
  const int N = std::max(st.KompCount, 0), R = std::max(st.ActiveReactionCount, 0);
  files::FromDl2Head h;
  std::optional<ReturnCode> fileCode;
  const ReturnCode code = files::ParseFromDl2Head(std::move(lines), N, R, h, &fileCode);
  // No code, or an error code: every result value stays as it was.
  if (!fileCode || !files::stage2::HasValues(*fileCode)) return {code, std::move(h.unread)};
  if (h.phaseState) st.PhaseStateEqu = *h.phaseState;
  if (st.PhaseChoice == kPhaseUnset) st.PhaseChoice = kPhaseVapour;
  Take(h.T, st.T_Calc);
  if (!std::isnan(h.p)) st.P_Equ = static_cast<float>(h.p);
  TakeColumn(h.xi, st.Xi_Equ);
  Take(h.zeta, st.ZetaNaphtali);
  Take(h.etaV, st.EtaV);
  Take(h.pBubble, st.P_LV);
  Take(h.pDew, st.P_VL);
  TakeColumn(h.nGlobal, st.Nres_Glob);
  TakeColumn(h.nV, st.Nres_V);
  TakeColumn(h.nL, st.Nres_L);
  TakeColumn(h.mu, st.Dl2KompWert4);
  TakeColumn(h.lnCoefficient, st.Dl2KompWert5);
  // The block of scalars; the named ones also go to their own values.
  for (const files::HeadScalar s : files::AllHeadScalars()) Take(h.scalars[s], st.Dl2Wert[s]);
  for (const auto& [scalar, value] : kNamedScalars) Take(h.scalars[scalar], st.*value);
  if (!std::isnan(h.scalars[files::HeadScalar::GEqu])) st.G_S0L0 = st.G_Global - (st.G_L + st.G_V);
  TakeColumn(h.deltaRZ, st.DeltaRZ);
  Take(h.fuLV, st.FuLV);
  st.KpAvailable = 0;
  std::vector<double>* products[8] = {&st.ProdXV,       &st.ProdPhi, &st.K_Equ, &st.ProdP,
                                      &st.Dl2ReakWert5, &st.ProdXL,  &st.ProdF, &st.KaL};
  for (auto* v : products) EnsureSize(*v, R);
  for (int r = 1; r <= R; ++r) {
    const auto& row = h.products[Idx(r - 1)];
    bool complete = true;
    for (std::size_t k = 0; k < 8; ++k) {
      Take(row[k], (*products[k])[Idx(r)]);
      complete = complete && !std::isnan(row[k]);
    }
    if (complete) st.KpAvailable += std::fabs(st.ProdPhi[Idx(r)] * st.ProdP[Idx(r)]);
  }
  TakeColumn(h.fugacityV, st.FugV);
  TakeColumn(h.activityL, st.ActL);
  for (auto [read, into] : {std::pair{h.tMean, &st.T_Mean}, std::pair{h.dG, &st.DeltaG}, std::pair{h.dH, &st.DeltaH},
                            std::pair{h.dS, &st.DeltaS}, std::pair{h.dV, &st.DeltaV}, std::pair{h.dA, &st.DeltaA},
                            std::pair{h.dU, &st.DeltaU}})
    Take(read, *into);
  for (std::size_t k = 0; k < st.EffValues.size(); ++k) Take(h.effValues[k], st.EffValues[k]);
  return {code, std::move(h.unread)};
}

}  // namespace qv
