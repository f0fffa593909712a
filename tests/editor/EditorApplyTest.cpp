// Apply, the private database file, Close and the navigation of the editor.
#include "EditorFixture.h"
#include "common/Ansi.h"
#include "common/Index.h"
#include "common/NumberText.h"
#include "editor/EditorApply.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qv {
namespace {

using test::EditorProject;

TEST(EditorApply, EditsReachTheProjectWithTheirMarks) {
  EditorProject t;
  SubstanceEditor ed = t.Open(1);
  ed.SetText(box::Tc, "650.5");
  ed.SetText(box::Name, "steam, water");
  ed.SetText(box::Cas, "");
  ed.SetText(16, "-0.0061");  // a cp coefficient
  ed.SetText(3, "233.5");
  ed.SetText(box::Omega, "");        // emptied: no value
  ed.SetText(box::DhfIG, "0");       // given as zero
  ed.SetText(18, "-0");              // given as zero
  ed.SetText(box::RhoLiquidA, "0");  // a true zero of the density function
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  EXPECT_FALSE(ed.DataChanged());

  const KompRec& k = t.st.Komp.at(1);
  EXPECT_EQ(k.Tc, 650.5f);
  EXPECT_EQ(k.Name.trimmed(), "steam, water");
  EXPECT_TRUE(k.CASNr.blank());  // an empty CAS number stays empty, never "<>"
  EXPECT_EQ(k.Omega, 0);
  EXPECT_EQ(k.DhfIG, kGivenAsZero);
  EXPECT_EQ(t.st.CpIgPoly.at(1).C1, -0.0061f);
  EXPECT_EQ(t.st.CpIgPoly.at(1).C3, kGivenAsZero);
  EXPECT_EQ(t.st.AntoineLow.at(1).C, 233.5f);
  EXPECT_EQ(t.st.RhoLiquid.at(1).A, 0);
  EXPECT_EQ(ed.Text(box::Omega), "<>");
  EXPECT_EQ(ed.Text(box::DhfIG), " 0");
  EXPECT_EQ(ed.Text(18), " 0");
  EXPECT_EQ(ed.Text(box::RhoLiquidA), "0");
  EXPECT_EQ(ed.Text(box::Cas), "<>");

  // Applying again leaves the same live data.
  const SubstanceData once = SlotData(t.st, 1);
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  EXPECT_TRUE(SlotData(t.st, 1) == once);
}

TEST(EditorApply, TypoIsRefusedNamingTheBox) {
  struct Case {
    int b;
    const char* text;
    const char* named;
  };
  // clang-format off
  const Case cases[] = {
      {box::Tc, "64x.1", "\"T(crit) /K\""},
      {box::DhfIG, "abc", "\"standard enthalpy of formation"},
      {16, "1,5", "\"C1\" (mol. Heat capacity cp (id. gas)), polynomial"},
      {20, "99999", "\"T(Lo)/K\""},
      {box::RhoC, "e5", "\"rho(crit)"},
      // Beyond single precision, where every value ends up in the database files.
      {box::WilsonVolume, "1E39", "\"WILSON volume parameter  v/ (cm^3/mol)\" lies outside the range"},
      {16, "-3.5E38", "\"C1\" (mol. Heat capacity cp (id. gas)), polynomial lies outside the range"},
      {box::Tc, "1E400", "\"T(crit) /K\" lies outside the range"},
      // Closer to 0 than single precision holds: it would become 0, "no value", or lose digits.
      {box::pc, "1E-50", "\"p(crit) /kPa\" lies closer to 0"},
      {box::WilsonVolume, "-2E-39", "\"WILSON volume parameter  v/ (cm^3/mol)\" lies closer to 0"},
  };
  // clang-format on
  for (const Case& c : cases) {
    EditorProject t;
    SubstanceEditor ed = t.Open(1);
    const SubstanceData before = SlotData(t.st, 1);
    ed.SetText(box::Tb, "");  // would be marked
    ed.SetText(c.b, c.text);
    const Outcome refused = ApplyEdits(t.env, ed);
    ASSERT_FALSE(refused.ok) << c.text;
    const std::string& text = refused.messages.at(0).text;
    EXPECT_NE(text.find(c.named), std::string::npos) << text;
    EXPECT_NE(text.find(c.text), std::string::npos) << text;
    EXPECT_TRUE(SlotData(t.st, 1) == before);
    EXPECT_EQ(ed.Text(box::Tb), "");  // no mark either
    EXPECT_TRUE(ed.DataChanged());
  }
}

// A name or CAS number no file can keep is refused at Apply, naming why, and nothing changes: a
// ";" in a name (the database files keep the synonyms behind it), and the CAS number of another
// substance of the project (a database, a saved project and the last session find a substance by
// it). A substance's own number, a new one and an empty one are applied.
TEST(EditorApply, ANameOrCasNumberNoFileCanKeepIsRefused) {
  struct Case {
    int b;
    const char* text;
    const char* said;  // "" applied
  };
  const Case cases[] = {
      {box::Cas, "64-17-5", "The CAS No. 64-17-5 is that of ethanol (substance 2 of the project)"},
      {box::Cas, " 7727-37-9 ", "The CAS No. 7727-37-9 is that of nitrogen (substance 3 of the project)"},
      {box::Name, "water; steam", "The name \"water; steam\" holds a \";\""},
      {box::Name, ";", "holds a \";\""},
      {box::Cas, "7732-18-5", ""},
      {box::Cas, "7789-20-0", ""},
      {box::Cas, "", ""},
      {box::Name, "water, steam", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EditorProject t;
    SubstanceEditor ed = t.Open(1);
    const SubstanceData before = SlotData(t.st, 1);
    ed.SetText(c.b, c.text);
    const Outcome applied = ApplyEdits(t.env, ed);
    if (!*c.said) {
      EXPECT_TRUE(applied.ok);
      continue;
    }
    ASSERT_FALSE(applied.ok);
    ASSERT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(applied.messages[0].icon, MsgIcon::Critical);
    EXPECT_NE(applied.messages[0].text.find(c.said), std::string::npos) << applied.messages[0].text;
    EXPECT_NE(applied.messages[0].text.find("The data were not applied."), std::string::npos);
    EXPECT_TRUE(SlotData(t.st, 1) == before);
    EXPECT_TRUE(ed.DataChanged());
  }
}

// No number is a number too: a database finds a substance without one as its first record without
// one, so emptying the CAS number of a second substance is refused, naming the first. A substance
// that has no number keeps none (a project without database has none at all).
TEST(EditorApply, NoCasNumberIsOneSubstancesToo) {
  {
    EditorProject t;
    t.st.Komp.at(2).CASNr = "";
    SubstanceEditor ed = t.Open(1);
    const SubstanceData before = SlotData(t.st, 1);
    for (const char* none : {"", "  ", "<>"}) {
      ed.SetText(box::Cas, none);
      const Outcome refused = ApplyEdits(t.env, ed);
      ASSERT_FALSE(refused.ok) << none;
      ASSERT_EQ(refused.messages.size(), 1u);
      EXPECT_TRUE(refused.messages[0].text.starts_with(
          "ethanol (substance 2 of the project) has no CAS No. either. A database finds a substance without a number "
          "as its first record without one"))
          << refused.messages[0].text;
      EXPECT_TRUE(SlotData(t.st, 1) == before);
    }
  }
  EditorProject t;
  t.st.Komp.at(1).CASNr = "";
  t.st.Komp.at(2).CASNr = "";
  SubstanceEditor ed = t.Open(1);
  ed.SetText(box::Tc, "650");
  EXPECT_TRUE(ApplyEdits(t.env, ed).ok) << "its own none";
  EXPECT_EQ(t.st.Komp.at(1).Tc, 650);
}

// Every box whose text a file keeps on one line refuses a control character (a line end pasted
// with a cell copied from a spreadsheet, a Tab, any other), naming the box and showing the
// character by its code; nothing changes.
TEST(EditorApply, AControlCharacterInATextBoxIsRefusedNamingTheBox) {
  const std::pair<std::string, const char*> typed[] = {
      {"iso\npropanol", "a line end"},
      {"isopropanol\r\n", "a line end"},
      {"iso\rpropanol", "a line end"},
      {"\tisopropanol", "a Tab"},
      {"iso\x1A", "the control character <0x1A>"},
      {"iso\x7F", "the control character <0x7F>"},
      {std::string("iso\0", 4), "the control character <0x00>"},
  };
  int textBoxes = 0;
  for (int b = 0; b < kEditorBoxes; ++b) {
    if (EditorFields()[Idx(b)].kind != FieldKind::Text) continue;
    ++textBoxes;
    for (const auto& [text, control] : typed) {
      SCOPED_TRACE(BoxName(b) + " " + VisibleExcerpt(text));
      EditorProject t;
      SubstanceEditor ed = t.Open(1);
      const SubstanceData before = SlotData(t.st, 1);
      ed.SetText(b, text);
      const Outcome refused = ApplyEdits(t.env, ed);
      ASSERT_FALSE(refused.ok);
      ASSERT_EQ(refused.messages.size(), 1u);
      EXPECT_EQ(refused.messages[0].text, "The box " + BoxName(b) + " holds " + control + ": " + QuotedExcerpt(text) +
                                              ". A project file and a database keep its text on one line.\r\nThe "
                                              "data were not applied.");
      EXPECT_TRUE(SlotData(t.st, 1) == before);
      EXPECT_TRUE(ed.DataChanged());
    }
  }
  EXPECT_EQ(textBoxes, 3);  // name, formula, CAS number
}

// A CAS number is outside text (pasted, or from a database file): a message that names it shows a
// control byte by its code, never raw.
TEST(EditorApply, ACasNumberAMessageNamesShowsItsControlBytesByTheirCodes) {
  for (const char* cas : {"64-17-5\x1B[2J", "7732-18-\x07"}) {
    EditorProject t;
    t.st.Komp.at(2).CASNr = cas;
    SubstanceEditor ed = t.Open(1);
    ed.SetText(box::Cas, cas);
    const Outcome refused = ApplyEdits(t.env, ed);
    ASSERT_FALSE(refused.ok);
    ASSERT_EQ(refused.messages.size(), 1u);
    EXPECT_NE(refused.messages[0].text.find(QuotedExcerpt(cas)), std::string::npos) << refused.messages[0].text;
    EXPECT_EQ(refused.messages[0].text.find_first_of("\x1B\x07"), std::string::npos);
  }
}

// A molar mass of 0 or below is applied with the warning the critical data get.
TEST(EditorApply, AMolarMassNotAbove0IsAppliedWithAWarning) {
  const char* warning = "The molar mass must be above 0 kg/kmol.";
  const std::pair<const char*, bool> cases[] = {{"0", true}, {"-18", true}, {"", true}, {"18.015", false}};
  for (const auto& [typed, warned] : cases) {
    SCOPED_TRACE(typed);
    EditorProject t;
    SubstanceEditor ed = t.Open(1);
    ed.SetText(box::M, typed);
    const Outcome applied = ApplyEdits(t.env, ed);
    EXPECT_TRUE(applied.ok);
    EXPECT_FALSE(ed.DataChanged());
    if (!warned) {
      EXPECT_TRUE(applied.messages.empty());
      continue;
    }
    ASSERT_EQ(applied.messages.size(), 1u);
    EXPECT_EQ(applied.messages[0].title, "Warning");
    EXPECT_EQ(applied.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(applied.messages[0].text.starts_with(warning)) << applied.messages[0].text;
  }
}

// Apply takes a box that still shows the number it was filled with as the value stored, not as its
// 7 digits: one box edited, one value changed.
TEST(EditorApply, UntouchedBoxesKeepTheirValuesBitForBit) {
  EditorProject t;
  // Values whose 7-digit text reads back as another single-precision number.
  t.st.RhoLiquid.at(2).B = 75.921712f;
  t.st.CpIgPoly.at(2).C3 = 2.0000001e-8f;
  t.st.WilsonVolume.at(2) = 58.540000915527344;
  ASSERT_NE(static_cast<float>(NumericPrefix(StrSingle(t.st.RhoLiquid.at(2).B))), t.st.RhoLiquid.at(2).B);
  const SubstanceData before = SlotData(t.st, 2);
  SubstanceEditor ed = t.Open(2);
  ed.SetText(box::Tc, "515.5");
  ed.SetText(50, ed.Text(50));  // written again as it stands: still untouched
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  SubstanceData after = SlotData(t.st, 2);
  EXPECT_EQ(after.komp.Tc, 515.5f);
  after.komp.Tc = before.komp.Tc;
  EXPECT_EQ(after.rhoLiquid.B, before.rhoLiquid.B);
  EXPECT_EQ(after.cpIgPoly.C3, before.cpIgPoly.C3);
  EXPECT_EQ(after.wilsonVolume, before.wilsonVolume);
  EXPECT_TRUE(after == before);

  // A box typed into takes its text.
  ed.SetText(51, "0.2762701");
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  EXPECT_EQ(t.st.RhoLiquid.at(2).C, 0.2762701f);
}

TEST(EditorApply, VapourPressureEquationFollowsTheUsableSets) {
  struct Case {
    int selected;
    std::vector<std::pair<int, const char*>> texts;
    int expected;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {kVpNone, {}, kVpAugust},                                                    // Tb, Tc and pc given
      {kVpNone, {{box::Tb, "<>"}, {4, "<>"}}, kVpNone},                            // ANTOINE without TLo
      {kVpNone, {{box::Tb, "<>"}}, kVpAntoineLow},
      {kVpAntoineLow, {{1, "<>"}}, kVpAugust},                                     // its set emptied
      {kVpAntoineLow, {}, kVpAntoineLow},
      {kVpWagner, {{66, "-7.5"}, {76, "300"}, {77, "600"}}, kVpWagner},
  };
  // clang-format on
  for (const Case& c : cases) {
    EditorProject t;
    t.st.VpEquation.at(1) = c.selected;
    SubstanceEditor ed = t.Open(1);
    for (const auto& [b, text] : c.texts) ed.SetText(b, text);
    ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
    EXPECT_EQ(t.st.VpEquation.at(1), c.expected) << c.selected << " " << c.texts.size();
    EXPECT_EQ(t.st.VpAvailable.at(1)[static_cast<std::size_t>(c.expected)], c.expected != kVpNone);
  }
}

TEST(EditorApply, HeatCapacityAndDensityFlags) {
  EditorProject t;
  SubstanceEditor ed = t.Open(2);
  for (const auto& [b, text] : std::vector<std::pair<int, const char*>>{{15, "<>"},
                                                                        {16, ".05"},
                                                                        {20, "298"},
                                                                        {21, "1500"},  // polynomial without C0: usable
                                                                        {22, "<>"},
                                                                        {23, "5"},
                                                                        {27, "300"},
                                                                        {28, "1000"},  // sinh/cosh without C0: not
                                                                        {59, "917"},
                                                                        {61, "1.2E-3"},
                                                                        {63, "<>"},
                                                                        {64, "<>"}})  // a density without limits
    ed.SetText(b, text);
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  EXPECT_TRUE(t.st.CpIgPolyAvailable.at(2));
  EXPECT_FALSE(t.st.CpIgSinhAvailable.at(2));
  EXPECT_TRUE(t.st.RhoSolidAvailable.at(2));
  EXPECT_TRUE(t.st.AllCpIg);  // the project's flags are recomputed
}

TEST(EditorApply, ProjectWithoutDatabaseKeepsWhatItCannotEdit) {
  EditorProject t;
  t.st.NoDbProject = true;
  t.st.Komp.at(1).Tc = 0;
  const SubstanceData before = SlotData(t.st, 1);
  SubstanceEditor ed = t.Open(1);
  ed.SetText(box::M, "18.02");
  ASSERT_TRUE(ApplyEdits(t.env, ed).ok);
  SubstanceData after = SlotData(t.st, 1);
  EXPECT_EQ(after.komp.M, 18.02f);
  EXPECT_EQ(after.komp.Tc, 0);  // never a given zero
  after.komp.M = before.komp.M;
  after.rhoLiquid = before.rhoLiquid;
  after.rhoSolid = before.rhoSolid;
  EXPECT_TRUE(after == before);
}

TEST(EditorApply, DisplaySlotChangesNothing) {
  EditorProject t;
  SubstanceEditor ed = t.Open(0);
  const SubstanceData before = SlotData(t.st, 0);
  EXPECT_TRUE(ApplyEdits(t.env, ed).ok);
  EXPECT_TRUE(SlotData(t.st, 0) == before);
}

// The display slot shows a database record, no substance of the project: no private database is
// offered or written for it, and a file the user has stays as it is.
TEST(EditorApply, DisplaySlotWritesNoPrivateDatabase) {
  EditorProject t;
  SubstanceEditor ed = t.Open(0);
  EXPECT_FALSE(OffersPrivateDatabase(ed));
  EXPECT_TRUE(OffersPrivateDatabase(t.Open(1)));
  t.dlg.fileRequests.clear();
  t.dlg.fileAnswers.push_back(t.dir.file("MINE.Z07"));
  const Outcome refused = ApplyAndWritePrivateDatabase(t.env, ed);
  EXPECT_FALSE(refused.ok);
  ASSERT_EQ(refused.messages.size(), 1u);
  EXPECT_EQ(refused.messages[0].icon, MsgIcon::Critical);
  EXPECT_TRUE(t.dlg.fileRequests.empty());
  EXPECT_FALSE(std::filesystem::exists(t.dir.file("MINE.Z07")));
}

TEST(EditorApply, PrivateDatabaseHoldsTheEdits) {
  EditorProject t;
  SubstanceEditor ed = t.Open(2);
  ed.SetText(box::Tc, "514.5");
  ed.SetText(17, "-1.5E-4");  // cp polynomial
  ed.SetText(box::DgfIG, "-168000");
  ed.SetText(89, "43000");  // enthalpy of vaporisation
  ed.SetText(59, "950");    // solid density
  const std::string file = t.dir.file("MINE.Z07");
  t.dlg.fileAnswers.push_back(file);
  ASSERT_TRUE(ApplyAndWritePrivateDatabase(t.env, ed).ok);
  EXPECT_TRUE(t.dlg.messages.empty());

  ASSERT_TRUE(t.Load(7, file));
  t.Project({2});
  const ProjectState& st = t.st;
  EXPECT_EQ(st.Komp.at(1).Name.trimmed(), "ethanol");
  EXPECT_EQ(st.Komp.at(1).Tc, 514.5f);
  EXPECT_EQ(st.Komp.at(1).DgfIG, -168000);
  EXPECT_EQ(st.CpIgPoly.at(1).C2, -1.5e-4f);
  EXPECT_EQ(st.HvapFunc.at(1).A, 43000);
  EXPECT_EQ(st.RhoSolid.at(1).A, 950);

  // A cancelled dialog writes nothing; the edits are applied all the same.
  SubstanceEditor again = t.Open(1);
  again.SetText(box::Tc, "515");
  ASSERT_TRUE(ApplyAndWritePrivateDatabase(t.env, again).ok);
  EXPECT_EQ(t.st.Komp.at(1).Tc, 515);
}

TEST(EditorClose, StandardExergyNoteAndQuestion) {
  EditorProject t;
  struct Case {
    std::vector<float> exergies;
    bool note;
  };
  for (const Case& c : {Case{{0, 0, 0}, false}, Case{{5, 6, 7}, false}, Case{{5, 0, 7}, true}}) {
    for (int i = 1; i <= 3; ++i)
      t.st.Komp.at(static_cast<std::size_t>(i)).ExIG = c.exergies[static_cast<std::size_t>(i - 1)];
    const Outcome checked = StandardExergyCheck(t.st);
    EXPECT_TRUE(checked.ok);
    EXPECT_EQ(checked.messages.size(), c.note ? 1u : 0u);
  }

  SubstanceEditor ed = t.Open(1);
  EXPECT_TRUE(CloseConfirmed(t.dlg, ed));
  EXPECT_TRUE(t.dlg.messages.empty());  // nothing to lose: no question
  ed.SetText(box::Tc, "600");
  t.dlg.answers.push_back(MsgAnswer::No);
  EXPECT_FALSE(CloseConfirmed(t.dlg, ed));
  EXPECT_EQ(t.dlg.messages.back().title, "Warning");
  EXPECT_EQ(t.dlg.messages.back().buttons, MsgButtons::YesNoDefaultNo);
  EXPECT_EQ(ed.Text(box::Tc), "600");
  t.dlg.answers.push_back(MsgAnswer::Yes);
  EXPECT_TRUE(CloseConfirmed(t.dlg, ed));
}

TEST(EditorNavigation, StepsStayInsideTheProject) {
  struct Case {
    int shown, direction, target;
    bool moves;
  };
  for (const Case& c : {Case{1, -1, 1, false}, Case{1, 1, 2, true}, Case{3, 1, 3, false}, Case{3, -1, 2, true}}) {
    const NavigationStep step = Navigate(c.shown, 3, c.direction);
    EXPECT_EQ(step.substance, c.target);
    EXPECT_EQ(step.moves, c.moves);
  }
}

}  // namespace
}  // namespace qv
