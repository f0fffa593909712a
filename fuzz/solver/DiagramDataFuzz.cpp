// Feeds arbitrary bytes to the reader of the diagram data file ksi_z_dz.gra; what it reads is
// written again and must read back the same.
#include "exchange/DiagramDataFile.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  qv::solverfiles::DiagramData d;
  if (!qv::solverfiles::ParseDiagramData(bytes, 125, d)) return 0;
  // Labels with a quote or a comma, and description lines with a line end, do not survive the
  // writer; the rest must.
  for (const auto& line : d.description)
    if (line.find_first_of("\r\n") != std::string::npos) return 0;
  auto plain = [](const std::string& label) { return label.find_first_of("\",\r\n") == std::string::npos; };
  for (const auto& h : d.header)
    if (!plain(h.label)) return 0;
  for (const auto& r : d.rows)
    if (!plain(r.label)) return 0;
  qv::solverfiles::DiagramData again;
  if (!qv::solverfiles::ParseDiagramData(qv::solverfiles::FormatDiagramData(d), 125, again)) std::abort();
  if (again.rows.size() != d.rows.size()) std::abort();
  for (std::size_t k = 0; k < d.rows.size(); ++k)
    if (again.rows[k].values != d.rows[k].values || again.rows[k].xi != d.rows[k].xi) std::abort();
  return 0;
}
