#include "database/SubstanceSearch.h"

#include "common/Ansi.h"
#include "common/CheckedFile.h"
#include "common/Index.h"
#include "common/TextFile.h"
#include "project/Helpers.h"

#include <cerrno>
#include <filesystem>
#include <string_view>
#include <utility>

namespace qv {
namespace {

constexpr const char* kSynonymFile = "SYNOM7.TXT";

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
}

std::string WithoutIgnoredCharacters(const std::string& s) {
  std::string out;
  for (char c : s)
    if (std::string_view("-()[].").find(c) == std::string_view::npos) out += c;
  return out;
}

const std::vector<std::pair<std::string, std::string>>& Spellings() {
  static const std::vector<std::pair<std::string, std::string>> table = {
      {ansi("ÄTH"), "ETH"}, {"GLYKO", "GLYCO"}, {"KARBO", "CARBO"},   {"SULPH", "SULF"},
      {"AZET", "ACET"},     {"SEK", "SEC"},     {"ZYKLO", "CYCLO"},   {"ZYCLO", "CYCLO"},
      {"CYKLO", "CYCLO"},   {"DEKAN", "DECAN"}, {"KRESOL", "CRESOL"},
  };
  return table;
}

std::string DisplayName(const ProjectState& st, int q) {
  std::string name = st.DbName.at(Idx(q)).trimmed();
  const std::size_t semi = name.find(';');
  return semi == std::string::npos ? name : name.substr(0, semi);
}

// Shows the entry selected in the list again after a search that found nothing.
void RestoreSelection(const ProjectState& st, SubstanceSelectionView& view, int& pos) {
  const int q = view.SelectedListRow() + 1;
  if (q < 1 || q > st.DbCount) return;
  view.ShowSerialNumber(std::to_string(st.DbNumber.at(Idx(q))));
  view.ShowName(DisplayName(st, q));
  pos = q;
}

}  // namespace

int FindDbIndexByNumber(const ProjectState& st, int number) {
  for (int p = 1; p <= st.DbCount && Idx(p) < st.DbNumber.size(); ++p)
    if (st.DbNumber[Idx(p)] == number) return p;
  return 0;
}

int FindDbIndexByCAS(const ProjectState& st, std::string& cas) {
  cas = TrimRight(cas);
  for (int p = 1; p <= st.DbCount && Idx(p) < st.DbCAS.size(); ++p)
    if (TrimRight(st.DbCAS[Idx(p)].str()) == cas) return p;
  return 0;
}

int ProjectSubstanceWithCas(const ProjectState& st, const std::string& cas, int except) {
  const std::string kept = decltype(KompRec::CASNr)(cas).trimmed();
  for (int j = 1; j <= st.KompCount && Idx(j) < st.Komp.size(); ++j)
    if (j != except && st.Komp[Idx(j)].CASNr.trimmed() == kept) return j;
  return 0;
}

std::string DatabaseCasOf(const ProjectState& st, int i) {
  const int position = Idx(i) < st.KompDbIndex.size() ? st.KompDbIndex[Idx(i)] : 0;
  if (position >= 1 && position <= st.DbCount && Idx(position) < st.DbCAS.size()) return st.DbCAS[Idx(position)].str();
  return st.Komp.at(Idx(i)).CASNr.str();
}

SynonymKeys NormaliseSynonymKeys(const std::string& text) {
  SynonymKeys keys;
  keys.plain = RemoveBlanks(UpperGerman(text));
  std::string s = keys.plain;
  for (const auto& [from, to] : Spellings()) ReplaceAll(s, from, to);
  while (s.find("OXYD") != std::string::npos && s.find("OXYDI") == std::string::npos) s[s.find("OXYD") + 2] = 'I';
  ReplaceAll(s, "ME-", "METHYL");
  ReplaceAll(s, "ET-", "ETHYL");
  ReplaceAll(s, "SAEURE", ansi("SÄURE"));
  keys.spelled = WithoutIgnoredCharacters(s);
  return keys;
}

bool LookupSynonym(const std::vector<std::string>& lines, const SynonymKeys& keys, std::string& cas,
                   std::string& descr) {
  std::size_t i = 0;
  while (i < lines.size()) {
    const std::string& blockCas = lines[i++];
    if (i >= lines.size()) return false;  // a block needs its description line
    descr = lines[i++];
    if (blockCas == keys.plain) {
      cas = blockCas;
      return true;
    }
    while (i < lines.size()) {
      const std::string synonym = WithoutIgnoredCharacters(lines[i++]);
      if (synonym.empty()) break;
      if (synonym == keys.spelled) {
        cas = blockCas;
        return true;
      }
    }
  }
  return false;
}

bool FindSynonym(Env& env, std::string& text, std::string& cas, std::string& descr) {
  const SynonymKeys keys = NormaliseSynonymKeys(text);
  text = keys.plain;
  const std::string path = InAppPath(env.st, kSynonymFile);
  std::vector<std::string> lines;
  const ReadResult read = ReadCheckedLines(path, lines);
  if (!read) {
    std::error_code ec;
    const std::string reason = std::filesystem::exists(path, ec) ? read.reason
                                                                 : std::string("file 'SYNOM7.TXT' not found") + kCrLf +
                                                                       " Select the substances via list.";
    env.dlg.Message(reason, "ERROR", MsgIcon::Critical);
    return false;
  }
  if (!LookupSynonym(lines, keys, cas, descr)) cas = "END";
  return true;
}

std::string NotInDatabaseText(const std::string& descr, const std::string& cas) {
  std::string first, middle, last;
  SplitAtUnderscore(VisibleExcerpt(descr), first, middle, last);
  return first + "\n" + middle + "\n\nCAS-Nr. " + VisibleExcerpt(cas) + "\n" + last;
}

std::optional<int> FindSubstance(Env& env, SubstanceSelectionView& view, const std::string& text, int current) {
  const ProjectState& st = env.st;
  std::string s = TrimRight(text);
  for (int p = 1; p <= st.DbCount && Idx(p) < st.DbName.size(); ++p) {
    const auto k = Idx(p);
    if (TrimRight(st.DbCAS.at(k).str()) == s || TrimRight(st.DbName.at(k).str()) == s) return p;
  }
  std::string cas, descr;
  if (!FindSynonym(env, s, cas, descr)) return std::nullopt;
  if (cas == "END") {
    env.dlg.Message("Nothing found.", "ERROR: Selection of a substance", MsgIcon::Exclamation);
    RestoreSelection(st, view, current);
    return std::nullopt;
  }
  const int p = FindDbIndexByCAS(st, cas);
  if (p != 0) {
    view.ShowSerialNumber(std::to_string(st.DbNumber.at(Idx(p))));
    view.SelectListRow(p - 1);
    return p;
  }
  env.dlg.Message(NotInDatabaseText(descr, cas), " This substance is not involved in the database ",
                  MsgIcon::Exclamation);
  RestoreSelection(st, view, current);
  return std::nullopt;
}

}  // namespace qv
