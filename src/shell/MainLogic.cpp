#include "shell/MainLogic.h"

#include "calculation/Conditions.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "common/UserFolder.h"
#include "definition/ModelChoice.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"
#include "results/RecordFile.h"
#include "shell/ProjectFile.h"

#include <filesystem>

namespace qv {

std::string ProjectFileFromCommandLine(const std::string& commandLine, const std::string& startFolder) {
  std::string out;
  for (char c : commandLine)
    if (c != '"') out += c;
  if (out.empty() || startFolder.empty()) return out;
  const std::filesystem::path path(out);
  return path.is_absolute() ? out : (std::filesystem::path(startFolder) / path).lexically_normal().string();
}

void InitialiseAtStartup(Env& env, bool decimalComma) {
  ProjectState& st = env.st;
  st.NL = "\r\n ";
  st.DecimalComma = decimalComma;
  st.UnifOrigFile = FileExists(st, "OUNIF1.PAR") ? "OUNIF1.PAR" : "(not found)";
  st.UnifModFile = FileExists(st, "MODUNIF4B.PAR") ? "MODUNIF4B.PAR" : "(not found)";
  st.ProjectComplete = false;
  if (auto* kStop = env.ui.Get<ManualKButton>()) kStop->SetKStopVisible(false);

  const char* vp[] = {"none", "ANTOINE low-p", "ANTOINE high-p", "", "FROST/KALKWARF", "WAGNER", "AUGUST correlated"};
  for (std::size_t i = 0; i < st.VpEquationNames.size(); ++i) st.VpEquationNames[i] = vp[i];
  st.CpEquationNames = {"none", "cp(iG) polynomial", "cp(iG)-sinh equ.", "cp(S)", "cp(L)"};
  for (std::size_t i = 0; i < st.VapourModelNames.size(); ++i) st.VapourModelNames[i] = kVapourModelRows[i].window;
  // The model window's mixing rules: the rules without their k(ij) variants.
  std::size_t rule = 0;
  for (const MixingRuleNames& names : kMixingRuleNames)
    if (*names.window && rule < st.MixingRuleNames.size()) st.MixingRuleNames[rule++] = names.window;
  // By the number of each model's code; the numbers no model has name none.
  st.GEModelNames.fill("");
  for (const GeModelNames& names : kGeModelNames)
    if (Idx(CodeNumber(names.code)) < st.GEModelNames.size())
      st.GEModelNames[Idx(CodeNumber(names.code))] = names.window;

  st.ProjectDir = st.DiagrammVerzeichnis = st.XYVerzeichnis = st.AppPath;
  SetStartModelCodes(st);
  st.ReakTyp = kIsothermalIsobaric;
  st.ExergieTabelle = kExergyTable1;
  st.AnyPureS = st.AnyPureL = false;
  st.DbLoaded = false;
  st.RecordCount = 0;
  st.InputModeK = false;
  st.DbCursor = 1;
  st.SelectInputTp = 0;

  st.RecordFile = NewRecordFileName(st);
  st.LastSessionFile = NewerKeptFile(st.AppPath, st.UserFolder, kLastSessionName);
  RedimComponents(st, kStartSubstanceSize);
  ResetProject(st, env.ui);
  env.ui.SetMenuEnabled(Menu::mnuEdit, false);
  env.ui.SetMenuEnabled(Menu::mnuDatensituation, false);
  st.DipprC2Limit = 100;
}

bool ShouldSaveLastSession(const ProjectState& st) {
  const bool somethingToKeep = st.KompCount > 0 && st.ReactionCount > 0;  // not a project just reset
  return (st.NoDbProject || !ActiveDatabasePath(st).empty()) && somethingToKeep && HoldsProject(st);
}

Outcome KeepLastSession(ProjectState& st) {
  std::string bytes;
  // A project the loader would not read back is not written: the last session before it stays.
  if (const ReadResult written = WrittenProjectFile(st, bytes); !written)
    return Outcome::Refused({"The project is not kept as the last session." + kCrLf + written.reason,
                             "Last session not saved", MsgIcon::Exclamation});
  // The last session's name is the program's own: a link planted there is replaced, not written
  // through.
  const KeptFile kept = WriteKeptFileInProgramFolderFirst(
      st.AppPath, st.UserFolder, kLastSessionName,
      [&bytes](const std::string& path, std::string& error) { return WriteFixedFile(path, bytes, &error); });
  if (kept.path.empty()) {
    std::string text = "The last session could not be saved and is lost:";
    for (const std::string& reason : kept.reasons) text += kCrLf + reason;
    return Outcome::Refused({text, "ERROR", MsgIcon::Critical});
  }
  st.LastSessionFile = kept.path;
  return {};
}

Outcome LastSessionAtHand(const ProjectState& st) {
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(st.LastSessionFile, ec))) return {};
  return Outcome::Refused(
      {"There is no last session yet: the program keeps the project as the last session when it ends.",
       "Load last session", MsgIcon::Information});
}

