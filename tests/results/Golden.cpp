#include "Golden.h"

#include "ResultCases.h"
#include "common/TextFile.h"
#include "results/Analysis.h"
#include "results/Mixture.h"
#include "results/ReactionRows.h"
#include "results/ResultCodes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace qv::test {
namespace {

const char* Colour(TextColour c) {
  switch (c) {
    case TextColour::Black: return "black";
    case TextColour::Red: return "red";
    case TextColour::DarkRed: return "dark red";
  }
  return "?";
}

const char* Style(SubstanceRowStyle s) {
  switch (s) {
    case SubstanceRowStyle::Mixing: return "mixing";
    case SubstanceRowStyle::PureSolid: return "pure solid";
    case SubstanceRowStyle::PureLiquid: return "pure liquid";
  }
  return "?";
}

const char* Layout(ResultLayout l) {
  switch (l) {
    case ResultLayout::Full: return "full";
    case ResultLayout::Shortened: return "shortened";
    case ResultLayout::Guidance: return "guidance";
    case ResultLayout::Closed: return "closed";
  }
  return "?";
}

const char* YesNo(bool b) { return b ? "yes" : "no"; }
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

// Line breaks of the texts shown as "|".
std::string OneLine(std::string s) {
  std::string out;
  for (std::size_t k = 0; k < s.size(); ++k) {
    if (s.compare(k, 2, "\r\n") == 0) {
      out += '|';
      ++k;
    } else {
      out += s[k];
    }
  }
  return out;
}

}  // namespace

void ExpectGolden(const std::string& path, const std::string& actual) {
  const std::string full = FixtureFolder() + "/" + path;
  if (std::getenv("QV_UPDATE_GOLDEN")) {
    ASSERT_TRUE(WriteFileAtomic(full, actual)) << full;
    return;
  }
  std::ifstream in(full, std::ios::binary);
  ASSERT_TRUE(in) << "missing golden file " << full;
  std::ostringstream s;
  s << in.rdbuf();
  const std::string expected = s.str();
  if (expected == actual) return;
  const std::vector<std::string> e = SplitLines(expected), a = SplitLines(actual);
  std::size_t k = 0;
  while (k < e.size() && k < a.size() && e[k] == a[k]) ++k;
  ADD_FAILURE() << path << " differs at line " << k + 1 << "\n  expected: " << (k < e.size() ? Quoted(e[k]) : "(end)")
                << "\n  actual:   " << (k < a.size() ? Quoted(a[k]) : "(end)");
}

std::string DescribeResultWindow(SolverRun& run, ReturnCode code, const std::string& resultFile) {
  ProjectState& st = run.st;
  std::ostringstream o;
  o << "code " << code << ", layout " << Layout(LayoutForCode(code)) << "\n";
  const Message returned{"(text of the run)", "(title of the run)", MsgIcon::Exclamation};
  const Outcome told = Stage2Outcome(code, returned, st.Solver2Failed);
  for (const Message& m : told.messages) o << "message " << Quoted(m.title) << ": " << Quoted(OneLine(m.text)) << "\n";
  if (told.messages.empty()) o << "no message\n";

  ComputePhaseSums(st);
  const MixtureView mixture = BuildMixtureView(st, code);
  const ReactionRowsView rows = BuildReactionRows(st, code);
  ApplyRefresh(st, rows);
  o << "\nreactions (Kp* shown: " << YesNo(rows.kpVisible) << ", Xi shown: " << YesNo(rows.xiVisible) << ")\n";
  for (const ReactionRowView& r : rows.rows)
    o << "  " << r.label << ": delta(R)G0 " << Quoted(r.deltaG0Text) << " " << Colour(r.deltaG0Colour) << ", K "
      << Quoted(r.kText) << " " << Colour(r.kColour) << ", Kp* " << Quoted(r.kpText) << ", Xi " << Quoted(r.xiText)
      << "\n";
  o << "  K header " << Quoted(rows.labels.kLabel)
    << (rows.labels.phiVisible ? (rows.labels.phiAsF ? " f" : " phi") : "") << ", Kp* header "
    << Quoted(rows.labels.kpLabel) << (rows.labels.kpPhiVisible ? " phi" : "") << "\n";
  o << "  eta(V) " << Quoted(rows.etaText) << " shown: " << YesNo(rows.etaVisible) << "\n";
  o << "  substance rows:";
  for (SubstanceRowStyle s : rows.substanceStyles) o << " " << Style(s);
  o << "\n";
  if (code == solverfiles::stage2::kPracticallyComplete && !rows.rows.empty())
    o << "  guidance: " << Quoted(OneLine(Guidance101Text(rows.rows[0].kText))) << "\n";

  o << "\nmixture shown: " << YesNo(mixture.mixtureVisible) << ", caption " << Quoted(mixture.frameCaption) << "\n";
  o << "  columns global/V/L/pure: " << YesNo(mixture.columnVisible[kColGlobal]) << " "
    << YesNo(mixture.columnVisible[kColV]) << " " << YesNo(mixture.columnVisible[kColL]) << " "
    << YesNo(mixture.columnVisible[kColPure]) << "; headers " << Quoted(mixture.liquidHeader) << " "
    << Quoted(mixture.pureHeader) << "\n";
  if (mixture.mixtureVisible) {
    for (int q = 0; q <= 4; ++q) {
      const OutputQuantityTable t = BuildOutputQuantityTable(st, q);
      o << "  quantity " << q << (t.globalEnabled ? "" : " (global disabled)") << "\n";
      for (std::size_t i = 0; i < t.cells.size(); ++i) {
        o << "    " << i + 1 << ":";
        for (const std::string& c : t.cells[i]) o << " " << Quoted(c);
        o << "\n";
      }
      o << "    sums:";
      for (const auto& s : t.sums) o << " " << (s ? Quoted(*s) : "(unchanged)");
      o << "\n";
    }
  }
  const StartStateTexts start = BuildStartStateTexts(st);
  o << "\nstart state: V " << Quoted(start.volume) << ", kept function "
    << (start.keptFunction ? Quoted(*start.keptFunction) : "(unchanged)") << "\n";
  o << "\nanalysis:\n" << BuildAnalysisText(resultFile, "") << "\n";
  return o.str();
}

}  // namespace qv::test
