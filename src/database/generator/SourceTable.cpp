#include "database/generator/SourceTable.h"

#include "common/Ansi.h"
#include "common/NumberText.h"
#include "common/SinglePrecision.h"
#include "common/TextFile.h"

#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <sstream>

namespace qv {
namespace {

using Setter = std::function<bool(const std::string& value, SourceSubstance& s)>;

bool Numbers(const std::string& value, std::vector<double>& out) {
  std::istringstream words(value);
  std::string word;
  out.clear();
  while (words >> word) {
    double v = 0;
    if (!ParseNumber(word, v)) return false;
    out.push_back(v);
  }
  return true;
}

Setter Scalar(float KompRec::*field, bool zeroIsGiven = false) {
  return [=](const std::string& value, SourceSubstance& s) {
    double v = 0;
    if (!ParseNumber(value, v)) return false;
    s.data.komp.*field = (zeroIsGiven && v == 0) ? kGivenAsZero : SingleOrInfinity(v);
    return true;
  };
}

Setter Value(float SourceSubstance::*field) {
  return [=](const std::string& value, SourceSubstance& s) {
    double v = 0;
    if (!ParseNumber(value, v)) return false;
    s.*field = SingleOrInfinity(v);
    return true;
  };
}

Setter Text(std::size_t width, std::function<void(SourceSubstance&, const std::string&)> store) {
  return [=](const std::string& value, SourceSubstance& s) {
    const std::string text = Utf8ToAnsi(value);
    if (text.size() > width) return false;
    store(s, text);
    return true;
  };
}

// A function set: `count` numbers, the last two of them whole-number limits unless `singleLimits`.
template <class Rec>
Setter Set(Rec SubstanceData::*set, std::size_t count, std::function<void(Rec&, const std::vector<double>&)> store) {
  return [=](const std::string& value, SourceSubstance& s) {
    std::vector<double> v;
    if (!Numbers(value, v) || v.size() != count) return false;
    store(s.data.*set, v);
    return true;
  };
}

bool Limits(const std::vector<double>& v, std::size_t at, int& lo, int& hi) {
  return ToInteger16(v[at], lo) && ToInteger16(v[at + 1], hi) && lo == v[at] && hi == v[at + 1];
}

float F(double v) { return SingleOrInfinity(v); }

template <class Rec>
Setter LimitedSet(Rec SubstanceData::*set, std::size_t count,
                  std::function<void(Rec&, const std::vector<double>&)> store) {
  return [=](const std::string& value, SourceSubstance& s) {
    std::vector<double> v;
    if (!Numbers(value, v) || v.size() != count) return false;
    Rec r = s.data.*set;
    if (!Limits(v, count - 2, r.TLo, r.THi)) return false;
    store(r, v);
    s.data.*set = r;
    return true;
  };
}

Setter Cp(CpRec SubstanceData::*set) {
  return LimitedSet<CpRec>(set, 7, [](CpRec& c, const std::vector<double>& v) {
    c.C0 = F(v[0]);
    c.C1 = F(v[1]);
    c.C2 = F(v[2]);
    c.C3 = F(v[3]);
    c.C4 = F(v[4]);
  });
}

Setter Antoine(AntoineRec SubstanceData::*set) {
  return LimitedSet<AntoineRec>(set, 5, [](AntoineRec& a, const std::vector<double>& v) {
    a.A = F(v[0]);
    a.B = F(v[1]);
    a.C = F(v[2]);
  });
}

const std::map<std::string, Setter>& Keys() {
  static const std::map<std::string, Setter> keys = {
      {"Nr", [](const std::string& value, SourceSubstance& s) {
         long long n = 0;
         if (!ParseInteger(value, n, 1, 32767)) return false;
         s.data.komp.SerNr = static_cast<int>(n);
         return true;
       }},
      {"Name", Text(60, [](SourceSubstance& s, const std::string& t) { s.data.komp.Name = t; })},
      {"Synonyms", Text(200, [](SourceSubstance& s, const std::string& t) { s.synonyms = t; })},
      {"Name2", Text(107, [](SourceSubstance& s, const std::string& t) { s.name2 = t; })},
      {"Structure", Text(107, [](SourceSubstance& s, const std::string& t) { s.data.komp.Struktur = t; })},
      {"Formula", Text(16, [](SourceSubstance& s, const std::string& t) { s.data.komp.Formel = t; })},
      {"CAS", Text(11, [](SourceSubstance& s, const std::string& t) { s.data.komp.CASNr = t; })},
      {"ModUnifac", Text(41, [](SourceSubstance& s, const std::string& t) { s.data.komp.ModUnifGruppen = t; })},
      {"OrigUnifac", Text(41, [](SourceSubstance& s, const std::string& t) { s.data.komp.OrigUnifGruppen = t; })},
      {"M", Scalar(&KompRec::M)},
      {"Tc", Scalar(&KompRec::Tc)},
      {"pc", Scalar(&KompRec::pc)},
      {"RhoC", Scalar(&KompRec::RhoC)},
      {"Omega", Scalar(&KompRec::Omega)},
      {"Tb", Scalar(&KompRec::Tb)},
      {"Tm", Scalar(&KompRec::Tm)},
      {"UniquacR", Scalar(&KompRec::UniquacR)},
      {"UniquacQ", Scalar(&KompRec::UniquacQ)},
      {"SIG", Scalar(&KompRec::SIG)},
      {"S298", Scalar(&KompRec::S298)},
      {"SumSElem", Scalar(&KompRec::SumSElem)},
      {"DhfIG", Scalar(&KompRec::DhfIG, true)},
      {"DgfIG", Scalar(&KompRec::DgfIG, true)},
      {"Dhf298", Scalar(&KompRec::Dhf298, true)},
      {"Dgf298", Scalar(&KompRec::Dgf298, true)},
      {"VdwVolume", Value(&SourceSubstance::vdwVolume)},
      {"VdwArea", Value(&SourceSubstance::vdwArea)},
      {"WilsonVolume", [](const std::string& value, SourceSubstance& s) {
         return ParseNumber(value, s.data.wilsonVolume);
       }},
      {"Phase", [](const std::string& value, SourceSubstance& s) {
         long long n = 0;
         if (!ParseInteger(value, n, 0, 6)) return false;
         s.data.komp.Phase = static_cast<int>(n);
         return true;
       }},
      {"AntoineLow", Antoine(&SubstanceData::antoineLow)},
      {"AntoineHigh", Antoine(&SubstanceData::antoineHigh)},
      {"FrostKalkwarf", LimitedSet<FrostKalkwarfRec>(&SubstanceData::frostKalkwarf, 11,
                                                     [](FrostKalkwarfRec& f, const std::vector<double>& v) {
                                                       float* c[] = {&f.A, &f.B, &f.C, &f.D, &f.E, &f.F, &f.G, &f.H, &f.I};
                                                       for (std::size_t k = 0; k < 9; ++k) *c[k] = F(v[k]);
                                                     })},
      {"Wagner", LimitedSet<WagnerRec>(&SubstanceData::wagner, 12, [](WagnerRec& w, const std::vector<double>& v) {
         float* c[] = {&w.A1, &w.A2, &w.A3, &w.n3, &w.A4, &w.n4, &w.A5, &w.n5, &w.Tc, &w.pc};
         for (std::size_t k = 0; k < 10; ++k) *c[k] = F(v[k]);
       })},
      {"CpIdealGas", Cp(&SubstanceData::cpIgPoly)},
      {"CpIdealGasSinh", Cp(&SubstanceData::cpIgSinh)},
      {"CpLiquid", Cp(&SubstanceData::cpLiquid)},
      {"CpSolid", Cp(&SubstanceData::cpSolid)},
      {"RhoLiquid", LimitedSet<RhoRec>(&SubstanceData::rhoLiquid, 10, [](RhoRec& r, const std::vector<double>& v) {
         float* c[] = {&r.A, &r.B, &r.C, &r.D, &r.E, &r.F, &r.G, &r.Tc};
         for (std::size_t k = 0; k < 8; ++k) *c[k] = F(v[k]);
       })},
      {"RhoSolid", LimitedSet<RhoRec>(&SubstanceData::rhoSolid, 6, [](RhoRec& r, const std::vector<double>& v) {
         r.A = F(v[0]); r.B = F(v[1]); r.C = F(v[2]); r.D = F(v[3]);
       })},
      {"Hvap", Set<HvapRec>(&SubstanceData::hvap, 9, [](HvapRec& h, const std::vector<double>& v) {
         float* c[] = {&h.A, &h.Alpha, &h.Beta, &h.C, &h.D, &h.E, &h.Tc, &h.TLo, &h.THi};
         for (std::size_t k = 0; k < 9; ++k) *c[k] = F(v[k]);
       })},
  };
  return keys;
}

bool Complete(const SourceSubstance& s) {
  const KompRec& c = s.data.komp;
  return c.SerNr > 0 && !c.Name.blank() && !c.CASNr.blank() && !c.Formel.blank();
}

bool Finite(const SubstanceData& d) {
  // Every number of the table passed ParseNumber; a value beyond single precision is caught here.
  const DbRecZ06 r = RecordFromSubstanceZ06(d, {});
  for (std::size_t k = 1; k < r.Daten.size(); ++k)
    if (!std::isfinite(r.Daten[k])) return false;
  return true;
}

// The name field: the name, then ";" and the synonyms, cut to the field.
std::string NameField(const SourceSubstance& s, std::size_t width) {
  std::string field = s.data.komp.Name.trimmed();
  if (!s.synonyms.empty()) field += ";" + s.synonyms;
  return field.substr(0, std::min(width, field.size()));
}

}  // namespace

bool ParseSourceTable(const std::string& text, std::vector<SourceSubstance>& out, std::string& error) {
  std::vector<SourceSubstance> substances;
  std::set<int> numbers;
  const std::vector<std::string> lines = SplitLines(text);
  const auto closeBlock = [&](std::size_t lineNumber) {
    if (substances.empty()) return true;
    const SourceSubstance& s = substances.back();
    if (!Complete(s) || !Finite(s.data) || !numbers.insert(s.data.komp.SerNr).second) {
      error = "substance block ending before line " + std::to_string(lineNumber) +
              ": Nr, Name, CAS or Formula missing, a value out of range, or Nr given twice";
      return false;
    }
    return true;
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = Trim(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    if (line == "[substance]") {
      if (!closeBlock(i + 1)) return false;
      substances.emplace_back();
      continue;
    }
    const std::size_t eq = line.find('=');
    const auto key = Keys().find(eq == std::string::npos ? "" : Trim(line.substr(0, eq)));
    if (substances.empty() || key == Keys().end() || !key->second(Trim(line.substr(eq + 1)), substances.back())) {
      error = LineMessage(i + 1, line);
      return false;
    }
  }
  if (!closeBlock(lines.size() + 1)) return false;
  out = std::move(substances);
  return true;
}

DbRecZ07 SourceRecordZ07(const SourceSubstance& s) {
  DbRecZ07 base;
  base.Daten[dbv::VdwVolume] = s.vdwVolume;
  base.Daten[dbv::VdwArea] = s.vdwArea;
  base.Name2 = s.name2;
  SubstanceData d = s.data;
  d.komp.ZusatzWert = d.komp.Tm;
  DbRecZ07 rec = RecordFromSubstanceZ07(d, base, d.komp.SerNr);
  rec.Name1 = NameField(s, decltype(rec.Name1)::size());
  return rec;
}

DbRecZ06 SourceRecordZ06(const SourceSubstance& s) {
  DbRecZ06 rec = ToZ06(SourceRecordZ07(s));
  rec.Name1 = NameField(s, decltype(rec.Name1)::size());
  return rec;
}

}  // namespace qv
