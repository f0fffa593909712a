#include "results/GibbsSketch.h"

#include "common/NumberText.h"
#include "results/ResultNumbers.h"

#include <cmath>

namespace qv {
namespace {

constexpr double kGap = 80;  // between a box and the end of the tie line
constexpr double kTickHeight = 50;
constexpr double kLEndShift = 5;     // the tick at the L end stands a little right of it
constexpr double kCaptionHalf = 60;  // half the width of a tick caption
constexpr double kMarkerDrop = 5;
// The boxes are made for a title and a value of ten significant digits.
constexpr int kValueDigits = 10;

// The general form with a leading blank when the value is not negative.
std::string ValueText(double x) { return (x < 0 ? "" : " ") + PlainGeneral(x + 0.0, kValueDigits); }  // no "-0"

// "0.####": at least one digit before the point, up to four behind it, the point always kept.
std::string ShortFraction(double x) {
  std::string s = PointFixed(x, 4);
  while (!s.empty() && s.back() == '0') s.pop_back();
  return s;
}

// A box with its title and, when the value is not exactly 0, the value; otherwise greyed and,
// unless it keeps its colour, on the window's background.
GibbsBox ValueBox(const std::string& title, double value, GibbsColour colour, bool keepColour = false) {
  GibbsBox box;
  box.text = title;
  box.background = colour;
  if (value != 0) {
    box.text += ValueText(value);
  } else {
    box.enabled = false;
    if (!keepColour) box.background = GibbsColour::WindowBackground;
  }
  return box;
}

}  // namespace

GibbsView BuildGibbsView(const ProjectState& st) {
  const std::string nl(kResultNL);
  const bool anyPure = st.AnyPureS || st.AnyPureL;
  GibbsView v;
  v.caption = "Gibbs Function G / kJ (here: extensive quantity!)";
  v.homogeneousV = ValueBox(" G(homogen.) V" + nl + "    ", st.G_HomV, GibbsColour::VColumn);
  v.homogeneousV.tooltip = " ...assuming a homogeneous reaction in the V-phase ";
  v.global = ValueBox("      G(global)=> Min" + nl + "    ", st.G_Global, GibbsColour::GlobalColumn, true);
  v.global.tooltip = std::string(" linear combination of G of both phases  ") +
                     (anyPure ? " plus pure-substance additional phase(s) " : "");
  v.homogeneousL = ValueBox(" G(homogen.) L " + nl + "    ", st.G_HomL, GibbsColour::LColumn);
  v.homogeneousL.tooltip = " ...assuming a homogeneous reaction in the L-phase ";
  v.phaseV = ValueBox("        G(V)" + nl, st.G_V, GibbsColour::VColumn);
  v.phaseL = ValueBox("        G(L)" + nl, st.G_L, GibbsColour::LColumn);
  v.pure.background = GibbsColour::PureColumn;
  v.pure.tooltip = " G-contribution of additional pure-substance phase(s)";
  v.pure.visible = v.pureLinesVisible = anyPure;
  if (anyPure) v.pure.text = "  G(S0, L0) " + nl + "    " + ValueText(st.G_S0L0);
  const bool twoPhase = st.EtaV > 0 && st.EtaV < 1;
  if (twoPhase && (st.ReakTyp == kIsothermalIsobaric || st.ReakTyp == kIsosteric))
    v.note =
        "Note: The value of the Gibbs Function for the two-phase reaction L-V (G(global)) is less than "
        "G(homogen.)_V and G(homogen.)_L.";
  v.etaVisible = st.EtaV >= 0 && st.EtaV <= 1;
  if (v.etaVisible) v.etaText = "Vapour fraction eta(V) = " + ShortFraction(st.EtaV);
  return v;
}

GibbsSketch LayoutGibbsSketch(const SketchRect& boxV, const SketchRect& boxL, double markerWidth, double etaV) {
  GibbsSketch s;
  const double y = boxV.top + boxV.height;
  const double x1 = boxV.left + boxV.width + kGap;
  const double x2 = boxL.left - kGap;
  const double middle = (x1 + x2) / 2;
  s.tieLine = {{x1, y}, {x2, y}};
  auto tick = [&](double x) { return SketchLine{{x, y - kTickHeight}, {x, y}}; };
  s.ticks = {tick(x1), tick(middle), tick(x2 + kLEndShift)};
  s.tickCaptionLeft = {x1, middle - kCaptionHalf, x2 + kLEndShift - kCaptionHalf};
  const double eta = std::isfinite(etaV) ? etaV : 0;
  s.marker = {x2 - eta * (x2 - x1) - markerWidth / 3, y + kMarkerDrop};
  return s;
}

}  // namespace qv
