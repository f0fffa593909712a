#pragma once
// The shared state of the main program: every value of the open project, the results of the last
// calculation, the options and what windows hand to each other. One instance lives as long as the
// program; windows and procedures receive it by reference and read and write it directly.
//
// Bounds follow the project's conventions: per-substance vectors hold elements 0..N (element 0 is
// the display slot of the component selection), per-reaction vectors 1..R and per-active-reaction
// vectors 1..A (element 0 unused); the stoichiometric matrices are fixed 1..12 x 1..12.
// Vectors are accessed with at(), so an index outside the sized range raises instead of
// corrupting memory; procedures that skip failing statements catch that.
#include "common/FixedText.h"
#include "dbcore/DbChannel.h"
#include "dbcore/Records.h"
#include "exchange/CodeNames.h"
#include "exchange/Stage2Files.h"
#include "project/Codes.h"
#include "project/DiagramState.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qv {

constexpr int kMaxDatabaseEntries = 52;

// The equation codes 0..6 of a substance's vapour-pressure sets.
using VpFlags = std::array<bool, 7>;

// The vectors sized by the project's counts, each list declaring its vectors once: the sizing
// procedures (RedimComponents, RedimReactions, RedimReactionData) size every vector of their
// list, so a vector added to a list is sized with the others.
//
// Per substance, elements 0..N: the component records and values, the property-function records
// and the editor's working copies, the data-availability flags and the kept columns of the
// second stage's result file.
// The tables of vectors are laid out by hand.
// clang-format off
#define QV_SUBSTANCE_VECTORS(X)                                                                      \
  X(KompRec, Komp) X(int, KompDbIndex) X(int, VpEquation) X(int, CpEquation) X(bool, UseHenry)        \
  X(double, WilsonVolume) X(double, MolVolCond) X(double, VapourPressureT) X(double, n0)              \
  X(bool, PureS) X(bool, PureL) X(double, Stage1Pure1) X(double, Stage1Pure2) X(double, Stage1Pure3)  \
  X(double, Stage1Pure4) X(double, Stage1Pure5) X(double, Stage1Pure6) X(double, Stage1Pure7)         \
  X(double, FugV) X(double, ActL) X(double, Nres_Glob) X(double, Nres_V) X(double, Nres_L)            \
  X(double, ActCoeffL)                                                                                \
  X(AntoineRec, AntoineLow) X(AntoineRec, AntoineHigh) X(AugustRec, AugustVp)                         \
  X(FrostKalkwarfRec, FrostKalkwarf) X(WagnerRec, WagnerVp) X(CpRec, CpIgPoly) X(CpRec, CpIgSinh)     \
  X(CpRec, CpSolid) X(CpRec, CpLiquid) X(RhoRec, RhoLiquid) X(RhoRec, RhoSolid) X(HvapRec, HvapFunc)  \
  X(AntoineRec, EditAntoineLow) X(AntoineRec, EditAntoineHigh) X(AugustRec, EditAugustVp)             \
  X(FrostKalkwarfRec, EditFrostKalkwarf) X(WagnerRec, EditWagnerVp) X(CpRec, EditCpIgPoly)            \
  X(CpRec, EditCpIgSinh) X(CpRec, EditCpSolid) X(CpRec, EditCpLiquid) X(RhoRec, EditRhoLiquid)        \
  X(RhoRec, EditRhoSolid) X(HvapRec, EditHvapFunc)                                                    \
  X(VpFlags, VpAvailable) X(bool, CpIgPolyAvailable) X(bool, CpIgSinhAvailable)                       \
  X(bool, CpSolidAvailable) X(bool, CpLiquidAvailable) X(bool, RhoSolidAvailable)                     \
  X(bool, Dhf298Available) X(bool, Dgf298Available)                                                   \
  X(double, Dl2KompWert4) X(double, Dl2KompWert5)
