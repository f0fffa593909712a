#pragma once
// Project files *.PJ6 and the last-session file: 40 fields of locale-independent ANSI text with
// CR LF line ends, written and read in one pass in the same order.
#include "common/Outcome.h"
#include "project/Env.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

// Everything a project file holds, as read from it and checked, before any of it reaches the
// project state: a malformed file is refused without touching the open project.
struct ProjectFileData {
  std::string date, comment;
  bool noDb = false;
  int N = 0, R = 0, A = 0;
  // database project
  std::string dbTitle;
  std::vector<std::string> cas;  // 1..N stored at 0..N-1
  // project without database
  struct Substance {
    std::string name, formula;
    float M = 0;
  };
  std::vector<Substance> substances;
  std::vector<double> deltaRG0;  // A values
  std::vector<bool> pureS, pureL;
  RankTestCode rankTestResult = kRankIndependent;
  bool cpWarnungAus = false;
  double T = 0, p = 0;
  InputUnitCode inputUnit = kInputAmount;
  std::vector<double> n0;
  std::vector<std::vector<double>> nu;  // [reaction][substance], 0-based
  std::vector<int> activeReaction;      // A reaction numbers
  GeModelCode geModel = kGeIdealMixture;
  GeParUnitCode geParUnit = kParJoulePerMol;
  VapourModelCode vapourModel = kGasIdeal;
  std::vector<int> cpEquation;
  UlichOptionCode ulichOption = kUlichExact;
  MixingRuleCode mixingRule = kMixingRuleUnset;
  int block29 = 0;
  std::vector<double> field30;  // MolVolCond (no database) or ExIG (database)
  bool xiGiven = false;
  std::vector<double> xiInput;
  int block33 = 0;
  std::vector<int> vpEquation;  // negative: Henry's law
  bool tcritCheckAus = false;
  bool inputModeK = false;
  PhaseChoiceCode phaseChoice = kPhaseVapour;
  StateDefinitionCode stateDefinition = kMixtureToMixture;
  ReactionTypeCode reakTyp = kIsothermalIsobaric;
  double tu = kStandardTemperature, pu = kStandardPressure;
  ExergyTableCode exergieTabelle = kExergyTable1;
  bool manualK = false;
  // In the two places of field 39 that older files leave 0: the temperature of the Ulich option
  // "cp(k) = const, T chosen" (0: not stored) and the Wilson volume option (0: not stored).
  double deltaCpTemperature = 0;
  int wilsonVolume = 0;
  std::vector<float> binaryPar;  // 20 values per pair i < j in file order
};

// The codes of the Wilson volume option in field 39.
enum WilsonVolumeCode { kWilsonVolumeNotStored = 0, kWilsonVolumeFixed = 1, kWilsonVolumeTDependent = 2 };

// The binary-parameter block is written for an activity model with parameters, or any vapour
// model besides the ideal gas (so k(ij) values of the virial equation are kept too).
bool HasBinaryParameterBlock(GeModelCode geModel, VapourModelCode vapourModel);
// The block must be there for an activity model with parameters or a cubic equation of state;
// with the virial equation alone it may also be absent (files that end after field 39).
bool RequiresBinaryParameterBlock(GeModelCode geModel, VapourModelCode vapourModel);

// The lines of a project file for the current project.
std::vector<std::string> FormatProjectFile(const ProjectState& st, const std::string& date, const std::string& dbTitle);
// Why a project file was refused, as the loader shows it.
struct ProjectFileError {
  Message message;
  bool noSubstances = false;  // a project without substances: the caller words the message
  std::string detail;         // what is wrong, without the title's words: "temperature (line 18)"
  bool malformed = false;     // a value of the file is not in order (the detail says which): a loader names the file
};

// Reads and checks the lines of a project file: every count, index and code is range-checked;
// a CAS number, substance name or formula holding a control character, two substances of one CAS
// number or of none are refused. False with the reason when the file is malformed.
bool ParseProjectFile(const std::vector<std::string>& lines, ProjectFileData& data, ProjectFileError& error);
// The loader's message for a file that could not be read (`read`) or was refused by
// ParseProjectFile (`error`): the file named, with what is wrong and its line. The preview says the same.
Message ProjectFileRefusal(const std::string& fileName, const ReadResult& read, const ProjectFileError& error);

