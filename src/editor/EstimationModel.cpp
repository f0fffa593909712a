#include "editor/EstimationModel.h"

#include "common/Index.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "database/DataAvailability.h"
#include "dbcore/SubstanceRecord.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr const char* kZeroCount = " 0";
constexpr double kKPaPerBar = 100, kAtmPerBar = 0.98692327;

const char* const kNotPossible = "Execution not possible";
const char* const kAcentricTitle = "Acentric factor";

std::string MassText(double M) { return PatternFixed(M, 3); }
std::string TemperatureText(double T) { return PatternFixed(T, 1); }
// "0.####": up to four decimals, the 0 before the point kept.
std::string VolumeText(double V) {
  std::string s = FormatFixed(V, 4);
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  return s;
}
// The pressure as a whole number, a half to the even neighbour.
std::string PressureText(double p) { return StrNumber(std::nearbyint(p)); }

template <class Format>
std::string ShownOrNot(const std::optional<double>& value, Format format) {
  return value ? format(*value) : kNotEstimated;
}

std::string BoilingTemperaturePrompt() {
  const char* lines[] = {"If there an experimental value of the normal boiling point",
                         "is available you can input it to improve the calculated",
                         "T(cr), otherwise the value calculated by using the increments",
                         "is used.",
                         "",
                         "T(LV),NP /K"};
  std::string prompt;
  for (const char* line : lines) prompt += (prompt.empty() ? "" : kCrLf) + line;
  return prompt;
}

// The boiling temperature answered in the input box, a decimal comma read as a point; Empty for
// Cancel.
TypedNumber AnsweredTemperature(const std::optional<std::string>& answer) {
  if (!answer) return {};
  std::string text = *answer;
  std::replace(text.begin(), text.end(), ',', '.');
  return ReadTypedValue(text);
}

Message NotEstimated(const CriticalEstimate& e) {
  std::string text = "For these groups the increments give no value of";
  if (!e.Tc) text += kCrLf + "- the critical temperature T(cr)";
  if (!e.pc) text += kCrLf + "- the critical pressure p(cr)";
  return {text, "Estimation not possible", MsgIcon::Exclamation};
}

Message OmegaMessage(double omega) {
  return {"Acentric Factor omega" + kCrLf + "by using the LEE/KESLER method" + kCrLf + "T(LV),NP, T(cr) and p(cr)" +
              kCrLf + "are needed" + kCrLf + kCrLf + " omega = " + FormatFixed(static_cast<float>(omega), 3),
          kAcentricTitle, MsgIcon::None};
}

// Why the acentric factor has no value for values whose product Tc p is above 0.
Message NoOmega(double Tc, double Tb) {
  std::string why = "The acentric factor has no value for these T(LV),NP, T(cr) and p(cr).";
  if (!(Tb > 0))
    why = "The acentric factor needs a normal boiling temperature T(LV),NP above 0 K.";
  else if (!(Tc > 0))
    why = "The acentric factor needs T(cr) and p(cr) above 0.";
  return {why, kAcentricTitle, MsgIcon::Exclamation};
}

bool IsProjectSubstance(const ProjectState& st, int k) {
  return k >= 1 && k <= st.KompCount && Idx(k) < st.Komp.size() && Idx(k) < st.CpIgPoly.size() &&
         Idx(k) < st.CpIgPolyAvailable.size();
}

// The transferable parts of an offer: a formation quantity that is not 0, a polynomial whose
// product C0 C1 C2 is not 0.
bool Usable(const std::optional<double>& value) { return value && *value != 0; }
bool Usable(const std::optional<CpPolynomialEstimate>& cp) {
  return cp && std::fabs(cp->C[0] * cp->C[1] * cp->C[2]) > 0;
}
bool AnythingToTransfer(const EstimationOffer& offer) { return Usable(offer.H) || Usable(offer.G) || Usable(offer.cp); }