// Per reaction, elements 1..R (element 0 unused).
#define QV_REACTION_VECTORS(X) X(double, DeltaRG0) X(double, DeltaRG0Calc) X(int, ActiveReaction) X(bool, ReactionActive)
// Per active reaction, elements 1..A (element 0 unused): the values the solver stages return
// for each active reaction and the kept fifth column of the second stage's result file.
#define QV_ACTIVE_REACTION_VECTORS(X)                                                                \
  X(double, Xi_Equ) X(double, XiInput) X(double, DeltaRZ) X(double, ProdXV) X(double, ProdPhi)        \
  X(double, ProdP) X(double, ProdXL) X(double, ProdF) X(double, KaL) X(double, K_Equ)                 \
  X(double, Dl2ReakWert5)
#define QV_DECLARE_VECTOR(Type, name) std::vector<Type> name;
// clang-format on

// A fixed 12 x 12 matrix indexed (substance, reaction) from 1.
using Matrix12 = std::array<std::array<double, kMatrixSize + 1>, kMatrixSize + 1>;

// BinaryPar (parameter 0..10, substance i 0..N, substance j 0..N), single precision. Parameters
// 1 to 6 hold the activity-coefficient parameters of a pair; parameters 7 and 8 its k(ij)
// coefficients a0 to a3 (in both orders of the pair), 9 and 10 the rest.
constexpr int kKijFirstParameter = 7, kKijLastParameter = 8;
class BinaryParArray {
 public:
  void Redim(int n) {
    n_ = n;
    v_.assign(static_cast<std::size_t>(11 * (n + 1) * (n + 1)), 0.0f);
  }
  int N() const { return n_; }
  float& operator()(int k, int i, int j) { return v_[Index(k, i, j)]; }
  float operator()(int k, int i, int j) const { return v_[Index(k, i, j)]; }

 private:
  std::size_t Index(int k, int i, int j) const {
    if (k < 0 || k > 10 || i < 0 || i > n_ || j < 0 || j > n_) throw std::out_of_range("BinaryPar index");
    return static_cast<std::size_t>((j * (n_ + 1) + i) * 11 + k);
  }
  int n_ = -1;
  std::vector<float> v_;
};

struct ProjectState {
  // The program folder: every fixed file name of the program is resolved against it.
  std::string AppPath;
  // This session's own folder for the files exchanged with the solver programs (and the diagram
  // data they write), which no other session writes; empty when none could be made.
  std::string WorkDir;
  // The user's own folder (the configuration folder), where the last session and the records go
  // when the program folder cannot be written (a shared installation); empty: none, the program
  // folder alone.
  std::string UserFolder;

  // Group 1. Counts and project flags
  int KompCount = 0;
  int ReactionCount = 0;
  int ActiveReactionCount = 0;
  bool ProjectComplete = false;
  bool ProjectDefined = false;
  bool NoDbProject = false;
  bool ProjectChanged = false;
  // The project as the last load or save left it, line by line as its file holds it (without the
  // date): a stored value that differs from it is a change not saved yet. Empty before either.
  std::vector<std::string> SavedProject;
  bool NewProjectCancelled = false;
  RankTestCode RankTestResult = kRankIndependent;
  bool FullRankPending = false;
  bool WilsonParOk = false;

  // Groups 2 to 4. Component records, per-substance values, property-function records and the
  // editor's working copies, data-availability flags (0..N; see QV_SUBSTANCE_VECTORS)
  QV_SUBSTANCE_VECTORS(QV_DECLARE_VECTOR)
  bool AllCpIg = false, AllVapourPressure = false, AllCritical = false, AllOmega = false, AllFormationH = false,
       AllFormationG = false, AllRhoLiquid = false, AllWilsonVolume = false;
  bool WilsonVolumeFixed = false;

