#pragma once
// Whether the heat-capacity data hold where the second stage used them. The first stage checks
// them at the temperature it is given; the energy balances of the non-isothermal types carry the
// end to a temperature of their own, often far beyond the data (a flame), and a path diagram
// reaches further still. There the same checks are made again:
// - a heat capacity (of any form) that turns negative between 298.15 K and that temperature: an
//   error, as in the first stage (its state functions are wrong), at the temperature a task gives
//   too, so that the stage does not rely on the first for it;
// - a gas whose cp lies below the limit of its molecule there: a warning;
// - a set used beyond its validity limits by more than the margin the calculation start allows:
//   a warning; with the negative cp the only checks for the temperature a task gives (the first
//   stage made the others).
// Each finding names the substance, the temperature and the limit of the data that was passed.
#include "exchange/DiagramDataFile.h"
#include "exchange/Stage2Files.h"
#include "solver/EnergyBalance.h"

#include <string>
#include <vector>

namespace qv::thermo {

// What the data say: the stage's code for it (0 when all hold), the line that names the findings
// of that code, and a line for each temperature with findings.
struct CpCheck {
  ReturnCode code = solverfiles::stage2::kOk;
  std::string message;
  std::vector<std::string> lines;
};

// Where in the result the temperature was reached (or where the search for the end temperature
// went, when it found none).
enum class CpCheckPoint { GivenTemperature, EndTemperature, PathDiagram, NoEndTemperature };

// Substance i (from 0) as the findings name it: "(i + 1) formula", its number where it has none.
std::string NameOf(const std::vector<std::string>& formulas, int i);

// The checks on the values of every substance at T (StandardTable::CheckedAt); `formulas` name
// the substances (by number where there is none). At most one line.
CpCheck CheckHeatCapacities(const std::vector<StandardValues>& values, double T, CpCheckPoint point,
                            const std::vector<std::string>& formulas);

// Checks a finished result with the substances of the working database: its end at the
// temperature of the head (given, or found by the energy balance) and, when there is one, the
// coolest and hottest rows of its path diagram (every finding there a warning). The first finding
// decides: an error replaces the result, a warning goes in where the result has no other code
// (with its message); every line goes into the additional information. `table` is the run's own
// when it has one; nothing is checked without a database.
void CheckResultHeatCapacities(const solverfiles::ToDal2& task, const std::vector<SubstanceData>& substances,
                               const StandardTable* table, const solverfiles::DiagramData* diagram,
                               solverfiles::FromDl2& result);

// The coolest and the hottest temperature a search for the end temperature tried.
struct TriedTemperatures {
  double coolest = 0, hottest = 0;  // K, 0: none tried
  void Add(double T);
};

// Where a non-isothermal run found no end temperature: a heat capacity that turns negative between
// 298.15 K and the temperatures the search tried is why (the state functions do not rise with T
// there), the first stage's error naming the substance and the temperature. The other findings
// are left out: they explain no failure. Code 0 where no heat capacity turns negative.
CpCheck CheckWhereNoEndTemperature(const StandardTable& table, double p, const TriedTemperatures& tried,
                                   const std::vector<std::string>& formulas);

}  // namespace qv::thermo
