#include "calculation/SolverFiles.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "project/Helpers.h"

#include <cmath>

namespace qv {

namespace {

std::size_t U(int i) { return static_cast<std::size_t>(i); }

std::string Int(long long v) { return PrintInteger(v); }
std::string Real(double v) { return FormatSolver(v); }
std::string LongD(double v) { return FormatLong(v, 'D'); }

// The gas-model code of the solver files: the virial equation is told apart by its mixing rule.
int GasModelCode(const ProjectState& st) {
  if (st.VapourModel == 1 && st.MixingRule == 2) return 2;
  if (st.VapourModel == 1 && st.MixingRule == 3) return 3;
  return st.VapourModel;
}

int SignedVpEquation(const ProjectState& st, int i) {
  const int code = st.VpEquation.at(U(i));
  return st.UseHenry.at(U(i)) ? -code : code;
}

template <class F>
void PerSubstance(const ProjectState& st, std::vector<std::string>& lines, F value) {
  for (int i = 1; i <= st.KompCount; ++i) lines.push_back(value(i));
}

void NuLines(const ProjectState& st, std::vector<std::string>& lines) {
  for (int r = 1; r <= st.ActiveReactionCount; ++r)
    for (int i = 1; i <= st.KompCount; ++i) lines.push_back(Real(st.NuActive[U(i)][U(r)]));
}

// Writes an input file from its lines; a failure (also a value missing from the state) shows
// the system's error text under `title`.
void WriteInputFile(const ProjectState& st, const char* name, std::vector<std::string> (*lines)(const ProjectState&),
                    const char* title, Dialogs& dlg) {
  std::string error;
  try {
    if (WriteTextLines(InAppPath(st, name), lines(st), &error)) return;
  } catch (const std::exception& e) {
    error = e.what();
  }
  dlg.Message(error, title, MsgIcon::None);
}

template <class T>
void EnsureSize(std::vector<T>& v, int last) {
  if (v.size() < U(last + 1)) v.resize(U(last + 1));
}

// Reads a result file's values in order; after the first failure every read fails.
class ResultReader {
 public:
  explicit ResultReader(std::vector<std::string> lines) : in_(std::move(lines)) {}
  bool Number(double& v) { return ok_ = ok_ && in_.Number(v); }
  bool Integer(int& v) { return ok_ = ok_ && in_.Int(v, -32768, 32767); }
  bool Single(float& v) { return ok_ = ok_ && in_.Single(v); }
  // Elements first..last of a vector.
  bool Numbers(std::vector<double>& v, int first, int last) {
    EnsureSize(v, last);
    for (int k = first; k <= last && ok_; ++k) Number(v[U(k)]);
    return ok_;
  }
  bool ok() const { return ok_; }