Outcome TransferToEditor(EstimationTarget& editor, const EstimationOffer& offer) {
  if (!AnythingToTransfer(offer)) return {};
  if (editor.ShownSubstance() <= 0)
    return Outcome::Refused(
        {"The data editor shows a database record for viewing only. Open it on a substance of the "
         "project to take the estimated data.",
         "Transfer not possible", MsgIcon::Exclamation});
  if (Usable(offer.H)) editor.TakeFormationEnthalpy(*offer.H);
  if (Usable(offer.G)) editor.TakeFormationGibbs(*offer.G);
  if (Usable(offer.cp)) editor.TakeCpPolynomial(*offer.cp);
  return {};
}

// Runs a calculation on the counts typed: a count out of range refuses it, and without a count
// above 0 it ends silently, changing nothing.
template <class Step>
Outcome WithCounts(const CountTexts& texts, Step step) {
  const CountsRead read = ReadCounts(texts);
  if (!read.outcome.ok) return read.outcome;
  if (!read.counts.AnyPositive()) return {};
  return step(read.counts);
}

}  // namespace

EstimationModel::EstimationModel(int task)
    : task_(task == kEstimateIdealGasCp || task == kEstimateCriticalData ? task : kEstimateFormation) {
  Reset();
}

void EstimationModel::SetCount(int group, std::string text) { counts_.at(Idx(group)) = std::move(text); }

void EstimationModel::SetTyped(TypedCriticalBox box, std::string text) {
  switch (box) {
    case TypedCriticalBox::Tc: boxes_.Tc = std::move(text); break;
    case TypedCriticalBox::pc: boxes_.pc = std::move(text); break;
    case TypedCriticalBox::Tb: boxes_.Tb = std::move(text); break;
  }
}

bool EstimationModel::GroupMarked(int group) const { return ReadTypedValue(counts_.at(Idx(group))).value != 0; }

void EstimationModel::Reset() {
  counts_.fill(kZeroCount);
  boxes_ = {};
  offer_ = {};
}

Outcome EstimationModel::CalculateFormation() {
  return WithCounts(counts_, [this](const GroupCounts& counts) {
    const FormationEstimate f = EstimateFormation(counts);
    boxes_.M = MassText(GroupMolarMass(counts));
    boxes_.H = PatternFixed(f.H, 0);
    boxes_.G = ShownOrNot(f.G, [](double g) { return PatternFixed(g, 0); });
    offer_.H = f.H;
    offer_.G = f.G;
    return Outcome{};
  });
}

Outcome EstimationModel::CalculateCp() {
  return WithCounts(counts_, [this](const GroupCounts& counts) {
    const auto C = EstimateCpCoefficients(counts);
    boxes_.M = MassText(GroupMolarMass(counts));
    for (std::size_t i = 0; i < boxes_.C.size(); ++i) boxes_.C[i] = C ? StrNumber((*C)[i]) : kNotEstimated;
    offer_.cp = C ? std::optional<CpPolynomialEstimate>(CpPolynomialEstimate{*C}) : std::nullopt;
    return Outcome{};
  });
}

Outcome EstimationModel::CalculateCriticalData(Dialogs& dlg) {
  return WithCounts(counts_, [&](const GroupCounts& counts) { return CriticalDataFor(counts, dlg); });
}

Outcome EstimationModel::CriticalDataFor(const GroupCounts& counts, Dialogs& dlg) {
  if (counts.imine) {
    for (std::string* box : {&boxes_.Tc, &boxes_.pc, &boxes_.Vc, &boxes_.Tb, &boxes_.Tf, &boxes_.rhoc})
      *box = kNotEstimated;
    return Outcome::Refused(
        {"The increment (=NH) is not available for this calculation.", kNotPossible, MsgIcon::Critical});
  }
  const CriticalSums sums = SumCriticalIncrements(counts);
  const std::optional<std::string> answer =
      dlg.Input(BoilingTemperaturePrompt(), "Input Normal Boiling Temperature T(LV), NP",
                TemperatureText(EstimatedBoilingTemperature(sums)));
  const TypedNumber answered = AnsweredTemperature(answer);
  if (answered.read == TypedRead::NoNumber)
    return Outcome::Refused(
        {TypedRefusalText("The normal boiling temperature typed", *answer, answered.read, "Nothing is estimated."),
         kNotPossible, MsgIcon::Exclamation});
  const double Tb = answered.value;
  if (Tb == 0) return {};  // an empty answer, or Cancel
  if (!(Tb > 0))
    return Outcome::Refused(
        {"The normal boiling temperature T(LV),NP must be above 0 K.", kNotPossible, MsgIcon::Exclamation});

  const double M = GroupMolarMass(counts);
  const CriticalEstimate e = EstimateCriticalData(sums, M, Tb, counts.chainNitrogen);
  boxes_.Tc = ShownOrNot(e.Tc, TemperatureText);
  boxes_.pc = ShownOrNot(e.pc, PressureText);
  boxes_.Vc = ShownOrNot(e.Vc, VolumeText);
  boxes_.rhoc = ShownOrNot(e.rhoc, [](double rho) { return PatternFixed(rho, 1); });
  boxes_.Tf = ShownOrNot(e.Tf, TemperatureText);
  boxes_.Tb = TemperatureText(Tb);
  boxes_.M = MassText(M);
  boxes_.rhocTip =
      e.rhoc ? "critical density calculated from v(cr) by using M = " + boxes_.M + " kg/kmol " : kCriticalDensityTip;
  if (!e.Tc || !e.pc) return Outcome{}.Tell(NotEstimated(e));
  return {};
}

