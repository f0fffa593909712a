#include "calculator/core/Mixture.h"

#include "calculator/core/CalcHelpers.h"
#include "calculator/core/Record.h"
#include "common/Ansi.h"
#include "common/FixedText.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"

#include <algorithm>
#include <cmath>

namespace vantu {
namespace {

const char* const kRefusedTitle = "Execution not possible";
constexpr float kLeastMolarMass = 1E-6f;  // kg/kmol: below it a molar mass counts as missing

int Count(const VantuState& st) { return std::clamp<int>(st.KompZahl, kMinKomp, kMaxKomp); }

double Mass(const VantuState& st, int i) { return st.KompMolmasse[static_cast<std::size_t>(i)]; }
double Density(const VantuState& st, int i) { return st.KompDichte[static_cast<std::size_t>(i)]; }

// A sum that a conversion divides by: usable whenever it is positive and finite, however small: 50
// mg of a polymer of 200000 kg/kmol is 2.5E-7 mol, and its share is still exact.
bool Usable(double sum) { return std::isfinite(sum) && sum > 0; }

// The share in percent of `part` in `sum`: divided first, so that a part near the range does not
// overflow on its way to a share (100 * 1E307 is beyond it, 100 * (1E307 / 2E307) is 50).
float Percent(double part, double sum) { return static_cast<float>(100 * (part / sum)); }

void Refuse(qv::Dialogs& dlg, const std::string& text) { dlg.Message(text, kRefusedTitle, qv::MsgIcon::Critical); }

// A given share or portion read from its box; refused (after a message naming the box and the
// text) when the text holds no number: it is never read as 0 or as its leading number.
bool ReadGiven(const std::string& text, const std::string& box, double& value, qv::Dialogs& dlg) {
  const qv::TypedNumber typed = qv::ReadTypedValue(text);
  if (typed.read == qv::TypedRead::NoNumber) {
    Refuse(dlg, qv::TypedRefusalText(box, text, typed.read, "Nothing is calculated."));
    return false;
  }
  value = typed.value;
  return true;
}

// A given share or portion: refused (after a message) when negative or too large to compute with.
bool Acceptable(double value, const char* negativeMessage, qv::Dialogs& dlg) {
  if (!std::isfinite(value)) {
    Refuse(dlg, "A given value is too large.");
    return false;
  }
  if (value < 0) {
    Refuse(dlg, negativeMessage);
    return false;
  }
  return true;
}

std::string MolarMassMessage(int mode) {
  return std::string("not yet all molar masses available") + qv::kCrLf + qv::kCrLf +
         (mode == 1 ? "(calculating from emp. formula or direct input resp.)"
                    : "(calculating from emp. formula or direct input)");
}

std::string SumMessage(bool inProzent) {
  return inProzent ? "S U M    G R E A T E R    T H A N    1 0 0 % !" : "S U M    G R E A T E R    T H A N    1 !";
}

// Modes 4 and 5: negative densities are refused; missing ones (0) become 1000 kg/m^3 after a
// warning. False when the calculation is refused.
bool PruefeDichten(VantuState& st, MixtureOutcome& out, qv::Dialogs& dlg) {
  const int n = Count(st);
  bool missing = false;
  for (int i = 1; i <= n; ++i) {
    if (Density(st, i) < 0) {
      Refuse(dlg, "Negative densities are not allowed.");
      return false;
    }
    missing = missing || Density(st, i) == 0;
  }
  if (!missing) return true;
  dlg.Message(std::string("No (complete) specification of the densities!") + qv::kCrLf + qv::kCrLf +
                  "It is assumed  rho = 1000 kg/m^3 for all densities lacking." + qv::kCrLf +
                  "(This is - of course - without influence on the mass fractions calculated)",
              "Warning", qv::MsgIcon::Exclamation);
  for (int i = 1; i <= n; ++i) {
    if (Density(st, i) > 0) continue;
    st.KompDichte[static_cast<std::size_t>(i)] = 1;
    out.defaultedDensities.push_back(i);
  }
  return true;
}

// Modes 1, 2, 4 and 5: the shares of components 1..n-1 in percent, and the last one as the rest
// to 100. False (after its message) when a share is negative or the sum exceeds 100 %.
bool LiesAnteile(VantuState& st, const std::array<std::string, kMaxKomp + 1>& given, KompArray& a, MixtureOutcome& out,
                 qv::Dialogs& dlg) {
  const int n = Count(st);
  double s = 0;
  for (int i = 1; i < n; ++i) {
    if (!ReadGiven(given[i], "The share of subst. " + std::to_string(i), a[i], dlg)) return false;
    if (!st.InProzent) a[i] *= 100;
    if (!Acceptable(a[i], "Negative shares are not allowed.", dlg)) return false;
    s += a[i];
  }
  // Compared in single precision, so that shares typed to add up to 100 are not refused for the
  // last digits of a double.
  if (static_cast<float>(s) > 100.0f) {
    Refuse(dlg, SumMessage(st.InProzent));
    return false;
  }
  // The rest to 100; what remains of rounding in the sum is no share.
  a[n] = 100 - s < 1E-9 ? 0.0 : 100 - s;
  const float shown = static_cast<float>(st.InProzent ? a[n] : a[n] / 100);
  out.lastShare = PlainSingle(shown);
  return true;
}

float InUnitShown(const VantuState& st, double percent) {
  return static_cast<float>(st.InProzent ? percent : percent / 100);
}

void ShowResults(const VantuState& st, const KompSingles& row1, const KompSingles* row2, MixtureOutcome& out) {
  for (int i = 1; i <= Count(st); ++i) {
    out.result[i] = PlainSingle(row1[i]);
    if (row2) out.result2[i] = PlainSingle((*row2)[i]);
  }
}

// Modes 1 and 2: shares to shares.
bool ShareToShare(VantuState& st, MixtureKept& kept, const KompArray& a, MixtureOutcome& out, qv::Dialogs& dlg) {
  const int n = Count(st);
  KompSingles& target = st.KonzModus == 1 ? kept.w : kept.x;
  KompSingles computed = target;
  const bool ok = st.KonzModus == 1 ? MolZuMassenanteil(st, a, computed) : MassenZuMolanteil(st, a, computed);
  if (!ok) {
    Refuse(dlg, "The composition cannot be calculated: the given shares add up to 0.");
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    target[i] = InUnitShown(st, computed[i]);
    kept.a[i] = st.InProzent ? a[i] : a[i] / 100;
  }
  ShowResults(st, target, nullptr, out);
  return true;
}

bool PortionsToShares(VantuState& st, MixtureKept& kept, const std::array<std::string, kMaxKomp + 1>& given,
                      MixtureOutcome& out, qv::Dialogs& dlg) {
  const int n = Count(st);
  KompArray p{};
  for (int i = 1; i <= n; ++i) {
    if (!ReadGiven(given[i], "The weighed portion of subst. " + std::to_string(i), p[i], dlg)) return false;
    if (!Acceptable(p[i], "Negative weighed portions are not allowed.", dlg)) return false;
  }
  KompSingles w{}, x{};
  switch (EinwaageZuAnteilen(st, p, w, x)) {
    case SumCheck::Usable: break;
    case SumCheck::Zero: Refuse(dlg, "The weighed portions add up to 0: there is nothing to calculate."); return false;
    case SumCheck::TooLarge:
      Refuse(dlg, "The weighed portions add up to more than can be calculated with.");
      return false;
  }
  for (int i = 1; i <= n; ++i) {
    kept.p[i] = p[i];
    kept.w[i] = InUnitShown(st, w[i]);
    kept.x[i] = InUnitShown(st, x[i]);
  }
  ShowResults(st, kept.w, &kept.x, out);
  return true;
}

bool SharesToPortions(VantuState& st, MixtureKept& kept, const KompArray& a, MixtureOutcome& out, qv::Dialogs& dlg) {
  MixtureKept computed = kept;
  const bool ok = st.KonzModus == 4 ? MassenanteilZuEinwaage(st, a, computed) : MolanteilZuEinwaage(st, a, computed);
  if (!ok) {
    Refuse(dlg, "The composition cannot be calculated: the given shares add up to 0.");
    return false;
  }
  kept = computed;
  ShowResults(st, kept.m, &kept.V, out);
  return true;
}

// The record table: a row label, then "|" and a cell per column.
constexpr std::size_t kCellWidth = 13;
constexpr std::size_t kRowLabelWidth = 18;     // "mole fraction (%) "
constexpr std::size_t kPortionLabelWidth = 9;  // "subst.1) " in modes 4 and 5

// A number in its cell, blanks after it; a longer one, a given value beyond the single range with
// all its digits (" 1.234567E+307"), is never cut to another number.
std::string Cell(const std::string& number) {
  return number.size() >= kCellWidth ? number : qv::PadRight(number, kCellWidth);
}
std::string Cell(float value) { return Cell(PlainSingle(value)); }

std::string Cells(const VantuState& st, const KompSingles& values) {
  std::string s;
  for (int k = 1; k <= Count(st); ++k) s += "|" + Cell(values[k]);
  return s;
}

// The values the user gave (shares, weighed portions), kept in double precision.
std::string Cells(const VantuState& st, const KompArray& values) {
  std::string s;
  for (int k = 1; k <= Count(st); ++k) s += "|" + Cell(PlainGiven(values[k]));
  return s;
}

std::string ShareLabel(bool mole, bool inProzent) {
  return std::string(mole ? "mole fraction" : "mass fraction") + (inProzent ? " (%) " : "     ");
}

}  // namespace

namespace {
// `typed` is "too large"/"too small" for `what`; `limit` the largest or smallest value taken.
qv::Message BoxRefusal(std::string_view typed, const std::string& what, const char* beyond, const char* limitName,
                       double limit) {
  constexpr int kDigitsShown = 7;
  qv::Message refusal;
  refusal.text = qv::QuotedExcerpt(qv::Trim(typed)) + " is too " + beyond + " for " + what + ": it was not taken." +
                 qv::kCrLf + "(the " + limitName + " value taken is " + qv::PlainGeneral(limit, kDigitsShown) + ")";
  refusal.title = "input not valid";
  refusal.icon = qv::MsgIcon::Exclamation;
  return refusal;
}
}  // namespace

qv::Message TooLargeRefused(std::string_view typed, const std::string& what, double largest) {
  return BoxRefusal(typed, what, "large", "largest", largest);
}

qv::Message TooSmallRefused(std::string_view typed, const std::string& what, double smallest) {
  return BoxRefusal(typed, what, "small", "smallest", smallest);
}

bool FuIsMolmassenKomplett(const VantuState& st) {
  for (int i = 1; i <= Count(st); ++i)
    if (!(st.KompMolmasse[static_cast<std::size_t>(i)] >= kLeastMolarMass)) return false;
  return true;
}

namespace {
// Shares in percent of the amounts amount(i) of components 1..n; false when their sum is too small.
template <class Amount>
bool PercentShares(const VantuState& st, Amount amount, KompSingles& share) {
  const int n = Count(st);
  KompArray part{};
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += part[i] = amount(i);
  if (!Usable(sum)) return false;
  for (int i = 1; i <= n; ++i) share[i] = Percent(part[i], sum);
  return true;
}
}  // namespace

bool MolZuMassenanteil(const VantuState& st, const KompArray& a, KompSingles& w) {
  return PercentShares(
      st, [&](int i) { return Mass(st, i) * a[i]; }, w);
}

bool MassenZuMolanteil(const VantuState& st, const KompArray& a, KompSingles& x) {
  return PercentShares(
      st, [&](int i) { return a[i] / Mass(st, i); }, x);
}

SumCheck EinwaageZuAnteilen(const VantuState& st, const KompArray& p, KompSingles& w, KompSingles& x) {
  const int n = Count(st);
  double sumMass = 0, sumMoles = 0, largest = 0;
  for (int i = 1; i <= n; ++i) {
    sumMass += p[i];
    sumMoles += p[i] / Mass(st, i);
    largest = std::max(largest, p[i]);
  }
  if (!std::isfinite(sumMass) || !std::isfinite(sumMoles)) return SumCheck::TooLarge;
  if (!(largest > 0)) return SumCheck::Zero;
  // The shares are the same for every portion divided by the largest. So divided, the mole amounts
  // of tiny portions of large molar masses (1E-300 g of 1E30 kg/kmol) stay within the range of a
  // double instead of vanishing to 0.
  KompArray portion{}, moles{};
  double sumPortions = 0, sumScaledMoles = 0;
  for (int i = 1; i <= n; ++i) {
    sumPortions += portion[i] = p[i] / largest;
    sumScaledMoles += moles[i] = portion[i] / Mass(st, i);
  }
  for (int i = 1; i <= n; ++i) {
    w[i] = Percent(portion[i], sumPortions);
    x[i] = Percent(moles[i], sumScaledMoles);
  }
  return SumCheck::Usable;
}

namespace {
// Volumes and masses for the wanted volume from mass fractions `wPercent` (double, percent).
bool PortionsFromMassFractions(const VantuState& st, const KompArray& wPercent, MixtureKept& k) {
  const int n = Count(st);
  KompArray volume{};
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += volume[i] = wPercent[i] / Density(st, i);
  if (!(sum > 0 && std::isfinite(sum))) return false;
  const double f = st.MischVolumen / sum;
  for (int i = 1; i <= n; ++i) {
    const double v = f * volume[i];
    k.V[i] = qv::SingleOrInfinity(v);
    k.m[i] = qv::SingleOrInfinity(Density(st, i) * v);
  }
  return true;
}
}  // namespace

bool MassenanteilZuEinwaage(const VantuState& st, const KompArray& a, MixtureKept& k) {
  const int n = Count(st);
  KompArray moles{};
  double sumMoles = 0;
  for (int i = 1; i <= n; ++i) sumMoles += moles[i] = a[i] / Mass(st, i);
  if (!(sumMoles > 0 && std::isfinite(sumMoles))) return false;
  MixtureKept out = k;
  if (!PortionsFromMassFractions(st, a, out)) return false;
  for (int i = 1; i <= n; ++i) {
    out.w[i] = static_cast<float>(a[i]);
    out.x[i] = Percent(moles[i], sumMoles);
  }
  k = out;
  return true;
}

bool MolanteilZuEinwaage(const VantuState& st, const KompArray& a, MixtureKept& k) {
  const int n = Count(st);
  KompArray mass{}, w{};
  double sum = 0;
  for (int i = 1; i <= n; ++i) sum += mass[i] = Mass(st, i) * a[i];
  if (!(sum > 0 && std::isfinite(sum))) return false;
  for (int i = 1; i <= n; ++i) w[i] = 100 * (mass[i] / sum);
  MixtureKept out = k;
  if (!PortionsFromMassFractions(st, w, out)) return false;
  for (int i = 1; i <= n; ++i) {
    out.w[i] = static_cast<float>(w[i]);
    out.x[i] = static_cast<float>(a[i]);
  }
  k = out;
  return true;
}

MixtureOutcome BerechneGemisch(VantuState& st, MixtureKept& kept, bool& tabKopfSchreiben,
                               const std::array<std::string, kMaxKomp + 1>& given, qv::Dialogs& dlg) {
  MixtureOutcome out;
  const int mode = st.KonzModus;
  if (mode < 1 || mode > 5) return out;
  const bool toPortions = mode >= 4;
  if (toPortions) {
    if (!PruefeDichten(st, out, dlg)) return out;
    if (!(st.MischVolumen > 0 && std::isfinite(st.MischVolumen))) {
      Refuse(dlg, "The wanted volume of the mixture must be greater than 0.");
      return out;
    }
  }
  KompArray a{};
  if (mode != 3 && !LiesAnteile(st, given, a, out, dlg)) return out;
  if (!FuIsMolmassenKomplett(st)) {
    Refuse(dlg, MolarMassMessage(mode));
    return out;
  }
  const bool ok = mode == 3    ? PortionsToShares(st, kept, given, out, dlg)
                  : toPortions ? SharesToPortions(st, kept, a, out, dlg)
                               : ShareToShare(st, kept, a, out, dlg);
  if (!ok) return out;
  out.done = true;
  if (st.KompListeSchreiben) {
    SchreibKompListe(st);
    st.KompListeSchreiben = false;
  }
  SchreibErgebnisTabelle(st, kept, tabKopfSchreiben);
  st.ProtokollUngesichert = true;
  return out;
}

void SchreibKompListe(VantuState& st) {
  const int n = Count(st);
  std::size_t longest = 0;
  for (int i = 1; i <= n; ++i) longest = std::max(longest, st.KompFormel[i].size());
  std::string& r = st.ProtokollText;
  r += st.ProtZeilenAnfang;
  for (int i = 1; i <= n; ++i) {
    r += "subst." + std::to_string(i) + ") = " + st.KompFormel[i] +
         std::string(longest - st.KompFormel[i].size(), ' ') + " ;M/ (kg/kmol) = " + PlainSingle(st.KompMolmasse[i]) +
         st.ProtZeilenAnfang;
  }
}

void SchreibErgebnisTabelle(VantuState& st, const MixtureKept& kept, bool& tabKopfSchreiben) {
  const int n = Count(st);
  const int mode = st.KonzModus;
  st.ProtZeilenAnfang = RecordLineStart();
  const std::string& za = st.ProtZeilenAnfang;
  std::string& r = st.ProtokollText;
  // The header's "|" stand over the rows' "|", and the rules are as long as the rows: a row label
  // (18 characters, "subst.k) " in modes 4 and 5) and a "|" with a cell of 13 per column.
  constexpr std::size_t kColumn = 1 + kCellWidth;
  constexpr std::size_t kPortionColumns = 5;
  const std::string wideRule(kPortionLabelWidth + kPortionColumns * kColumn, '-');
  const std::string rule(kRowLabelWidth + static_cast<std::size_t>(n) * kColumn, '-');
  if (tabKopfSchreiben) {
    tabKopfSchreiben = false;
    if (mode >= 4) {
      r += "volume V /cm^3 =" + PlainGiven(st.MischVolumen) + za;
      r += wideRule + za;
      r += std::string(kPortionLabelWidth, ' ') +
           "|mass fraction|mole fraction| rho /kg/m^3 |   m /g      |  V /cm^3    " + za;
      r += wideRule + za;
    } else {
      r += za + rule + za + std::string(kRowLabelWidth, ' ');
      for (int i = 1; i <= n; ++i) r += "|Stoff(" + std::to_string(i) + ")     ";
      r += za + rule + za;
    }
  }
  if (mode >= 4) {
    for (int k = 1; k <= n; ++k) {
      const float rho = static_cast<float>(st.KompDichte[k] * 1000.0f);
      r += "subst." + std::to_string(k) + ") " + "|" + Cell(kept.w[k]) + "|" + Cell(kept.x[k]) + "|" + Cell(rho) + "|" +
           Cell(kept.m[k]) + "|" + Cell(kept.V[k]) + za;
    }
    r += wideRule + za;
    return;
  }
  const bool pc = st.InProzent;
  if (mode == 1) {
    r += ShareLabel(true, pc) + Cells(st, kept.a) + za + ShareLabel(false, pc) + Cells(st, kept.w);
  } else if (mode == 2) {
    r += ShareLabel(false, pc) + Cells(st, kept.a) + za + ShareLabel(true, pc) + Cells(st, kept.x);
  } else {
    r += "weigh. portion m/g" + Cells(st, kept.p) + za + ShareLabel(false, pc) + Cells(st, kept.w) + za +
         ShareLabel(true, pc) + Cells(st, kept.x);
  }
  r += za + rule + za;
}

}  // namespace vantu
