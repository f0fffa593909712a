#pragma once
// The main window's work on the state, without the window: start-up values, the command line,
// the after-load steps and the last steps of the exit.
#include "common/Outcome.h"
#include "project/Env.h"
#include "project/Helpers.h"

#include <string>

namespace qv {

inline constexpr const char* kMainCaption = "QUORVEL 8 - Thermodynamics of Chemical Reaction Equilibria";
inline constexpr const char* kLastSessionName = "QuorvelLastSession.PJ6";

// The whole command line with every double quote removed; a relative path is taken from the
// folder the program was started in (`startFolder`), which the start-up leaves for the program
// folder.
std::string ProjectFileFromCommandLine(const std::string& commandLine, const std::string& startFolder);

// Start-up values of the state (the program folder is already in st.AppPath): name lists, folders,
// model codes, UNIFAC file names, the record file name, the last-session file, sizing for two
// substances and the project reset.
void InitialiseAtStartup(Env& env, bool decimalComma);

// The exit saves the last session for a project without database or with a database in use that
// holds substances and reactions (not one just reset or begun).
bool ShouldSaveLastSession(const ProjectState& st);

// Keeps the project as the last session: in the program folder while it can be written, else (or
// when the write there fails) in the user's folder; LastSessionFile then names it. Only a project
// the loader reads back is written (WrittenProjectFile): otherwise the previous last session stays
// and the outcome says why, as it does when neither folder takes the file. The start reads the
// newer of the two (NewerKeptFile).
Outcome KeepLastSession(ProjectState& st);

// "Load last session" before anything is asked: when there is none yet (a first start), it says
// so, and nothing is loaded.
Outcome LastSessionAtHand(const ProjectState& st);

// The exit's step after the questions about the project, before anything goes: the pending record
// written (WritePendingRecord; its message says where, when not in its own folder). When no folder
// takes it, the user is asked whether the program ends all the same, the record lost; not ok when
// the program keeps running (No, or the box closed without an answer), the record still pending.
Outcome WriteRecordBeforeExit(Env& env);

// Exit steps after the save question: last session, pending record, empty record file, WRITEEND.END.
// What could not be kept is returned to be told; the session ends all the same. Once only: a
// second call (a termination during the exit) does nothing.
Outcome FinishAtExit(Env& env);

}  // namespace qv

namespace qv {
// The note shown after loading a project without database support.
void ShowNoDbProjectNote(Env& env, const std::string& messageText);
// Steps of every successful project load: the project counts as complete and defined, the active
// reactions are copied, the substances' data loaded and checked, and the project menus enabled.
void CompleteProjectLoad(Env& env);
}  // namespace qv

namespace qv {
// The substances' data from the open database, and the data-availability check, after a load.
void LoadProjectSubstanceData(Env& env);
void CheckProjectData(Env& env);
// The data situation report.
void ShowDataSituation(Env& env);
}  // namespace qv