Outcome EstimationModel::AcentricFactor() const {
  // The boxes may be typed into; the mark of a value not estimated is no typed text, and an empty
  // box gives no value (no factor, without a word).
  struct Typed {
    const char* box;
    const std::string* text;
    const char* control;
  };
  const Typed typed[] = {{"The critical temperature", &boxes_.Tc, "txtTc"},
                         {"The critical pressure", &boxes_.pc, "txtpc"},
                         {"The boiling temperature", &boxes_.Tb, "txtTb"}};
  for (const Typed& t : typed) {
    const TypedRead read = ReadTypedValue(*t.text).read;
    if (*t.text != kNotEstimated && (read == TypedRead::NoNumber || read == TypedRead::BeyondRange))
      return Outcome::Refused({TypedRefusalText(t.box, *t.text, read, "No acentric factor is calculated."),
                               kNotPossible, MsgIcon::Exclamation, t.control});
  }
  const auto value = [](const std::string& text) { return ReadTypedValue(text).value; };
  const double Tc = value(boxes_.Tc), Tb = value(boxes_.Tb);
  const double p = value(boxes_.pc) / kKPaPerBar * kAtmPerBar;
  if (!(Tc * p > 0)) return {};
  const std::optional<double> omega = LeeKeslerOmega(Tc, Tb, p);
  if (!omega) return Outcome::Refused(NoOmega(Tc, Tb));
  return Outcome{}.Tell(OmegaMessage(*omega));
}

Outcome EstimationModel::Transfer(ProjectState& st, EstimationTarget* editor) const {
  if (task_ == kEstimateCriticalData) return {};
  if (editor) return TransferToEditor(*editor, offer_);
  return TransferToProject(st, st.EditKompIndex, offer_);
}

Outcome TransferToProject(ProjectState& st, int k, const EstimationOffer& offer) {
  if (!AnythingToTransfer(offer)) return {};
  if (!IsProjectSubstance(st, k))
    return Outcome::Refused(
        {"There is no substance to take the estimated data. Open the data editor on a substance "
         "of the project first.",
         "Transfer not possible", MsgIcon::Exclamation});
  KompRec& komp = st.Komp[Idx(k)];
  if (Usable(offer.H)) komp.DhfIG = SingleOrInfinity(*offer.H);
  if (Usable(offer.G)) komp.DgfIG = SingleOrInfinity(*offer.G);
  if (Usable(offer.cp)) {
    const auto& C = offer.cp->C;
    st.CpIgPoly[Idx(k)] = {SingleOrInfinity(C[0]),    SingleOrInfinity(C[1]), SingleOrInfinity(C[2]),
                           SingleOrInfinity(C[3]),    kGivenAsZero,           CpPolynomialEstimate::kTLo,
                           CpPolynomialEstimate::kTHi};
    // The set is complete: the calculation may use it from now on.
    st.CpIgPolyAvailable[Idx(k)] = true;
  }
  RefreshDataAvailability(st);
  return {};
}

}  // namespace qv
