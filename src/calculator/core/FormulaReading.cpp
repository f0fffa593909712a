// The separators of a formula: where its parts end, where hydrate parts begin, and which point is
// the point of a decimal count.
#include "calculator/core/FormulaReading.h"

#include "common/Ansi.h"
#include "common/NumberText.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string_view>

namespace vantu {
namespace {

constexpr char kMiddleDot = '\xB7';  // the hydrate dot of Windows-1252
// The sign the kept formula writes before a hydrate part where a point would read otherwise, and
// between two parts where nothing would keep them apart.
constexpr char kPartMark = '*';

bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsSmall(char c) { return c >= 'a' && c <= 'z'; }
bool IsLetter(char c) { return IsCapital(c) || IsSmall(c); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t DigitsEnd(const std::string& f, std::size_t i) {
  while (i < f.size() && IsDigit(f[i])) ++i;
  return i;
}

bool AllZeros(const std::string& f, std::size_t begin, std::size_t end) {
  return std::all_of(f.begin() + static_cast<std::ptrdiff_t>(begin), f.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char c) { return c == '0'; });
}

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  std::copy_if(text.begin(), text.end(), std::back_inserter(out), [](char c) { return c != ' '; });
  return out;
}

// How many atoms of each element a part holds, written with whole counts (CH3OH: C 1, H 4, O 1);
// D and T count as H, since heavy water crystallises as water does. nullopt for any other writing.
std::optional<std::map<std::string, long>> WholeComposition(std::string_view part) {
  constexpr std::size_t kLongestCount = 4;  // no molecule of crystallization counts more
  std::map<std::string, long> atoms;
  std::size_t at = 0;
  while (at < part.size()) {
    if (!IsCapital(part[at])) return std::nullopt;
    std::size_t end = at + 1;
    if (end < part.size() && IsSmall(part[end])) ++end;
    std::string symbol(part.substr(at, end - at));
    if (symbol == "D" || symbol == "T") symbol = "H";
    const std::size_t countStart = end;
    while (end < part.size() && IsDigit(part[end])) ++end;
    if (end - countStart > kLongestCount) return std::nullopt;
    atoms[symbol] += countStart == end ? 1 : std::stol(std::string(part.substr(countStart, end - countStart)));
    at = end;
  }
  return atoms;
}

// The molecules a salt takes up into its crystal and a formula names after a point: water (heavy
// water as well), hydrogen peroxide, ammonia, the hydrogen halides, the alcohols and ethers
// CnH2n+2O (below), and the usual solvents of crystallisation: benzene, toluene, chloroform,
// dichloromethane, acetone, acetic acid, dioxane, tetrahydrofuran, acetonitrile, pyridine,
// dimethyl sulfoxide, dimethylformamide.
constexpr std::string_view kMoleculesOfCrystallization[] = {
    "H2O",    "H2O2",  "NH3",    "HF",     "HCl",   "HBr",   "HI",    "C6H6",   "C7H8",  "CHCl3",
    "CH2Cl2", "C3H6O", "C2H4O2", "C4H8O2", "C4H8O", "C2H3N", "C5H5N", "C2H6OS", "C3H7NO"};

// A part written without blanks that is a molecule of crystallization: H2O, D2O, NH3, CH3OH.
bool IsMoleculeOfCrystallization(const std::string& part) {
  const std::optional<std::map<std::string, long>> atoms = WholeComposition(part);
  if (!atoms || atoms->empty()) return false;
  const auto count = [&](const char* symbol) {
    const auto it = atoms->find(symbol);
    return it == atoms->end() ? 0 : it->second;
  };
  const long carbons = count("C");
  if (atoms->size() == 3 && carbons >= 1 && count("H") == 2 * carbons + 2 && count("O") == 1) return true;
  static const std::vector<std::map<std::string, long>> molecules = [] {
    std::vector<std::map<std::string, long>> compositions;
    for (std::string_view molecule : kMoleculesOfCrystallization) compositions.push_back(*WholeComposition(molecule));
    return compositions;
  }();
  return std::find(molecules.begin(), molecules.end(), *atoms) != molecules.end();
}

// The signs between two pieces of a formula's content: [begin, end).
struct Run {
  std::size_t begin;
  std::size_t end;
};

std::vector<Run> RunsOf(const std::string& f) {
  std::vector<Run> runs;
  for (std::size_t i = 0; i < f.size();) {
    if (!IsFormulaSeparator(f[i])) {
      ++i;
      continue;
    }
    const std::size_t begin = i;
    while (i < f.size() && IsFormulaSeparator(f[i])) ++i;
    runs.push_back({begin, i});
  }
  return runs;
}

// What stands right before a run.
enum class Before {
  Start,         // nothing: the run begins the formula
  Symbol,        // an element's symbol (Fe.95O, Li .5CoO2)
  ElementCount,  // the digits of an element's count, blanks between them and the symbol or none (Cu1.8S)
  OtherDigits,   // digits after a sign: a hydrate part's count, the digits after a point (Fe0.95.5H2O)
};

// How a run reads.
enum class RunReading {
  Join,              // nothing: what stands on either side is read as one (H 2O, Fe 0.95 O, CuSO4.5 H2O)
  Boundary,          // the part ends; the part after counts once (C2H5.OH, CH3-CH2-OH, TiO1.9*H2O)
  Decimal,           // the point of a decimal count (Fe0.95O, Fe .95 O, Cu1. 8S)
  Hydrate,           // the part ends; the count after the run takes the part after it (CuSO4.5H2O)
  HydrateFromPoint,  // as Hydrate, the count written from its point, the run's last sign (CaSO4 .5H2O)
  Ambiguous,         // a point that reads two ways (Al2O3.2SiO2): refused
  BeginsWithCount,   // the formula begins with a count (.5H2O): refused
};

// How a point between an element (its symbol or its count) and digits reads.
enum class PointReading { Decimal, Hydrate, Ambiguous };

// The element a point follows: where its symbol begins and ends, and where the digits of its count
// begin (at the run when it has none).
struct ElementBefore {
  std::size_t symbolStart;
  std::size_t symbolEnd;
  std::size_t countStart;
};

// Reads the runs of signs of a formula. The readings of the points that the rules decide by what
// follows them are worked out once, from the right, when the reader is made.
class RunReader {
 public:
  explicit RunReader(const std::string& f) : f_(f), runs_(RunsOf(f)), points_(runs_.size()) {
    decimalAtomsEnd_ = DecimalAtomsEnd();
    for (std::size_t k = runs_.size(); k-- > 0;) Reconsider(k);
  }

