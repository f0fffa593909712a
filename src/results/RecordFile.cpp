#include "results/RecordFile.h"

#include "common/Ansi.h"
#include "common/Clock.h"
#include "common/TextFile.h"
#include "project/Helpers.h"

#include <cstdio>

namespace qv {
namespace {

std::string TwoDigits(int n) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d", n % 100);
  return buf;
}

}  // namespace

std::string NewRecordFileName(const ProjectState& st, const std::tm& today) {
  ChDirAppPath(st);
  const std::string stem =
      TwoDigits(today.tm_year % 100) + TwoDigits(today.tm_mon + 1) + TwoDigits(today.tm_mday);
  for (int n = 1; n <= 99; ++n) {
    const std::string name = stem + TwoDigits(n) + ".CSV";
    if (!FileExists(st, name)) return name;
  }
  // All 99 names of the day are taken: the last one is written again.
  return stem + "99.CSV";
}

std::string NewRecordFileName(const ProjectState& st) { return NewRecordFileName(st, LocalToday()); }

std::vector<std::string> RecordLabels(int n, int r) {
  std::vector<std::string> labels = {"T/K(start)", ansi("T/°C(start)"), "T/K(equ)", ansi("T/°C(equ)"),
                                     "p(start)",   "p(equ)",            "V(start)", "V(equ)",
                                     "S(start)",   "S(equ)",            "H(start)", "H(equ)",
                                     "U(start)",   "U(equ)"};
  for (const char* name : {"n0", "x0", "m0", "m0-frac", "n_equ", "x_equ", "m_equ", "m_equ-frac"})
    for (int i = 1; i <= n; ++i) labels.push_back(std::string(name) + "(" + std::to_string(i) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("Xi(" + std::to_string(j) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("equ.const K" + std::to_string(j));
  for (int j = 1; j <= r; ++j) labels.push_back("delta(R)g0(" + std::to_string(j) + ")");
  for (int j = 1; j <= r; ++j) labels.push_back("delta(R)g(" + std::to_string(j) + ")");
  for (const char* name : {"T/K", "eta(C)", "del(R)g(0)", "ex(q)therm", "ex(V)therm", "q(rev)",
                           "ex(q)rev", "del(R)g(0)%", "ex(q)%", "ex(q)+w(el)%", "ex(V)%"})
    labels.push_back(name);
  return labels;
}

std::string LocaleNumber(double x, bool decimalComma) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", x);
  std::string s = buf;
  if (decimalComma)
    for (char& c : s)
      if (c == '.') c = ',';
  return s;
}

bool WriteRecordCsv(ProjectState& st, const std::tm& today) {
  const std::string& sep = st.Trennzeichen;
  const int n = st.KompCount;
  const std::vector<std::string> labels = RecordLabels(n, st.ActiveReactionCount);
  st.RecordRows = static_cast<int>(labels.size());

  std::vector<std::string> lines = {
      "QUORVEL - Reaction Equilibria", "record from " + MonthDayYear(today), "",
      ansi("Units: [T] = K or °C   [p] = kPa; [V] = m^3   [n] = kmol   [m] = kg    [Xi] = kmol   "
           "[z] = kJ/kmol   [Z} = kJ"),
      "", "No." + sep + "Substance" + sep + "Mol. Mass"};
  for (int i = 1; i <= n && i < static_cast<int>(st.Komp.size()); ++i) {
    const KompRec& k = st.Komp[static_cast<std::size_t>(i)];
    lines.push_back(std::to_string(i) + sep + k.Name.str() + sep +
                    LocaleNumber(static_cast<double>(k.M), st.DecimalComma));
  }
  lines.emplace_back();
  std::string labelLine;
  for (const auto& l : labels) labelLine += l + sep;
  lines.push_back(labelLine);
  for (int c = 0; c < st.RecordCount && c < static_cast<int>(st.RecordTable.size()); ++c) {
    std::string line;
    for (double v : st.RecordTable[static_cast<std::size_t>(c)])
      line += LocaleNumber(v, st.DecimalComma) + sep;
    lines.push_back(line);
  }
  return WriteTextLines(InAppPath(st, st.RecordFile), lines);
}

bool WriteRecordCsv(ProjectState& st) { return WriteRecordCsv(st, LocalToday()); }

}  // namespace qv
