#pragma once
// The thermodynamic analysis: the text the second stage writes into FROM_DL2.DAT after its mark
// line, as the analysis window shows it.
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The lines after the first line containing the section sign and "E" (the mark line itself not
// shown), up to and including the first empty line or to the end of the file, each indented by
// 8 blanks and followed by CR LF and 8 blanks. `resultFile` is the text of FROM_DL2.DAT (nullopt
// when it cannot be read). Without a mark line the text shown before (`previous`) stays; a file
// that ends right after the mark line gives 8 blanks.
std::string BuildAnalysisText(std::optional<std::string_view> resultFile, const std::string& previous);

}  // namespace qv
