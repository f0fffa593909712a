// The costs behind the windows that feel them: reading a UNIFAC parameter file (the list of
// results reads it once per substance line), the activity coefficients of a twelve-substance
// mixture, and mapping and evaluating database records.
#include "common/TextFile.h"
#include "dbcore/PropertyFunctions.h"
#include "dbcore/SubstanceRecord.h"
#include "dbcore/UnifacCore.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

std::string ProgramFile(const char* name) {
  const char* dir = std::getenv("QV_BIN_DIR");
  std::string bytes;
  qv::ReadFileBytes(std::string(dir && *dir ? dir : QV_BUILD_BIN_DIR) + "/" + name, bytes);
  return bytes;
}

void ReadModifiedParameterFile(benchmark::State& state) {
  const std::string bytes = ProgramFile("MODUNIF4B.PAR");
  for (auto _ : state) {
    qv::UnifacTables tables;
    benchmark::DoNotOptimize(qv::ParseUnifacParameters(bytes, qv::UnifacParLayout::ModifiedStandard, tables));
  }
}
BENCHMARK(ReadModifiedParameterFile);

void ModifiedUnifacTwelveSubstances(benchmark::State& state) {
  qv::UnifacTables tables;
  qv::ParseUnifacParameters(ProgramFile("MODUNIF4B.PAR"), qv::UnifacParLayout::ModifiedStandard, tables);
  const char* groups[] = {"01016,",
                          "01001,01002,01014,",
                          "06009,",
                          "05009,01011,",
                          "01015,",
                          "02001,01003,01081,",
                          "01001,01018,",
                          "01001,01042,",
                          "01001,01002,01021,",
                          "03001,01004,01024,",
                          "06078,",
                          "02001,02002,"};
  std::vector<qv::Molecule> molecules(12);
  for (std::size_t i = 0; i < 12; ++i) qv::DecodeGroupString(groups[i], true, molecules[i]);
  const std::vector<double> x(12, 1.0 / 12);
  std::vector<double> gamma;
  for (auto _ : state) benchmark::DoNotOptimize(qv::ModifiedUnifacGammas(tables, molecules, 330, x, gamma));
}
BENCHMARK(ModifiedUnifacTwelveSubstances);

void MapAndEvaluateRecord(benchmark::State& state) {
  qv::DbRecZ06 rec;
  rec.Daten[7] = 647.14f;
  rec.Daten[8] = 22064;
  rec.Daten[11] = 373.15f;
  rec.Daten[25] = 7;
  rec.Daten[26] = -1700;
  rec.Daten[27] = 273.15f;
  rec.Daten[34] = 273;
  rec.Daten[35] = 600;
  for (auto _ : state) {
    const qv::SubstanceData s = qv::SubstanceFromZ06(rec);
    const qv::VpSets sets{s.antoineLow, s.antoineHigh, s.frostKalkwarf, s.wagner, s.august};
    benchmark::DoNotOptimize(qv::VapourPressure(sets, s.vpEquation, 350));
  }
}
BENCHMARK(MapAndEvaluateRecord);

}  // namespace

BENCHMARK_MAIN();
