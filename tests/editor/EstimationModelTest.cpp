/*
 * Tests the group-contribution estimation model through its public calls, using propan-2-ol typed
 * into the count boxes as the worked case. Each test builds a model for one task, sets counts or
 * typed boxes as text, runs a calculation, and then checks the display strings in Boxes() and the
 * Outcome messages. Transfer is checked in two ways: with an EditorDouble standing in for an open
 * data editor, and with a null editor, which writes straight into a ProjectState. TestDialogs
 * supplies the boiling-temperature answers in order and records each prompt.
 */
#include "dbcore/Records.h"
#include "editor/EstimationModel.h"
#include "support/ProjectShape.h"
#include "support/TestDialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qv {
namespace {

using test::TestDialogs;

// Indices into the model's count boxes, as taken by SetCount and GroupMarked; groups with no
// increment use the library's own constants such as kGroupImine.
constexpr int kCH3 = 0, kCH = 2, kOHAlcohol = 19;

// Propan-2-ol typed into the count boxes: 2 x -CH3, 1 x >CH-, 1 x -OH (alcohol).
EstimationModel Isopropanol(int task) {
  // The task constant fixes which calculation the model serves, so formation, Cp and critical data
  // each need their own model even for the same counts.
  EstimationModel m(task);
  // Counts are passed as typed text, so the parsing rules are part of what is tested: empty and
  // non-positive text count as nothing, while non-numeric text is refused.
  m.SetCount(kCH3, "2");
  m.SetCount(kCH, "1");
  m.SetCount(kOHAlcohol, "1");
  return m;
}

// The data editor as the estimation sees it: what it was handed.
class EditorDouble : public EstimationTarget {
 public:
  // The substance index the editor reports; 0 means a database record open for viewing, and
  // Transfer must refuse that case.
  int shown = 1;
  // One entry per value handed over, so each size tells how many times that Take call ran.
  std::vector<double> H, G;
  // Only the four coefficients C of each handed-over polynomial are kept.
  std::vector<std::array<double, 4>> cp;
  int ShownSubstance() const override { return shown; }
  void TakeFormationEnthalpy(double h) override { H.push_back(h); }
  void TakeFormationGibbs(double g) override { G.push_back(g); }
  void TakeCpPolynomial(const CpPolynomialEstimate& p) override { cp.push_back(p.C); }
  // True when no Take call has run since construction or the last Clear.
  bool NothingTaken() const { return H.empty() && G.empty() && cp.empty(); }
  void Clear() { H.clear(), G.clear(), cp.clear(); }
};

// Boxes hold display strings, so these comparisons fix the exact formatting as well as the values.
TEST(EstimationModel, FormationAndCpOfTheWorkedExampleAsShown) {
  EstimationModel formation = Isopropanol(kEstimateFormation);
  EXPECT_TRUE(formation.CalculateFormation().messages.empty());
  EXPECT_EQ(formation.Boxes().H, "-262760");
  EXPECT_EQ(formation.Boxes().G, "-164880");
  EXPECT_EQ(formation.Boxes().M, "60.096");

  EstimationModel cp = Isopropanol(kEstimateIdealGasCp);
  cp.CalculateCp();
  // The leading space on positive values and the dropped leading zero in "-.000173" are part of
  // the expected format.
  const std::array<std::string, 4> shown = {" 3.77", " .32874", "-.000173", " 3.38E-08"};
  EXPECT_EQ(cp.Boxes().C, shown);
  EXPECT_EQ(cp.Boxes().M, "60.096");
}

TEST(EstimationModel, CriticalDataOfTheWorkedExampleAsShown) {
  EstimationModel m = Isopropanol(kEstimateCriticalData);
  TestDialogs dlg;  // accepts the offered boiling temperature
  EXPECT_TRUE(m.CalculateCriticalData(dlg).messages.empty());
  // Exactly one prompt is expected, and it must name the normal boiling temperature with its unit.
  ASSERT_EQ(dlg.inputPrompts.size(), 1u);
  EXPECT_NE(dlg.inputPrompts[0].find("T(LV),NP /K"), std::string::npos);
  const EstimationBoxes& b = m.Boxes();
  EXPECT_EQ(b.Tc, "525.7");
  EXPECT_EQ(b.pc, " 5059");
  EXPECT_EQ(b.Vc, "0.2165");
  EXPECT_EQ(b.rhoc, "277.6");
  EXPECT_EQ(b.Tf, "168.9");
  EXPECT_EQ(b.Tb, "359.8");
  EXPECT_EQ(b.M, "60.096");
  // The tip names the molar mass that turned the critical volume into a density.
  EXPECT_EQ(b.rhocTip, "critical density calculated from v(cr) by using M = 60.096 kg/kmol ");

  // The acentric factor is reported as a message rather than written to a box, and it is read from
  // the boxes the calculation has just filled.
  const Outcome omega = m.AcentricFactor();
  ASSERT_EQ(omega.messages.size(), 1u);
  EXPECT_EQ(omega.messages[0].title, "Acentric factor");
  EXPECT_NE(omega.messages[0].text.find(" omega = 0.571"), std::string::npos) << omega.messages[0].text;

  // A typed value with trailing junk must be refused as a whole, not read from its leading digits.
  m.SetTyped(TypedCriticalBox::pc, "50e");  // typed over: no pressure, never 50 or 0
  const Outcome noNumber = m.AcentricFactor();
  EXPECT_FALSE(noNumber.ok);
  ASSERT_EQ(noNumber.messages.size(), 1u);
  EXPECT_EQ(noNumber.messages[0].text,
            "The critical pressure, \"50e\", is not a number. No acentric factor is calculated.");
}

// A measured boiling temperature typed into the input box moves the critical temperature only.
TEST(EstimationModel, MeasuredBoilingTemperatureGivesTheCriticalTemperature) {
  EstimationModel m = Isopropanol(kEstimateCriticalData);
  TestDialogs dlg;
  // Answers are used one per prompt, in order, so each of the three CalculateCriticalData calls
  // below takes the next one.
  dlg.inputAnswers = {std::string("355"), std::string("355,5"), std::string("434.25")};
  m.CalculateCriticalData(dlg);
  EXPECT_EQ(m.Boxes().Tb, "355.0");
  EXPECT_EQ(m.Boxes().Tc, "518.7");  // 355 / (0.584 + 0.965 x 0.1187 - 0.1187^2)
  // Critical pressure and volume do not depend on the boiling temperature, so they stay the same
  // as in the accepted-value case.
  EXPECT_EQ(m.Boxes().pc, " 5059");
  EXPECT_EQ(m.Boxes().Vc, "0.2165");
  m.CalculateCriticalData(dlg);
  EXPECT_EQ(m.Boxes().Tb, "355.5") << "a comma in the answer is a decimal point";
  m.CalculateCriticalData(dlg);
  EXPECT_EQ(m.Boxes().Tb, "434.3") << "a half rounds away from zero";

  // Cancel, an empty answer and 0 end the calculation: the boxes keep the last results.
  const EstimationBoxes before = m.Boxes();
  // nullopt plays the user pressing Cancel.
  dlg.inputAnswers = {std::nullopt, std::string(""), std::string("0")};
  for (int i = 0; i < 3; ++i) {
    // Ending the calculation this way is not an error: no message, and the boxes are untouched.
    EXPECT_TRUE(m.CalculateCriticalData(dlg).messages.empty());
    EXPECT_EQ(m.Boxes(), before);
  }
  dlg.inputAnswers = {std::string("-20")};
  // A negative temperature is refused without changing any box.
  const Outcome negative = m.CalculateCriticalData(dlg);
  EXPECT_FALSE(negative.ok);
  EXPECT_EQ(m.Boxes(), before) << "no critical temperature below zero";
  dlg.inputAnswers = {std::string("3e")};
  const Outcome noNumber = m.CalculateCriticalData(dlg);
  EXPECT_FALSE(noNumber.ok);
  ASSERT_EQ(noNumber.messages.size(), 1u);
  EXPECT_EQ(noNumber.messages[0].text,
            "The normal boiling temperature typed, \"3e\", is not a number. Nothing is estimated.");
  EXPECT_EQ(m.Boxes(), before) << "never read as 0 or as its leading number";
}

// A group with no critical increment makes the whole calculation refuse before any dialog opens,
// and every box shows kNotEstimated.
TEST(EstimationModel, GroupsWithoutIncrementsShowDashesAndHandNothingOn) {
  EstimationModel imine = Isopropanol(kEstimateCriticalData);
  imine.SetCount(kGroupImine, "1");
  TestDialogs dlg;
  const Outcome refused = imine.CalculateCriticalData(dlg);
  ASSERT_FALSE(refused.ok);
  EXPECT_EQ(refused.messages.at(0).text, "The increment (=NH) is not available for this calculation.");
  EXPECT_EQ(refused.messages.at(0).icon, MsgIcon::Critical);
  EXPECT_TRUE(dlg.inputPrompts.empty()) << "refused before the boiling temperature is asked";
  for (const std::string& box :
       {imine.Boxes().Tc, imine.Boxes().pc, imine.Boxes().Vc, imine.Boxes().Tb, imine.Boxes().Tf, imine.Boxes().rhoc})
    EXPECT_EQ(box, kNotEstimated);

  // A group that lacks only a Gibbs increment still yields the enthalpy, so the two results are
  // dashed and handed on separately.
  EstimationModel formation = Isopropanol(kEstimateFormation);
  formation.SetCount(kGroupChainNitrogen, "1");
  formation.CalculateFormation();
  EXPECT_EQ(formation.Boxes().G, kNotEstimated);
  EXPECT_NE(formation.Boxes().H, kNotEstimated);
  EditorDouble editor;
  ProjectState st;
  formation.Transfer(st, &editor);
  EXPECT_EQ(editor.H.size(), 1u);
  EXPECT_TRUE(editor.G.empty()) << "the Gibbs function shown as --- is not handed on";

  // When the Cp increment is missing, all four coefficients are dashed and Transfer hands nothing
  // on, rather than a partial polynomial.
  EstimationModel cp = Isopropanol(kEstimateIdealGasCp);
  cp.SetCount(kGroupChainNitrogen, "1");
  cp.CalculateCp();
  for (const std::string& c : cp.Boxes().C) EXPECT_EQ(c, kNotEstimated);
  editor.Clear();
  cp.Transfer(st, &editor);
  EXPECT_TRUE(editor.NothingTaken());

  // Unlike the imine, chain nitrogen does not refuse the calculation: Tc is still estimated while
  // Vc, Tf and rhoc are dashed.
  EstimationModel critical = Isopropanol(kEstimateCriticalData);
  critical.SetCount(kGroupChainNitrogen, "1");
  critical.CalculateCriticalData(dlg);
  EXPECT_EQ(critical.Boxes().Vc, kNotEstimated);
  EXPECT_EQ(critical.Boxes().Tf, kNotEstimated);
  EXPECT_EQ(critical.Boxes().rhoc, kNotEstimated);
  EXPECT_NE(critical.Boxes().Tc, kNotEstimated);
}

// 19 alcohol groups take the critical temperature's denominator 0.584 + 0.965 S - S^2 below zero
// (S = 1.408): the box says so and the message names what has no value.
TEST(EstimationModel, ACriticalTemperatureBeyondTheCorrelationIsNamed) {
  EstimationModel m(kEstimateCriticalData);
  m.SetCount(kOHAlcohol, "19");
  TestDialogs dlg;
  const Outcome outcome = m.CalculateCriticalData(dlg);
  // Still ok: the out-of-range temperature gives a warning message and a dashed box, not a
  // refusal, and the pressure is filled in.
  EXPECT_TRUE(outcome.ok);
  ASSERT_EQ(outcome.messages.size(), 1u);
  EXPECT_NE(outcome.messages[0].text.find("critical temperature"), std::string::npos);
  EXPECT_EQ(outcome.messages[0].text.find("critical pressure"), std::string::npos);
  EXPECT_EQ(m.Boxes().Tc, kNotEstimated);
  EXPECT_NE(m.Boxes().pc, kNotEstimated);
  EXPECT_TRUE(m.AcentricFactor().messages.empty()) << "no critical temperature, no acentric factor";
}

TEST(EstimationModel, WithoutAPositiveCountNothingChanges) {
  // "0.4" counts as no positive count, just like zero, negative or empty text, so the boxes stay
  // default without any message.
  for (const char* count : {"0", "-2", "0.4", ""}) {
    EstimationModel m(kEstimateFormation);
    m.SetCount(kCH3, count);
    const Outcome outcome = m.CalculateFormation();
    EXPECT_TRUE(outcome.ok && outcome.messages.empty()) << count;
    EXPECT_EQ(m.Boxes(), EstimationBoxes{}) << count;
  }
  // Text that is not a number is refused, and the message quotes it exactly as typed.
  for (const char* count : {"abc", "-", "2x"}) {  // no count at all: said, never read as 0
    EstimationModel m(kEstimateFormation);
    m.SetCount(kCH3, count);
    const Outcome outcome = m.CalculateFormation();
    EXPECT_FALSE(outcome.ok) << count;
    ASSERT_EQ(outcome.messages.size(), 1u) << count;
    EXPECT_NE(outcome.messages[0].text.find(std::string("\"") + count + "\", is not a number."), std::string::npos)
        << outcome.messages[0].text;
    EXPECT_EQ(m.Boxes(), EstimationBoxes{}) << count;
  }
  EstimationModel m(kEstimateFormation);
  m.SetCount(kCH3, "-1");
  // The mark follows any nonzero count, even one that the calculation ignores.
  EXPECT_TRUE(m.GroupMarked(kCH3)) << "a negative count marks its group too";
  EXPECT_FALSE(m.GroupMarked(kCH));
}

TEST(EstimationModel, ResetClearsBoxesAndLeavesNothingToTransfer) {
  EstimationModel m = Isopropanol(kEstimateFormation);
  m.CalculateFormation();
  m.Reset();
  EXPECT_EQ(m.Boxes(), EstimationBoxes{});
  // Reset writes each count back as the text " 0", with its leading space.
  for (const std::string& count : m.Counts()) EXPECT_EQ(count, " 0");
  EditorDouble editor;
  ProjectState st;
  // Transfer with empty boxes is still ok; it simply hands nothing on.
  EXPECT_TRUE(m.Transfer(st, &editor).ok);
  EXPECT_TRUE(editor.NothingTaken()) << "nothing stale after Reset";
}

TEST(EstimationModel, TransferIntoTheOpenEditor) {
  EstimationModel formation = Isopropanol(kEstimateFormation);
  formation.CalculateFormation();
  EditorDouble editor;
  ProjectState st;
  test::SizeProject(st, 2, 1);
  // With an editor open, Transfer only calls the Take methods and leaves the project alone.
  EXPECT_TRUE(formation.Transfer(st, &editor).ok);
  ASSERT_EQ(editor.H.size(), 1u);
  ASSERT_EQ(editor.G.size(), 1u);
  EXPECT_NEAR(editor.H[0], -262760, 1E-6);
  EXPECT_NEAR(editor.G[0], -164880, 1E-6);
  EXPECT_EQ(st.Komp[1].DhfIG, 0) << "the editor's Apply brings it into the project, not the transfer";

  EstimationModel cp = Isopropanol(kEstimateIdealGasCp);
  cp.CalculateCp();
  editor.Clear();
  cp.Transfer(st, &editor);
  ASSERT_EQ(editor.cp.size(), 1u);
  EXPECT_NEAR(editor.cp[0][0], 3.77, 1E-12);
  EXPECT_NEAR(editor.cp[0][3], 3.38E-08, 1E-20);

  editor.shown = 0;  // the editor shows a database record for viewing
  editor.Clear();
  // A viewed database record (shown == 0) makes Transfer fail before any value is handed over.
  EXPECT_FALSE(cp.Transfer(st, &editor).ok);
  EXPECT_TRUE(editor.NothingTaken());

  EstimationModel critical = Isopropanol(kEstimateCriticalData);
  TestDialogs dlg;
  critical.CalculateCriticalData(dlg);
  editor.shown = 1;
  critical.Transfer(st, &editor);
  // Critical data have no Take method, so Transfer hands nothing on for that task.
  EXPECT_TRUE(editor.NothingTaken()) << "critical data are shown only";
}

TEST(EstimationModel, TransferIntoTheProjectWhenNoEditorIsOpen) {
  ProjectState st;
  test::SizeProject(st, 2, 1);
  // With no editor open, Transfer writes into the component at EditKompIndex.
  st.EditKompIndex = 2;
  EstimationModel formation = Isopropanol(kEstimateFormation);
  formation.CalculateFormation();
  EXPECT_TRUE(formation.Transfer(st, nullptr).ok);
  // The project stores floats, so these values are compared at float precision.
  EXPECT_FLOAT_EQ(st.Komp[2].DhfIG, -262760.f);
  EXPECT_FLOAT_EQ(st.Komp[2].DgfIG, -164880.f);
  EXPECT_EQ(st.Komp[1].DhfIG, 0);

  EstimationModel cp = Isopropanol(kEstimateIdealGasCp);
  cp.CalculateCp();
  // Component 1 is marked available first, so once component 2 is filled the test expects AllCpIg
  // to be set.
  st.CpIgPolyAvailable[1] = true;
  EXPECT_TRUE(cp.Transfer(st, nullptr).ok);
  const CpRec& poly = st.CpIgPoly[2];
  EXPECT_FLOAT_EQ(poly.C0, 3.77f);
  EXPECT_FLOAT_EQ(poly.C3, 3.38E-08f);
  // The polynomial has only four coefficients, so C4 is stored as kGivenAsZero, and the valid
  // range is fixed at 250 to 1000 K.
  EXPECT_EQ(poly.C4, kGivenAsZero);
  EXPECT_EQ(poly.TLo, 250);
  EXPECT_EQ(poly.THi, 1000);
  EXPECT_TRUE(st.CpIgPolyAvailable[2]) << "usable at once";
  EXPECT_TRUE(st.AllCpIg) << "the project's data flags follow";

  // Indices 0, 3 and -1 are refused, and component 1, reset to empty beforehand, must stay empty
  // each time.
  for (int k : {0, 3, -1}) {
    st.EditKompIndex = k;
    st.CpIgPoly[1] = {};
    const Outcome outcome = cp.Transfer(st, nullptr);
    EXPECT_FALSE(outcome.ok) << k;
    EXPECT_EQ(st.CpIgPoly[1].C0, 0) << k;
  }
}

// The acentric factor works from typed boxes alone, with no calculation run first.
TEST(EstimationModel, AcentricFactorFromTheTypedBoxes) {
  EstimationModel m(kEstimateCriticalData);
  m.SetTyped(TypedCriticalBox::Tc, "508.1");
  m.SetTyped(TypedCriticalBox::Tb, "329.2");
  EXPECT_TRUE(m.AcentricFactor().messages.empty()) << "no pressure: nothing happens";
  m.SetTyped(TypedCriticalBox::pc, "4700");
  const Outcome omega = m.AcentricFactor();
  ASSERT_EQ(omega.messages.size(), 1u);
  // A result message carries no icon, unlike the Critical icon used for refusals.
  EXPECT_EQ(omega.messages[0].icon, MsgIcon::None);

  // An empty, zero or negative boiling temperature is refused, and no NaN may leak into the
  // message text.
  for (const char* Tb : {"", "0", "-5"}) {
    m.SetTyped(TypedCriticalBox::Tb, Tb);
    const Outcome none = m.AcentricFactor();
    EXPECT_FALSE(none.ok) << Tb;
    ASSERT_EQ(none.messages.size(), 1u);
    EXPECT_EQ(none.messages[0].text.find("nan"), std::string::npos);
  }
  m.SetTyped(TypedCriticalBox::Tb, "329.2");
  // Both values are negative, so their ratio is positive, yet the test still expects a refusal.
  m.SetTyped(TypedCriticalBox::Tc, "-508.1");
  m.SetTyped(TypedCriticalBox::pc, "-4700");
  EXPECT_FALSE(m.AcentricFactor().ok) << "a negative temperature and pressure together";
}

}  // namespace
}  // namespace qv
