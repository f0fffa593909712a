#include "UnifacFiles.h"

#include "DatabaseSamples.h"
#include "SampleSubstances.h"
#include "common/TextFile.h"
#include "dbcore/UnifacCore.h"
#include "support/TempDir.h"

namespace qv::test {

bool ProvideUnifac(SolverRun& run) {
  for (const char* file : {kOriginalUnifacFile, kModifiedUnifacFile}) {
    std::string bytes;
    if (!ReadFileBytes(SourceFolder() + "/data/program/" + file, bytes) ||
        !WriteFileAtomic(run.dir.str() + "/" + file, bytes, nullptr, WriteSafety::Atomic))
      return false;
  }
  for (int i = 1; i <= run.st.KompCount; ++i) {
    KompRec& k = run.st.Komp[static_cast<std::size_t>(i)];
    const KompRec data = DatabaseSample(k.Name.trimmed()).komp;
    k.OrigUnifGruppen = data.OrigUnifGruppen;
    k.ModUnifGruppen = data.ModUnifGruppen;
    run.substances[static_cast<std::size_t>(i - 1)].komp.OrigUnifGruppen = data.OrigUnifGruppen;
    run.substances[static_cast<std::size_t>(i - 1)].komp.ModUnifGruppen = data.ModUnifGruppen;
  }
  return true;
}

SubstanceData SampleOrDatabase(const std::string& name) { return IsSample(name) ? Sample(name) : DatabaseSample(name); }

}  // namespace qv::test
