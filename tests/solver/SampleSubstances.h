#pragma once
// Substances for the solver tests, with the public data gathered for the program's databases
// (critical data, formation quantities, ideal-gas and liquid heat capacities, vapour pressure,
// liquid density and enthalpy of vaporisation; graphite from the JANAF tables), and the working
// database file built from them with the database's own record writer.
#include "dbcore/SubstanceRecord.h"

#include <string>
#include <vector>

namespace qv::test {

// By name: "hydrogen", "nitrogen", "ammonia", "water", "oxygen", "methane", "carbon monoxide",
// "carbon dioxide", "methanol", "ethanol", "acetic acid", "ethyl acetate", "graphite".
SubstanceData Sample(const std::string& name);
// Whether `name` is one of them.
bool IsSample(const std::string& name);

// TRAVDA00.Z06 for these substances, in this order.
std::string WorkDatabaseBytes(const std::vector<SubstanceData>& substances);

// The substances as the solver reads them back from that file (the loader's conversions applied).
std::vector<SubstanceData> AsLoaded(const std::vector<SubstanceData>& substances);

}  // namespace qv::test