  // Group 5. Reaction system
  Matrix12 Nu{};
  Matrix12 NuActive{};
  Matrix12 RankMatrixActive{};
  Matrix12 RankMatrixAll{};
  std::array<bool, kMatrixSize + 1> KompNotInvolved{};
  std::array<double, kMatrixSize + 1> DeltaNuMix{};
  // Per reaction (1..R): DeltaRG0, DeltaRG0Calc, ActiveReaction (elements 1..A used) and
  // ReactionActive; per active reaction (1..A): XiInput and the values of the solver stages.
  QV_REACTION_VECTORS(QV_DECLARE_VECTOR)
  QV_ACTIVE_REACTION_VECTORS(QV_DECLARE_VECTOR)
  std::vector<int> ActiveReactionPrev;

  // Group 6. Model codes and binary parameters
  GeModelCode GEModel = kGeIdealMixture;
  VapourModelCode VapourModel = kGasIdeal;
  // The vapour model the user chose that the substances' data no longer allow (VapourModel holds
  // the one they allow instead): it comes back when the data allow it again, and the project file
  // keeps it. kVapourModelUnset: the data took none away.
  VapourModelCode VapourModelTakenByData = kVapourModelUnset;
  MixingRuleCode MixingRule = kMixingRuleUnset;
  UlichOptionCode UlichOption = kUlichExact;
  double DeltaCpTemperature = 0;
  GeParUnitCode GEParUnit = kParJoulePerMol;
  BinaryParArray BinaryPar;

  // Group 7. Conditions of reaction
  double T_Input = 0;
  double p_Input = 0;
  double T_Start = 0, p_Start = 0;
  InputUnitCode InputUnit = kInputAmount;
  PhaseChoiceCode PhaseChoice = kPhaseUnset;
  ReactionTypeCode ReakTyp = kReactionTypeUnset;
  StateDefinitionCode StateDefinition = kPureToPure;
  bool XiGiven = false;
  bool AnyPureS = false, AnyPureL = false;
  int SelectInputTp = 0;
  int SonderfallState = 0;
  double SumN0Mix = 0, SumMassMix = 0;

  // Group 8. Results of the solver stages and of the result window
  double T_Calc = 0;
  float P_Equ = 0;
  PhaseChoiceCode PhaseStateEqu = kPhaseUnset;
  double EtaV = 0, P_LV = 0, P_VL = 0;
  double ZetaNaphtali = 0, FuLV = 0;
  double G_HomV = 0, G_HomL = 0, G_V = 0, G_L = 0, G_Global = 0, G_S0L0 = 0;
  double H_Start = 0, S_Start = 0, V_Start = 0, U_Start = 0, H_Equ = 0, S_Equ = 0, V_Equ = 0, H0Pure = 0, S0Pure = 0,
         V0Pure = 0, U0Pure = 0;
  double T_Mean = 0, DeltaG = 0, DeltaH = 0, DeltaS = 0, DeltaV = 0, DeltaA = 0, DeltaU = 0;
  std::array<double, 11> EffValues{};
  double KpAvailable = 0;
  bool Solver2Failed = false;
  int ResUnit = 0;
  double SumN_Glob = 0, SumM_Glob = 0, SumN_V = 0, SumM_V = 0, SumN_L = 0, SumM_L = 0, SumN_Pur = 0, SumM_Pur = 0;
  bool InputModeK = false;
  // Values of the second stage's result file that are kept but not shown: the fourth and fifth
  // per-substance columns (Dl2KompWert4, Dl2KompWert5), the fifth per-reaction value
  // (Dl2ReakWert5) and the block of scalars, by their names (the named ones above hold their own
  // copies).
  solverfiles::HeadScalars Dl2Wert;

  // Group 9. Options
  ReferenceSystemCode RefSystem = kRefNone;
  VaporisationMethodCode HLV_Method = kHvapUnset;
  GMinProcedureCode GMinProcedure = kGMinUnset;
  double Tu = 0, pu = 0;
  int NP = 0;
  bool XiStandard = false;
  double XiBegin = 0, XiEnd = 0;
  ExergyTableCode ExergieTabelle = kExergyTableUnset;
  std::string Trennzeichen;
  bool ManualK = false;
  bool CpWarnungAus = false;
  bool TcritCheckAus = false;
  bool StoechTestAus = false;