 private:
  FieldReader in_;
  bool ok_ = true;
};

}  // namespace

std::vector<std::string> ToDal1Lines(const ProjectState& st) {
  std::vector<std::string> L;
  L.push_back(Int(0));
  L.push_back(Int(st.KompCount));
  L.push_back(Int(st.NoDbProject ? 0 : st.RefSystem));
  PerSubstance(st, L, [&](int i) { return Int(st.CpEquation.at(U(i))); });
  L.push_back(Int(st.UlichOption));
  L.push_back(Real(st.DeltaCpTemperature));
  L.push_back(Int(st.PhaseChoice));
  L.push_back(Int(GasModelCode(st)));
  PerSubstance(st, L, [&](int i) { return Real(st.VapourPressureT.at(U(i))); });
  PerSubstance(st, L, [&](int i) { return Int(SignedVpEquation(st, i)); });
  L.push_back(Int(st.HLV_Method));
  PerSubstance(st, L, [&](int i) { return Real(st.MolVolCond.at(U(i))); });
  L.push_back(Int(st.ActiveReactionCount));
  NuLines(st, L);
  L.push_back(Real(st.T_Input));
  L.push_back(Real(st.p_Input));
  L.push_back("");
  return L;
}

void WriteToDal1(const ProjectState& st, Dialogs& dlg) { WriteInputFile(st, kToDal1, ToDal1Lines, "error to_DAL1", dlg); }

void ReadFromDl1(ProjectState& st, int& code, std::vector<int>& stage1Codes, std::vector<double>& tail1,
                 std::vector<double>& tail2, std::vector<double>& tail3) {
  std::string bytes;
  if (!ReadFileBytes(InAppPath(st, kFromDl1), bytes)) {
    code = 100;
    return;
  }
  ReadFromDl1Text(st, bytes, code, stage1Codes, tail1, tail2, tail3);
}

void ReadFromDl1Text(ProjectState& st, std::string_view bytes, int& code, std::vector<int>& stage1Codes,
                     std::vector<double>& tail1, std::vector<double>& tail2, std::vector<double>& tail3) {
  code = 0;
  ResultReader in(SplitLines(bytes));
  if (!in.Integer(code)) {
    code = 100;
    return;
  }
  const int N = st.KompCount, R = st.ActiveReactionCount;
  EnsureSize(stage1Codes, N);
  for (int i = 1; i <= N; ++i)
    if (!in.Integer(stage1Codes[U(i)])) {
      code = 99;
      return;
    }
  if ((code >= 1 && code <= 100) || code < 0) return;
  for (auto* column : {&st.Stage1Pure1, &st.Stage1Pure2, &st.Stage1Pure3, &st.Stage1Pure4, &st.Stage1Pure5,
                       &st.Stage1Pure6, &st.Stage1Pure7})
    in.Numbers(*column, 1, N);
  EnsureSize(st.DeltaRG0Calc, R);
  EnsureSize(st.DeltaRG0, R);
  for (int r = 1; r <= R && in.ok(); ++r)
    if (in.Number(st.DeltaRG0Calc[U(r)])) st.DeltaRG0[U(r)] = st.DeltaRG0Calc[U(r)];
  in.Number(st.T_Input);
  in.Number(st.p_Input);
  EnsureSize(tail1, N);
  EnsureSize(tail2, N);
  EnsureSize(tail3, N);
  for (int i = 1; i <= N && in.ok(); ++i) {
    in.Number(tail1[U(i)]);
    in.Number(tail2[U(i)]);
    in.Number(tail3[U(i)]);
  }
  if (!in.ok()) code = 99;
}

std::vector<std::string> ToDal2Lines(const ProjectState& st) {
  std::vector<std::string> L;
  const int N = st.KompCount, R = st.ActiveReactionCount;
  L.push_back(Int(0));
  L.push_back(Int(N));
  L.push_back(Int(st.PhaseChoice));
  L.push_back(Int(st.ReakTyp == 7 ? -1 : -st.ReakTyp));
  L.push_back(Int(GasModelCode(st)));
  L.push_back(Int(st.MixingRule));
  for (int k = 0; k < 3; ++k) L.push_back(Int(0));
  L.push_back(Int(st.GEModel));
  L.push_back(Int(st.RefSystem));
  PerSubstance(st, L, [&](int i) {
    if (!st.NoDbProject) return Int(st.CpEquation.at(U(i)));
    return Int(st.PureS.at(U(i)) ? 3 : st.PureL.at(U(i)) ? 4 : 0);
  });
  L.push_back(Int(st.UlichOption));
  L.push_back(Real(st.DeltaCpTemperature));
  L.push_back(Int(st.StateDefinition));
  PerSubstance(st, L, [&](int i) { return Real(st.VapourPressureT.at(U(i))); });
  PerSubstance(st, L, [&](int i) { return Int(SignedVpEquation(st, i)); });
  L.push_back(Int(st.HLV_Method));
  PerSubstance(st, L, [&](int i) { return Real(st.MolVolCond.at(U(i))); });
  if (st.GEModel == 9)
    for (int i = 1; i <= N; ++i) {
      L.push_back(Real(st.Komp.at(U(i)).UniquacR));
      L.push_back(Real(st.Komp.at(U(i)).UniquacQ));
      L.push_back(".1000000E+02");
    }
  if (st.GEModel == 1)
    PerSubstance(st, L, [&](int i) {
      return st.WilsonVolumeFixed ? Real(st.WilsonVolume.at(U(i))) : std::string(".0000000E+00");
    });
  for (const auto* column : {&st.Stage1Pure1, &st.Stage1Pure2, &st.Stage1Pure3})
    PerSubstance(st, L, [&](int i) { return LongD(column->at(U(i))); });
  L.push_back(Int(st.ExergieTabelle));
  L.push_back(Int(R));
  NuLines(st, L);
  L.push_back(Int(st.NoDbProject ? 2 : st.ManualK ? 1 : 0));
  for (int r = 1; r <= R; ++r) L.push_back(LongD(st.DeltaRG0.at(U(r))));
  L.push_back(Real(st.T_Input));
  L.push_back(Real(st.T_Input));
  L.push_back(Real(st.p_Input));
  L.push_back(Real(st.p_Input));
  L.push_back(Int(0));
  L.push_back(Int(0));
  PerSubstance(st, L, [&](int i) { return Real(st.n0.at(U(i))); });
  for (int r = 1; r <= R; ++r) L.push_back(st.XiGiven ? Real(st.XiInput.at(U(r))) : std::string(".9999900E+05"));
  L.push_back(Int(st.GMinProcedure));
  for (const auto* column : {&st.Stage1Pure4, &st.Stage1Pure5, &st.Stage1Pure6, &st.Stage1Pure7})
    PerSubstance(st, L, [&](int i) { return Real(column->at(U(i))); });
  L.push_back(FormatLong(st.Tu, 'E'));
  L.push_back(FormatLong(st.pu, 'E'));
  L.push_back(st.XiStandard ? ".0000000E+00" : Real(st.XiBegin));
  L.push_back(st.XiStandard ? ".0000000E+00" : Real(st.XiEnd));
  L.push_back(st.ReactionCount == 1 && st.PhaseChoice != 3 ? Int(st.NP) : std::string("0"));
  L.push_back("");
  if ((st.GEModel > 0 && st.GEModel != 5 && st.GEModel != 6) || st.VapourModel > 0)
    for (int i = 1; i < N; ++i)
      for (int j = i + 1; j <= N; ++j) {
        L.push_back("");
        for (int k = 1; k <= 9; k += 2) {
          L.push_back(Real(st.BinaryPar(k, i, j)));
          L.push_back(Real(st.BinaryPar(k + 1, i, j)));
          L.push_back(Real(st.BinaryPar(k, j, i)));
          L.push_back(Real(st.BinaryPar(k + 1, j, i)));
        }
      }
  return L;
}

void WriteToDal2(const ProjectState& st, Dialogs& dlg) { WriteInputFile(st, kToDal2, ToDal2Lines, "error to_DAL2", dlg); }

void ReadFromDl2(ProjectState& st, int& code) {
  std::string bytes;
  if (!ReadFileBytes(InAppPath(st, kFromDl2), bytes)) {
    code = 100;
    return;
  }
  ReadFromDl2Text(st, bytes, code);
}

void ReadFromDl2Text(ProjectState& st, std::string_view bytes, int& code) {
  code = 0;
  ResultReader in(SplitLines(bytes));
  if (!in.Integer(code)) {
    code = 99;
    return;
  }
  if (code >= 2 && code <= 100) return;
  const int N = st.KompCount, R = st.ActiveReactionCount;
  int dropped = 0;
  in.Integer(dropped);
  in.Integer(st.PhaseStateEqu);
  if (st.PhaseChoice == 0) st.PhaseChoice = 1;
  in.Number(st.T_Calc);
  in.Single(st.P_Equ);
  in.Numbers(st.Xi_Equ, 1, R);
  in.Number(st.ZetaNaphtali);
  in.Number(st.EtaV);
  in.Number(st.P_LV);
  in.Number(st.P_VL);
  for (auto* column : {&st.Nres_Glob, &st.Nres_V, &st.Nres_L, &st.Dl2KompWert4, &st.Dl2KompWert5})
    in.Numbers(*column, 1, N);
  // The block of 37 scalars; the named ones also go to their own values.
  double* named[38] = {};
  named[1] = &st.G_HomV;
  named[3] = &st.G_HomL;
  named[5] = &st.G_V;
  named[7] = &st.G_L;
  named[9] = &st.G_Global;
  named[16] = &st.H_Equ;
  named[17] = &st.H_Start;
  named[22] = &st.S_Equ;
  named[23] = &st.S_Start;
  named[28] = &st.V_Equ;
  named[29] = &st.V_Start;
  named[31] = &st.U_Start;
  named[33] = &st.H0Pure;
  named[34] = &st.S0Pure;
  named[35] = &st.V0Pure;
  named[37] = &st.U0Pure;
  for (int k = 1; k <= 37 && in.ok(); ++k) {
    if (!in.Number(st.Dl2Wert[U(k)])) break;
    if (named[k]) *named[k] = st.Dl2Wert[U(k)];
    if (k == 9) st.G_S0L0 = st.G_Global - (st.G_L + st.G_V);
  }
  in.Numbers(st.DeltaRZ, 1, R);
  in.Number(st.FuLV);
  st.KpAvailable = 0;
  for (auto* v : {&st.ProdXV, &st.ProdPhi, &st.K_Equ, &st.ProdP, &st.Dl2ReakWert5, &st.ProdXL, &st.ProdF, &st.KaL})
    EnsureSize(*v, R);
  for (int r = 1; r <= R && in.ok(); ++r) {
    for (auto* v : {&st.ProdXV, &st.ProdPhi, &st.K_Equ, &st.ProdP, &st.Dl2ReakWert5, &st.ProdXL, &st.ProdF, &st.KaL})
      in.Number((*v)[U(r)]);
    if (in.ok()) st.KpAvailable += std::fabs(st.ProdPhi[U(r)] * st.ProdP[U(r)]);
  }
  in.Numbers(st.FugV, 1, N);
  in.Numbers(st.ActL, 1, N);
  for (double* v : {&st.T_Mean, &st.DeltaG, &st.DeltaH, &st.DeltaS, &st.DeltaV, &st.DeltaA, &st.DeltaU}) in.Number(*v);
  for (double& v : st.EffValues) in.Number(v);
  if (!in.ok()) code = 99;
}

}  // namespace qv
