#include "editor/EditorApply.h"

#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "database/ComponentLoading.h"
#include "database/DataAvailability.h"
#include "database/SubstanceSearch.h"
#include "database/WorkDatabase.h"
#include "exchange/CodeNames.h"
#include "project/Helpers.h"

#include <cmath>

namespace qv {
namespace {

using G = FunctionGroup;

constexpr float kTiny = 1e-6f;
constexpr int kPrivateDatabaseKind = kDbZ07;
// The name that makes the database writer ask for the private file.
constexpr const char* kAskForPrivateFile = "x";

bool IsTextBox(int b) { return EditorFields()[Idx(b)].kind == FieldKind::Text; }

std::vector<int> AllBoxes() {
  std::vector<int> boxes(kEditorBoxes);
  for (int b = 0; b < kEditorBoxes; ++b) boxes[Idx(b)] = b;
  return boxes;
}

std::string QuotedModel(VapourModelCode vapourModel) {
  std::string quoted(1, '"');
  quoted += NameOf(kVapourModelRows, vapourModel, &VapourModelRow::window);
  quoted += '"';
  return quoted;
}

// The vapour model the data took away with this Apply, in words; "" when they took none.
std::string VapourModelTaken(const ProjectState& st, VapourModelCode before) {
  const VapourModelCode taken = st.VapourModelTakenByData;
  if (st.VapourModel == before || taken == kVapourModelUnset) return "";
  const char* needs = st.AllCritical ? "the acentric factor omega" : "the critical temperature and pressure";
  return "The vapour-phase model " + QuotedModel(taken) + " needs " + needs +
         " of every substance: the vapour phase is now calculated with the " + QuotedModel(st.VapourModel) + "." +
         kCrLf + QuotedModel(taken) + " is taken again when the data allow it.";
}

// Applied all the same, with a warning: the user may be on the way to the other value. A model of
// the vapour phase the data no longer allow is named, and so is the model they allow again.
Outcome WarnAboutAppliedData(const ProjectState& st, const KompRec& k, VapourModelCode modelBefore) {
  std::string text = CriticalTemperatureProblem(k.Tb, k.Tc);
  if (text.empty()) text = CriticalPressureProblem(k.pc);
  if (!text.empty()) text += kCrLf + "The data were applied; the AUGUST line cannot be recalculated with them.";
  const auto add = [&text](const std::string& paragraph) {
    if (!paragraph.empty()) text += (text.empty() ? "" : kCrLf + kCrLf) + paragraph;
  };
  if (const std::string mass = MolarMassProblem(k.M); !mass.empty())
    add(mass + kCrLf + "The data were applied; masses and mass fractions cannot be calculated with it.");
  add(VapourModelTaken(st, modelBefore));
  Outcome told;
  if (!text.empty()) told.Tell({text, "Warning", MsgIcon::Exclamation});
  if (st.VapourModel != modelBefore && st.VapourModelTakenByData == kVapourModelUnset)
    told.Tell({"The vapour phase is calculated with the " + QuotedModel(st.VapourModel) + " again.", "Note",
               MsgIcon::Information});
  return told;
}

// The coefficient A of a density function may be a true zero (it selects the function's variant).
bool TakesGivenZero(int b) { return b != box::RhoLiquidA && b != box::RhoSolidA; }

// Empty boxes show "<>"; a zero typed into a box becomes the given zero 1E-37, so that it counts
// as a value.
void MarkEmptyAndZero(SubstanceEditor& ed) {
  if (ed.BoxEnabled(box::Cas) && Trim(ed.Text(box::Cas)).empty()) ed.SetText(box::Cas, kEmptyMark);
  for (int b = 0; b < kEditorBoxes; ++b) {
    if (!ed.BoxEnabled(b) || IsTextBox(b)) continue;
    const std::string& text = ed.Text(b);
    if (Trim(text).empty())
      ed.SetText(b, kEmptyMark);
    else if (!IsEmptyMark(text) && ed.Value(b) == 0 && TakesGivenZero(b))
      ed.SetText(b, kGivenZeroText);
  }
}

void ShowGivenZeros(SubstanceEditor& ed) {
  for (int b = 0; b < kEditorBoxes; ++b)
    if (ed.BoxEnabled(b) && !IsTextBox(b) && IsGivenZero(ed.Value(b))) ed.SetText(b, kZeroShown);
}

// The record fields and the Wilson volume from their boxes; the texts from theirs (an empty CAS
// number stays empty).
void TakeRecordBoxes(const SubstanceEditor& ed, SubstanceData& live) {
  if (ed.BoxEnabled(box::Name)) live.komp.Name = Trim(ed.Text(box::Name));
  if (ed.BoxEnabled(box::Formula)) live.komp.Formel = Trim(ed.Text(box::Formula));
  if (ed.BoxEnabled(box::Cas)) live.komp.CASNr = IsEmptyMark(ed.Text(box::Cas)) ? "" : Trim(ed.Text(box::Cas));
  for (int b = 0; b < kEditorBoxes; ++b) {
    const EditorField& f = EditorFields()[Idx(b)];
    if (f.group == G::None && f.kind != FieldKind::Text && ed.BoxEnabled(b)) SetFieldValue(live, b, ed.Value(b));
  }
}

// The working copies of the enabled groups (a project without database edits only the densities).
void TakeWorkingCopies(const SubstanceEditor& ed, SubstanceData& live) {
  const SubstanceData& w = ed.Working();
  auto editable = [&](G g) { return ed.BoxEnabled(GroupBoxes(g).front()); };
  if (editable(G::August)) live.august = w.august;
  if (editable(G::AntoineLow)) live.antoineLow = w.antoineLow;
  if (editable(G::AntoineHigh)) live.antoineHigh = w.antoineHigh;
  if (editable(G::Wagner)) live.wagner = w.wagner;
  if (editable(G::FrostKalkwarf)) live.frostKalkwarf = w.frostKalkwarf;
  if (editable(G::CpIgPoly)) live.cpIgPoly = w.cpIgPoly;
  if (editable(G::CpIgSinh)) live.cpIgSinh = w.cpIgSinh;
  if (editable(G::CpSolid)) live.cpSolid = w.cpSolid;
  if (editable(G::CpLiquid)) live.cpLiquid = w.cpLiquid;
  if (editable(G::RhoLiquid)) live.rhoLiquid = w.rhoLiquid;
  if (editable(G::RhoSolid)) live.rhoSolid = w.rhoSolid;
  if (editable(G::Hvap)) live.hvap = w.hvap;
}

// The usable sets, and a vapour-pressure equation whose set is usable: the one selected, else
// the first usable in the order AUGUST, ANTOINE low and high pressure, WAGNER, FROST/KALKWARF.
void DecideAvailability(SubstanceData& s, VpFlags& vp) {
  vp = UsableVapourPressureSets(s.komp, s.antoineLow, s.antoineHigh, s.frostKalkwarf, s.wagner);
  const bool selectedUsable = s.vpEquation > 0 && s.vpEquation <= kVpAugust && vp[Idx(s.vpEquation)];
  if (!selectedUsable) {
    s.vpEquation = kVpNone;
    for (int k : {kVpAugust, kVpAntoineLow, kVpAntoineHigh, kVpWagner, kVpFrostKalkwarf})
      if (vp[Idx(k)]) {
        s.vpEquation = k;
        break;
      }
  }
  s.cpIgPolyAvailable = CpSetAvailable(s.cpIgPoly);
  s.cpIgSinhAvailable = CpSinhSetAvailable(s.cpIgSinh);
  s.cpSolidAvailable = CpSetAvailable(s.cpSolid);
  s.cpLiquidAvailable = CpSetAvailable(s.cpLiquid);
  const RhoRec& rs = s.rhoSolid;
  s.rhoSolidAvailable = (rs.A > kTiny && rs.C > kTiny) || rs.TLo > kTiny;
}

// A CAS number changed by this Apply away from the one under which the project's database holds
// the substance: the change is the session's. A saved project and the last session find the
// substance by the database's number (that is what makes them load again) and take its data from
// the database, as for every value of the editor; a private database keeps the changed ones.
Outcome CasNumberNote(const ProjectState& st, int e, const std::string& before, const KompRec& applied) {
  const std::string cas = applied.CASNr.trimmed(), held = Trim(DatabaseCasOf(st, e));
  if (cas == before || cas == held) return {};
  const std::string name = applied.Name.trimmed();
  return Outcome{}.Tell({"The CAS number of " + name + " is " + (cas.empty() ? "empty" : VisibleExcerpt(cas)) +
                             " in this session." + kCrLf + "The database " +
                             PathText(FileTitle(ActiveDatabasePath(st))) + " holds " + name + " under the CAS No. " +
                             VisibleExcerpt(held) +
                             ": a saved project and the last session find it there by that number and take its "
                             "data from the database, as for every value of this editor." +
                             kCrLf + kCrLf +
                             "A private database file *.Z07 (the link below the tabs) keeps the changed data, "
                             "with the CAS number, for a project built on it.",
                         "Note", MsgIcon::Information});
}

// Whether the texts of the boxes can be applied. A file keeps each of them on one line: a control
// character (a line end pasted with a cell copied from a spreadsheet, a Tab) would break the line
// of a project file or a database, so no text box holds one. A name holds no ";": the database
// files keep a substance's synonyms behind it, so a private database would cut the name there. A
// CAS number this Apply gives the substance belongs to no other substance of the project, and
// neither does no number (the database files find a substance by its number, and a substance
// without one as their first record without one): two would be taken for one.
Outcome CheckTexts(const ProjectState& st, const SubstanceEditor& ed) {
  const std::string notApplied = kCrLf + "The data were not applied.";
  for (int b = 0; b < kEditorBoxes; ++b) {
    if (!IsTextBox(b) || !ed.BoxEnabled(b)) continue;
    const std::string control = ControlCharacterIn(ed.Text(b));
    if (control.empty()) continue;
    return Outcome::Refused({"The box " + BoxName(b) + " holds " + control + ": " + QuotedExcerpt(ed.Text(b)) +
                                 ". A project file and a database keep its text on one line." + notApplied,
                             "Input error", MsgIcon::Critical});
  }
  const std::string name = Trim(ed.Text(box::Name));
  if (ed.BoxEnabled(box::Name) && name.find(';') != std::string::npos)
    return Outcome::Refused({"The name \"" + name +
                                 "\" holds a \";\": a database file keeps the synonyms of a substance behind it, so a "
                                 "private database would cut the name there." +
                                 notApplied,
                             "Input error", MsgIcon::Critical});
  if (!ed.BoxEnabled(box::Cas)) return {};
  const std::string cas = IsEmptyMark(ed.Text(box::Cas)) ? "" : Trim(ed.Text(box::Cas));
  if (cas == st.Komp.at(Idx(ed.Substance())).CASNr.trimmed()) return {};  // the number it holds
  const int holder = ProjectSubstanceWithCas(st, cas, ed.Substance());
  if (holder == 0) return {};
  const std::string other =
      st.Komp.at(Idx(holder)).Name.trimmed() + " (substance " + std::to_string(holder) + " of the project)";
  if (cas.empty())
    return Outcome::Refused({other +
                                 " has no CAS No. either. A database finds a substance without a number as "
                                 "its first record without one: a private database of the project would give "
                                 "one of the two for both. Give one of them a number (one of your own will do)." +
                                 notApplied,
                             "Input error", MsgIcon::Critical});
  return Outcome::Refused({"The CAS No. " + VisibleExcerpt(cas) + " is that of " + other +
                               ". Each substance keeps its own number: a database, a saved project and the last "
                               "session find a substance by it." +
                               notApplied,
                           "Input error", MsgIcon::Critical});
}

bool InProject(const ProjectState& st, int e) {
  return e >= 1 && e <= st.KompCount && Idx(e) < st.Komp.size() && Idx(e) < st.VpAvailable.size();
}

}  // namespace

Outcome ApplyEdits(Env& env, SubstanceEditor& editor) {
  ProjectState& st = env.st;
  const int e = editor.Substance();
  if (e == 0) return {};  // the display slot is only viewed
  if (!InProject(st, e))
    return Outcome::Refused({"The substance is no longer part of the project: the data were not applied.",
                             "Execution not possible", MsgIcon::Critical});
  Outcome checked = editor.CheckEntries(AllBoxes(), "The data were not applied.");
  if (!checked.ok) return checked;
  if (Outcome texts = CheckTexts(st, editor); !texts.ok) return texts;

  MarkEmptyAndZero(editor);
  SubstanceData live = SlotData(st, e);
  const std::string casBefore = live.komp.CASNr.trimmed();
  TakeRecordBoxes(editor, live);
  const bool renamed = live.komp.Name != st.Komp.at(Idx(e)).Name;
  TakeWorkingCopies(editor, live);
  VpFlags& vp = st.VpAvailable.at(Idx(e));
  if (!editor.WithoutDatabase()) DecideAvailability(live, vp);
  StoreSlotData(st, e, live);
  if (renamed) ShowChangedNames(st, env.ui);
  ShowGivenZeros(editor);
  const VapourModelCode modelBefore = st.VapourModel;
  CheckDataAvailability(st);
  editor.ClearDataChanged();
  Outcome told = WarnAboutAppliedData(st, live.komp, modelBefore);
  if (!editor.WithoutDatabase())
    for (Message& m : CasNumberNote(st, e, casBefore, live.komp).messages) told.Tell(std::move(m));
  return told;
}

Outcome ApplyAndWritePrivateDatabase(Env& env, SubstanceEditor& editor) {
  if (!OffersPrivateDatabase(editor))
    return Outcome::Refused(
        {"The data shown are a record of the database, not a substance of this project: no "
         "database file is written.",
         "Execution not possible", MsgIcon::Critical});
  Outcome applied = ApplyEdits(env, editor);
  if (!applied.ok) return applied;
  WriteWorkDatabase(env, kPrivateDatabaseKind, kAskForPrivateFile);  // says itself what went wrong
  return applied;
}

bool OffersPrivateDatabase(const SubstanceEditor& editor) { return editor.Substance() > 0; }

Outcome StandardExergyCheck(const ProjectState& st) {
  double sum = 0, product = 1;
  for (int i = 1; i <= st.KompCount && Idx(i) < st.Komp.size(); ++i) {
    const double ex = std::fabs(static_cast<double>(st.Komp[Idx(i)].ExIG));
    sum += ex;
    product *= ex;
  }
  Outcome note;
  if (sum > kTiny && product < kTiny)
    note.Tell({"Not for all substances a value <> 0 for the Standard Exergy (ideal gas) is given." + kCrLf +
                   "For this reason the Standard Exergy (ideal gas) cannot be considered " + kCrLf +
                   "in the follwing calculations.",
               "Note", MsgIcon::Exclamation});
  return note;
}

bool CloseConfirmed(Dialogs& dlg, const SubstanceEditor& editor) {
  if (!editor.DataChanged()) return true;
  return dlg.Message("Your changes are lost here." + kCrLf + kCrLf + "Close nevertheless?", "Warning",
                     MsgIcon::Exclamation, MsgButtons::YesNoDefaultNo) == MsgAnswer::Yes;
}

NavigationStep Navigate(int shown, int count, int direction) {
  const int target = shown + direction;
  if (target < 1 || target > count) return {shown, false};
  return {target, true};
}

}  // namespace qv