  const std::vector<Run>& Runs() const { return runs_; }

  // How run k reads: the rules in the order in which the reader decides.
  // 1. At the end of the formula, signs only end it (CuSO4.5H2O.); at its start they stand before
  //    nothing or before a count, which no formula begins with (.5H2O, *5H2O).
  // 2. Before a letter, a written sign ends the part and the part after it counts once, as a hydrate
  //    part without a count (C2H5.OH, CH3-CH2-OH, CH2=CH2, TiO1.9*H2O); blanks join (H2 O).
  // From here a count follows the run.
  // 3. Blanks alone join a symbol and its count (H 2O, Fe 0.95 O); between two counts they begin a
  //    hydrate part, as a written sign does, and never join the counts (CuSO4 5H2O, Cu1 8S).
  // 4. A single point, blanks beside it or none, reads as it reads without the blanks. After a
  //    count that is no element's it begins a hydrate part (Fe0.95.5H2O); after an element the
  //    point rules decide (ReadPoint): a decimal count, a hydrate part, or two readings, refused
  //    (Fe .95 O, Li .5CoO2, Cu1. 8S, Fe0 .95O, Fe . 95O: decimals; CuSO4 . 5H2O: five water).
  //    A blank before the point and none after it sets the point apart from what stands before it
  //    and gives it to the count after it, where it begins a hydrate part (CaSO4 .5H2O, Na2S .5H2O:
  //    half a water).
  // 5. Any other run that ends in a point gives that point to the count after it (CaSO4*.5H2O,
  //    CaSO4..5H2O, CaSO4 . .5H2O).
  // 6. Any other run begins a hydrate part with the count after it: "*", the middle dot, "=", "-",
  //    or several signs (CuSO4*5H2O, Na2S=9H2O, CuSO4-5H2O, CuSO4 . - 5H2O).
  RunReading ReadRun(std::size_t k) const {
    const Run& r = runs_[k];
    if (r.end == f_.size()) return RunReading::Join;
    const bool countAfter = IsDigit(f_[r.end]);
    if (r.begin == 0) return countAfter ? RunReading::BeginsWithCount : RunReading::Join;
    if (!countAfter) return Written(r) ? RunReading::Boundary : RunReading::Join;
    const Before before = BeforeRun(k);
    if (!Written(r)) return before == Before::Symbol ? RunReading::Join : RunReading::Hydrate;
    if (IsSinglePoint(r)) {
      const bool pointToTheCount = f_[r.begin] == ' ' && f_[r.end - 1] == '.';
      const RunReading hydrate = pointToTheCount ? RunReading::HydrateFromPoint : RunReading::Hydrate;
      if (before == Before::OtherDigits) return hydrate;
      switch (points_[k].value()) {
        case PointReading::Decimal: return RunReading::Decimal;
        case PointReading::Ambiguous: return RunReading::Ambiguous;
        case PointReading::Hydrate: return hydrate;
      }
    }
    if (f_[r.end - 1] == '.') return RunReading::HydrateFromPoint;
    return RunReading::Hydrate;
  }

