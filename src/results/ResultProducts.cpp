// The list of results: the mass-action products of the equilibrium mixture, compared with the
// equilibrium constants, and the conventional constants Kp(kv) in kPa units.
#include "common/NumberText.h"
#include "results/ResultListText.h"

#include <cmath>

namespace qv::resultlist {
namespace {

constexpr double kStandardPressure = 101.325;  // kPa, the p0 of ProdP

enum class Heading { RuledTitle, PlainTitle };

// One table of products A(r) x B(r): its heading, the separators of the rows of several
// reactions (s1..s3) and of a single reaction (t0..t2).
struct ProductTable {
  Heading heading;
  const char* title;
  const char* formula;
  const std::vector<double>* a;
  const std::vector<double>* b;
  const char *s1, *s2, *s3;
  const char *t0, *t1, *t2;
  bool singleShowsOneFactor = false;               // the single-reaction row shows A and the product only
  const std::vector<double>* compareKa = nullptr;  // a line with Ka(L) after every row
};

void AppendTable(Text& t, const ProjectState& st, const ProductTable& table) {
  if (table.heading == Heading::RuledTitle)
    t.Add(table.title, NL, Rule67(), NL, table.formula, NL, Rule67(), NL);
  else
    t.Add(table.title, NL, table.formula, NL, Rule67(), NL);
  auto compare = [&](int r) {
    if (table.compareKa)
      t.Add("     cf. the thermodynamically calculated const. Ka(L) = ", ExpNumber(At(*table.compareKa, r)), NL);
  };
  const int count = st.ActiveReactionCount;
  for (int r = 1; r <= count; ++r) {
    const double a = At(*table.a, r), b = At(*table.b, r);
    const std::string product = ExpNumber(a * b);
    if (count != 1)
      t.Add("  R(", std::to_string(r), table.s1, ExpNumber(a), table.s2, ExpNumber(b), table.s3, product, NL);
    else if (table.singleShowsOneFactor)
      t.Add("        ", ExpNumber(a), "       = ", product, NL);
    else
      t.Add(table.t0, ExpNumber(a), table.t1, ExpNumber(b), table.t2, product, NL);
    compare(r);
  }
}

void AppendRuleEnding(Text& t) { t.Add(Rule67(), NL, NL); }

// Kp(kv) = Prod(phi^nu) Prod((p/p0)^nu) p0^(sum of nu of the mixing phase), kPa^(sum of nu).
double ConventionalKp(const ProjectState& st, int r) {
  return At(st.ProdPhi, r) * At(st.ProdP, r) / std::pow(kStandardPressure, -At(st.DeltaNuMix, r));
}

std::string KpUnit(const ProjectState& st, int r) {
  return " kPa^" + LocaleNumber(At(st.DeltaNuMix, r), st.DecimalComma);
}

// The constants after the partial-pressure table of a project with database.
void AppendConventionalConstants(Text& t, const ProjectState& st) {
  t.Add(Rule67(), NL);
  if (st.ActiveReactionCount != 1) {
    t.Add("  conventional equilibrium constants:", NL);
    for (int r = 1; r <= st.ActiveReactionCount; ++r)
      t.Add("  R(", std::to_string(r),
            "): ", At(st.ProdPhi, r) == 1 ? "Kp(kv)  = " : "Kp*(kv) = ", ExpNumber(ConventionalKp(st, r)),
            KpUnit(st, r), NL);
  } else {
    t.Add(At(st.ProdPhi, 1) == 1 ? "  conventional equilibrium constant       Kp(kv) = "
                                 : "  conventional equilibrium constant      Kp*(kv) = ",
          ExpNumber(ConventionalKp(st, 1)), KpUnit(st, 1));
  }
}

void AppendNoDbConventionalConstants(Text& t, const ProjectState& st) {
  t.Add(Rule67(), NL);
  if (st.ActiveReactionCount != 1) {
    t.Add(" conventional equilibrium constants: ", NL);
    for (int r = 1; r <= st.ActiveReactionCount; ++r)
      t.Add("  R(", std::to_string(r), "): ", "Kp(kv) = ", ExpNumber(ConventionalKp(st, r)), KpUnit(st, r), NL);
  } else {
    t.Add("   conventional equilibrium constant      Kp(kv) = ", ExpNumber(ConventionalKp(st, 1)), KpUnit(st, 1));
  }
}

}  // namespace

void AppendProducts(Text& t, const ProjectState& st) {
  const PhaseChoiceCode phase = PhaseState(st);
  t.Add("- in order to compare with the thermodynamically calculated ", NL,
        " equilibrium constant(s) (see window \"Result of calculation\")", NL,
        "  product(s) of the equilibrium concentration and the", NL,
        "  thermodynamic correction factors are generated:", NL);
  if (HasPurePhases(st))
    t.Add(" (Note: In presence of additional pure-substance phases", NL,
          " the product is genererated for the substances", NL, " of the homogeneous phase only.)", NL, NL);
  const std::string margin(15, ' ');
  const std::string stars(39, '*');
  t.Add(margin, stars, NL, margin, "* for the given final condit. T und p *", NL, margin,
        "*       in the equilibrium mixture    *", NL, margin, stars, NL);
  if (phase == kPhaseVapour || phase == kPhaseVapourLiquid) {
    AppendTable(t, st,
                {Heading::RuledTitle, " from mole fractions and fugacity coeff.(V):",
                 "        Prod(x_V(i)^ny(i)) * Prod(phi(i)^ny(i))  = K(x phi)", &st.ProdXV, &st.ProdPhi,
                 "): ", "       *   ", "      = ", "        ", "       * ", "        = "});
    AppendRuleEnding(t);
    AppendTable(t, st,
                {Heading::RuledTitle, " from partial pressures and fugacity coeff.:",
                 "     Prod((p(i)/p0)^ny(i)) * Prod(phi(i)^ny(i))  = K(p phi) = Kp*", &st.ProdP, &st.ProdPhi,
                 "):     ", "   *   ", "      = ", "        ", "       * ", "        = "});
    AppendConventionalConstants(t, st);
  }
  if (phase == kPhaseLiquid) {
    AppendTable(t, st,
                {Heading::RuledTitle, " mole fractions and activity coefficients (L):",
                 "       Prod(x_L(i)^ny(i)) *  Prod(f(i)^ny(i)) = K(x f) = K(a)", &st.ProdXV, &st.ProdPhi,
                 "): ", "      * ", "        = ", "          ", "    *     ", "  = "});
    AppendRuleEnding(t);
  }
  if (phase == kPhaseVapourLiquid) {
    t.Add(NL);
    ProductTable l3{Heading::RuledTitle,
                    " mole fractions and activity coefficients (L):",
                    "       Prod(x_L(i)^ny(i)) *  Prod(f(i)^ny(i))   = K(x f) = K(a)",
                    &st.ProdXL,
                    &st.ProdF,
                    "): ",
                    "      * ",
                    "        = ",
                    "        ",
                    "      * ",
                    "        = "};
    l3.compareKa = &st.KaL;
    AppendTable(t, st, l3);
    AppendRuleEnding(t);
  }
}

void AppendNoDbProducts(Text& t, const ProjectState& st) {
  const PhaseChoiceCode phase = PhaseState(st);
  const bool one = st.ReactionCount == 1;
  t.Add(one ? "- for comparison with the given equilibrium constant"
            : "- for comparison with the given equilibrium constants",
        NL,
        one ? "  the stoichiometric product Prod[c(k)^ny(k)] ('mass action product') is genererated"
            : "  the stoichiometric products Prod[c(k)^ny(k)] ('mass action products') are genererated",
        NL, "  from the equilibrium concentrations.");
  if (phase == kPhaseVapour) t.Add(" (ideal-gas behaviour assumed!):", NL);
  if (phase == kPhaseLiquid) t.Add(" (ideal mixture assumed!):", NL);
  if (HasPurePhases(st))
    t.Add(" (Note: In presence of additional pure-substance phases", NL,
          " the substances of the homogeneous phase are considerd only)", NL, NL, NL);
  t.Add(NL);
  if (phase == kPhaseVapour) {
    AppendTable(
        t, st,
        {Heading::PlainTitle, "  - from mole fractions (V):", "       Prod(x_V(i)^ny(i)) * Prod(phi(i)^ny(i))  = K(x)",
         &st.ProdXV, &st.ProdPhi, "): ", "      * ", "        = ", "        ", "      * ", "        = "});
    AppendRuleEnding(t);
    AppendTable(
        t, st,
        {Heading::PlainTitle, "  - from partial pressures:", "         Prod(p(i)^ny(i)) * Prod(phi(i)^ny(i))  = K(p)",
         &st.ProdP, &st.ProdPhi, "): ", "      * ", "        = ", "        ", "      * ", "        = "});
    AppendNoDbConventionalConstants(t, st);
  }
  if (phase == kPhaseLiquid) {
    ProductTable nl2{Heading::PlainTitle,
                     "  - from mole fractions (L):",
                     "        Prod(x_L(i)^ny(i)) * Prod(f(i)^ny(i)) = K(x)",
                     &st.ProdXV,
                     &st.ProdPhi,
                     "): ",
                     "      * ",
                     "        = ",
                     "",
                     "",
                     ""};
    nl2.singleShowsOneFactor = true;
    AppendTable(t, st, nl2);
    AppendRuleEnding(t);
  }
}

}  // namespace qv::resultlist
