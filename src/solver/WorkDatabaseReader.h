#pragma once
// The solver programs' reader of the working database TRAVDA00.Z06 that the main program writes
// before the first stage: a header record counting the substances and one *.Z06 record per
// substance, the file exactly that long.
#include "common/Outcome.h"
#include "dbcore/SubstanceRecord.h"

#include <string>
#include <string_view>
#include <vector>

namespace qv::thermo {

// `expected` substances. Not ok, with a reason, when the file is not that.
ReadResult ReadWorkDatabase(std::string_view bytes, int expected, std::vector<SubstanceData>& substances);

}  // namespace qv::thermo
