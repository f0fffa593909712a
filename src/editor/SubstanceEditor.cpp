#include "editor/SubstanceEditor.h"

#include "common/FixedText.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "database/ComponentLoading.h"
#include "project/Helpers.h"
#include "project/ProjectReset.h"

#include <cmath>

namespace qv {
namespace {

using G = FunctionGroup;

constexpr float kTiny = 1e-6f;
constexpr float kHeliumDipprLimit = 500, kDipprLimit = 100;
constexpr const char* kHeliumCas = "7440-59-7";
// |C4| from which an ideal-gas polynomial (a solid or liquid one) is of type 2.
constexpr float kIdealGasType2C4 = 1, kCondensedType2C4 = 10;
constexpr int kIgPoly = 0, kIgSinh = 1, kIgBoth = 2, kSolid = 0, kLiquid = 1;

// A number as the boxes show it: single precision, whole numbers without a point.
std::string BoxNumber(double value) { return StrSingle(SingleOrInfinity(value)); }

// The boxes of a vapour-pressure equation.
FunctionGroup VapourPressureGroup(int code) {
  switch (code) {
    case kVpAntoineLow: return G::AntoineLow;
    case kVpAntoineHigh: return G::AntoineHigh;
    case kVpFrostKalkwarf: return G::FrostKalkwarf;
    case kVpWagner: return G::Wagner;
    case kVpAugust: return G::August;
    default: return G::None;
  }
}

Message Refusal(const std::string& text) { return {text, "Execution not possible", MsgIcon::Critical}; }

bool LimitsSet(const CpRec& cp) { return cp.TLo > 0 && cp.THi > 0; }

// A value given as zero is zero here; only its mark tells it from a missing one.
bool IsMissing(double v) { return v == 0 || IsGivenZero(v); }

std::string OutsideSingleRange() { return "lies outside the range of the stored values (+-" + MaxSingleText() + ")"; }
std::string BelowSingleRange() {
  return "lies closer to 0 than the stored values (+-" + MinSingleText() + "); a zero is typed as 0";
}

template <class T>
T At(const std::vector<T>& v, int e) {
  return e >= 0 && Idx(e) < v.size() ? v[Idx(e)] : T{};
}

}  // namespace

bool IsGivenZero(double v) { return SingleOrInfinity(v) == kGivenAsZero; }

std::string PhaseText(int phase) {
  static constexpr const char* kTexts[] = {" <>", " V", "(V)", " L", "(L)", " S", "(S)"};
  return phase >= kAggregationUnknown && phase <= kLastAggregation ? kTexts[phase] : "";
}

float DipprLimitOf(const KompRec& k) { return k.CASNr.trimmed() == kHeliumCas ? kHeliumDipprLimit : kDipprLimit; }

bool IsEmptyMark(std::string_view text) {
  const std::string t = Trim(text);
  return t.empty() || t == kEmptyMark;
}

std::string CriticalTemperatureProblem(double Tb, double Tc) {
  for (const auto& [T, name] : {std::pair{Tb, "normal boiling"}, std::pair{Tc, "critical"}})
    if (T != 0 && (T < 0 || IsGivenZero(T))) return "The " + std::string(name) + " temperature must be above 0 K.";
  if (Tb > 0 && Tc > 0 && Tb >= Tc) return "The normal boiling temperature must lie below the critical temperature.";
  return "";
}

std::string CriticalPressureProblem(double pc) {
  return pc < 0 || IsGivenZero(pc) ? "The critical pressure must be above 0 kPa." : "";
}

std::string MolarMassProblem(double M) {
  return M <= 0 || IsGivenZero(M) ? "The molar mass must be above 0 kg/kmol." : "";
}

std::array<std::string, 3> CondensedTypeCaptions(float dipprLimit) {
  const std::string L = GeneralSingle(dipprLimit);
  return {"polynom. type 1 (|C2|<" + L + " and |C4|<10): cp = C0 +C1*T +C2*T^2 +C3*T^3 +C4*T^4",
          "polynom. type 2 (|C2|<" + L + " and |C4|>10): cp = C0 +C1*T +C2*T^2 +C3*T^3 +C4*T^(-2)",
          "type DIPPR (|C2|>" + L + ": cp = C0+C1*((C2/T)/sinh(C2/T))^2+C3*((C4/T)/cosh(C4/T))^2"};
}

const char* VpEquationFormula(int code) {
  switch (code) {
    case kVpAntoineLow:
    case kVpAntoineHigh:
      return "lg(p/kPa) = A - B/(C + t/\xB0"
             "C)";
    case kVpFrostKalkwarf:
      return "lg(p/kPa) = A + B/(C + t/\xB0"
             "C) + D lg(T) + E p/T^(2 + F) + G*T + H*T^I";
    case kVpWagner: return "ln(p/pcr) = [sum(i) Ai(ni) (1 - Tred)^ni]/Tred";
    case kVpAugust: return "ln(p/kPa) = A + B/T";
    default: return "";
  }
}

SubstanceEditor SubstanceEditor::Open(const ProjectState& st, int e) {
  SubstanceEditor ed;
  ed.e_ = e;
  ed.noDb_ = st.NoDbProject;
  // A slot the project does not hold shows empty boxes.
  ed.work_ = HoldsSubstance(st, e) ? SlotData(st, e) : SubstanceData{};
  ed.dipprLimit_ = DipprLimitOf(ed.work_.komp);
  ed.vpEquation_ = At(st.VpEquation, e);
  ed.cpEquation_ = At(st.CpEquation, e);
  ed.phase_ = ed.work_.komp.Phase;
  ed.texts_.fill(kEmptyMark);
  if (ed.noDb_)
    ed.FillWithoutDatabase(st);
  else
    ed.FillWithDatabase(st);

  for (int b = 0; b < kEditorBoxes; ++b) {
    const bool editableWithoutDb = b == box::M || b == box::Name || b == box::Formula || b == box::Cas ||
                                   b == box::RhoLiquidA || b == box::RhoSolidA;
    ed.enabled_[Idx(b)] = e > 0 && (!ed.noDb_ || editableWithoutDb);
  }
  // The diagram choices follow the sets the project finds usable and its selected function.
  ed.optCpv_.enabled = {At(st.CpIgPolyAvailable, e), At(st.CpIgSinhAvailable, e),
                        At(st.CpIgPolyAvailable, e) && At(st.CpIgSinhAvailable, e)};
  if (ed.cpEquation_ == kCpIdealGasPolynomial) ed.SelectIdealGas(kIgPoly);
  if (ed.cpEquation_ == kCpIdealGasSinh) ed.SelectIdealGas(kIgSinh);
  ed.optCpLS_.enabled = {At(st.CpSolidAvailable, e), At(st.CpLiquidAvailable, e)};
  if (At(st.CpLiquidAvailable, e)) ed.SelectCondensed(kLiquid);
  if (At(st.CpSolidAvailable, e)) ed.SelectCondensed(kSolid);
  ed.dataChanged_ = false;
  return ed;
}

void SubstanceEditor::FillWithDatabase(const ProjectState& st) {
  // The path as it is: file names here tell upper from lower case.
  status_ = "database active: " + ActiveDatabasePath(st);
  texts_[box::Name] = work_.komp.Name.trimmed();
  texts_[box::Formula] = work_.komp.Formel.trimmed();
  texts_[box::Cas] = work_.komp.CASNr.trimmed();
  for (int b = 0; b < kEditorBoxes; ++b)
    if (EditorFields()[Idx(b)].kind != FieldKind::Text && b != box::AugustA && b != box::AugustB)
      FillNumber(b, FieldValue(work_, b));
  AugustLine fitted;
  (void)FitAugust(fitted);  // without the data the line is empty, and opening says nothing
  ShowAugust(fitted);
  ShowMarks();
  ReadAllGroups();
}

void SubstanceEditor::FillWithoutDatabase(const ProjectState& st) {
  FillNumber(box::M, work_.komp.M);
  texts_[box::Name] = work_.komp.Name.trimmed();
  texts_[box::Formula] = work_.komp.Formel.trimmed();
  texts_[box::Cas] = work_.komp.CASNr.trimmed();
  const double molarVolume = At(st.MolVolCond, e_);
  if (molarVolume > kTiny) {
    const std::string rho = BoxNumber(work_.komp.M / molarVolume);
    const bool solid = At(st.PureS, e_);
    texts_[box::RhoLiquidA] = solid ? "" : rho;
    texts_[box::RhoSolidA] = solid ? rho : kEmptyMark;
  }
}

// Missing values show "<>", values given as zero " 0" (the name and the formula are texts).
void SubstanceEditor::ShowMarks() {
  for (int b = 0; b < kEditorBoxes; ++b) {
    if (b == box::Name || b == box::Formula) continue;
    // The CAS number is a text, never read as a number: only an empty one shows the mark.
    if (b == box::Cas) {
      if (IsEmptyMark(Text(b))) ShowFilled(b, kEmptyMark);
      continue;
    }
    const double v = Value(b);
    if (v == 0)
      ShowFilled(b, kEmptyMark);
    else if (IsGivenZero(v))
      ShowFilled(b, kZeroShown);
  }
}

// A number the editor writes itself: the box shows it, and keeps it as long as it shows it.
void SubstanceEditor::FillNumber(int b, double value) {
  texts_.at(Idx(b)) = filled_.at(Idx(b)) = BoxNumber(value);
  stored_.at(Idx(b)) = value;
}

// A mark in place of the number filled in. A given zero shows " 0" and reads as 0 in the working
// copy (Apply stores the given zero again); an empty mark stands for the 0 stored.
void SubstanceEditor::ShowFilled(int b, const char* mark) {
  texts_.at(Idx(b)) = filled_.at(Idx(b)) = mark;
  if (std::string(mark) == kZeroShown) stored_.at(Idx(b)).reset();
}

double SubstanceEditor::Value(int b) const {
  const std::size_t k = Idx(b);
  if (stored_.at(k) && texts_[k] == filled_[k]) return *stored_[k];
  return ReadTypedValue(Text(b), true).value;
}

bool SubstanceEditor::GivesValue(int b) const {
  const std::size_t k = Idx(b);
  if ((stored_.at(k) && texts_[k] == filled_[k]) || IsEmptyMark(texts_[k])) return true;
  return ReadTypedValue(texts_[k], true).read == TypedRead::Number;
}

void SubstanceEditor::SetText(int b, std::string_view text) {
  texts_.at(Idx(b)) = std::string(text);
  dataChanged_ = true;
  optCpv_.enabled[kIgBoth] = true;
  const G group = EditorFields()[Idx(b)].group;
  if (group != G::None) ReadGroup(group);
}

void SubstanceEditor::BeginEdit(int b) { editStart_ = {b, FieldValue(work_, b)}; }

void SubstanceEditor::ReadAllGroups() {
  for (G g : {G::AntoineLow, G::AntoineHigh, G::Wagner, G::FrostKalkwarf, G::CpIgPoly, G::CpIgSinh, G::CpSolid,
              G::CpLiquid, G::RhoLiquid, G::RhoSolid, G::Hvap, G::August})
    ReadGroup(g);
}

void SubstanceEditor::ReadGroup(FunctionGroup group) {
  if (group == G::CpIgPoly) optCpv_.enabled[kIgPoly] = true;
  if (group == G::CpIgSinh) optCpv_.enabled[kIgSinh] = true;
  if (group == G::CpSolid) optCpLS_.enabled[kSolid] = true;
  if (group == G::CpLiquid) optCpLS_.enabled[kLiquid] = true;
  // A box whose text gives no value takes back the value from before its edit, else keeps it.
  for (int b : GroupBoxes(group)) {
    if (GivesValue(b))
      SetFieldValue(work_, b, Value(b));
    else if (editStart_.first == b)
      SetFieldValue(work_, b, editStart_.second);
  }
  switch (group) {
    case G::August:
      // The line's limits are the normal boiling and the critical temperature of the constants.
      if (GivesValue(box::Tb)) work_.august.TLo = SingleOrInfinity(Value(box::Tb));
      if (GivesValue(box::Tc)) work_.august.THi = SingleOrInfinity(Value(box::Tc));
      vpUsable_[kVpAugust] = VpSetAvailable(work_.august);
      break;
    case G::AntoineLow: vpUsable_[kVpAntoineLow] = VpSetAvailable(work_.antoineLow); break;
    case G::AntoineHigh: vpUsable_[kVpAntoineHigh] = VpSetAvailable(work_.antoineHigh); break;
    case G::FrostKalkwarf: vpUsable_[kVpFrostKalkwarf] = VpSetAvailable(work_.frostKalkwarf); break;
    case G::Wagner: vpUsable_[kVpWagner] = VpSetAvailable(work_.wagner); break;
    case G::CpIgPoly: CheckCpPolynomial(); break;
    case G::CpIgSinh: CheckCpSinh(); break;
    case G::CpSolid:
    case G::CpLiquid: CheckCondensed(group); break;
    default: break;
  }
}

void SubstanceEditor::CheckCpPolynomial() {
  typeIgPoly_.clear();
  const CpRec& cp = work_.cpIgPoly;
  if (!LimitsSet(cp)) {
    optCpv_.enabled[kIgPoly] = optCpv_.enabled[kIgBoth] = false;
    SelectIdealGas(kIgSinh);
    return;
  }
  const float c4 = std::fabs(cp.C4);
  if (cp.C0 != 0 && c4 < kIdealGasType2C4)
    typeIgPoly_ = "polynomial type 1";
  else if (cp.C0 != 0 && c4 > kIdealGasType2C4)
    typeIgPoly_ = "polynomial type 2";
  else if (cp.C0 == 0)
    typeIgPoly_ = "polynomial type 2B";
}

void SubstanceEditor::CheckCpSinh() {
  const CpRec& cp = work_.cpIgSinh;
  const bool complete = std::fabs(cp.C0) >= kTiny && std::fabs(cp.C1) >= kTiny && LimitsSet(cp);
  if (complete) return;
  optCpv_.enabled[kIgSinh] = optCpv_.enabled[kIgBoth] = false;
  SelectIdealGas(kIgPoly);
}

void SubstanceEditor::CheckCondensed(FunctionGroup group) {
  const bool solid = group == G::CpSolid;
  const int own = solid ? kSolid : kLiquid;
  std::string& type = solid ? typeSolid_ : typeLiquid_;
  const CpRec& cp = solid ? work_.cpSolid : work_.cpLiquid;
  type.clear();
  if (!LimitsSet(cp)) {
    optCpLS_.enabled[Idx(own)] = false;
    SelectCondensed(solid ? kLiquid : kSolid);
    return;
  }
  const float c4 = std::fabs(cp.C4);
  if (std::fabs(cp.C2) >= dipprLimit_)
    type = "function type DIPPR";
  else if (cp.C0 != 0 && c4 < kCondensedType2C4)
    type = solid ? "polynomial type 1" : "polynom. type 1";
  else if (cp.C0 != 0 && c4 > kCondensedType2C4)
    type = solid ? "polynomial type 2" : "polynom. type 2";
}

void SubstanceEditor::SelectIdealGas(int index) {
  optCpv_.selected = index;
  cpDiagramChoice_ = kCpDiagramPolynomial + index;
}

void SubstanceEditor::SelectCondensed(int index) {
  optCpLS_.selected = index;
  cpDiagramChoice_ = kCpDiagramSolid + index;
}

void SubstanceEditor::ChooseIdealGasOption(int index) { SelectIdealGas(index); }
void SubstanceEditor::ChooseCondensedOption(int index) { SelectCondensed(index); }

bool SubstanceEditor::FitAugust(AugustLine& line) const {
  line = {};
  const float Tb = SingleOrInfinity(Value(box::Tb)), Tc = SingleOrInfinity(Value(box::Tc)),
              pc = SingleOrInfinity(Value(box::pc));
  if (IsMissing(Tb) || IsMissing(Tc) || IsMissing(pc))
    line.problem =
        "The AUGUST line needs the normal boiling temperature, the critical temperature and the "
        "critical pressure.";
  else
    line.problem = CriticalTemperatureProblem(Tb, Tc);
  if (line.problem.empty()) line.problem = CriticalPressureProblem(pc);
  if (line.problem.empty() && !FitAugustLine(Tb, Tc, pc, line.fit))
    line.problem = "No AUGUST line passes through these data.";
  if (line.problem.empty()) return true;
  line.fit = {};
  return false;
}

void SubstanceEditor::ShowAugust(const AugustLine& line) {
  work_.august = line.fit;
  FillNumber(box::AugustA, line.fit.A);
  FillNumber(box::AugustB, line.fit.B);
}

Outcome SubstanceEditor::RecalculateAugust() {
  if (Outcome entries = CheckEntries({box::Tb, box::Tc, box::pc}, "The AUGUST line is not recalculated."); !entries.ok)
    return entries;
  AugustLine line;
  if (!FitAugust(line)) return Outcome::Refused(Refusal(line.problem));
  ShowAugust(line);
  SetText(box::AugustA, Text(box::AugustA));  // the boxes' change takes the line into the working copy
  return {};
}

int SubstanceEditor::CpDiagramKind(bool idealGas) const {
  int choice = cpDiagramChoice_;
  if (idealGas) {
    if (optCpv_.selected >= 0) choice = kCpDiagramPolynomial + optCpv_.selected;
    if (choice < kCpDiagramPolynomial || choice > kCpDiagramBoth) return 0;
  } else {
    if (optCpLS_.selected >= 0) choice = kCpDiagramSolid + optCpLS_.selected;
    if (choice < kCpDiagramSolid || choice > kCpDiagramLiquid) return 0;
  }
  return kCpDiagramKindBase + choice;
}

// Why the text of a number box cannot be stored, or "" when it can.
std::string SubstanceEditor::EntryProblem(int b) const {
  const std::size_t k = Idx(b);
  const std::string& text = texts_.at(k);
  if (IsEmptyMark(text) || (stored_[k] && text == filled_[k])) return "";
  const TypedNumber typed = ReadTypedValue(text, true);
  if (typed.read == TypedRead::BeyondRange) return OutsideSingleRange();
  if (typed.read != TypedRead::Number) return "is not a number";
  const double value = typed.value;
  if (EditorFields()[k].kind == FieldKind::Limit) {
    int whole = 0;
    return ToInteger16(value, whole) ? "" : "is no temperature limit from -32768 to 32767";
  }
  // Beyond the single range a stored value becomes an infinity that every reader of the database
  // files refuses; closer to 0 it loses its digits, or becomes 0, which stands for "no value".
  if (!FitsSingle(value)) return OutsideSingleRange();
  return BelowSingle(value) ? BelowSingleRange() : "";
}

Outcome SubstanceEditor::CheckEntries(const std::vector<int>& boxes, const std::string& consequence) const {
  for (int b : boxes) {
    if (!BoxEnabled(b) || EditorFields()[Idx(b)].kind == FieldKind::Text) continue;
    const std::string problem = EntryProblem(b);
    if (problem.empty()) continue;
    return Outcome::Refused(
        {"The entry \"" + Trim(Text(b)) + "\" in the box " + BoxName(b) + " " + problem + "." + kCrLf + consequence,
         "Input error", MsgIcon::Critical, ControlName(kBoxControl, b)});
  }
  return {};
}

// The boxes a diagram draws from: its functions, the molar mass and the critical temperature
// handed over with them, and the normal boiling point that bounds the AUGUST line.
std::vector<int> SubstanceEditor::DiagramBoxes(int kind) const {
  std::vector<G> groups;
  switch (kind) {
    case kDiagramCpPolynomial: groups = {G::CpIgPoly}; break;
    case kDiagramCpSinh: groups = {G::CpIgSinh}; break;
    case kDiagramCpBoth: groups = {G::CpIgPoly, G::CpIgSinh}; break;
    case kDiagramCpSolid: groups = {G::CpSolid}; break;
    case kDiagramCpLiquid: groups = {G::CpLiquid}; break;
    case kDiagramRhoLiquid: groups = {G::RhoLiquid}; break;
    case kDiagramRhoSolid: groups = {G::RhoSolid}; break;
    case kDiagramHvap: groups = {G::Hvap}; break;
    case kDiagramVapourPressure: groups = {VapourPressureGroup(vpEquation_)}; break;
    default: return {};
  }
  std::vector<int> boxes = {box::M, box::Tb, box::Tc};
  for (G g : groups)
    if (g != G::None) boxes.insert(boxes.end(), GroupBoxes(g).begin(), GroupBoxes(g).end());
  return boxes;
}

Outcome SubstanceEditor::CheckDiagram(int kind) const {
  if (Outcome entries = CheckEntries(DiagramBoxes(kind), "The diagram was not drawn."); !entries.ok) return entries;
  auto small = [this](int b) { return std::fabs(Value(b)) < kTiny; };
  auto below = [this](int b) { return Value(b) < kTiny; };
  // A polynomial heat capacity needs C0 or C1 and both limits.
  auto polynomialMissing = [&](int c0) { return (small(c0) && small(c0 + 1)) || below(c0 + 5) || below(c0 + 6); };
  // The sinh/cosh form needs C0, C1 and both limits.
  auto sinhMissing = [&] { return small(22) || small(23) || below(27) || below(28); };
  const Message noSet = Refusal("no set of parameters available");
  const Message incomplete = Refusal(" no complete set of data available");
  switch (kind) {
    case kDiagramRhoLiquid:
      if (below(57) && below(58)) return Outcome::Refused(noSet);
      return {};
    case kDiagramRhoSolid:
      if (small(59) && small(61)) return Outcome::Refused(noSet);
      return {};
    case kDiagramHvap:
      if (below(89) && below(96)) return Outcome::Refused(noSet);
      return {};
    case kDiagramVapourPressure:
      if (vpEquation_ < 0 || vpEquation_ > kVpAugust || !vpUsable_[Idx(vpEquation_)]) return Outcome::Refused(noSet);
      return {};
    case kDiagramCpPolynomial:
      if (polynomialMissing(15)) return Outcome::Refused(incomplete);
      return {};
    case kDiagramCpSinh:
      if (sinhMissing()) return Outcome::Refused(incomplete);
      return {};
    case kDiagramCpBoth:  // each complete set is drawn: one at least
      if (polynomialMissing(15) && sinhMissing()) return Outcome::Refused(incomplete);
      return {};
    case kDiagramCpSolid:
      if (polynomialMissing(39)) return Outcome::Refused(incomplete);
      return {};
    case kDiagramCpLiquid:
      if (polynomialMissing(98)) return Outcome::Refused(incomplete);
      return {};
    default: return Outcome::Refused(Refusal("Choose the function to be drawn first."));
  }
}

void SubstanceEditor::PublishWorkingCopies(ProjectState& st) const {
  const std::size_t k = Idx(e_);
  st.EditCpIgPoly.at(k) = work_.cpIgPoly;
  st.EditCpIgSinh.at(k) = work_.cpIgSinh;
  st.EditCpSolid.at(k) = work_.cpSolid;
  st.EditCpLiquid.at(k) = work_.cpLiquid;
  st.EditRhoLiquid.at(k) = work_.rhoLiquid;
  st.EditRhoSolid.at(k) = work_.rhoSolid;
  st.EditHvapFunc.at(k) = work_.hvap;
  st.EditAntoineLow.at(k) = work_.antoineLow;
  st.EditAntoineHigh.at(k) = work_.antoineHigh;
  st.EditFrostKalkwarf.at(k) = work_.frostKalkwarf;
  st.EditWagnerVp.at(k) = work_.wagner;
  st.EditAugustVp.at(k) = work_.august;
  st.EditM = SingleOrInfinity(Value(box::M));
  st.EditTc = SingleOrInfinity(Value(box::Tc));
  st.DipprC2Limit = dipprLimit_;
}

}  // namespace qv
