/*
 * Parses the two task files and the working database that the solver programs read, and formats
 * the result texts they write. Each reader takes values in file order through one TaskReader and
 * fills a local object. It copies that object to the caller only when every value has passed, so a
 * failed read leaves the caller's task or substances as they were. The second-stage reader is
 * split into four parts, called in the order of the file's sections. The formatters put every
 * number through ResultNumber, one per line, and end each line with CR LF.
 */
#include "solver/SolverFiles.h"

#include "common/NumberText.h"
#include "common/TextFile.h"
#include "database/core/DbRecordCodec.h"
#include "solver/TaskReader.h"

#include <cmath>

namespace qv::thermo {

bool ReadStage1Task(std::string_view bytes, Stage1Task& task, std::string* why) {
  TaskReader in(bytes);
  Stage1Task t;
  // The first line is checked for its range and then dropped.
  int unused = 0;
  // Each count is read before the lists it sizes: four per-substance lists take t.substances
  // values and nu is a reactions-by-substances matrix, so the reads must stay in this order. The
  // && chain stops at the first failing value, and in.Why() then names it.
  const bool ok =
      in.Int(unused, -32768, 32767, "first line") &&
      in.Int(t.substances, 1, kMaxSubstances, "number of substances") &&
      in.Int(t.refSystem, 0, 2, "reference system") &&
      in.Ints(t.cpEquation, t.substances, 0, 4, "heat-capacity function") &&
      in.Int(t.ulichOption, -32768, 32767, "heat-capacity option") &&
      in.Real(t.constantCpTemperature, "temperature of constant heat capacity") &&
      in.Int(t.phaseChoice, 1, 3, "phase choice") &&
      in.Int(t.gasModel, -1, 5, "gas model") &&
      in.Reals(t.vapourPressure, t.substances, "vapour pressure") &&
      in.Ints(t.vpEquation, t.substances, -6, 6, "vapour-pressure equation") &&
      in.Int(t.hlvMethod, 1, 4, "enthalpy of vaporisation method") &&
      in.Reals(t.molarVolume, t.substances, "molar volume") &&
      in.Int(t.reactions, 1, kMaxReactions, "number of reactions") &&
      in.Matrix(t.nu, t.reactions, t.substances, "stoichiometric coefficient") &&
      in.Real(t.T, "temperature") && in.Real(t.p, "pressure");
  if (!ok) {
    if (why) *why = in.Why();
    return false;
  }
  task = t;
  return true;
}

bool ReadWorkDatabase(std::string_view bytes, int expected, std::vector<SubstanceData>& substances,
                      std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  constexpr std::size_t L = DbRecZ06::kLength;
  // A file shorter than one record, or holding a partial record, is refused before anything is
  // decoded.
  if (bytes.size() < L || bytes.size() % L != 0) return fail("not a whole number of records");
  DbRecZ06 header;
  if (!DecodeDbRecord(bytes.substr(0, L), header)) return fail("header not readable");
  // The number of records after the header; for example, a file of 4 L bytes gives 3.
  const std::size_t records = bytes.size() / L - 1;
  // The header's count must agree with both the file's length and the task, so a file cut short or
  // one from another project is refused.
  if (header.Nr < 1 || static_cast<std::size_t>(header.Nr) != records)
    return fail("the header counts " + std::to_string(header.Nr) + " substances, the file holds " +
                std::to_string(records));
  if (header.Nr != expected)
    return fail("the file holds " + std::to_string(header.Nr) + " substances, the task " +
                std::to_string(expected));
  std::vector<SubstanceData> out;
  for (std::size_t r = 1; r <= records; ++r) {
    DbRecZ06 rec;
    if (!DecodeDbRecord(bytes.substr(r * L, L), rec)) return fail("record not readable");
    SubstanceData s;
    // r counts substance records from 1 after the header, so r + 1 is the record's place in the
    // file with the header as record 1: the first substance is reported as record 2.
    if (ApplyZ06Record(rec, s).any()) return fail("record " + std::to_string(r + 1) + " holds unusable values");
    out.push_back(s);
  }
  // The caller's vector is replaced only after every record has decoded.
  substances = std::move(out);
  return true;
}

namespace {

// An extent at or above this value less 0.5 counts as not given; for example, 99989.4 counts as
// given.
constexpr double kExtentNotGiven = 99990;

bool ReadStage2Models(TaskReader& in, Stage2Task& t) {
  int reaktyp = 0, unused = 0;
  if (!(in.Int(unused, -32768, 32767, "first line") &&
        in.Int(t.substances, 1, kMaxSubstances, "number of substances") &&
        in.Int(t.phaseChoice, 0, 3, "phase choice") &&
        in.Int(reaktyp, -6, -1, "reaction type") &&
        in.Int(t.gasModel, -1, 5, "gas model") &&
        in.Int(t.mixingRule, 0, 5, "mixing rule") &&
        in.Int(unused, -32768, 32767, "reserved line") && in.Int(unused, -32768, 32767, "reserved line") &&
        in.Int(unused, -32768, 32767, "reserved line") &&
        in.Int(t.geModel, 0, 9, "activity-coefficient model") &&
        in.Int(t.refSystem, 0, 2, "reference system")))
    return false;
  // A phase choice of 0 is taken as 1.
  if (t.phaseChoice == 0) t.phaseChoice = 1;
  // The reaction type is stored positive: -6..-1 in the file become 6..1.
  t.reactionType = -reaktyp;
  return true;
}

bool ReadStage2Substances(TaskReader& in, Stage2Task& t) {
  const int N = t.substances;
  if (!(in.Ints(t.cpSource, N, 0, 4, "heat-capacity source") &&
        in.Int(t.ulichOption, -32768, 32767, "heat-capacity option") &&
        in.Real(t.constantCpTemperature, "temperature of constant heat capacity") &&
        in.Int(t.stateDefinition, 0, 3, "definition of the states") &&
        in.Reals(t.vapourPressure, N, "vapour pressure") &&
        in.Ints(t.vpEquation, N, -6, 6, "vapour-pressure equation") &&
        in.Int(t.hlvMethod, 0, 4, "enthalpy of vaporisation method") &&
        in.Reals(t.molarVolume, N, "molar volume")))
    return false;
  // With geModel 9 the file gives r, q and z for each substance in turn; only r and q are kept.
  if (t.geModel == 9) {
    t.uniquacR.assign(static_cast<std::size_t>(N), 0.0);
    t.uniquacQ.assign(static_cast<std::size_t>(N), 0.0);
    double z = 0;
    for (int i = 0; i < N; ++i)
      if (!(in.Real(t.uniquacR[static_cast<std::size_t>(i)], "UNIQUAC r") &&
            in.Real(t.uniquacQ[static_cast<std::size_t>(i)], "UNIQUAC q") && in.Real(z, "UNIQUAC z")))
        return false;
  }
  // Wilson volumes appear only with geModel 1. First-stage result columns 0 to 2 follow, and
  // columns 3 to 6 come after the reaction section, in ReadStage2Options.
  if (t.geModel == 1 && !in.Reals(t.wilsonVolume, N, "Wilson volume")) return false;
  for (int k = 0; k < 3; ++k)
    if (!in.Reals(t.pure[static_cast<std::size_t>(k)], N, "first-stage result")) return false;
  return true;
}

bool ReadStage2Reactions(TaskReader& in, Stage2Task& t) {
  const int N = t.substances;
  double T2 = 0, p2 = 0;
  int unused = 0;
  if (!(in.Int(t.exergyTable, 0, 3, "element exergy table") &&
        in.Int(t.reactions, 1, kMaxReactions, "number of reactions") &&
        in.Matrix(t.nu, t.reactions, N, "stoichiometric coefficient") &&
        in.Int(t.kSource, 0, 2, "source of the equilibrium constants") &&
        in.Reals(t.deltaRG0, t.reactions, "delta(R)G0") &&
        in.Real(t.T, "temperature") && in.Real(T2, "temperature") && in.Real(t.p, "pressure") &&
        in.Real(p2, "pressure") && in.Int(unused, -32768, 32767, "reserved line") &&
        in.Int(unused, -32768, 32767, "reserved line") &&
        in.Reals(t.n0, N, "initial amount") && in.Reals(t.xi, t.reactions, "extent of reaction")))
    return false;
  // A negative initial amount is refused without a reader reason, so ReadStage2Task reports
  // "values out of range".
  for (double n : t.n0)
    if (n < 0) return false;
  int given = 0;
  // Extents must be given for all reactions or for none. With 3 reactions and xi {0.5, 99990,
  // 99990}, given is 1 and the task is refused; with all three at 99990, given is 0 and xiGiven is
  // false.
  for (double x : t.xi)
    if (x < kExtentNotGiven - 0.5) ++given;
  if (given != 0 && given != t.reactions) return false;
  t.xiGiven = given > 0;
  return true;
}

bool ReadStage2Options(TaskReader& in, Stage2Task& t) {
  const int N = t.substances;
  if (!in.Int(t.gMinProcedure, 0, 2, "minimisation procedure")) return false;
  for (int k = 3; k < 7; ++k)
    if (!in.Reals(t.pure[static_cast<std::size_t>(k)], N, "first-stage result")) return false;
  if (!(in.Real(t.Tu, "temperature of the surroundings") && in.Real(t.pu, "pressure of the surroundings") &&
        in.Real(t.xiBegin, "diagram range") && in.Real(t.xiEnd, "diagram range") &&
        in.Int(t.diagramPoints, 0, 10000, "points per curve") && in.EmptyLine("empty line")))
    return false;
  // Pair blocks are present when a liquid model other than 0, 5 and 6 is chosen, or any gas model
  // above 0.
  const bool pairs = (t.geModel > 0 && t.geModel != 5 && t.geModel != 6) || t.gasModel > 0;
  if (pairs)
    for (int i = 0; i + 1 < N; ++i)
      for (int j = i + 1; j < N; ++j) {
        // Pairs come in the order (0,1), (0,2), ..., (1,2), ..., giving N(N - 1)/2 blocks of one
        // empty line and 20 values each; for N = 3 that is three blocks, 63 lines.
        std::array<double, 20> pair{};
        if (!in.EmptyLine("empty line before a pair")) return false;
        for (double& v : pair)
          if (!in.Real(v, "binary parameter")) return false;
        t.binaryPairs.push_back(pair);
      }
  return true;
}

void Line(std::string& bytes, const std::string& line) { bytes += line + "\r\n"; }
void Numbers(std::string& bytes, const std::vector<double>& values) {
  for (double v : values) Line(bytes, ResultNumber(v));
}

}  // namespace

bool ReadStage2Task(std::string_view bytes, Stage2Task& task, std::string* why) {
  TaskReader in(bytes);
  Stage2Task t;
  const bool ok = ReadStage2Models(in, t) && ReadStage2Substances(in, t) && ReadStage2Reactions(in, t) &&
                  ReadStage2Options(in, t);
  if (!ok) {
    // The range checks made after the reader's own ones fail without setting in.Why(), so a
    // generic reason stands in for them.
    if (why) *why = in.Why().empty() ? "values out of range" : in.Why();
    return false;
  }
  task = t;
  return true;
}

std::string FormatStage2Result(const Stage2Result& r) {
  std::string b;
  Line(b, PrintInteger(r.code));
  // Codes 2 to 100 carry only the code and the reason line; codes 0, 1 and above 100 carry the
  // whole numeric head.
  if (r.code >= 2 && r.code <= 100) {
    if (!r.message.empty()) Line(b, r.message);
    return b;
  }
  const Stage2Output& o = r.out;
  // A line holding 0 follows the code.
  Line(b, PrintInteger(0));
  Line(b, PrintInteger(o.phaseState));
  Numbers(b, {o.T, o.p});
  Numbers(b, o.xi);
  Numbers(b, {o.zeta, o.etaV, o.pBubble, o.pDew});
  for (const auto* column : {&o.nGlobal, &o.nV, &o.nL, &o.mu, &o.lnCoefficient}) Numbers(b, *column);
  // The scalars are written from their second element on.
  Numbers(b, std::vector<double>(o.scalars.begin() + 1, o.scalars.end()));
  Numbers(b, o.deltaRZ);
  Numbers(b, {o.fuLV});
  // Each product row is written as its own run of lines, row after row.
  for (const auto& row : o.products) Numbers(b, std::vector<double>(row.begin(), row.end()));
  Numbers(b, o.fugacityV);
  Numbers(b, o.activityL);
  Numbers(b, {o.tMean, o.dG, o.dH, o.dS, o.dV, o.dA, o.dU});
  Numbers(b, std::vector<double>(o.effValues.begin(), o.effValues.end()));
  // The text sections: the additional information, then the analysis after its mark.
  for (const std::string& line : r.info) Line(b, line);
  Line(b, "");
  Line(b, "\xA7" "E");  // the section sign of Windows-1252, then E
  for (const std::string& line : r.analysis) Line(b, line);
  Line(b, "");
  if (!r.message.empty()) Line(b, r.message);
  return b;
}

std::string ResultNumber(double x) {
  // NaN becomes 0 and infinities are clamped to plus or minus 1e308, so each line holds a finite
  // number that a reader can parse.
  if (std::isnan(x)) x = 0;
  if (x > 1e308) x = 1e308;
  if (x < -1e308) x = -1e308;
  return FormatScientific(x, 1, 16, 2, 'E');
}

std::string FormatStage1Result(const Stage1Result& result) {
  std::vector<std::string> lines;
  lines.push_back(PrintInteger(result.code));
  for (int c : result.substanceCodes) lines.push_back(PrintInteger(c));
  // When the task could not be read the number of substances is unknown: the reader takes the
  // codes of its own substances and no more, so the largest number of zeros serves every project.
  const bool values = result.code == stage1::kOk || result.code > 100;
  if (!values)
    for (std::size_t i = result.substanceCodes.size(); i < static_cast<std::size_t>(kMaxSubstances); ++i)
      lines.push_back(PrintInteger(0));
  if (values) {
    for (const auto& column : result.pure)
      for (double x : column) lines.push_back(ResultNumber(x));
    for (double g : result.deltaRG0) lines.push_back(ResultNumber(g));
    lines.push_back(ResultNumber(result.T));
    lines.push_back(ResultNumber(result.p));
    // A substance's three tail values share one line, separated by commas.
    for (const auto& t : result.tails)
      lines.push_back(ResultNumber(t[0]) + "," + ResultNumber(t[1]) + "," + ResultNumber(t[2]));
  }
  // The message, when there is one, closes the file.
  if (!result.message.empty()) lines.push_back(result.message);
  std::string bytes;
  for (const std::string& line : lines) Line(bytes, line);
  return bytes;
}

}  // namespace qv::thermo
