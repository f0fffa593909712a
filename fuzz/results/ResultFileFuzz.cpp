// Feeds arbitrary bytes as FROM_DL2.DAT to every result view: the numeric head read into the
// state, then the reaction rows, the mixture in every quantity, the list of results with the
// appendix, the analysis, the record column and the Gibbs window. The first byte chooses the
// project's size (arrays sized or left short), the second its phases, models and flags. A value
// of the list that shows as "NaN" is a fault.
#include "../calculation/FuzzProject.h"
#include "calculation/SolverFiles.h"
#include "results/Analysis.h"
#include "results/GibbsSketch.h"
#include "results/Mixture.h"
#include "results/ReactionRows.h"
#include "results/RecordFile.h"
#include "results/ResultCodes.h"
#include "results/ResultList.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  qv::ProjectState st;
  std::string_view bytes = qv::fuzz::ProjectFromFirstByte(data, size, st);
  const std::uint8_t flags = data[1];
  bytes.remove_prefix(1);
  constexpr qv::PhaseChoiceCode kPhases[] = {qv::kPhaseVapour, qv::kPhaseLiquid, qv::kPhaseVapourLiquid};
  constexpr qv::ReactionTypeCode kTypes[] = {qv::kIsothermalIsobaric, qv::kIsentropicIsobaric, qv::kIsenthalpicIsobaric,
                                             qv::kIsosteric};
  st.PhaseChoice = kPhases[flags % 3];
  st.NoDbProject = flags & 0x04;
  st.XiGiven = flags & 0x08;
  st.ManualK = flags & 0x10;
  st.InputModeK = flags & 0x20;
  st.ReakTyp = kTypes[flags >> 6];
  st.ResUnit = flags % 5;
  st.GEModel = (flags & 0x40) ? qv::kGeIdealMixture : qv::kGeWilson;
  st.ReactionCount = st.ActiveReactionCount;
  if (st.PureS.size() > 1) st.PureS[1] = st.AnyPureS = flags & 0x80;
  const qv::ReturnCode code = qv::ReadFromDl2Text(st, bytes);
  st.Solver2Failed = qv::IsStage2Error(code);
  qv::ComputePhaseSums(st);
  const qv::ReactionRowsView rows = qv::BuildReactionRows(st, code);
  qv::ApplyRefresh(st, rows);
  if (!rows.rows.empty()) qv::Guidance101Text(rows.rows[0].kText);
  qv::BuildMixtureView(st, code);
  for (int q = 0; q <= 4; ++q) qv::BuildOutputQuantityTable(st, q);
  qv::BuildStartStateTexts(st);
  // The appendix copies the file's own text; the values the list writes must never read "NaN".
  if (qv::BuildResultList(st, std::nullopt).find("NaN") != std::string::npos) std::abort();
  qv::BuildResultList(st, bytes);
  qv::BuildAnalysisText(bytes, "");
  qv::AppendRecord(st);
  qv::BuildGibbsView(st);
  qv::LayoutGibbsSketch(qv::kGibbsVBox, qv::kGibbsLBox, 150, st.EtaV);
  return 0;
}