Outcome WriteRecordBeforeExit(Env& env) {
  Outcome written = WritePendingRecord(env.st);
  if (written.ok) return written;
  const Message& why = written.messages.front();
  if (env.dlg.Message(why.text + kCrLf + kCrLf + "End the program all the same? The record is then lost.", why.title,
                      MsgIcon::Exclamation, MsgButtons::YesNoDefaultNo) != MsgAnswer::Yes)
    return Outcome{false, {}};
  env.st.RecordPending = false;  // given up by the user
  return {};
}

Outcome FinishAtExit(Env& env) {
  ProjectState& st = env.st;
  Outcome told;
  if (st.SessionEnding) return told;  // ended already: a termination during the exit's questions
  if (ShouldSaveLastSession(st)) told.messages = KeepLastSession(st).messages;
  st.SessionEnding = true;
  for (Message& m : EndRecordFile(st).messages) told.Tell(std::move(m));
  std::error_code ec;
  if (FileExists(st, "WRITEEND.END")) std::filesystem::remove(InAppPath(st, "WRITEEND.END"), ec);
  st.DbFileChannel.Close();
  return told;
}

}  // namespace qv

#include "database/ComponentLoading.h"
#include "database/DataAvailability.h"
#include "database/DatabaseFiles.h"
#include "database/Unifac.h"
#include "definition/ActiveReactions.h"

namespace qv {

void ShowNoDbProjectNote(Env& env, const std::string& messageText) {
  env.dlg.Message("Mind! This is a project without database support. The eqilibrium constants" + kCrLf +
                      "are not thermodynamically calculated but specificated by the user." + kCrLf + kCrLf +
                      messageText,
                  "Note", MsgIcon::Exclamation);
}

void CompleteProjectLoad(Env& env) {
  ProjectState& st = env.st;
  st.ProjectComplete = true;
  CopyActiveReactions(st);
  if (!st.NoDbProject) LoadProjectSubstanceData(env);
  st.ProjectDefined = true;
  const bool fixedVolume = st.WilsonVolumeFixed;  // as the project file stores it
  if (!st.NoDbProject) CheckProjectData(env);
  // The data check proposes a fixed Wilson volume whenever every substance has one; the stored
  // choice stands, and a fixed volume needs every substance's volume.
  st.WilsonVolumeFixed = fixedVolume && !st.NoDbProject && st.AllWilsonVolume;
  env.ui.SetMenuEnabled(Menu::mnuModell, !st.NoDbProject);
  for (Menu m : {Menu::mnuEdit, Menu::mnuSaveProject, Menu::SaveButton}) env.ui.SetMenuEnabled(m, true);
  if (!st.NoDbProject) {
    env.ui.SetMenuEnabled(Menu::mnuDatensituation, true);
    st.WilsonParOk = true;
  }
  for (Menu m : {Menu::mnuStoechio, Menu::mnuCalc, Menu::mnuOptions}) env.ui.SetMenuEnabled(m, true);
  ShowKompNames(st, env.ui);
  // The conditions take the form the conditions window gives them (the pure phases of the heat
  // capacities chosen, the state definition of a project with manual K): what the load took from
  // the database, its checks and this form are the project as loaded, not a change to save.
  NormaliseConditions(st);
  MarkProjectSaved(st);
}

}  // namespace qv

namespace qv {

void LoadProjectSubstanceData(Env& env) { LadeAlleKomp(env); }
void CheckProjectData(Env& env) { CheckDataAvailability(env.st); }

void ShowDataSituation(Env& env) { DatenSituation(env); }

}  // namespace qv