  // Works out again how run k reads after its sign changed (the kept formula tries a point for a
  // "*"); the runs after it read as before.
  void Reconsider(std::size_t k) {
    points_[k].reset();
    if (IsPointAfterElement(k)) points_[k] = ReadPoint(k);
  }

  Before BeforeRun(std::size_t k) const {
    const std::size_t at = runs_[k].begin;
    if (at == 0) return Before::Start;
    if (!IsDigit(f_[at - 1])) return Before::Symbol;
    std::size_t digits = at;
    while (digits > 0 && IsDigit(f_[digits - 1])) --digits;
    std::size_t symbolEnd = digits;
    while (symbolEnd > 0 && f_[symbolEnd - 1] == ' ') --symbolEnd;
    return symbolEnd > 0 && IsLetter(f_[symbolEnd - 1]) ? Before::ElementCount : Before::OtherDigits;
  }

  // Why the point of run k cannot be read: the formula around it as written, its two readings, and
  // how to write each so that it reads as meant.
  std::string AmbiguousPoint(std::size_t k) const {
    const Run& r = runs_[k];
    const ElementBefore e = ElementOf(k);
    const std::string element = f_.substr(e.symbolStart, e.symbolEnd - e.symbolStart);
    const std::string count = f_.substr(e.countStart, r.begin - e.countStart);
    const std::size_t digitsEnd = DigitsEnd(f_, r.end);
    const std::string digits = f_.substr(r.end, digitsEnd - r.end);
    const std::string decimal = count + "." + digits;
    if (PointAndDigitsAt(k + 1, digitsEnd)) {  // TiO1.9.5H2O
      const std::size_t fractionEnd = DigitsEnd(f_, digitsEnd + 1);
      const std::string fraction = f_.substr(digitsEnd + 1, fractionEnd - digitsEnd - 1);
      const std::size_t partEnd = PartEnd(k + 2);
      const std::string part = WithoutBlanks(std::string_view(f_).substr(fractionEnd, partEnd - fractionEnd));
      return Quoted(e.symbolStart, partEnd) + " is ambiguous: " + decimal + " may be a decimal count of " + element +
             " and ." + fraction + " the count of the hydrate part " + part + ", or " + digits + "." + fraction +
             " its count; write the hydrate part after * (" + element + decimal + kPartMark + "0." + fraction + part +
             " or " + element + count + kPartMark + digits + "." + fraction + part + ")";
    }
    const std::size_t partEnd = PartEnd(k + 1);
    const std::string part = WithoutBlanks(std::string_view(f_).substr(digitsEnd, partEnd - digitsEnd));
    const std::string decimalWriting =
        count.empty() ? "a decimal count with its 0 (" + element + "0" + decimal + part + ")"
                      : "a decimal count at the end of the formula or before a single element (TiO1.9, Cu1.8S)";
    return Quoted(e.symbolStart, partEnd) + " is ambiguous: " + decimal + " may be a decimal count of " + element +
           ", or " + digits + " " + part + " a hydrate part; write a hydrate part after * (" + element + count +
           kPartMark + digits + part + "), " + decimalWriting;
  }