// The title stored for the project's database: the file name of the database in use.
std::string ProjectDatabaseTitle(const ProjectState& st);

// The comment as the file's one line keeps it: each line end (CR LF, CR or LF) a blank.
std::string CommentLine(std::string_view comment);

// The bytes of the project's file, as the writer writes them, when the loader reads them back as
// the project holds its values; otherwise the reason, in words: the project is not completely
// defined, a name, formula, CAS number (or the database's file name) holds a control character
// (named, with its substance), two substances of a database project have one CAS number or none
// (named), a value the loader refuses (its line), or a text the loader would read otherwise (a
// comma in a CAS number). The save and the exit's last session write only such bytes.
ReadResult WrittenProjectFile(const ProjectState& st, std::string& bytes);
// Whether the project, as the writer writes it, is one the loader accepts; the reason when it is
// not (WrittenProjectFile).
ReadResult CheckSavable(const ProjectState& st);
// CheckSavable with its reason shown; true when the project can be saved.
bool ShowIfNotSavable(Env& env);

// The project as it stands now counts as saved: ProjectChanged is cleared and the stored values are
// kept for comparison (after a save, and after a load once it is complete).
void MarkProjectSaved(ProjectState& st);
// Whether the project has changes not saved: a change marked, or any value the project file stores
// that differs from the last load or save (the comparison reaches every stored value, wherever it
// was changed).
bool HasUnsavedChanges(const ProjectState& st);

// Asks for the comment (not for the last-session file), writes the file through a temporary file
// and marks the project saved. False, after a message, when the project is not one the loader
// would accept (an incomplete project) or the file cannot be written.
bool SaveProjectFile(Env& env, const std::string& fileName);

enum class LoadOutcome {
  Loaded,   // the project is in the state; the caller completes the load
  Refused,  // the file was refused: the open project, its database included, is as it was
};

// Loads a project file into the state (LoadProject). `allFound` is False when a stored substance
// is missing from the database; with `keepActiveDb` the database in use serves instead of the
// project's database. Every refusal has shown its message. The file's comment goes to `comment`
// when one is given and the project is loaded: the file-open dialog supplies the comment itself
// (the user may have edited it there), every other load takes it here.
LoadOutcome LoadProject(Env& env, const std::string& fileName, bool& allFound, bool keepActiveDb,
                        std::string* comment = nullptr);

// Puts the checked contents of a project file into the state.
LoadOutcome ApplyProjectFile(Env& env, const ProjectFileData& data, bool& allFound, bool keepActiveDb);

// The database part of a load: the project's database index (or the one in use) and the index
// positions of the stored CAS numbers, found before the project state is touched.
// Loaded when every substance was found (the project's database is then the one in use);
// otherwise Refused, after its message, with the database in use as it was.
LoadOutcome FindProjectSubstances(Env& env, const ProjectFileData& data, bool keepActiveDb, bool& allFound,
                                  std::vector<int>& positions);

// The last-session file is recognised by its name, in any case.
bool IsLastSessionFile(const std::string& fileName);

// Asks "Save project?"; Yes runs `saveProject`, which tells whether the project was saved. True when
// the project must stay: any answer but No and Yes (Cancel, a box closed without an answer), or Yes
// and the save did not happen (its dialog cancelled, the file not written).
bool AskSaveProject(Env& env, const std::function<bool()>& saveProject);

}  // namespace qv

namespace qv {

// What the file-open dialog shows of a project file.
struct ProjectPreview {
  std::string text;  // one line per substance, each ended by CR LF
  int R = 0, A = 0;
  std::string comment, dbTitle, date;
  bool noDb = false;        // a project without database support
  bool databaseOk = false;  // the project's database could be read
  bool loadable = false;    // the loader finds every substance (a project without database: always)
};

// The database line of the preview: the project's database, or why it is not at hand.
std::string PreviewDatabaseText(const ProjectPreview& preview);

// Reads the head of a project file for the preview; changes no project state (the database in use
// stays in use). False, after the "Project file not in order" message, for a malformed file.
bool PreviewProjectFile(Env& env, const std::string& fileName, ProjectPreview& preview);

// The substance lines of a database project's preview (the database part of the preview).
void PreviewDatabaseSubstances(Env& env, const ProjectFileData& data, ProjectPreview& preview);

}  // namespace qv
