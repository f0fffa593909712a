/*
 * Builds the project status report text and shows it in an information box. BuildStatusReport
 * appends its sections in a fixed order: the working directory, then the database or a no-database
 * note, completeness, the loaded project file, reaction counts and the stoichiometry flag. Only
 * when components are selected does it add the substance list and the two UNIFAC blocks. Those
 * blocks read the UNIFAC flags from the state, so ShowStatusReport refreshes the flags first.
 */
#include "shell/StatusReport.h"

#include "common/Ansi.h"
#include "common/Dialogs.h"
#include "common/FixedText.h"
#include "common/Index.h"
#include "database/Unifac.h"
#include "shell/MainLogic.h"

namespace qv {
namespace {

// The usability lines of one UNIFAC parameter file; a file that cannot be read says why (where it
// is damaged) in place of what it would say of the mixture.
std::string UnifacBlock(const std::string& label, const std::string& file, const std::string& fault, bool groupsOk,
                        bool paramsOk, const std::string& usable, const std::string& groupsMissing) {
  std::string s = label + file;
  // A missing file ends the block right after the label, with no line break.
  if (file == "(not found)") return s;
  // A read fault is reported before, and instead of, the group and parameter flags.
  if (!fault.empty()) return s + kCrLf + "     not usable:" + kCrLf + "     " + fault + kCrLf;
  if (groupsOk && paramsOk) return s + usable + kCrLf;
  // Missing groups are reported before missing interaction parameters, so the parameter message
  // appears only when the groups are complete.
  if (!groupsOk) return s + kCrLf + "     not usable for this mixture:" + kCrLf + groupsMissing;
  return s + kCrLf + "     not usable for this mixture:" + kCrLf + "     not for all combination of groups " + kCrLf +
         "     are interaction parameters available" + kCrLf;
}

}  // namespace

std::string BuildStatusReport(const ProjectState& st, std::optional<int> stoechioTest) {
  const std::string& nl = st.NL;
  std::string s = "actual working directory of QUORVEL" + kCrLf + " " + PathText(st.AppPath) + kCrLf + kCrLf;
  if (st.NoDbProject)
    s += "project without database support;" + nl + "Use of own equlibrium constant(s)";
  else
    s += "Database " + PathText(ActiveDatabasePath(st)) + nl + "with " + std::to_string(st.DbCount) +
         " substances loaded";
  s += nl + nl;
  s += st.ProjectComplete ? "project is completely defined" : "project is not yet completely defined";
  s += nl;
  if (!st.ProjectFile.empty()) s += "(Project file loaded: " + PathText(st.ProjectFile) + ")" + nl;
  if (st.ReactionCount == 1) s += nl + "1 Reaction";
  if (st.ReactionCount > 1) s += nl + std::to_string(st.ReactionCount) + " Reactions";
  // Added only when some but not all reactions are active; with zero active, nothing is added.
  if (st.ReactionCount > st.ActiveReactionCount && st.ActiveReactionCount > 0)
    s += " (from it " + std::to_string(st.ActiveReactionCount) + "  reactions are active)";
  // Both nullopt (the window is closed) and a result of 0 add nothing.
  if (stoechioTest && *stoechioTest != 0) s += nl + "stoichiometric matrix empty or faulty";
  // Without components, the report ends here, with no substance list or UNIFAC blocks.
  if (st.KompCount < 1) return s + nl + nl + " not yet selected the components of the mixture";

  s += nl + nl + "Substances: ";
  // Stops at KompCount or at the size of Komp, whichever comes first.
  for (int i = 1; i <= st.KompCount && i < static_cast<int>(st.Komp.size()); ++i) {
    const KompRec& k = st.Komp[Idx(i)];
    s += nl + "    ";
    if (st.NoDbProject) {
      s += k.Name.str();
    } else {
      // A KompDbIndex shorter than the list shows serial number 0.
      const int position = i < static_cast<int>(st.KompDbIndex.size()) ? st.KompDbIndex[Idx(i)] : 0;
      // Formula and CAS number are padded to 12 and 20 columns so the names line up.
      s += PadRight(k.Formel.str(), 12) + PadRight(k.CASNr.str(), 20) + k.Name.trimmed() + " (ser. no." +
           std::to_string(position) + ")";
    }
  }
  if (!st.NoDbProject) s += nl + nl + "selected models for calculation: see 'Models'";
  s += kCrLf + kCrLf + "UNIFAC parameter files: " + kCrLf;
  s += UnifacBlock("    Original UNIFAC file:    ", st.UnifOrigFile, st.OrigUnifFileFault, st.OrigUnifGroupsOk,
                   st.OrigUnifParamsOk, "  (usable)",
                   "     not for all substances are O-UNIFAC" + kCrLf + "     increments available" + kCrLf);
  s += kCrLf;
  s += UnifacBlock("    Modified UNIFAC file:    ", st.UnifModFile, st.ModUnifFileFault, st.ModUnifGroupsOk,
                   st.ModUnifParamsOk, "   (usable)",
                   "     not for all substances are M-UNIFAC" + kCrLf + "     parameters available" + kCrLf);
  return s + nl + nl + "for more settings see 'Options'" + nl;
}

}  // namespace qv

namespace qv {

void ShowStatusReport(Env& env, std::optional<int> stoechioTest) {
  ProjectState& st = env.st;
  // A project without database has no database path and still has a status to report.
  if (ActiveDatabasePath(st).empty() && !st.NoDbProject) {
    env.dlg.Message("First load a database!", "Execution not possible", MsgIcon::Critical);
    return;
  }
  // Without components the report returns before the UNIFAC blocks, so the check is skipped.
  if (st.KompCount >= 1) CheckUnifacParameters(env);
  env.dlg.Message(BuildStatusReport(st, stoechioTest), " Actual Situation of the Project ", MsgIcon::Information);
}

}  // namespace qv