 private:
  bool Written(const Run& r) const {
    return std::any_of(f_.begin() + static_cast<std::ptrdiff_t>(r.begin),
                       f_.begin() + static_cast<std::ptrdiff_t>(r.end), [](char c) { return c != ' '; });
  }
  // A single point, blanks beside it or none: ".", " .", ". ", " . ".
  bool IsSinglePoint(const Run& r) const {
    const auto begin = f_.begin() + static_cast<std::ptrdiff_t>(r.begin);
    const auto end = f_.begin() + static_cast<std::ptrdiff_t>(r.end);
    return std::count(begin, end, '.') == 1 &&
           static_cast<std::size_t>(std::count(begin, end, ' ')) == r.end - r.begin - 1;
  }
  // Run k, at `at`, is a point alone, with digits after it (the point of a count written with it).
  bool PointAndDigitsAt(std::size_t k, std::size_t at) const {
    return k < runs_.size() && runs_[k].begin == at && runs_[k].end == at + 1 && f_[at] == '.' && at + 1 < f_.size() &&
           IsDigit(f_[at + 1]);
  }
  // A single point after an element and before digits: the point rules read it.
  bool IsPointAfterElement(std::size_t k) const {
    const Run& r = runs_[k];
    const Before before = BeforeRun(k);
    return IsSinglePoint(r) && r.end < f_.size() && IsDigit(f_[r.end]) &&
           (before == Before::Symbol || before == Before::ElementCount);
  }
  // A run that ends a part: any but blanks that join (between an element and its count, between a
  // count and the next element).
  bool EndsPart(std::size_t k) const {
    const Run& r = runs_[k];
    if (Written(r) || r.begin == 0 || r.end == f_.size()) return true;
    return IsDigit(f_[r.begin - 1]) && IsDigit(f_[r.end]);
  }
  // Where the part that goes on at run `from` ends: at the first run from there on that ends it.
  std::size_t PartEndRun(std::size_t from) const {
    while (from < runs_.size() && !EndsPart(from)) ++from;
    return from;
  }
  std::size_t PartEnd(std::size_t from) const {
    const std::size_t k = PartEndRun(from);
    return k < runs_.size() ? runs_[k].begin : f_.size();
  }

  ElementBefore ElementOf(std::size_t k) const {
    const std::size_t at = runs_[k].begin;
    std::size_t countStart = at;
    while (countStart > 0 && IsDigit(f_[countStart - 1])) --countStart;
    std::size_t symbolEnd = countStart;
    while (symbolEnd > 0 && f_[symbolEnd - 1] == ' ') --symbolEnd;
    std::size_t symbolStart = symbolEnd - 1;
    if (symbolStart > 0 && IsSmall(f_[symbolStart]) && IsCapital(f_[symbolStart - 1])) --symbolStart;
    return {symbolStart, symbolEnd, countStart};
  }