  // Group 10. Files, folders and database state
  std::string ProjectFile;
  std::string ProjectDir;
  std::string ProjectComment;
  std::string LastSessionFile;
  bool NoDbChoice = false;
  int DbKind = 0;
  std::string DbFileZ06, DbFileZ07;
  std::string DbDir;
  bool DbLoaded = false;
  int DbCount = 0;
  std::vector<int> DbNumber;
  std::vector<FixedText<16>> DbFormula;
  std::vector<FixedText<107>> DbStruktur;
  std::vector<FixedText<107>> DbName;
  std::vector<FixedText<11>> DbCAS;
  DbRecZ06 DbPufferZ06;
  DbRecZ07 DbPufferZ07;
  int DbCursor = 0;
  std::string UnifModFile, UnifOrigFile;
  bool KompSetChanged = false, ModUnifUsable = false, OrigUnifUsable = false, ModUnifGroupsOk = false,
       OrigUnifGroupsOk = false, ModUnifParamsOk = false, OrigUnifParamsOk = false;
  // Why a UNIFAC parameter file the start-up found cannot be read (its file and line), as the last
  // check found it; empty while it reads.
  std::string ModUnifFileFault, OrigUnifFileFault;
  std::string RecordFile;
  std::vector<std::vector<double>> RecordTable;  // one column of RecordRows values per recorded calculation
  int RecordRows = 0, RecordCount = 0;
  // The numbers of substances and reactions the rows of the record table are laid out for.
  int RecordKompCount = 0, RecordReactionCount = 0;
  // The name and molar mass of each substance of the recorded rows, as they were recorded: the head
  // of the file names them, whatever the project holds when the file is written.
  std::vector<std::pair<std::string, float>> RecordSubstances;
  bool RecordPending = false;
  // The program is ending: the windows that close after the last record file was ended start
  // no new one, which would stay behind empty.
  bool SessionEnding = false;
  // The session was ended from outside (a logout, a shutdown): no one answers any more, so no
  // action that a question held up and that would let the project go goes on.
  bool EndedFromOutside = false;

  // Group 11. Diagram, X-Y and editor traffic
  int GrafikArt = 0;
  unsigned char Funktionsart = 0;
  bool GraDatenGelesen = false;
  std::vector<double> GraXi, GraWerte, GraKopfX, GraKopfWerte;
  SkalierungsTabelleRec SkalierungsTabelle;
  SkalierungRec AktSkalierung;
  std::vector<XYPunkt> XYKurvenPunkte;
  int XYAnzahl = 0;
  std::string XYDateiName;
  std::string XYVerzeichnis, DiagrammVerzeichnis;
  bool GraphFromEditor = false;
  int EditKompIndex = 0;
  // The molar mass and critical temperature in the editor's boxes, for its property diagrams.
  float EditM = 0, EditTc = 0;
  int EditorTab = 0;
  int JobackMode = 0;
  float DipprC2Limit = 0;

  // Group 12. Name lists and small shared values
  std::array<FixedText<17>, 7> VpEquationNames;
  std::array<std::string, 5> CpEquationNames;
  std::array<FixedText<35>, kVapourModelRows.size()> VapourModelNames;
  std::array<FixedText<35>, 3> MixingRuleNames;
  std::array<std::string, 7> GEModelNames;
  std::string NL;
  bool DecimalComma = false;
  int WaitNesting = 0;
  int SavedMousePointer = 0;

  // The database channel: the database file that stays open for reading while a database is
  // loaded, read in the format it was opened with (which DbKind may not match for a moment).
  DbChannel DbFileChannel;
};

}  // namespace qv
