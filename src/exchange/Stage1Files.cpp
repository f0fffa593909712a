#include "exchange/Stage1Files.h"

#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/TextFile.h"
#include "exchange/CodeNames.h"
#include "exchange/FileForms.h"
#include "exchange/SolverCodes.h"

#include <optional>

namespace qv::solverfiles {

std::vector<std::string> FormatToDal1(const ToDal1& t) {
  TaskLines L;
  L.Int(0);
  L.Int(t.substances);
  L.Int(CodeNumber(t.refSystem));
  L.Ints(t.cpEquation);
  L.Int(CodeNumber(t.ulichOption));
  L.Real(t.constantCpTemperature);
  L.Int(CodeNumber(t.phaseChoice));
  L.Int(CodeNumber(t.gasModel));
  L.Reals(t.vapourPressure);
  L.Ints(t.vpEquation);
  L.Int(CodeNumber(t.hlvMethod));
  L.Reals(t.molarVolume);
  L.Int(t.reactions);
  L.Matrix(t.nu, t.reactions, t.substances);
  L.Real(t.T);
  L.Real(t.p);
  L.Text("");
  return L.lines;
}

namespace {

// The first stage computes for a phase and a method of the enthalpy of vaporisation the user chose.
constexpr auto kChosenPhases = CodesOf(kPhaseChoiceNames);
constexpr std::array kChosenVaporisationMethods = {kHvapDatabase, kHvapFromVapourPressure, kHvapChen, kHvapKobayashi};

}  // namespace

ReadResult ParseToDal1(std::string_view bytes, ToDal1& task) {
  FieldReader in(SplitLines(bytes));
  ToDal1 t;
  int unused = 0;
  const bool ok =
      in.Int(unused, -32768, 32767, "first line") && in.Int(t.substances, 1, kMaxSubstances, "number of substances") &&
      in.Code(t.refSystem, kReferenceSystems, "reference system") &&
      in.Ints(t.cpEquation, t.substances, 0, 4, "heat-capacity function") &&
      in.Code(t.ulichOption, kUlichOptions, "heat-capacity option") &&
      in.Real(t.constantCpTemperature, "temperature of constant heat capacity") &&
      in.Code(t.phaseChoice, kChosenPhases, "phase choice") && in.Code(t.gasModel, kTaskGasModels, "gas model") &&
      in.Reals(t.vapourPressure, t.substances, "vapour pressure") &&
      in.Ints(t.vpEquation, t.substances, -6, 6, "vapour-pressure equation") &&
      in.Code(t.hlvMethod, kChosenVaporisationMethods, "enthalpy of vaporisation method") &&
      in.Reals(t.molarVolume, t.substances, "molar volume") &&
      in.Int(t.reactions, 1, kMaxReactions, "number of reactions") &&
      in.Matrix(t.nu, t.reactions, t.substances, "stoichiometric coefficient") && in.Real(t.T, "temperature") &&
      in.Real(t.p, "pressure");
  if (!ok) return ReadResult::Failed(in.Why());
  task = std::move(t);
  return {};
}

std::string FormatFromDl1(const FromDl1& r) {
  ResultLines L;
  L.Int(CodeNumber(r.code));
  L.Ints(r.substanceCodes);
  if (stage1::HasValues(r.code)) {
    for (const auto& column : r.pure) L.Reals(column);
    L.Reals(r.deltaRG0);
    L.Real(r.T);
    L.Real(r.p);
    for (const auto& t : r.tails) L.Record(t);
  } else {
    // When the task could not be read the number of substances is unknown: the reader takes the
    // codes of its own substances and no more, so the largest number of zeros serves every project.
    for (std::size_t i = r.substanceCodes.size(); i < static_cast<std::size_t>(kMaxSubstances); ++i) L.Int(0);
  }
  if (!r.message.empty()) L.Text(r.message);
  return L.bytes;
}

namespace {

// The line after the values, when there is one: what the solver says went wrong.
void ReadMessage(FieldReader& in, std::string& message) {
  if (std::optional<std::string> line = in.WholeLine()) message = Trim(*line);
}

}  // namespace

ReturnCode ParseFromDl1(std::string_view bytes, int substances, int reactions, FromDl1& r) {
  const std::size_t N = static_cast<std::size_t>(substances), R = static_cast<std::size_t>(reactions);
  r = FromDl1{};
  r.substanceCodes.assign(N, kIntNotRead);
  for (auto& column : r.pure) column.assign(N, kNotRead);
  r.deltaRG0.assign(R, kNotRead);
  r.T = r.p = kNotRead;
  r.tails.assign(N, {kNotRead, kNotRead, kNotRead});
  FieldReader in(SplitLines(bytes));
  int code = 0;
  if (!in.Int(code, -32768, 32767, "return code")) {
    r.unread = in.Why();
    return runcode::kNoResult;
  }
  r.code = ReturnCodeOf(code);
  for (int& c : r.substanceCodes)
    if (!in.Int(c, -32768, 32767, "per-substance code")) {
      r.unread = in.Why();
      return runcode::kUnreadable;
    }
  if (!stage1::HasValues(r.code)) {
    // The codes of substances this project has not, written when the task was not read.
    for (std::size_t i = N; i < static_cast<std::size_t>(kMaxSubstances); ++i) in.SkipLine();
    ReadMessage(in, r.message);
    return r.code;
  }
  for (auto& column : r.pure)
    for (double& x : column) in.Real(x, "first-stage result");
  for (double& g : r.deltaRG0) in.Real(g, "delta(R)G0");
  in.Real(r.T, "temperature");
  in.Real(r.p, "pressure");
  for (auto& t : r.tails) in.Reals(t, "trailing value");
  if (!in.ok()) {
    r.unread = in.Why();
    return runcode::kUnreadable;
  }
  ReadMessage(in, r.message);
  return r.code;
}

}  // namespace qv::solverfiles