  // The point rules: how the point of run k, after an element and before digits, reads. The
  // writing decides where it can:
  // 1. A count 0 before the point: a decimal (Fe0.95O); no formula ends an element with 0 before a
  //    hydrate part.
  // 2. The digits after it followed by a point and digits: the count of a hydrate part written with
  //    its point where those digits are 0 (CaSO4.0.5H2O, Fe0.95O.0.5H2O), since the other reading
  //    gives the same or counts nothing; other digits read both ways (TiO1.9.5H2O: TiO1 and 9.5
  //    water, or TiO1.9 and half a water).
  // 3. Nothing after the digits, or a run that ends the part (a written sign, a blank before a
  //    count): a decimal (TiO1.9, TiO1.9*H2O, Mg3.9 * HCl, TiO1.9 5H2O). The writer marked where
  //    the hydrate part begins.
  // What follows the digits up to the next run that ends the part is the part after them:
  // 4. a single element (Cu1.8S, Fe.95O): no hydrate part; a decimal;
  // 5. a molecule of crystallization (water, ammonia, an alcohol, ...): a hydrate part (CuSO4.5H2O,
  //    Na2S.9H2O);
  // 6. one that ends in the point of a decimal count, or in one that reads both ways: so does this
  //    point (Li1.5CoO0.5);
  // 7. after a point right after the symbol of an atom that begins the formula, alone or after
  //    atoms with decimal counts written from their point (Li.5CoO2, La.7Sr.3MnO3): a decimal,
  //    since no lone atom takes up a part;
  // 8. anything else reads both ways (Al2O3.2SiO2, Li4.5Ti5O12, Na2O.3SiO2, C1.5H3O).
  PointReading ReadPoint(std::size_t k) const {
    const Run& r = runs_[k];
    const ElementBefore e = ElementOf(k);
    const bool hasCount = e.countStart < r.begin;
    if (hasCount && AllZeros(f_, e.countStart, r.begin)) return PointReading::Decimal;
    const std::size_t digitsEnd = DigitsEnd(f_, r.end);
    if (PointAndDigitsAt(k + 1, digitsEnd))
      return AllZeros(f_, r.end, digitsEnd) ? PointReading::Hydrate : PointReading::Ambiguous;
    const bool runAfter = k + 1 < runs_.size() && runs_[k + 1].begin == digitsEnd;
    if (digitsEnd == f_.size() || (runAfter && EndsPart(k + 1))) return PointReading::Decimal;
    const std::size_t partEndRun = PartEndRun(k + 1);
    const std::size_t partEnd = partEndRun < runs_.size() ? runs_[partEndRun].begin : f_.size();
    const std::string part = WithoutBlanks(std::string_view(f_).substr(digitsEnd, partEnd - digitsEnd));
    if (std::count_if(part.begin(), part.end(), IsCapital) == 1) return PointReading::Decimal;
    if (IsMoleculeOfCrystallization(part)) return PointReading::Hydrate;
    if (partEndRun < runs_.size() && points_[partEndRun] && *points_[partEndRun] != PointReading::Hydrate)
      return *points_[partEndRun];
    if (!hasCount && e.symbolStart <= decimalAtomsEnd_) return PointReading::Decimal;
    return PointReading::Ambiguous;
  }

  // Where the formula stops being a row of single atoms each counted by a decimal (La.7Sr.3, Li0.5,
  // La .7Sr .3): the start of its first element counted otherwise.
  std::size_t DecimalAtomsEnd() const {
    const auto blanks = [&](std::size_t i) {
      while (i < f_.size() && f_[i] == ' ') ++i;
      return i;
    };
    std::size_t at = 0;
    while (at < f_.size() && IsCapital(f_[at])) {
      std::size_t end = at + 1;
      if (end < f_.size() && IsSmall(f_[end])) ++end;
      end = DigitsEnd(f_, blanks(end));
      const std::size_t point = blanks(end);
      if (point == f_.size() || f_[point] != '.') break;
      const std::size_t digits = blanks(point + 1);
      if (digits == f_.size() || !IsDigit(f_[digits])) break;
      at = blanks(DigitsEnd(f_, digits));
    }
    return at;
  }

  // The formula from `begin` to `end` as written, quoted.
  std::string Quoted(std::size_t begin, std::size_t end) const {
    return "\"" + qv::Excerpt(std::string_view(f_).substr(begin, end - begin)) + "\"";
  }

