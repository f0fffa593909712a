#include "shell/ProjectFile.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"
#include "database/DataAvailability.h"
#include "database/SubstanceSearch.h"
#include "dbcore/SubstanceRecord.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"
#include "shell/MainLogic.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>

namespace qv {
namespace {

constexpr const char* kLoadTitle = "Message from Sub LoadProject";
// Beyond this a number's shortest 15-digit form could round up past the largest double.
constexpr double kLargestStoredNumber = 1e300;

// A number of the file: finite, and small enough that its 15-digit form reads back finite.
bool Number(FieldReader& in, double& v, const char* what) {
  return in.Real(v, -kLargestStoredNumber, kLargestStoredNumber, what);
}
bool Numbers(FieldReader& in, std::vector<double>& out, int n, const char* what) {
  return in.Reals(out, n, -kLargestStoredNumber, kLargestStoredNumber, what);
}

// The codes a project file may hold for a model or a condition are the rows of its name table
// (exchange/CodeNames.h): a model added there is saved and loaded without a word more here.
constexpr auto kStoredGeModels = CodesOf(kGeModelNames);
constexpr auto kStoredVapourModels = WithCodes(CodesOf(kVapourModelRows), std::array{kVapourModelUnset});
constexpr auto kStoredMixingRules = CodesOf(kMixingRuleNames);
constexpr auto kStoredUlichOptions = CodesOf(kUlichOptionNames);
constexpr auto kStoredPhaseChoices = CodesOf(kPhaseChoiceNames);
constexpr auto kStoredStateDefinitions = CodesOf(kStateDefinitionNames);
constexpr auto kStoredReactionTypes = CodesOf(kReactionTypeNames);

// The longest each text of the file can be, as the program writes it and keeps it: a longer line
// is no field of a project file and is refused by its length.
constexpr std::size_t kDateLength = 10;         // dd.mm.yyyy
constexpr std::size_t kLongestComment = 32767;  // what the comment box takes
constexpr std::size_t kLongestFileTitle = 255;  // the longest file name the system allows
constexpr std::size_t kFormulaLength = decltype(KompRec::Formel)::size();
constexpr std::size_t kNameLength = decltype(KompRec::Name)::size();
constexpr std::size_t kCasLength = decltype(KompRec::CASNr)::size();

ProjectFileError LimitError(const std::string& text) {
  return {{text, "Execution not possible", MsgIcon::Critical}, false, text};
}

// Fields 1 to 6: date, comment, the database flag and the three counts.
bool ReadHead(FieldReader& in, ProjectFileData& d, ProjectFileError& error) {
  int flag = 0;
  if (!in.Text(d.date, kDateLength, "date") || !in.Line(d.comment, kLongestComment, "comment") ||
      !in.Int(flag, -32768, 32767, "database flag") || !in.Int(d.N, -32768, 32767, "number of substances"))
    return false;
  d.noDb = flag == -1;
  const int maxN = d.noDb ? kMaxSubstancesNoDb : kMaxSubstances;
  if (d.N == 0) {
    error.noSubstances = true;
    error.detail = "the project holds no substances";
    return false;
  }
  if (d.N > maxN) {
    error = LimitError("At most " + std::to_string(maxN) + " substances are possible" +
                       (d.noDb ? " in a project without database." : "."));
    return false;
  }
  if (d.N < 0) return in.Fail("number of substances");
  if (!in.Int(d.R, -32768, 32767, "number of reactions")) return false;
  if (d.R > kMaxReactions) {
    error = LimitError("At most " + std::to_string(kMaxReactions) + " reactions are possible.");
    return false;
  }
  if (d.R < 1) return in.Fail("number of reactions");
  return in.Int(d.A, 1, d.R, "number of active reactions");
}

// A text of a substance read well is refused when it holds a control character: the substance
// data editor refuses one in its boxes, and a file keeps each of them on one line.
bool OnOneLine(FieldReader& in, const std::string& text, const char* what) {
  return ControlCharacterIn(text).empty() || in.Fail(what);
}

// Fields 7 to 11: the substances, by CAS number or by name, molar mass and formula.
bool ReadSubstances(FieldReader& in, ProjectFileData& d) {
  if (!d.noDb) {
    if (!in.SkipLines(d.N, kFormulaLength + kNameLength, "substance list") ||
        !in.Line(d.dbTitle, kLongestFileTitle, "database title"))
      return false;
    d.dbTitle = Trim(d.dbTitle);
    d.cas.assign(static_cast<std::size_t>(d.N), "");
    for (auto c = d.cas.begin(); c != d.cas.end(); ++c) {
      if (!in.Text(*c, kCasLength, "CAS number") || !OnOneLine(in, *c, "control character in a CAS number"))
        return false;
      // The database's substance of that number would be loaded for both (no number: the first
      // record without one).
      *c = TrimRight(*c);
      if (std::find(d.cas.begin(), c, *c) != c)
        return in.Fail(c->empty() ? "second substance without a CAS number" : "CAS number given twice");
    }
    return true;
  }
  d.substances.assign(static_cast<std::size_t>(d.N), {});
  for (auto& s : d.substances)
    if (!in.Text(s.name, kNameLength, "substance name") ||
        !OnOneLine(in, s.name, "control character in a substance name") || !in.Single(s.M, "molar mass") ||
        (s.M <= 0 && !in.Fail("molar mass")) || !in.Text(s.formula, kFormulaLength, "formula") ||
        !OnOneLine(in, s.formula, "control character in a formula"))
      return false;
  return Numbers(in, d.deltaRG0, d.A, "delta(R)G0");
}

// Fields 12 to 23: phases, flags, conditions, the stoichiometric matrix and the active reactions.
bool ReadSystem(FieldReader& in, ProjectFileData& d) {
  int ignored = 0;
  if (!in.Bools(d.pureS, d.N, "pure solid phases") || !in.Bools(d.pureL, d.N, "pure liquid phases") ||
      !in.Int(ignored, -32768, 32767, "field 14") ||
      !in.Code(d.rankTestResult, kRankTestCodes, "result of the rank test"))
    return false;
  int cpWarning = 0;
  if (!in.Int(cpWarning, -32768, 32767, "cp warning switch")) return false;
  d.cpWarnungAus = cpWarning == -1;
  // Temperature and pressure are absolute, so neither is zero. One of them may be negative: with a single
  // degree of freedom it carries the negative Kx of the entered mixture, and the solver computes it.
  if (!in.Int(ignored, -32768, 32767, "field 17") || !Number(in, d.T, "temperature") ||
      (d.T == 0 && !in.Fail("temperature")) || !Number(in, d.p, "pressure") ||
      ((d.p == 0 || (d.p < 0 && d.T < 0)) && !in.Fail("pressure")) ||
      !in.Code(d.inputUnit, kInputUnits, "input unit") || !Numbers(in, d.n0, d.N, "initial amounts"))
    return false;
  d.nu.assign(static_cast<std::size_t>(d.R), {});
  for (auto& column : d.nu)
    if (!Numbers(in, column, d.N, "stoichiometric coefficient")) return false;
  d.activeReaction.assign(static_cast<std::size_t>(d.A), 0);
  std::set<int> seen;
  for (auto& a : d.activeReaction) {
    if (!in.Int(a, 1, d.R, "active reaction")) return false;
    if (!seen.insert(a).second) return in.Fail("active reaction listed twice");
  }
  return true;
}

// Fields 24 to 40: models, model options, settings and the binary parameters.
bool ReadModels(FieldReader& in, ProjectFileData& d) {
  if (!in.Code(d.geModel, kStoredGeModels, "activity-coefficient model") ||
      !in.Code(d.geParUnit, kGeParUnits, "parameter unit") ||
      !in.Code(d.vapourModel, kStoredVapourModels, "vapour-phase model") ||
      !in.Codes(d.cpEquation, d.N, {kCpNone, kCpIdealGasPolynomial, kCpIdealGasSinh, kCpSolid, kCpLiquid},
                "heat-capacity function") ||
      !in.Code(d.ulichOption, kStoredUlichOptions, "heat capacity of reaction option") ||
      !in.Code(d.mixingRule, kStoredMixingRules, "mixing rule") || !in.Int(d.block29, -32768, 32767, "block marker"))
    return false;
  if (d.block29 > 0 && !Numbers(in, d.field30, d.N, "molar volume or exergy")) return false;
  // A database project stores the single-precision exergy of the ideal gas there.
  for (double v : d.field30)
    if (!d.noDb && !FitsSingle(v)) return in.Fail("exergy");
  if (!in.Bool(d.xiGiven, "given extents flag")) return false;
  if (d.xiGiven && !Numbers(in, d.xiInput, d.A, "given extent of reaction")) return false;
  if (!in.Int(d.block33, -32768, 32767, "block marker")) return false;
  // A negative code: the same equation with Henry's law.
  if (d.block33 > 0 && !in.Codes(d.vpEquation, d.N,
                                 {-kVpAugust, -kVpWagner, -kVpFrostKalkwarf, -kVpAntoineHigh, -kVpAntoineLow, kVpNone,
                                  kVpAntoineLow, kVpAntoineHigh, kVpFrostKalkwarf, kVpWagner, kVpAugust},
                                 "vapour-pressure equation"))
    return false;
  int tcrit = 0;
  if (!in.Int(tcrit, -32768, 32767, "T(crit) check switch") || !in.Bool(d.inputModeK, "input mode") ||
      !in.Code(d.phaseChoice, kStoredPhaseChoices, "phases") ||
      !in.Code(d.stateDefinition, kStoredStateDefinitions, "state definition") ||
      !in.Code(d.reakTyp, kStoredReactionTypes, "reaction type") || !Number(in, d.tu, "surrounding temperature") ||
      !Number(in, d.pu, "surrounding pressure") || !in.Code(d.exergieTabelle, kExergyTableCodes, "exergy table"))
    return false;
  d.tcritCheckAus = tcrit != 0;
  if (d.tu == 0) d.tu = kStandardTemperature;
  if (d.pu == 0) d.pu = kStandardPressure;
  if (!in.Bool(d.manualK, "manual K switch") ||
      !Number(in, d.deltaCpTemperature, "temperature of a constant heat capacity of reaction") ||
      !in.Int(d.wilsonVolume, kWilsonVolumeNotStored, kWilsonVolumeTDependent, "Wilson volume option"))
    return false;
  if (d.deltaCpTemperature < 0) return in.Fail("temperature of a constant heat capacity of reaction");
  if (d.noDb) d.manualK = true;
  if (!HasBinaryParameterBlock(d.geModel, d.vapourModel)) return true;
  if (!RequiresBinaryParameterBlock(d.geModel, d.vapourModel) && in.AtEnd()) return true;
  d.binaryPar.assign(static_cast<std::size_t>(10 * d.N * (d.N - 1)), 0.0f);
  for (auto& v : d.binaryPar)
    if (!in.Single(v, "binary parameter")) return false;
  return true;
}

std::string Quoted(const std::string& s) { return QuotedField(s); }
// A text as a quoted field of the file gives it back (a quote becomes an apostrophe).
std::string AsQuotedFieldReads(const std::string& s) {
  const std::string quoted = QuotedField(s);
  return quoted.substr(1, quoted.size() - 2);
}

// What must stand on one line of the file, with what the messages call it.
struct LineText {
  std::string what, text, mend;
};
std::vector<LineText> OneLineTexts(const ProjectState& st, const std::string& dbTitle) {
  const std::string editor = "Correct it in the substance data editor.";
  std::vector<LineText> texts;
  if (!st.NoDbProject) texts.push_back({"file name of the database", dbTitle, "Rename the database file."});
  for (int i = 1; i <= st.KompCount; ++i) {
    const KompRec& k = st.Komp.at(Idx(i));
    const std::string of = " of substance " + std::to_string(i);
    texts.push_back({"name" + of, k.Name.str(), editor});
    texts.push_back({"formula" + of, k.Formel.str(), editor});
    if (!st.NoDbProject)
      texts.push_back({"CAS number" + of, DatabaseCasOf(st, i), "The project's database holds it so."});
  }
  return texts;
}

// Why the texts of the project cannot stand on their lines of a project file: the first that
// holds a control character; "" when they can.
std::string ControlCharacterProblem(const ProjectState& st, const std::string& dbTitle) {
  for (const LineText& t : OneLineTexts(st, dbTitle))
    if (const std::string control = ControlCharacterIn(t.text); !control.empty())
      return "The " + t.what + ", " + QuotedExcerpt(Trim(t.text)) + ", holds " + control +
             ": a project file keeps it on one line. " + t.mend;
  return {};
}

// Why the substances of a database project cannot be found again by the numbers the file gives
// them: two of one number, or of none (the loader finds the database's first record of that
// number, or without one, for both); "" when they can.
std::string SameNumberProblem(const ProjectState& st) {
  if (st.NoDbProject) return {};
  for (int i = 1; i <= st.KompCount; ++i)
    for (int j = i + 1; j <= st.KompCount; ++j) {
      const std::string cas = Trim(DatabaseCasOf(st, i));
      if (cas != Trim(DatabaseCasOf(st, j))) continue;
      const std::string both = "The substances " + std::to_string(i) + " (" + st.Komp.at(Idx(i)).Name.trimmed() +
                               ") and " + std::to_string(j) + " (" + st.Komp.at(Idx(j)).Name.trimmed() + ")";
      const std::string number =
          cas.empty() ? " have no CAS number" : " have the same CAS number " + VisibleExcerpt(cas);
      return both + number + " in the database " + PathText(ProjectDatabaseTitle(st)) +
             ": a project file finds its substances by their numbers, and would load one of them for both.";
    }
  return {};
}

// Why what the loader reads from the file's values is not what the project holds, "" when it is:
// the texts a field could cut (a comma ends a field that is not quoted) or change.
std::string ReadBackProblem(const ProjectState& st, const ProjectFileData& d, const std::string& dbTitle) {
  const auto differs = [](const std::string& what, const std::string& meant, const std::string& read) {
    return "The " + what + ", " + QuotedExcerpt(meant) + ", reads back from a project file as " + QuotedExcerpt(read) +
           ".";
  };
  if (d.comment != CommentLine(st.ProjectComment)) return differs("comment", st.ProjectComment, d.comment);
  if (!st.NoDbProject && d.dbTitle != Trim(dbTitle)) return differs("file name of the database", dbTitle, d.dbTitle);
  for (int i = 1; i <= st.KompCount; ++i) {
    const std::string of = " of substance " + std::to_string(i);
    if (!st.NoDbProject) {
      const std::string cas = TrimRight(DatabaseCasOf(st, i));
      if (d.cas.at(Idx(i - 1)) != cas)
        return differs("CAS number" + of, cas, d.cas.at(Idx(i - 1))) + " The loader would not find the substance.";
      continue;
    }
    const KompRec& k = st.Komp.at(Idx(i));
    const ProjectFileData::Substance& read = d.substances.at(Idx(i - 1));
    if (read.name != AsQuotedFieldReads(k.Name.str())) return differs("name" + of, k.Name.trimmed(), read.name);
    if (read.formula != AsQuotedFieldReads(k.Formel.str()))
      return differs("formula" + of, k.Formel.trimmed(), read.formula);
  }
  return {};
}

// The lines of the project's file without the date, which changes with every save.
std::vector<std::string> StoredValues(const ProjectState& st) {
  return FormatProjectFile(st, "", ProjectDatabaseTitle(st));
}

}  // namespace

bool HasBinaryParameterBlock(GeModelCode geModel, VapourModelCode vapourModel) {
  return HasBinaryActivityParameters(geModel) || IsRealGasModel(vapourModel);
}

bool RequiresBinaryParameterBlock(GeModelCode geModel, VapourModelCode vapourModel) {
  return HasBinaryActivityParameters(geModel) || IsCubicGasModel(vapourModel);
}

std::string ProjectDatabaseTitle(const ProjectState& st) { return StoredFileName(FileTitle(ActiveDatabasePath(st))); }

bool ParseProjectFile(const std::vector<std::string>& lines, ProjectFileData& d, ProjectFileError& error) {
  FieldReader in(lines);
  error = {};
  const bool ok = ReadHead(in, d, error) && ReadSubstances(in, d) && ReadSystem(in, d) && ReadModels(in, d);
  if (!ok && error.message.text.empty() && !error.noSubstances) {
    const std::string failure = in.Why();  // "line 5: number of reactions", "line 11: CAS number too long"
    error = {{"Project file not in order: " + failure + ".", kLoadTitle}, false, failure, true};
  }
  return ok;
}

std::vector<std::string> FormatProjectFile(const ProjectState& st, const std::string& date,
                                           const std::string& dbTitle) {
  const int n = st.KompCount, r = st.ReactionCount, a = st.ActiveReactionCount;
  std::vector<std::string> out = {date,
                                  CommentLine(st.ProjectComment),
                                  PrintInteger(st.NoDbProject ? -1 : 0),
                                  PrintInteger(n),
                                  PrintInteger(r),
                                  PrintInteger(a)};
  if (!st.NoDbProject) {
    for (int i = 1; i <= n; ++i) out.push_back(st.Komp.at(Idx(i)).Formel.str() + st.Komp.at(Idx(i)).Name.str());
    out.push_back(dbTitle);
    for (int i = 1; i <= n; ++i) out.push_back(DatabaseCasOf(st, i));
  } else {
    for (int i = 1; i <= n; ++i) {
      const KompRec& k = st.Komp.at(Idx(i));
      out.push_back(Quoted(k.Name.str()));
      out.push_back(GeneralSingle(k.M));
      out.push_back(Quoted(k.Formel.str()));
    }
    for (int j = 1; j <= a; ++j) out.push_back(GeneralNumber(st.DeltaRG0.at(Idx(j))));
  }
  for (int i = 1; i <= n; ++i) out.push_back(BoolField(st.PureS.at(Idx(i))));
  for (int i = 1; i <= n; ++i) out.push_back(BoolField(st.PureL.at(Idx(i))));
  out.push_back(PrintInteger(-1));
  out.push_back(PrintInteger(CodeNumber(st.RankTestResult)));
  out.push_back(PrintInteger(st.CpWarnungAus ? -1 : 0));
  out.push_back(PrintInteger(0));
  out.push_back(StrNumber(st.T_Input));
  out.push_back(StrNumber(st.p_Input));
  out.push_back(PrintInteger(CodeNumber(st.InputUnit)));
  for (int i = 1; i <= n; ++i) out.push_back(StrNumber(st.n0.at(Idx(i))));
  for (int j = 1; j <= r; ++j)
    for (int i = 1; i <= n; ++i) out.push_back(GeneralNumber(st.Nu[Idx(i)][Idx(j)]));
  for (int j = 1; j <= a; ++j) out.push_back(PrintInteger(st.ActiveReaction.at(Idx(j))));
  out.push_back(PrintInteger(CodeNumber(st.GEModel)));
  out.push_back(PrintInteger(CodeNumber(st.GEParUnit)));
  // The model the user chose: what the data allow of it is found again when the project is loaded.
  const VapourModelCode vapourModel = ChosenVapourModel(st);
  out.push_back(PrintInteger(CodeNumber(vapourModel)));
  for (int i = 1; i <= n; ++i) out.push_back(PrintInteger(st.CpEquation.at(Idx(i))));
  out.push_back(PrintInteger(CodeNumber(st.UlichOption)));
  out.push_back(JoinFields({std::to_string(CodeNumber(st.MixingRule)), "1"}));
  for (int i = 1; i <= n; ++i)
    out.push_back(st.NoDbProject ? GeneralNumber(st.MolVolCond.at(Idx(i))) : GeneralSingle(st.Komp.at(Idx(i)).ExIG));
  out.push_back(BoolField(st.XiGiven));
  if (st.XiGiven)
    for (int j = 1; j <= a; ++j) out.push_back(GeneralNumber(st.XiInput.at(Idx(j))));
  out.push_back("1");
  for (int i = 1; i <= n; ++i) {
    const int vp = st.VpEquation.at(Idx(i));
    out.push_back(PrintInteger(st.UseHenry.at(Idx(i)) ? -vp : vp));
  }
  out.push_back(st.TcritCheckAus ? "1" : "0");
  out.push_back(BoolField(st.InputModeK));
  out.push_back(JoinFields({std::to_string(CodeNumber(st.PhaseChoice)), std::to_string(CodeNumber(st.StateDefinition)),
                            std::to_string(CodeNumber(st.ReakTyp))}));
  out.push_back(
      JoinFields({GeneralNumber(st.Tu), GeneralNumber(st.pu), std::to_string(CodeNumber(st.ExergieTabelle))}));
  out.push_back(JoinFields({BoolField(st.ManualK), GeneralNumber(st.DeltaCpTemperature),
                            std::to_string(st.WilsonVolumeFixed ? kWilsonVolumeFixed : kWilsonVolumeTDependent)}));
  if (HasBinaryParameterBlock(st.GEModel, vapourModel))
    for (int i = 1; i < n; ++i)
      for (int j = i + 1; j <= n; ++j)
        for (int k = 1; k <= 9; k += 2)
          for (auto [kk, ii, jj] : {std::tuple{k, i, j}, {k + 1, i, j}, {k, j, i}, {k + 1, j, i}})
            out.push_back(GeneralSingle(st.BinaryPar(kk, ii, jj)));
  return out;
}

bool IsLastSessionFile(const std::string& fileName) {
  const std::string key = "QUORVELLASTSESSION.PJ6";
  if (fileName.size() < key.size()) return false;
  std::string tail = fileName.substr(fileName.size() - key.size());
  for (char& c : tail) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return tail == key;
}

std::string CommentLine(std::string_view comment) {
  std::string line;
  for (std::size_t i = 0; i < comment.size(); ++i) {
    const char c = comment[i];
    if (c == '\r' && i + 1 < comment.size() && comment[i + 1] == '\n') continue;  // CR LF: one blank
    line += c == '\r' || c == '\n' ? ' ' : c;
  }
  return line;
}

ReadResult WrittenProjectFile(const ProjectState& st, std::string& bytes) {
  if (!HoldsProject(st)) return ReadResult::Failed("The project is not completely defined and cannot be saved.");
  const std::string cannot = "The project cannot be saved:" + kCrLf;
  const std::string dbTitle = ProjectDatabaseTitle(st);
  if (std::string why = ControlCharacterProblem(st, dbTitle); !why.empty()) return ReadResult::Failed(cannot + why);
  if (std::string why = SameNumberProblem(st); !why.empty()) return ReadResult::Failed(cannot + why);
  // The bytes the writer writes are read back as the loader reads a file: a value the loader would
  // refuse (a project without substances, a number beyond its range) is never written, and the
  // texts must come back as the project holds them.
  std::string written = TextOfLines(FormatProjectFile(st, DateText(), dbTitle));
  ProjectFileData d;
  ProjectFileError error;
  if (!ParseProjectFile(SplitLines(written), d, error)) {
    if (error.noSubstances)
      return ReadResult::Failed(
          "The project has no substances yet (it is not completely defined) and cannot be saved.");
    return ReadResult::Failed("The project cannot be saved, the program could not load it again:" + kCrLf +
                              error.message.text);
  }
  if (std::string why = ReadBackProblem(st, d, dbTitle); !why.empty()) return ReadResult::Failed(cannot + why);
  bytes = std::move(written);
  return {};
}

ReadResult CheckSavable(const ProjectState& st) {
  std::string bytes;
  return WrittenProjectFile(st, bytes);
}

bool ShowIfNotSavable(Env& env) {
  const ReadResult savable = CheckSavable(env.st);
  if (!savable) env.dlg.Message(savable.reason, "Execution not possible", MsgIcon::Critical);
  return savable.ok;
}

void MarkProjectSaved(ProjectState& st) {
  st.ProjectChanged = false;
  st.SavedProject = HoldsProject(st) ? StoredValues(st) : std::vector<std::string>{};
}

bool HasUnsavedChanges(const ProjectState& st) {
  return st.ProjectChanged || (HoldsProject(st) && StoredValues(st) != st.SavedProject);
}

bool SaveProjectFile(Env& env, const std::string& fileName) {
  ProjectState& st = env.st;
  if (!ShowIfNotSavable(env)) return false;
  if (!IsLastSessionFile(fileName)) {
    auto answer = env.dlg.Input("Input comment" + kCrLf + kCrLf + "<Cancel> = No Comment", " File comment (optional) ",
                                st.ProjectComment);
    // A box a logout closed was answered by no one: the comment stays as it was.
    if (answer || !st.EndedFromOutside) st.ProjectComment = answer.value_or("");
  }
  // The bytes checked are the bytes written, the comment given now included.
  std::string bytes;
  if (const ReadResult written = WrittenProjectFile(st, bytes); !written) {
    env.dlg.Message(written.reason, "Execution not possible", MsgIcon::Critical);
    return false;
  }
  std::string error;
  // The last session's name is the program's own: a link planted there is replaced, not written through.
  const bool fixedName = fileName == st.LastSessionFile;
  if (!(fixedName ? WriteFixedFile(fileName, bytes, &error) : WriteFileAtomic(fileName, bytes, &error))) {
    env.dlg.Message("The project file " + PathText(fileName) + " could not be written." + kCrLf + error, "ERROR",
                    MsgIcon::Critical);
    return false;
  }
  MarkProjectSaved(st);
  return true;
}

LoadOutcome LoadProject(Env& env, const std::string& fileName, bool& allFound, bool keepActiveDb,
                        std::string* comment) {
  allFound = true;
  std::vector<std::string> lines;
  ProjectFileData data;
  ProjectFileError error;
  // The last session's name is the program's own: never read through a link planted there.
  const LinkUse links = fileName == env.st.LastSessionFile ? LinkUse::Never : LinkUse::Follow;
  const ReadResult read = ReadCheckedLines(fileName, lines, links);
  if (read && ParseProjectFile(lines, data, error)) {
    const LoadOutcome outcome = ApplyProjectFile(env, data, allFound, keepActiveDb);
    if (comment && outcome == LoadOutcome::Loaded) *comment = data.comment;
    return outcome;
  }
  ShowMessages(env.dlg, Outcome::Refused(ProjectFileRefusal(fileName, read, error)));
  return LoadOutcome::Refused;
}

Message ProjectFileRefusal(const std::string& fileName, const ReadResult& read, const ProjectFileError& error) {
  if (!read) return {"The project file cannot be read: " + read.reason, kLoadTitle};
  // An empty project is refused with a word: a user who loads it must learn why nothing happened.
  if (error.noSubstances)
    return {"The project file " + PathText(fileName) + " holds no substances (an incomplete project).", kLoadTitle,
            MsgIcon::Exclamation};
  // A damaged file is named, so that the user knows which one (the last session's name is no
  // file the user chose).
  if (error.malformed)
    return {"The project file " + PathText(fileName) + " is not in order: " + error.detail + ".", kLoadTitle};
  return error.message;
}

LoadOutcome ApplyProjectFile(Env& env, const ProjectFileData& d, bool& allFound, bool keepActiveDb) {
  ProjectState& st = env.st;
  std::vector<int> positions;
  if (!d.noDb) {
    const LoadOutcome found = FindProjectSubstances(env, d, keepActiveDb, allFound, positions);
    if (found != LoadOutcome::Loaded) return found;
  }

  st.NoDbProject = d.noDb;
  st.ManualK = d.noDb;
  if (auto* kStop = env.ui.Get<ManualKButton>()) kStop->SetKStopVisible(false);
  st.KompCount = d.N;
  st.ReactionCount = d.R;
  st.ActiveReactionCount = d.A;
  RedimComponents(st, d.N);
  RedimReactionData(st, d.A);
  RedimReactions(st, d.R);
  if (d.noDb) {
    env.ui.SetMenuEnabled(Menu::mnuModell, false);
    env.ui.SetMenuEnabled(Menu::mnuStoechio, true);
    SizeIndexForProjectWithoutDatabase(st);
    st.CpWarnungAus = true;
    for (int i = 1; i <= d.N; ++i) {
      const auto& sub = d.substances[Idx(i - 1)];
      st.KompDbIndex[Idx(i)] = i;
      st.Komp[Idx(i)].Name = sub.name;
      st.Komp[Idx(i)].M = sub.M;
      st.Komp[Idx(i)].Formel = sub.formula;
    }
    for (int a = 1; a <= d.A && a <= d.R; ++a) st.DeltaRG0[Idx(a)] = d.deltaRG0[Idx(a - 1)];
  } else {
    for (int i = 1; i <= d.N; ++i) st.KompDbIndex[Idx(i)] = positions[Idx(i - 1)];
  }
  for (int i = 1; i <= d.N; ++i) {
    st.PureS[Idx(i)] = d.pureS[Idx(i - 1)];
    st.PureL[Idx(i)] = d.pureL[Idx(i - 1)];
    st.n0[Idx(i)] = d.n0[Idx(i - 1)];
  }
  st.RankTestResult = d.rankTestResult;
  st.CpWarnungAus = d.cpWarnungAus;
  st.T_Input = d.T;
  st.p_Input = d.p;
  st.InputUnit = d.inputUnit;
  for (int r = 1; r <= d.R; ++r)
    for (int i = 1; i <= d.N; ++i) st.Nu[Idx(i)][Idx(r)] = d.nu[Idx(r - 1)][Idx(i - 1)];
  for (int a = 1; a <= d.A; ++a) st.ActiveReaction[Idx(a)] = d.activeReaction[Idx(a - 1)];
  for (int r = 1; r <= d.R; ++r)
    st.ReactionActive[Idx(r)] =
        std::find(d.activeReaction.begin(), d.activeReaction.end(), r) != d.activeReaction.end();
  st.GEModel = d.geModel;
  st.GEParUnit = d.geParUnit;
  st.VapourModel = d.vapourModel;
  st.VapourModelTakenByData = kVapourModelUnset;
  for (int i = 1; i <= d.N; ++i) st.CpEquation[Idx(i)] = d.cpEquation[Idx(i - 1)];
  st.UlichOption = d.ulichOption;
  st.MixingRule = d.mixingRule;
  for (int i = 1; i <= static_cast<int>(d.field30.size()); ++i) {
    if (d.noDb)
      st.MolVolCond[Idx(i)] = d.field30[Idx(i - 1)];
    else
      st.Komp[Idx(i)].ExIG = static_cast<float>(d.field30[Idx(i - 1)]);
  }
  st.XiGiven = d.xiGiven;
  for (int a = 1; a <= static_cast<int>(d.xiInput.size()); ++a) st.XiInput[Idx(a)] = d.xiInput[Idx(a - 1)];
  for (int i = 1; i <= static_cast<int>(d.vpEquation.size()); ++i) {
    const int v = d.vpEquation[Idx(i - 1)];
    st.UseHenry[Idx(i)] = v < 0;
    st.VpEquation[Idx(i)] = v < 0 ? -v : v;
  }
  st.TcritCheckAus = d.tcritCheckAus;
  st.InputModeK = d.inputModeK;
  st.PhaseChoice = d.phaseChoice;
  st.StateDefinition = d.stateDefinition;
  st.ReakTyp = d.reakTyp;
  st.Tu = d.tu;
  st.pu = d.pu;
  st.ExergieTabelle = d.exergieTabelle;
  st.ManualK = d.manualK;
  st.DeltaCpTemperature = d.deltaCpTemperature > 0 ? d.deltaCpTemperature : kDefaultDeltaCpTemperature;
  // Older files store no Wilson volume option: the data decide, as the data check after the load
  // does for a fixed volume (CompleteProjectLoad keeps a fixed volume only when every substance has one).
  st.WilsonVolumeFixed = d.wilsonVolume != kWilsonVolumeTDependent;
  std::size_t v = 0;
  if (!d.binaryPar.empty())
    for (int i = 1; i < d.N; ++i)
      for (int j = i + 1; j <= d.N; ++j)
        for (int k = 1; k <= 9; k += 2)
          for (auto [kk, ii, jj] : {std::tuple{k, i, j}, {k + 1, i, j}, {k, j, i}, {k + 1, j, i}})
            st.BinaryPar(kk, ii, jj) = d.binaryPar[v++];
  MarkProjectSaved(st);
  return LoadOutcome::Loaded;
}

bool PreviewProjectFile(Env& env, const std::string& fileName, ProjectPreview& preview) {
  preview = {};
  std::vector<std::string> lines;
  ProjectFileData d;
  ProjectFileError error;
  const ReadResult read = ReadCheckedLines(fileName, lines);
  if (!read || !ParseProjectFile(lines, d, error)) {
    ShowMessages(env.dlg, Outcome::Refused(ProjectFileRefusal(fileName, read, error)));
    preview = {};
    return false;
  }
  preview.date = d.date;
  preview.comment = d.comment;
  preview.R = d.R;
  preview.A = d.A;
  if (d.noDb) {
    for (const auto& sub : d.substances) preview.text += PadRight(sub.name, 107) + ", M = " + StrSingle(sub.M) + kCrLf;
    preview.noDb = true;
    preview.loadable = true;
    return true;
  }
  PreviewDatabaseSubstances(env, d, preview);
  return true;
}

std::string PreviewDatabaseText(const ProjectPreview& preview) {
  if (preview.noDb) return ansi(" project without databank support ohne Datenbankunterstützung ");
  if (preview.databaseOk) return UpperGerman(ShortPath(preview.dbTitle, 45));
  if (preview.dbTitle.empty()) return " the project file names no database";
  return " " + UpperGerman(preview.dbTitle) + " not available in the QUORVEL working directory";
}

bool AskSaveProject(Env& env, const std::function<bool()>& saveProject) {
  const MsgAnswer a =
      env.dlg.Message(env.st.NL + "Save project?", "Warning", MsgIcon::Question, MsgButtons::YesNoCancel);
  // Yes lets the project go only once it is in a file: a save dialog left with Esc, or a file that
  // could not be written, keeps it as Cancel does. Only No lets it go unsaved: any other answer (a
  // box closed without one) keeps it.
  if (a == MsgAnswer::Yes) return !saveProject();
  return a != MsgAnswer::No;
}

}  // namespace qv