  const std::string& f_;
  std::vector<Run> runs_;
  std::vector<std::optional<PointReading>> points_;  // for the points the point rules read
  std::size_t decimalAtomsEnd_ = 0;
};

// The index of the run that begins at `at`.
std::size_t RunAt(const std::vector<Run>& runs, std::size_t at) {
  return static_cast<std::size_t>(
      std::lower_bound(runs.begin(), runs.end(), at, [](const Run& r, std::size_t p) { return r.begin < p; }) -
      runs.begin());
}

// The kept formula writes a hydrate mark as a point wherever that point reads as the same hydrate
// point (CuSO4.5H2O, Na2S.9H2O, CaSO4.0.5H2O); where it would read otherwise, and after a count that
// is no element's, it stays a mark (Cu1*8S, Al2O3*2SiO2, Li*5CoO2, TiO1.9*5H2O). From the right,
// since a point reads by what follows it.
void WriteMarksAsPoints(std::string& kept, const std::vector<std::size_t>& marks) {
  if (marks.empty()) return;
  RunReader reader(kept);
  for (auto mark = marks.rbegin(); mark != marks.rend(); ++mark) {
    const std::size_t k = RunAt(reader.Runs(), *mark);
    const Before before = reader.BeforeRun(k);
    if (before != Before::Symbol && before != Before::ElementCount) continue;
    kept[*mark] = '.';
    reader.Reconsider(k);
    if (reader.ReadRun(k) == RunReading::Hydrate) continue;
    kept[*mark] = kPartMark;
    reader.Reconsider(k);
  }
}

}  // namespace

bool IsFormulaSeparator(char c) { return c == ' ' || c == '-' || c == '=' || c == '*' || c == kMiddleDot || c == '.'; }

FormulaParts ReadFormulaParts(const std::string& f) {
  const RunReader reader(f);
  const std::vector<Run>& runs = reader.Runs();
  FormulaParts out;
  out.parts.assign(1, FormulaPart{});
  std::vector<std::size_t> marks;  // where the kept formula marks a hydrate part
  bool partIsHydrate = false, partHasDecimal = false;
  const auto beginPart = [&](double count, bool hydrate) {
    out.parts.push_back({count, ""});
    partIsHydrate = hydrate;
    partHasDecimal = false;
  };
  std::size_t at = 0;  // the next character of the content
  for (std::size_t k = 0;; ++k) {
    const std::size_t contentEnd = k < runs.size() ? runs[k].begin : f.size();
    out.parts.back().text.append(f, at, contentEnd - at);
    out.kept.append(f, at, contentEnd - at);
    if (k == runs.size()) break;
    const Run& r = runs[k];
    at = r.end;
    const RunReading reading = reader.ReadRun(k);
    switch (reading) {
      case RunReading::Join: break;
      case RunReading::Boundary:
        // Dropped where the parts read the same joined (C2H5.OH); after a decimal count or a hydrate
        // part joined, the part after would read otherwise (TiO1.9H2O as TiO1 and 9 water).
        if (partIsHydrate || partHasDecimal) out.kept += kPartMark;
        beginPart(1, false);
        break;
      case RunReading::Decimal:
        out.parts.back().text += '.';
        out.kept += '.';
        partHasDecimal = true;
        break;
      case RunReading::Hydrate:
      case RunReading::HydrateFromPoint: {
        std::size_t countEnd = DigitsEnd(f, r.end);
        std::string count = f.substr(r.end, countEnd - r.end);
        if (reading == RunReading::HydrateFromPoint) {
          count = "0." + count;
        } else if (k + 1 < runs.size() && runs[k + 1].begin == countEnd && runs[k + 1].end == countEnd + 1 &&
                   f[countEnd] == '.' && countEnd + 1 < f.size() && IsDigit(f[countEnd + 1])) {
          const std::size_t fractionEnd = DigitsEnd(f, countEnd + 1);  // the count's own point: 0.5
          count.append(f, countEnd, fractionEnd - countEnd);
          countEnd = fractionEnd;
          ++k;
        }
        beginPart(qv::NumericPrefix(count), true);
        marks.push_back(out.kept.size());
        out.kept += kPartMark + count;
        at = countEnd;
        break;
      }
      case RunReading::Ambiguous: out.refusal = reader.AmbiguousPoint(k); return out;
      case RunReading::BeginsWithCount: out.refusal = kBeginsWithCount; return out;
    }
  }
  WriteMarksAsPoints(out.kept, marks);
  return out;
}

}  // namespace vantu
